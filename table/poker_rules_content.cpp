/*
 * Supplies the sample hands of the rules page, to C++ as a shared list and to QML as a list of
 * maps. The samples are built once with their source texts; examples() then passes the texts
 * through clubText and the cards through PokerDeck::cardValues.
 */
#include "poker_rules_content.h"

#include "club_text.h"
#include "poker_deck.h"

#include <QVariantMap>

namespace {

PokerCard cardOf(std::int64_t rank, PokerSuit suit) {
    return PokerCard{rank, suit};
}

// Ranks run up to 14 for the ace, with 11 to 13 for jack, queen and king. The cards that make the
// combination come before the spare ones. When changing a sample, keep it from also forming a
// stronger hand: the flush 14, 11, 8, 6, 3 avoids a run, and the straight mixes suits.
std::vector<PokerRulesExample> makeExamples() {
    using enum PokerSuit;
    return {
        {"Роял-флеш",
         "От десятки до туза одной масти.",
         {cardOf(14, spades), cardOf(13, spades), cardOf(12, spades), cardOf(11, spades),
          cardOf(10, spades)}},
        {"Стрит-флеш",
         "Пять карт подряд одной масти.",
         {cardOf(9, hearts), cardOf(8, hearts), cardOf(7, hearts), cardOf(6, hearts), cardOf(5, hearts)}},
        {"Каре",
         "Четыре карты одного достоинства.",
         {cardOf(12, spades), cardOf(12, hearts), cardOf(12, clubs), cardOf(12, diamonds),
          cardOf(5, spades)}},
        {"Фулл-хаус",
         "Тройка и пара.",
         {cardOf(11, spades), cardOf(11, hearts), cardOf(11, diamonds), cardOf(7, spades),
          cardOf(7, hearts)}},
        {"Флеш",
         "Пять карт одной масти.",
         {cardOf(14, diamonds), cardOf(11, diamonds), cardOf(8, diamonds), cardOf(6, diamonds),
          cardOf(3, diamonds)}},
        {"Стрит",
         "Пять карт подряд.",
         {cardOf(10, clubs), cardOf(9, spades), cardOf(8, hearts), cardOf(7, diamonds), cardOf(6, clubs)}},
        {"Тройка",
         "Три карты одного достоинства.",
         {cardOf(8, clubs), cardOf(8, hearts), cardOf(8, spades), cardOf(13, diamonds), cardOf(4, clubs)}},
        {"Две пары",
         "Две карты одного достоинства и две другого.",
         {cardOf(13, spades), cardOf(13, hearts), cardOf(5, diamonds), cardOf(5, clubs), cardOf(9, hearts)}},
        {"Пара",
         "Две карты одного достоинства.",
         {cardOf(10, spades), cardOf(10, hearts), cardOf(13, clubs), cardOf(8, hearts), cardOf(4, diamonds)}},
        {"Старшая карта",
         "Самая слабая комбинация. Здесь старшая карта — туз.",
         {cardOf(14, clubs), cardOf(12, hearts), cardOf(9, diamonds), cardOf(6, spades), cardOf(3, clubs)}},
    };
}

} // namespace

const std::vector<PokerRulesExample>& pokerRulesExamples() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::vector<PokerRulesExample> examples = makeExamples();
    return examples;
}

// Builds a new list on each read. The map keys are the names QML looks up, so renaming one here
// means changing its users too. The property is CONSTANT, so bindings are not told to read it
// again.
QVariantList PokerRulesContent::examples() const {
    QVariantList list;
    for (const PokerRulesExample& example : pokerRulesExamples()) {
        list.append(QVariantMap{{QStringLiteral("title"), clubText(example.title)},
                                {QStringLiteral("detail"), clubText(example.detail)},
                                {QStringLiteral("cards"), PokerDeck::cardValues(example.cards)}});
    }
    return list;
}
