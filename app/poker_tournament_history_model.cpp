/*
 * Turns tournament results and ratings into display texts, held as lists of maps for QML.
 * Attaching a history, a change in its results or its destruction rebuilds both lists from scratch
 * and then announces them. The selected result is held apart from the lists, so a rebuild leaves
 * it alone, while the player ID and the storage error are read from the history on each call.
 */
#include "poker_tournament_history_model.h"

#include "club_text.h"
#include "observable_tournament_history.h"
#include "poker_tournament_standings_model.h"

#include <QRegularExpression>
#include <algorithm>
#include <chrono>

namespace {

QString participantName(const std::string& id, const std::string& name, bool isComputer) {
    return ObservableTournamentHistory::displayName(QString::fromStdString(id), QString::fromStdString(name),
                                                    isComputer);
}

QDateTime localTime(SystemTime time) {
    // Rounds towards the past, also before 1970: -0.5 ms becomes -1, where a plain duration cast
    // would give 0.
    const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC).toLocalTime();
}

// The locale's long date without the weekday and with the month's short name: "d MMM yyyy 'г'." in
// Russian, "MMM d, yyyy" in American English.
QString abbreviatedDateFormat(const QLocale& locale) {
    // Takes the spaces and comma around the weekday too: "dddd, MMMM d, yyyy" becomes "MMMM d,
    // yyyy", and shortening the month then gives "MMM d, yyyy".
    static const QRegularExpression weekday(QStringLiteral("\\s*dddd[,\\s]*"));
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    pattern.remove(weekday);
    pattern.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return pattern.trimmed();
}

} // namespace

// The finishing time goes through localTime first, because tournamentFinishedText prints a value
// in whatever zone it carries.
PokerTournamentRowLabel tournamentRowLabel(const PokerTournamentResult& result) {
    const std::optional<PokerTournamentResult::Standing> winner = result.winner();
    return {
        QString::fromStdString(result.id.text()),
        winner ? participantName(winner->id, winner->name, winner->isComputer)
               : clubText(QStringLiteral("Турнир")),
        result.tableNumber ? clubText(QStringLiteral("Стол №%1"), {QString::number(*result.tableNumber)})
                           : QString(),
        tournamentFinishedText(localTime(result.finishedAt)),
    };
}

PokerRatingRowLabel ratingRowLabel(std::size_t index, const PokerTournamentHistory::Rating& rating) {
    // The lost chips are marked with U+2212, the minus sign, not with a hyphen.
    return {
        QString::fromStdString(rating.id),
        clubText(QStringLiteral("%1"), {QString::number(index + 1)}),
        participantName(rating.id, rating.name, rating.isComputer),
        clubText(QStringLiteral("Побед %1 из %2"),
                 {groupedInteger(rating.wins), groupedInteger(rating.tournaments)}),
        clubText(QStringLiteral("+%1  \u2212%2"),
                 {groupedInteger(rating.chipsWon), groupedInteger(rating.chipsLost)}),
    };
}

QString tournamentFinishedText(const QDateTime& time, const QLocale& locale) {
    return locale.toString(time.date(), abbreviatedDateFormat(locale)) + QStringLiteral(", ") +
           locale.toString(time.time(), locale.timeFormat(QLocale::ShortFormat));
}

QObject* PokerTournamentHistoryModel::history() const {
    return observed;
}

void PokerTournamentHistoryModel::setHistory(QObject* value) {
    // An object of another type casts to null and so detaches the model, just as null does.
    auto* history = qobject_cast<ObservableTournamentHistory*>(value);
    if (history == observed) {
        return;
    }
    // Without this, changes in the previous history would go on rebuilding the lists.
    if (observed) {
        disconnect(observed, nullptr, this, nullptr);
    }
    observed = history;
    if (observed) {
        connect(observed, &ObservableTournamentHistory::resultsChanged, this,
                &PokerTournamentHistoryModel::rebuild);
        // storageError reads the flag live, so passing the signal on is enough and the lists need
        // no rebuild.
        connect(observed, &ObservableTournamentHistory::storageErrorChanged, this,
                &PokerTournamentHistoryModel::changed);
        // Qt clears QPointers before it emits destroyed, so this rebuild finds no history and
        // empties the lists.
        connect(observed, &QObject::destroyed, this, &PokerTournamentHistoryModel::rebuild);
    }
    // Handlers of historyChanged still see the previous lists; the new ones are announced by
    // rebuild through changed.
    emit historyChanged();
    rebuild();
}

const PokerTournamentHistory* PokerTournamentHistoryModel::source() const {
    return observed ? &observed->history() : nullptr;
}

QVariantMap PokerTournamentHistoryModel::selectedResult() const {
    return selection ? PokerTournamentStandingsModel::valueOf(*selection) : QVariantMap();
}

QString PokerTournamentHistoryModel::playerID() const {
    return observed ? observed->playerID() : QString();
}

bool PokerTournamentHistoryModel::storageError() const {
    return observed && observed->storageError();
}

void PokerTournamentHistoryModel::selectResult(const QString& id) {
    if (const PokerTournamentHistory* history = source()) {
        const auto& results = history->results();
        const auto found =
            std::find_if(results.begin(), results.end(), [&](const PokerTournamentResult& result) {
                // Compared as text, the same form of the id that tournamentRowLabel puts in each
                // row.
                return QString::fromStdString(result.id.text()) == id;
            });
        if (found != results.end()) {
            selection = *found;
            emit changed();
        }
    }
}

void PokerTournamentHistoryModel::backToRatings() {
    selection.reset();
    emit changed();
}

double PokerTournamentHistoryModel::tournamentsColumnWidth(double width) {
    // The cap takes over at a width of about 797 (255 / 0.32): 500 gives 160, 1000 gives 255.
    return std::min(0.32 * width, 255.0);
}

void PokerTournamentHistoryModel::rebuild() {
    // Cleared before the history is looked up, so without one both lists end up empty.
    tournamentRows.clear();
    ratingRows.clear();
    if (const PokerTournamentHistory* history = source()) {
        for (const PokerTournamentResult& result : history->results()) {
            const PokerTournamentRowLabel label = tournamentRowLabel(result);
            tournamentRows.append(QVariantMap{{QStringLiteral("id"), label.id},
                                              {QStringLiteral("title"), label.title},
                                              {QStringLiteral("table"), label.table},
                                              {QStringLiteral("finished"), label.finished}});
        }
        // Nothing here sorts: a player's position is simply the place in this vector, counted from
        // 1.
        const std::vector<PokerTournamentHistory::Rating> ratings = history->ratings();
        for (std::size_t index = 0; index < ratings.size(); ++index) {
            const PokerRatingRowLabel label = ratingRowLabel(index, ratings[index]);
            ratingRows.append(QVariantMap{{QStringLiteral("id"), label.id},
                                          {QStringLiteral("position"), label.position},
                                          {QStringLiteral("name"), label.name},
                                          {QStringLiteral("wins"), label.wins},
                                          {QStringLiteral("chips"), label.chips}});
        }
    }
    // Comes after both lists are complete, so a handler never reads a half-filled one.
    emit changed();
}
