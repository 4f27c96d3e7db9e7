/*
 * Builds the state of a table that viewers may see, compares two such states and writes one as
 * JSON. Cards that must stay hidden are left out while the snapshot is built, so neither the
 * comparison nor the JSON has to filter anything. The sender uses equality to tell a repeat from
 * news and the JSON as the message body. A new field therefore has to be filled in, compared and
 * written, each in its own function.
 */
#include "poker_live_table.h"

#include <algorithm>
#include <string>

namespace {

QStringList cardTexts(const std::vector<PokerCard>& cards) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(cards.size()));
    for (const auto& card : cards) {
        texts.append(QString::fromStdString(card.rankSymbol()) + QString::fromUtf8(glyph(card.suit)));
    }
    return texts;
}

// Equal code units spare the normalizing. "é" as U+00E9 and as "e" with U+0301 differ in code
// units but match once both are composed.
bool sameText(const QString& left, const QString& right) {
    return left == right ||
           left.normalized(QString::NormalizationForm_C) == right.normalized(QString::NormalizationForm_C);
}

bool sameTexts(const QStringList& left, const QStringList& right) {
    // With both end iterators given, lists of different lengths compare unequal instead of being
    // read past the shorter one.
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), sameText);
}

bool sameOptionalText(const std::optional<QString>& left, const std::optional<QString>& right) {
    // The first test leaves only both present or both absent, so when left holds a text, right
    // does too and can be dereferenced.
    return left.has_value() == right.has_value() && (!left || sameText(*left, *right));
}

std::int64_t payoutOf(const PokerHand& hand, const PokerSeat& seat) {
    const auto found = hand.payouts.find(seat.id);
    // A seat without an entry in the payouts has won nothing and shows 0.
    return found == hand.payouts.end() ? 0 : found->second;
}

PokerLiveTable::Snapshot::Seat seatOf(const PokerHand& hand, const PokerSeat& seat,
                                      const PokerLiveTable::Identity& identity) {
    const bool showsCards = hand.showdown && !seat.folded;
    PokerLiveTable::Snapshot::Seat view;
    view.stack = seat.stack;
    view.bet = seat.streetBet;
    view.payout = payoutOf(hand, seat);
    view.folded = seat.folded;
    view.avatar = identity.avatar;
    view.isBot = identity.isBot;
    // A bot never carries a display name, even if its identity has one.
    view.displayName = identity.isBot ? std::nullopt : identity.displayName;
    // Tells viewers that a seat is still in the hand without telling its cards: before the
    // showdown, a seat holding two cards has dealt true and an empty card list.
    view.dealt = !seat.holeCards.empty() && !seat.folded;
    if (showsCards) {
        view.cards = cardTexts(seat.holeCards);
    }
    return view;
}

// JSON as the service's encoder writes it: compact, UTF-8 without escapes outside ASCII, "/" as "\/".
void appendText(QByteArray& out, const QString& text) {
    static constexpr char hexDigits[] = "0123456789abcdef";
    out.append('"');
    // Going byte by byte is sound because all bytes of a multi-byte UTF-8 sequence are 0x80 or
    // above: none can match a case below, and they pass through unchanged.
    for (const char byte : text.toUtf8()) {
        switch (byte) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '/':
            out.append("\\/");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (const auto code = static_cast<unsigned char>(byte); code < 0x20) {
                out.append("\\u00").append(hexDigits[code >> 4]).append(hexDigits[code & 0xF]);
            } else {
                out.append(byte);
            }
        }
    }
    out.append('"');
}

void appendTexts(QByteArray& out, const QStringList& texts) {
    out.append('[');
    for (qsizetype index = 0; index < texts.size(); ++index) {
        if (index > 0) {
            out.append(',');
        }
        appendText(out, texts[index]);
    }
    out.append(']');
}

void appendFlag(QByteArray& out, bool flag) {
    out.append(flag ? "true" : "false");
}

void appendSeat(QByteArray& out, const PokerLiveTable::Snapshot::Seat& seat) {
    out.append(R"({"stack":)").append(QByteArray::number(seat.stack));
    out.append(R"(,"bet":)").append(QByteArray::number(seat.bet));
    out.append(R"(,"payout":)").append(QByteArray::number(seat.payout));
    out.append(R"(,"folded":)");
    appendFlag(out, seat.folded);
    out.append(R"(,"avatar":)");
    appendText(out, seat.avatar);
    out.append(R"(,"isBot":)");
    appendFlag(out, seat.isBot);
    // Without a name the key is left out altogether, unlike the actor, which is written as null.
    if (seat.displayName) {
        out.append(R"(,"displayName":)");
        appendText(out, *seat.displayName);
    }
    out.append(R"(,"dealt":)");
    appendFlag(out, seat.dealt);
    out.append(R"(,"cards":)");
    appendTexts(out, seat.cards);
    out.append('}');
}

} // namespace

bool operator==(const PokerLiveTable::Snapshot::Seat& left, const PokerLiveTable::Snapshot::Seat& right) {
    return left.stack == right.stack && left.bet == right.bet && left.payout == right.payout &&
           left.folded == right.folded && sameText(left.avatar, right.avatar) && left.isBot == right.isBot &&
           sameOptionalText(left.displayName, right.displayName) && left.dealt == right.dealt &&
           sameTexts(left.cards, right.cards);
}

// The sender holds back a state equal to the last acknowledged one until the heartbeat is due, so
// a field missing here would delay the news of its change.
bool operator==(const PokerLiveTable::Snapshot& left, const PokerLiveTable::Snapshot& right) {
    return sameText(left.kind, right.kind) && left.table == right.table && left.round == right.round &&
           left.street == right.street && sameTexts(left.board, right.board) && left.seats == right.seats &&
           left.pot == right.pot && left.actor == right.actor && left.finished == right.finished;
}

std::optional<PokerLiveTable::Snapshot>
PokerLiveTable::Snapshot::make(std::int64_t tableNumber, bool tournament, std::int64_t round,
                               const PokerHand& hand, const std::vector<Identity>& identities,
                               bool matchOver) {
    // Seats and identities are paired by index below, so equal counts also keep identities[index]
    // in range. On none, update() keeps its earlier state.
    if (identities.size() != hand.seats.size()) {
        return std::nullopt;
    }
    Snapshot snapshot;
    snapshot.kind = tournament ? QStringLiteral("tournament") : QStringLiteral("game");
    snapshot.table = tableNumber;
    snapshot.round = round;
    snapshot.street = hand.street;
    snapshot.board = cardTexts(hand.board);
    snapshot.seats.reserve(hand.seats.size());
    for (std::size_t index = 0; index < hand.seats.size(); ++index) {
        snapshot.seats.push_back(seatOf(hand, hand.seats[index], identities[index]));
    }
    snapshot.pot = hand.pot();
    snapshot.actor = hand.actor;
    // An acknowledged finished state makes the sender close the socket and end its worker, so a
    // completed hand in a match that goes on must stay unfinished.
    snapshot.finished = hand.street == PokerStreet::complete && matchOver;
    return snapshot;
}

QByteArray PokerLiveTable::Snapshot::json() const {
    QByteArray out;
    // Only an estimate that saves reallocations, 1360 bytes for six seats; longer output still
    // fits because the array grows.
    out.reserve(160 + 200 * static_cast<qsizetype>(seats.size()));
    out.append(R"({"kind":)");
    appendText(out, kind);
    out.append(R"(,"table":)").append(QByteArray::number(table));
    out.append(R"(,"round":)").append(QByteArray::number(round));
    // The quotes around the street stand in this literal and the one after it. The value goes in
    // unescaped, so it must hold no character that JSON escapes.
    out.append(R"(,"street":")")
        .append(rawValue(street).data(), static_cast<qsizetype>(rawValue(street).size()));
    out.append(R"(","board":)");
    appendTexts(out, board);
    out.append(R"(,"seats":[)");
    for (std::size_t index = 0; index < seats.size(); ++index) {
        if (index > 0) {
            out.append(',');
        }
        appendSeat(out, seats[index]);
    }
    out.append(R"(],"pot":)").append(QByteArray::number(pot));
    out.append(R"(,"actor":)").append(actor ? QByteArray::number(*actor) : QByteArrayLiteral("null"));
    out.append(R"(,"finished":)");
    appendFlag(out, finished);
    out.append('}');
    return out;
}
