/*
 * Defines the three lobby cards and turns them into the rows of maps that QML draws. The
 * arrangement picks the order of card indices, and each index is looked up in the fixed list and
 * styled for the current size. A tap goes the other way: its index is checked, the picker is told
 * to commit the player's name, and the opening is signalled with that index.
 */
#include "lobby_mode_cards.h"

#include "character_picker_model.h"
#include "club_fonts.h"
#include "club_palette.h"
#include "club_text.h"

#include <QFont>
#include <QVariantMap>

// Each card's index must equal its position here, because the row lists look cards up by position
// while the map hands QML the stored index.
const std::array<LobbyModeCard, 3>& LobbyModeCard::all() {
    static const std::array<LobbyModeCard, 3> cards{{
        {0, QStringLiteral("Новичок"), QStringLiteral("Подсказки и повтор раздачи"),
         QStringLiteral("book.closed"), QStringLiteral("poker.lobby.book.closed"), false},
        {1, QStringLiteral("Игры"), QStringLiteral("Боты, игроки и смешанные столы"),
         QStringLiteral("suit.spade"), QStringLiteral("poker.lobby.suit.spade"), true},
        {2, QStringLiteral("Турниры"), QStringLiteral("Боты, игроки и смешанные столы"),
         QStringLiteral("trophy"), QStringLiteral("poker.lobby.trophy"), false},
    }};
    return cards;
}

std::vector<std::vector<int>> LobbyModeCard::rows(ModeCardArrangement arrangement) {
    switch (arrangement) {
    case ModeCardArrangement::column:
        return {{1}, {0}, {2}};
    case ModeCardArrangement::row:
        return {{0, 1, 2}};
    // The narrow result stands after the switch, so a value outside the enum also gets rows
    // instead of running off the end of the function.
    case ModeCardArrangement::narrow:
        break;
    }
    return {{1}, {0, 2}};
}

// In the narrow arrangement cards 0 and 2 share a row, while card 1 has one to itself and keeps
// its full width.
bool LobbyModeCard::isNarrow(ModeCardArrangement arrangement, int index) {
    return arrangement == ModeCardArrangement::narrow && index != 1;
}

void LobbyModeCardsModel::setCompact(bool value) {
    if (value == isCompact) {
        return;
    }
    isCompact = value;
    emit changed();
}

void LobbyModeCardsModel::setArrangement(int value) {
    // Any number other than 0 or 1, such as 7 or -1, counts as narrow.
    const auto arrangement = value == 0   ? ModeCardArrangement::column
                             : value == 1 ? ModeCardArrangement::row
                                          : ModeCardArrangement::narrow;
    if (arrangement == cardArrangement) {
        return;
    }
    cardArrangement = arrangement;
    emit changed();
}

void LobbyModeCardsModel::setPicker(CharacterPickerModel* value) {
    if (value == pickerModel) {
        return;
    }
    pickerModel = value;
    emit changed();
}

QVariantMap LobbyModeCardsModel::card(const LobbyModeCard& card) const {
    const bool narrow = LobbyModeCard::isNarrow(cardArrangement, card.index);
    // Either reason alone makes a card small, so card 1 stays large in a narrow arrangement that
    // is not compact.
    const bool large = !isCompact && !narrow;
    // On the light prominent card everything stands in ink.
    const QColor symbolColor = card.prominent ? Color::clubInk() : Color::clubGold();
    const QColor textColor = card.prominent ? Color::clubInk() : Color::clubIvory();
    return {
        {QStringLiteral("index"), card.index},
        {QStringLiteral("title"), clubText(card.title)},
        {QStringLiteral("subtitle"), clubText(card.subtitle)},
        {QStringLiteral("hint"), clubText(card.subtitle)},
        {QStringLiteral("symbol"), card.symbol},
        {QStringLiteral("accessibilityIdentifier"), card.accessibilityIdentifier},
        {QStringLiteral("prominent"), card.prominent},
        {QStringLiteral("narrow"), narrow},
        {QStringLiteral("showsSubtitle"), !narrow},
        {QStringLiteral("symbolSize"), large ? ClubTextStyle::title3 : ClubTextStyle::subheadline},
        {QStringLiteral("titleSize"), large ? ClubTextStyle::headline : ClubTextStyle::subheadline},
        {QStringLiteral("titleWeight"), static_cast<int>(QFont::Medium)},
        {QStringLiteral("subtitleSize"), ClubTextStyle::caption2},
        {QStringLiteral("spacing"), large ? 10 : 5},
        {QStringLiteral("symbolColor"), symbolColor},
        {QStringLiteral("textColor"), textColor},
    };
}

QVariantList LobbyModeCardsModel::rows() const {
    QVariantList all;
    for (const auto& row : LobbyModeCard::rows(cardArrangement)) {
        QVariantList cards;
        for (const int index : row) {
            cards.append(card(LobbyModeCard::all().at(static_cast<std::size_t>(index))));
        }
        // Without the QVariant around it, append would take the list overload and add the row's
        // cards one by one, losing the nesting.
        all.append(QVariant{cards});
    }
    return all;
}

void LobbyModeCardsModel::tap(int index) {
    if (index < 0 || index >= static_cast<int>(LobbyModeCard::all().size())) {
        return;
    }
    // The commit comes before the signal, so the handlers of the tap run after it; without a
    // picker the card still opens.
    if (pickerModel != nullptr) {
        pickerModel->commitPlayerName();
    }
    emit cardOpened(index);
}
