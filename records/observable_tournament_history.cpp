/*
 * Presents a PokerTournamentHistory to QML: results and ratings are turned into variant maps on
 * each read, and an observer turns changes of the history into signals. Both constructors end in
 * announceChanges(), which remembers the current result count and error flag; the observer later
 * compares against these and emits only for what differs. record() sends no signal of its own and
 * relies on that observer.
 */
#include "observable_tournament_history.h"

#include "data_folder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QVariantMap>
#include <chrono>

namespace {

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

QDateTime dateTime(SystemTime time) {
    // Rounds down before the epoch too: -0.5 ms becomes -1, where a plain cast would give 0.
    const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
}

QVariantMap standingMap(const PokerTournamentResult::Standing& standing) {
    return {
        {QStringLiteral("id"), text(standing.id)},
        {QStringLiteral("name"), text(standing.name)},
        {QStringLiteral("displayName"), ObservableTournamentHistory::displayName(
                                            text(standing.id), text(standing.name), standing.isComputer)},
        {QStringLiteral("isComputer"), standing.isComputer},
        {QStringLiteral("place"), qint64{standing.place}},
        {QStringLiteral("stack"), qint64{standing.stack}},
        {QStringLiteral("chipsWon"), qint64{standing.chipsWon}},
        {QStringLiteral("chipsLost"), qint64{standing.chipsLost}},
    };
}

QVariantMap resultMap(const PokerTournamentResult& result) {
    QVariantList standings;
    for (const auto& standing : result.standings) {
        standings.append(standingMap(standing));
    }
    // A missing winner or table number becomes an invalid QVariant, which QML sees as undefined,
    // so both keys are present in every map.
    const auto winner = result.winner();
    return {
        {QStringLiteral("id"), text(result.id.text())},
        {QStringLiteral("finishedAt"), dateTime(result.finishedAt)},
        {QStringLiteral("hands"), qint64{result.hands}},
        {QStringLiteral("standings"), standings},
        {QStringLiteral("tableNumber"),
         result.tableNumber ? QVariant{qint64{*result.tableNumber}} : QVariant{}},
        {QStringLiteral("winner"), winner ? QVariant{standingMap(*winner)} : QVariant{}},
    };
}

// Uses the same keys as standingMap() for what the two have in common, with tournaments and wins
// instead of place and stack.
QVariantMap ratingMap(const PokerTournamentHistory::Rating& rating) {
    return {
        {QStringLiteral("id"), text(rating.id)},
        {QStringLiteral("name"), text(rating.name)},
        {QStringLiteral("displayName"),
         ObservableTournamentHistory::displayName(text(rating.id), text(rating.name), rating.isComputer)},
        {QStringLiteral("isComputer"), rating.isComputer},
        {QStringLiteral("tournaments"), qint64{rating.tournaments}},
        {QStringLiteral("wins"), qint64{rating.wins}},
        {QStringLiteral("chipsWon"), qint64{rating.chipsWon}},
        {QStringLiteral("chipsLost"), qint64{rating.chipsLost}},
    };
}

} // namespace

// The storage and the folder are declared before history_, so they are built before it is given
// them and destroyed after it. The other constructor leaves both null.
ObservableTournamentHistory::ObservableTournamentHistory(QObject* parent)
    : QObject(parent)
    , ownStorage(std::make_unique<AppStorageKeyValueStore>())
    , ownFolder(std::make_unique<DiskFolder>(DataFolder::filesystemPath(QStringLiteral("tournament-outbox"))))
    , history_(std::make_unique<PokerTournamentHistory>(*ownStorage, *ownFolder)) {
    announceChanges();
}

ObservableTournamentHistory::ObservableTournamentHistory(KeyValueStore& storage, StorageFolder& folder,
                                                         QObject* parent)
    : QObject(parent)
    , history_(std::make_unique<PokerTournamentHistory>(storage, folder)) {
    announceChanges();
}

ObservableTournamentHistory::~ObservableTournamentHistory() = default;

void ObservableTournamentHistory::announceChanges() {
    // The starting values are taken before the observer is set, so what the history already holds
    // at construction is not announced as a change.
    announcedCount = history_->results().size();
    announcedError = history_->storageError();
    history_->setChangeObserver([this] {
        // Only the number of results is compared: going from 3 to 4 emits, a change that leaves 3
        // at 3 does not. Ratings are announced by the same signal.
        if (history_->results().size() != announcedCount) {
            // Updated before the signal, so a slot that causes another change is compared against
            // the new count.
            announcedCount = history_->results().size();
            emit resultsChanged();
        }
        if (history_->storageError() != announcedError) {
            announcedError = history_->storageError();
            emit storageErrorChanged();
        }
    });
}

void ObservableTournamentHistory::record(const PokerTournamentResult& result) {
    history_->record(result);
}

QString ObservableTournamentHistory::playerID() const {
    return text(history_->playerID());
}

// Each read builds the whole list anew, standings included, so a caller that loops over it should
// read it once.
QVariantList ObservableTournamentHistory::results() const {
    QVariantList list;
    for (const auto& result : history_->results()) {
        list.append(resultMap(result));
    }
    return list;
}

QVariantList ObservableTournamentHistory::ratings() const {
    QVariantList list;
    for (const auto& rating : history_->ratings()) {
        list.append(ratingMap(rating));
    }
    return list;
}

bool ObservableTournamentHistory::storageError() const {
    return history_->storageError();
}

// An id for which no character is found keeps the given name; for a character the given name is
// ignored, and its key itself is shown if no translation is loaded.
QString ObservableTournamentHistory::displayName(const QString& id, const QString& name, bool isComputer) {
    const auto character = tournamentDisplayCharacter(id.toStdString(), isComputer);
    if (!character) {
        return name;
    }
    // A character's name is a key of the string table, under its one context (the one clubText reads).
    return QCoreApplication::translate("Korvane", character->nameResource.c_str());
}
