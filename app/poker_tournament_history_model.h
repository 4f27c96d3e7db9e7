#pragma once

#include "poker_tournament_history.h"
#include "poker_tournament_result.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <cstddef>
#include <optional>

class ObservableTournamentHistory;

// The label of one finished tournament in the history's list.
struct PokerTournamentRowLabel {
    QString id;
    // The winner's name, or "Турнир" when no standing has place 1.
    QString title;
    // "Стол №…", empty without a table number.
    QString table;
    QString finished;
};

// One line of the rating, its texts ready to draw.
struct PokerRatingRowLabel {
    QString id;
    QString position;
    QString name;
    QString wins;
    QString chips;
};

PokerTournamentRowLabel tournamentRowLabel(const PokerTournamentResult& result);
// index counts from 0; the label numbers from 1.
PokerRatingRowLabel ratingRowLabel(std::size_t index, const PokerTournamentHistory::Rating& rating);

// A finishing time as the list shows it: the locale's abbreviated date and short time, in the time zone
// the value carries.
QString tournamentFinishedText(const QDateTime& time, const QLocale& locale = QLocale());

// Everything PokerTournamentHistoryView shows of the tournament history: which of its three states is
// shown, the list and the rating as texts, and the selected result, a copy that stays shown when the
// list behind it changes.
class PokerTournamentHistoryModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // An ObservableTournamentHistory; the model only reads it.
    Q_PROPERTY(QObject* history READ history WRITE setHistory NOTIFY historyChanged)
    Q_PROPERTY(bool showsStandings READ showsStandings NOTIFY changed)
    Q_PROPERTY(bool showsOverview READ showsOverview NOTIFY changed)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY changed)
    // Each entry: id, title, table (empty when none), finished.
    Q_PROPERTY(QVariantList tournaments READ tournaments NOTIFY changed)
    // Each entry: id, position, name, wins, chips.
    Q_PROPERTY(QVariantList ratings READ ratings NOTIFY changed)
    // The selected result in the form PokerTournamentStandings takes.
    Q_PROPERTY(QVariantMap selectedResult READ selectedResult NOTIFY changed)
    Q_PROPERTY(QString playerID READ playerID NOTIFY changed)
    Q_PROPERTY(bool storageError READ storageError NOTIFY changed)

public:
    using QObject::QObject;

    QObject* history() const;
    void setHistory(QObject* value);

    bool showsStandings() const { return selection.has_value(); }
    bool showsOverview() const { return !selection && !tournamentRows.isEmpty(); }
    bool showsEmpty() const { return !selection && tournamentRows.isEmpty(); }
    QVariantList tournaments() const { return tournamentRows; }
    QVariantList ratings() const { return ratingRows; }
    QVariantMap selectedResult() const;
    QString playerID() const;
    bool storageError() const;

    // Shows the standings of the listed result with this id; an id not listed changes nothing.
    Q_INVOKABLE void selectResult(const QString& id);
    Q_INVOKABLE void backToRatings();

    // The list column's width in an overview of the given width.
    Q_INVOKABLE static double tournamentsColumnWidth(double width);

signals:
    void historyChanged();
    void changed();

private:
    const PokerTournamentHistory* source() const;
    void rebuild();

    QPointer<ObservableTournamentHistory> observed;
    std::optional<PokerTournamentResult> selection;
    QVariantList tournamentRows;
    QVariantList ratingRows;
};
