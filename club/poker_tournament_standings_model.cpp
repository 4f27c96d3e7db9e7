/*
 * Turns a tournament result into texts ready to draw and offers them to QML as properties. The
 * free functions compute the header and the rows from their arguments alone; the model keeps the
 * four inputs (result, kind, player id, storage flag) and the values derived from them. Every
 * setter ends in rebuild, which derives everything anew and emits the one signal the properties
 * share. valueOf and resultOf convert a result to and from the map form QML holds. Until a first
 * setter runs there is no header and no row.
 */
#include "poker_tournament_standings_model.h"

#include "club_text.h"
#include "poker_tournament_history.h"

#include <QVariantMap>

QString standingDisplayName(const PokerTournamentResult::Standing& standing) {
    // A character's name is its string-table key; a stored name is shown as it is.
    const std::optional<ClubMember> character = tournamentDisplayCharacter(standing.id, standing.isComputer);
    return character ? clubText(QString::fromStdString(character->nameResource))
                     : QString::fromStdString(standing.name);
}

std::optional<PokerTournamentStandingsHeader> standingsHeader(const PokerTournamentResult& result,
                                                              bool storageError, PokerOnlineTableKind kind) {
    const std::optional<PokerTournamentResult::Standing> winner = result.winner();
    // Without a winner the storage error is dropped along with the header, so showsStorageWarning
    // then reads false even while storageError is true.
    if (!winner) {
        return std::nullopt;
    }
    const bool tournament = kind == PokerOnlineTableKind::tournament;
    // Filled by position: symbol, title, winnerName, statistics, showsStorageWarning. A field
    // added to or moved in the struct must be matched here.
    return PokerTournamentStandingsHeader{
        tournament ? QStringLiteral("trophy.fill") : QStringLiteral("suit.spade.fill"),
        clubText(tournament ? QStringLiteral("Победитель турнира") : QStringLiteral("Итоги партии")),
        standingDisplayName(*winner),
        clubText(QStringLiteral("%1 фишек · Сыграно раздач %2"),
                 {groupedInteger(winner->stack), groupedInteger(result.hands)}),
        storageError,
    };
}

// The plus is put in front without a look at the sign of chips, so the amount is expected to be
// zero or more; zero itself gets no sign.
static QString wonText(std::int64_t chips) {
    return chips == 0 ? QStringLiteral("0") : QStringLiteral("+") + groupedInteger(chips);
}

// Takes the loss as a positive amount and adds the sign itself: U+2212, the typographic minus, not
// the ASCII hyphen.
static QString lostText(std::int64_t chips) {
    return chips == 0 ? QStringLiteral("0") : QStringLiteral("\u2212") + groupedInteger(chips);
}

// Rows keep the order of result.standings; nothing is sorted here. The winner mark follows the
// place alone, so two standings that share place 1 are both marked, while the header names just
// the one that result.winner() gives.
std::vector<PokerTournamentStandingsRow> standingsRows(const PokerTournamentResult& result,
                                                       const QString& playerID) {
    std::vector<PokerTournamentStandingsRow> rows;
    for (const PokerTournamentResult::Standing& standing : result.standings) {
        const QString id = QString::fromStdString(standing.id);
        rows.push_back({id, groupedInteger(standing.place), standingDisplayName(standing), id == playerID,
                        wonText(standing.chipsWon), lostText(standing.chipsLost), standing.place == 1});
    }
    return rows;
}

void PokerTournamentStandingsModel::setResult(const PokerTournamentResult& value) {
    result = value;
    rebuild();
}

// Like the other setters it rebuilds and signals even when the value is unchanged, so a handler of
// changed that writes a property back unconditionally would loop.
void PokerTournamentStandingsModel::setKind(PokerOnlineTableKind value) {
    kind = value;
    rebuild();
}

// The keys must stay the same as those resultOf reads, or a result loses fields on its way through
// QML. The braces around qint64 select QVariant's 64-bit constructor and reject a narrowing
// conversion at compile time.
QVariantMap PokerTournamentStandingsModel::valueOf(const PokerTournamentResult& value) {
    QVariantList standings;
    for (const PokerTournamentResult::Standing& standing : value.standings) {
        standings.append(QVariantMap{{QStringLiteral("id"), QString::fromStdString(standing.id)},
                                     {QStringLiteral("name"), QString::fromStdString(standing.name)},
                                     {QStringLiteral("isComputer"), standing.isComputer},
                                     {QStringLiteral("place"), qint64{standing.place}},
                                     {QStringLiteral("stack"), qint64{standing.stack}},
                                     {QStringLiteral("chipsWon"), qint64{standing.chipsWon}},
                                     {QStringLiteral("chipsLost"), qint64{standing.chipsLost}}});
    }
    return {{QStringLiteral("hands"), qint64{value.hands}}, {QStringLiteral("standings"), standings}};
}

// Lenient by way of QVariant: a missing key or a value that does not convert becomes 0, false or
// an empty text. An empty map therefore gives 0 hands and no standings, and a list entry that is
// not a map still adds a standing with blank fields.
PokerTournamentResult PokerTournamentStandingsModel::resultOf(const QVariantMap& value) {
    PokerTournamentResult read;
    read.hands = value.value(QStringLiteral("hands")).toLongLong();
    for (const QVariant& entry : value.value(QStringLiteral("standings")).toList()) {
        const QVariantMap standing = entry.toMap();
        read.standings.push_back({standing.value(QStringLiteral("id")).toString().toStdString(),
                                  standing.value(QStringLiteral("name")).toString().toStdString(),
                                  standing.value(QStringLiteral("isComputer")).toBool(),
                                  standing.value(QStringLiteral("place")).toLongLong(),
                                  standing.value(QStringLiteral("stack")).toLongLong(),
                                  standing.value(QStringLiteral("chipsWon")).toLongLong(),
                                  standing.value(QStringLiteral("chipsLost")).toLongLong()});
    }
    return read;
}

QVariantMap PokerTournamentStandingsModel::resultValue() const {
    return valueOf(result);
}

void PokerTournamentStandingsModel::setResultValue(const QVariantMap& value) {
    setResult(resultOf(value));
}

void PokerTournamentStandingsModel::setPlayerID(const QString& value) {
    player = value;
    rebuild();
}

void PokerTournamentStandingsModel::setStorageError(bool value) {
    storageFailed = value;
    rebuild();
}

// Any kind but tournament reads as "game".
QString PokerTournamentStandingsModel::kindName() const {
    return kind == PokerOnlineTableKind::tournament ? QStringLiteral("tournament") : QStringLiteral("game");
}

// Only the exact text "game" selects the cash game; every other text, an empty one included,
// selects the tournament. Writing "Game" thus reads back as "tournament".
void PokerTournamentStandingsModel::setKindName(const QString& value) {
    setKind(value == QLatin1String("game") ? PokerOnlineTableKind::game : PokerOnlineTableKind::tournament);
}

// Header and rows are both replaced before the signal goes out, so a handler never sees the new
// header beside the old rows. The list is cleared first because the loop only appends.
void PokerTournamentStandingsModel::rebuild() {
    header = standingsHeader(result, storageFailed, kind);
    rowValues.clear();
    for (const PokerTournamentStandingsRow& row : standingsRows(result, player)) {
        rowValues.append(QVariantMap{{QStringLiteral("id"), row.id},
                                     {QStringLiteral("place"), row.place},
                                     {QStringLiteral("name"), row.name},
                                     {QStringLiteral("isPlayer"), row.isPlayer},
                                     {QStringLiteral("won"), row.won},
                                     {QStringLiteral("lost"), row.lost},
                                     {QStringLiteral("isWinner"), row.isWinner}});
    }
    emit changed();
}
