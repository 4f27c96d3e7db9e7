/*
 * Builds the data of one seat card from a match and turns it into a map for QML. make() takes the
 * presence of a snapshot as the sign that a game is running, and the two helpers choose the role
 * text and its icon from that; value() then only repackages the finished fields.
 */
#include "online_seat_card.h"

#include "club_member.h"
#include "club_text.h"

namespace {

// Being a bot outranks everything, then a running game; readiness counts only before the first
// snapshot. A ready person therefore changes from ready to player once the game starts.
QString roleName(const PokerOnlineMatch::Seat& seat, bool inGame) {
    if (seat.isBot) {
        return clubText(QStringLiteral("Бот"));
    }
    if (inGame) {
        return clubText(QStringLiteral("Игрок"));
    }
    return seat.isReady ? clubText(QStringLiteral("Готово")) : clubText(QStringLiteral("Ожидает"));
}

QString roleSymbolName(const PokerOnlineMatch::Seat& seat, bool inGame) {
    if (seat.isBot || inGame) {
        return {};
    }
    return seat.isReady ? QStringLiteral("checkmark.circle") : QStringLiteral("clock");
}

} // namespace

OnlineSeatCard OnlineSeatCard::make(const PokerOnlineMatch& match, std::size_t index) {
    // at() throws for an index past the end, so callers must stay below members().size().
    const PokerOnlineMatch::Seat& seat = match.members().at(index);
    const auto& snapshot = match.snapshot();
    const bool inGame = snapshot.has_value();
    OnlineSeatCard card;
    card.index = static_cast<int>(index);
    card.id = seat.id;
    if (ClubMember::withID(seat.avatar.toStdString())) {
        card.member = seat.avatar;
    }
    card.symbol = seat.isBot ? QStringLiteral("cpu") : QStringLiteral("person.fill");
    card.name = match.seatName(seat);
    card.role = roleName(seat, inGame);
    card.roleSymbol = roleSymbolName(seat, inGame);
    if (inGame) {
        const PokerHand& hand = snapshot->hand;
        if (index < hand.seats.size()) {
            card.stack = groupedInteger(hand.seats[index].stack);
        }
        card.highlighted = hand.actor == card.index;
    }
    return card;
}

QVariantMap OnlineSeatCard::value() const {
    return {{QStringLiteral("index"), index},
            {QStringLiteral("id"), id},
            {QStringLiteral("member"), member},
            {QStringLiteral("symbol"), symbol},
            {QStringLiteral("name"), name},
            {QStringLiteral("role"), role},
            {QStringLiteral("roleSymbol"), roleSymbol},
            {QStringLiteral("stack"), stack},
            {QStringLiteral("highlighted"), highlighted}};
}
