#pragma once

#include "poker_online_table.h"
#include "poker_tournament_result.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

// The header of the final standings: only a result with a winner has one.
struct PokerTournamentStandingsHeader {
    QString symbol;
    QString title;
    QString winnerName;
    QString statistics;
    bool showsStorageWarning = false;
};

// One row of the standings grid, its texts ready to draw.
struct PokerTournamentStandingsRow {
    QString id;
    QString place;
    QString name;
    bool isPlayer = false;
    QString won;
    QString lost;
    bool isWinner = false;
};

// The name a standing is shown under, a club character's in the current language.
QString standingDisplayName(const PokerTournamentResult::Standing& standing);

std::optional<PokerTournamentStandingsHeader> standingsHeader(const PokerTournamentResult& result,
                                                              bool storageError, PokerOnlineTableKind kind);
std::vector<PokerTournamentStandingsRow> standingsRows(const PokerTournamentResult& result,
                                                       const QString& playerID);

// What PokerTournamentStandings draws for one result; the owner sets the result from C++ and the
// other three fields from C++ or QML.
class PokerTournamentStandingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString playerID READ playerID WRITE setPlayerID NOTIFY changed)
    Q_PROPERTY(bool storageError READ storageError WRITE setStorageError NOTIFY changed)
    // "tournament" or "game".
    Q_PROPERTY(QString kind READ kindName WRITE setKindName NOTIFY changed)
    Q_PROPERTY(bool hasHeader READ hasHeader NOTIFY changed)
    Q_PROPERTY(QString headerSymbol READ headerSymbol NOTIFY changed)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY changed)
    Q_PROPERTY(QString winnerName READ winnerName NOTIFY changed)
    Q_PROPERTY(QString statistics READ statistics NOTIFY changed)
    Q_PROPERTY(bool showsStorageWarning READ showsStorageWarning NOTIFY changed)
    // The result as QML holds it: hands and standings (id, name, isComputer, place, stack, chipsWon,
    // chipsLost), the form the tournament history gives its results in.
    Q_PROPERTY(QVariantMap resultValue READ resultValue WRITE setResultValue NOTIFY changed)
    // Each row: id, place, name, isPlayer, won, lost, isWinner.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    using QObject::QObject;

    void setResult(const PokerTournamentResult& value);
    void setKind(PokerOnlineTableKind value);
    QVariantMap resultValue() const;
    void setResultValue(const QVariantMap& value);
    static QVariantMap valueOf(const PokerTournamentResult& result);
    static PokerTournamentResult resultOf(const QVariantMap& value);

    QString playerID() const { return player; }
    void setPlayerID(const QString& value);
    bool storageError() const { return storageFailed; }
    void setStorageError(bool value);
    QString kindName() const;
    void setKindName(const QString& value);

    bool hasHeader() const { return header.has_value(); }
    QString headerSymbol() const { return header ? header->symbol : QString(); }
    QString headerTitle() const { return header ? header->title : QString(); }
    QString winnerName() const { return header ? header->winnerName : QString(); }
    QString statistics() const { return header ? header->statistics : QString(); }
    bool showsStorageWarning() const { return header && header->showsStorageWarning; }
    QVariantList rows() const { return rowValues; }

signals:
    void changed();

private:
    void rebuild();

    PokerTournamentResult result;
    QString player;
    bool storageFailed = false;
    PokerOnlineTableKind kind = PokerOnlineTableKind::tournament;
    std::optional<PokerTournamentStandingsHeader> header;
    QVariantList rowValues;
};
