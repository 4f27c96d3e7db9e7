// What QML reads of the table: the state in forms it can bind to.
#include "beginner_poker_help.h"
#include "json_variant.h"
#include "table_view.h"

#include <QVariant>

namespace {

// toMap gives an empty map when the variant holds no map, so the callers below get a map in either
// case.
QVariantMap mapOf(const JsonValue& json) {
    return jsonVariant(json).toMap();
}

// The explicit qint64 fixes the stored metatype, because std::int64_t is long on some platforms
// and long long on others. Order and length stay those of the input.
QVariantList integers(const std::vector<std::int64_t>& values) {
    QVariantList list;
    for (const std::int64_t value : values) {
        list.append(QVariant::fromValue<qint64>(value));
    }
    return list;
}

} // namespace

QString TableView::modeText() const {
    return QString::fromUtf8(rawValue(mode_).data(), static_cast<qsizetype>(rawValue(mode_).size()));
}

QString TableView::avatarID() const {
    return avatar_ ? QString::fromStdString(avatar_->id) : QString();
}

QString TableView::playerNameText() const {
    return QString::fromStdString(playerName_);
}

// Gives 0 while there is no table configuration. The number is narrowed to int, so it has to fit
// one.
int TableView::tableNumber() const {
    return tableConfiguration_ ? static_cast<int>(tableConfiguration_->number) : 0;
}

// Converts hand_ on the first read and keeps the map in qmlValues.hand. Whatever changes hand_
// must empty that slot, or QML goes on reading the old hand.
QVariantMap TableView::handValue() const {
    if (!qmlValues.hand) {
        qmlValues.hand = mapOf(toJson(hand_));
    }
    return *qmlValues.hand;
}

// Built from hand_ on each call, unlike handValue, so there is no slot to empty. Without options
// the map is empty.
QVariantMap TableView::optionsValue() const {
    const std::optional<PokerOptions> options = hand_.options();
    if (!options) {
        return {};
    }
    QVariantMap map;
    map.insert(QStringLiteral("callAmount"), QVariant::fromValue<qint64>(options->callAmount));
    map.insert(QStringLiteral("canCheck"), options->canCheck);
    // The key is left out when there is no minimum raise, so QML reads undefined and must test for
    // that before using the number.
    if (options->minimumRaiseTo) {
        map.insert(QStringLiteral("minimumRaiseTo"), QVariant::fromValue<qint64>(*options->minimumRaiseTo));
    }
    map.insert(QStringLiteral("maximumRaiseTo"), QVariant::fromValue<qint64>(options->maximumRaiseTo));
    map.insert(QStringLiteral("canAllIn"), options->canAllIn);
    map.insert(
        QStringLiteral("raiseLabel"),
        QString::fromUtf8(hand_.raiseLabel().data(), static_cast<qsizetype>(hand_.raiseLabel().size())));
    return map;
}

QVariantList TableView::initialStacksValue() const {
    return integers(initialStacks_);
}

QStringList TableView::opponentIDs() const {
    QStringList ids;
    for (const ClubMember& opponent : opponents_) {
        ids.append(QString::fromStdString(opponent.id));
    }
    return ids;
}

QStringList TableView::seatMemberIDs() const {
    QStringList ids;
    // An empty seat adds a null string instead of being skipped, so a position in this list still
    // matches the position in seatMembers().
    for (const std::optional<ClubMember>& member : seatMembers()) {
        ids.append(member ? QString::fromStdString(member->id) : QString());
    }
    return ids;
}

QStringList TableView::seatNameTexts() const {
    QStringList names;
    for (const std::string& name : seatNames()) {
        names.append(QString::fromStdString(name));
    }
    return names;
}

QString TableView::ratingSessionText() const {
    return QString::fromStdString(ratingSession_.text());
}

int TableView::reviewCount() const {
    return static_cast<int>(reviewedHands_.size());
}

QVariantList TableView::chipMovesValue() const {
    QVariantList moves;
    for (const PokerChipMove& move : chipMoves_) {
        moves.append(QVariant::fromValue(move));
    }
    return moves;
}

QVariantMap TableView::reactionsValue() const {
    QVariantMap map;
    for (const auto& [seat, reaction] : reactions_) {
        // QVariantMap keys are strings, so seat 2 is stored under "2", the same key a script index
        // of 2 turns into. reactionEventsValue and lastActionsValue build their keys this way too.
        map.insert(
            QString::number(seat),
            QString::fromUtf8(rawValue(reaction).data(), static_cast<qsizetype>(rawValue(reaction).size())));
    }
    return map;
}

QVariantMap TableView::reactionEventsValue() const {
    QVariantMap map;
    for (const auto& [seat, serial] : reactionEvents_) {
        map.insert(QString::number(seat), QVariant::fromValue<qint64>(serial));
    }
    return map;
}

QVariantMap TableView::lastActionsValue() const {
    QVariantMap map;
    for (const auto& [seat, label] : lastActions_) {
        map.insert(QString::number(seat), label);
    }
    return map;
}

QVariantList TableView::heldStacksValue() const {
    return heldStacks_ ? integers(*heldStacks_) : QVariantList();
}

QVariantMap TableView::tournamentValue() const {
    if (!qmlValues.tournament) {
        // An absent tournament is cached too, as an empty map, so one that arrives later shows up
        // only after qmlValues.tournament is emptied. tournamentResultValue works the same way.
        qmlValues.tournament = tournament_ ? mapOf(toJson(*tournament_)) : QVariantMap();
    }
    return *qmlValues.tournament;
}

QVariantMap TableView::tournamentResultValue() const {
    if (!qmlValues.tournamentResult) {
        qmlValues.tournamentResult = tournamentResult_ ? mapOf(toJson(*tournamentResult_)) : QVariantMap();
    }
    return *qmlValues.tournamentResult;
}

QVariantMap TableView::adviceValue() const {
    if (!qmlValues.advice) {
        // The advice is worked out from hand_, so this slot has to be emptied together with
        // qmlValues.hand when the hand changes.
        qmlValues.advice = adviceMap();
    }
    return *qmlValues.advice;
}

QVariantMap TableView::adviceMap() const {
    const BeginnerAdvice advice = BeginnerPokerHelp::advice(hand_, 0);
    QVariantMap map;
    map.insert(QStringLiteral("title"), advice.title);
    map.insert(QStringLiteral("detail"), advice.detail);
    if (advice.action) {
        map.insert(QStringLiteral("action"), jsonVariant(toJson(*advice.action)));
    }
    return map;
}
