/*
 * Checks the three lobby mode cards: their texts, the rows each arrangement puts them in, their
 * sizes and colours, and what a tap does. The model is read through the nested variant lists and
 * maps that rows() returns, so the string keys used here must match the ones the model writes. The
 * tap test joins the cards to a character picker and a temporary storage, and looks at both from
 * inside cardOpened, because the order of committing and opening is what it has to prove.
 */
#include "app_storage.h"
#include "character_picker_model.h"
#include "club_fonts.h"
#include "club_palette.h"
#include "lobby_mode_cards.h"
#include "temporary_app_storage.h"

#include <QSignalSpy>
#include <QVariantMap>
#include <gtest/gtest.h>

namespace {

// The cards of every row as "index(narrow)" texts, rows joined by " / ".
QString rowsText(const LobbyModeCardsModel& cards) {
    QStringList rows;
    for (const QVariant& row : cards.rows()) {
        QStringList texts;
        for (const QVariant& card : row.toList()) {
            const auto map = card.toMap();
            // A key missing from the map reads as empty text or false, so a renamed key shows up
            // as a wrong text instead of an error.
            texts.append(map.value(QStringLiteral("index")).toString() +
                         (map.value(QStringLiteral("narrow")).toBool() ? QStringLiteral("n") : QString()));
        }
        rows.append(texts.join(QLatin1Char(' ')));
    }
    return rows.join(QStringLiteral(" / "));
}

// Row and column are places in the current arrangement, not card indexes: under arrangement 2, row
// 1 and column 1 give card 2. Both must lie inside the rows that the arrangement has.
QVariantMap cardAt(const LobbyModeCardsModel& cards, int row, int column) {
    return cards.rows().at(row).toList().at(column).toMap();
}

} // namespace

TEST(LobbyModeCards, TheThreeCardsAndTheirLooks) {
    // A card's position in this list is the index that rows() reports and that tap() takes, so
    // reordering the list changes both.
    const auto& all = LobbyModeCard::all();
    EXPECT_EQ(all[0].title, QStringLiteral("Новичок"));
    EXPECT_EQ(all[0].subtitle, QStringLiteral("Подсказки и повтор раздачи"));
    EXPECT_EQ(all[0].accessibilityIdentifier, QStringLiteral("poker.lobby.book.closed"));
    EXPECT_EQ(all[1].title, QStringLiteral("Игры"));
    EXPECT_EQ(all[1].symbol, QStringLiteral("suit.spade"));
    EXPECT_EQ(all[1].accessibilityIdentifier, QStringLiteral("poker.lobby.suit.spade"));
    EXPECT_EQ(all[2].title, QStringLiteral("Турниры"));
    EXPECT_EQ(all[2].subtitle, QStringLiteral("Боты, игроки и смешанные столы"));
    EXPECT_EQ(all[2].accessibilityIdentifier, QStringLiteral("poker.lobby.trophy"));
    EXPECT_FALSE(all[0].prominent);
    EXPECT_TRUE(all[1].prominent);
    EXPECT_FALSE(all[2].prominent);
}

TEST(LobbyModeCards, EachArrangementOrdersTheCardsAndOnlyTheNarrowRowDropsSubtitles) {
    LobbyModeCardsModel cards;
    cards.setArrangement(0);
    EXPECT_EQ(rowsText(cards), QStringLiteral("1 / 0 / 2"));
    EXPECT_EQ(cards.cardSpacing(), 5);
    cards.setArrangement(1);
    EXPECT_EQ(rowsText(cards), QStringLiteral("0 1 2"));
    EXPECT_EQ(cards.cardSpacing(), 8);
    cards.setArrangement(2);
    // The prominent card 1 gets the first row to itself, and cards 0 and 2 share the second, where
    // the "n" marks them as narrow.
    EXPECT_EQ(rowsText(cards), QStringLiteral("1 / 0n 2n"));
    EXPECT_EQ(cards.cardSpacing(), 5);
    EXPECT_EQ(cards.rowSpacing(), 5);
    EXPECT_TRUE(cardAt(cards, 0, 0).value(QStringLiteral("showsSubtitle")).toBool());
    EXPECT_FALSE(cardAt(cards, 1, 0).value(QStringLiteral("showsSubtitle")).toBool());
    EXPECT_EQ(cardAt(cards, 1, 1).value(QStringLiteral("hint")),
              QStringLiteral("Боты, игроки и смешанные столы"))
        << "the hint stays on a narrow card";
}

TEST(LobbyModeCards, CompactAndNarrowCardsAreSmaller) {
    LobbyModeCardsModel cards;
    cards.setArrangement(1);
    const auto large = cardAt(cards, 0, 0);
    EXPECT_EQ(large.value(QStringLiteral("symbolSize")).toDouble(), ClubTextStyle::title3);
    EXPECT_EQ(large.value(QStringLiteral("titleSize")).toDouble(), ClubTextStyle::headline);
    EXPECT_EQ(large.value(QStringLiteral("spacing")).toDouble(), 10);
    cards.setCompact(true);
    // The card is read anew after the change, since the map in large is a copy that keeps the old
    // sizes.
    const auto compact = cardAt(cards, 0, 0);
    EXPECT_EQ(compact.value(QStringLiteral("symbolSize")).toDouble(), ClubTextStyle::subheadline);
    EXPECT_EQ(compact.value(QStringLiteral("titleSize")).toDouble(), ClubTextStyle::subheadline);
    EXPECT_EQ(compact.value(QStringLiteral("spacing")).toDouble(), 5);
    EXPECT_TRUE(compact.value(QStringLiteral("showsSubtitle")).toBool()) << "compact keeps the subtitle";
    // Compact goes off before the rows change, so the smaller title in row 1 can come from the
    // narrow card alone, while card 1 in row 0 keeps the headline size.
    cards.setCompact(false);
    cards.setArrangement(2);
    EXPECT_EQ(cardAt(cards, 1, 0).value(QStringLiteral("titleSize")).toDouble(), ClubTextStyle::subheadline);
    EXPECT_EQ(cardAt(cards, 0, 0).value(QStringLiteral("titleSize")).toDouble(), ClubTextStyle::headline);
    // Ink on the light prominent card, gold and ivory on the dark ones.
    EXPECT_EQ(cardAt(cards, 0, 0).value(QStringLiteral("symbolColor")).value<QColor>(), Color::clubInk());
    EXPECT_EQ(cardAt(cards, 1, 0).value(QStringLiteral("symbolColor")).value<QColor>(), Color::clubGold());
    EXPECT_EQ(cardAt(cards, 1, 0).value(QStringLiteral("textColor")).value<QColor>(), Color::clubIvory());
}

TEST(LobbyModeCards, ATapCommitsTheNameBeforeItOpensTheCard) {
    TemporaryAppStorage storage;
    CharacterPickerModel picker;
    LobbyModeCardsModel cards;
    // The picker holds the open name edit, so the cards need it before the first tap to be able to
    // end that edit.
    cards.setPicker(&picker);
    for (int index : {0, 1, 2}) {
        // Each pass opens a new edit with spaces and a line break around the name, because the tap
        // before it closed the edit and stored the trimmed text.
        picker.setEditingName(true);
        picker.editPlayerName(QStringLiteral("  Анна \n"));
        QString nameWhenOpened;
        // Starts as true so that a slot that never ran cannot satisfy the check for false below.
        bool editingWhenOpened = true;
        // The slot runs inside tap(), so it sees the storage and the picker as they are at the
        // moment of opening. It holds this pass's locals by reference and is therefore
        // disconnected before they go out of scope.
        const auto connection = QObject::connect(&cards, &LobbyModeCardsModel::cardOpened, [&] {
            nameWhenOpened = storage.storage().playerName();
            editingWhenOpened = picker.editingName();
        });
        QSignalSpy opened(&cards, &LobbyModeCardsModel::cardOpened);
        cards.tap(index);
        QObject::disconnect(connection);
        ASSERT_EQ(opened.count(), 1);
        EXPECT_EQ(opened.at(0).at(0).toInt(), index);
        EXPECT_EQ(nameWhenOpened, QStringLiteral("Анна"));
        EXPECT_FALSE(editingWhenOpened);
    }
    QSignalSpy opened(&cards, &LobbyModeCardsModel::cardOpened);
    // 3 and -1 are the nearest values outside the indexes 0 to 2, and neither may emit the signal.
    cards.tap(3);
    cards.tap(-1);
    EXPECT_EQ(opened.count(), 0);
}
