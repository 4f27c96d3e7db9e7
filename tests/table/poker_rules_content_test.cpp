/*
 * Checks the example hands shown with the poker rules, first as C++ data and then as the list
 * given to QML. The first test runs each example through the game's own evaluator, so a wrong
 * card, title or place in the order fails. The second samples the first entry to pin the keys and
 * value types.
 */
#include "poker_rank.h"
#include "poker_rules_content.h"

#include <gtest/gtest.h>
#include <unordered_set>

// Each example must really be the hand it names, strongest category first.
TEST(PokerRulesContentTest, ExamplesAreTheirOwnCategoriesStrongestFirst) {
    const auto& examples = pokerRulesExamples();
    ASSERT_EQ(examples.size(), 10u);
    std::optional<PokerRank> previous;
    for (const PokerRulesExample& example : examples) {
        ASSERT_EQ(example.cards.size(), 5u) << example.title.toStdString();
        std::unordered_set<PokerCard> distinct(example.cards.begin(), example.cards.end());
        EXPECT_EQ(distinct.size(), 5u);
        const PokerRank rank = PokerRank::evaluate(std::span<const PokerCard, 5>(example.cards.data(), 5));
        // The evaluator has no royal category: it is a straight flush whose first kicker is 14,
        // the ace.
        const bool royal = rank.category == PokerRank::Category::straightFlush && *rank.kickers.begin() == 14;
        EXPECT_EQ(example.title,
                  royal ? QStringLiteral("Роял-флеш") : QString::fromUtf8(title(rank.category)));
        if (previous) {
            EXPECT_LT(rank, *previous) << example.title.toStdString();
        }
        previous = rank;
    }
}

TEST(PokerRulesContentTest, QmlListCarriesCardsAsRankAndSuit) {
    const QVariantList examples = PokerRulesContent().examples();
    ASSERT_EQ(examples.size(), 10);
    const QVariantMap first = examples.front().toMap();
    EXPECT_EQ(first.value("title").toString(), "Роял-флеш");
    const QVariantList cards = first.value("cards").toList();
    ASSERT_EQ(cards.size(), 5);
    EXPECT_EQ(cards.front().toMap().value("rank").toInt(), 14);
    EXPECT_EQ(cards.front().toMap().value("suit").toString(), "spades");
}
