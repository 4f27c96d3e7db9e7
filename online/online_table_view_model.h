#pragma once

#include "observable_tournament_history.h"
#include "online_raise_panel.h"
#include "poker_action.h"
#include "poker_online_match.h"
#include "poker_tournament_standings_model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// Everything the online table screen shows and does, from the published state of its match: the header,
// the seat grid, the lobby with its buttons, the hand with the move buttons and the raise panel, the
// settled pots and the final standings. Its own state is only the raise panel. On tournament tables it
// stores the final standings in the tournament history, when they first appear and when the screen is
// first shown with them.
class OnlineTableViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(PokerOnlineMatch* match READ match WRITE setMatch NOTIFY matchChanged FINAL)
    // The program's ObservableTournamentHistory; none: one of the screen's own over the shared storage.
    Q_PROPERTY(QObject* tournamentHistory READ tournamentHistory WRITE setTournamentHistory NOTIFY
                   tournamentHistoryChanged FINAL)

    // "lobby", "game", "standings", or "closed" (nothing below the error line).
    Q_PROPERTY(QString phase READ phase NOTIFY changed FINAL)
    Q_PROPERTY(QString lobbyButtonText READ lobbyButtonText CONSTANT FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString kindTitle READ kindTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString roundText READ roundText NOTIFY changed FINAL)
    // Each: index, id, member, symbol, name, role, roleSymbol, stack, highlighted.
    Q_PROPERTY(QVariantList seats READ seats NOTIFY changed FINAL)
    Q_PROPERTY(int freePlaces READ freePlaces NOTIFY changed FINAL)
    Q_PROPERTY(QString freePlaceText READ freePlaceText CONSTANT FINAL)
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)

    Q_PROPERTY(QString lobbyNotice READ lobbyNotice CONSTANT FINAL)
    // text, prominent.
    Q_PROPERTY(QVariantMap readyButton READ readyButton NOTIFY changed FINAL)
    // visible, text, enabled (prominent exactly when enabled).
    Q_PROPERTY(QVariantMap startButton READ startButton NOTIFY changed FINAL)

    Q_PROPERTY(PokerTournamentStandingsModel* standings READ standings CONSTANT FINAL)

    Q_PROPERTY(QString potText READ potText NOTIFY changed FINAL)
    Q_PROPERTY(QString blindsText READ blindsText NOTIFY changed FINAL)
    // Cards as {rank, suit}.
    Q_PROPERTY(QVariantList board READ board NOTIFY changed FINAL)
    Q_PROPERTY(bool hasLocalSeat READ hasLocalSeat NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList ownCards READ ownCards NOTIFY changed FINAL)
    Q_PROPERTY(QStringList potLines READ potLines NOTIFY changed FINAL)
    // Each: label, command (a BottomPanelModel::Command).
    Q_PROPERTY(QVariantList actionButtons READ actionButtons NOTIFY changed FINAL)
    // shown, caption, hasSlider, from, to, value, sliderLabel, confirmText.
    Q_PROPERTY(QVariantMap raisePanel READ raisePanel NOTIFY changed FINAL)
    Q_PROPERTY(qint64 raiseTarget READ raiseTarget NOTIFY changed FINAL)
    Q_PROPERTY(bool showsRaise READ showsRaise NOTIFY changed FINAL)

public:
    explicit OnlineTableViewModel(QObject* parent = nullptr);
    OnlineTableViewModel(PokerOnlineMatch* match, ObservableTournamentHistory* history,
                         std::function<void()> leave, QObject* parent = nullptr);
    ~OnlineTableViewModel() override;

    PokerOnlineMatch* match() const { return match_; }
    // The screen's first display of a match.
    void setMatch(PokerOnlineMatch* match);
    QObject* tournamentHistory() const { return history_; }
    void setTournamentHistory(QObject* history);
    void setLeave(std::function<void()> leave) { leaveAction = std::move(leave); }

    QString phase() const;
    QString lobbyButtonText() const;
    QString title() const;
    QString kindTitle() const;
    QString roundText() const;
    QVariantList seats() const;
    int freePlaces() const;
    QString freePlaceText() const;
    QString error() const;
    QString lobbyNotice() const;
    QVariantMap readyButton() const;
    QVariantMap startButton() const;
    PokerTournamentStandingsModel* standings() const { return standingsModel; }
    QString potText() const;
    QString blindsText() const;
    QVariantList board() const;
    bool hasLocalSeat() const;
    QVariantList ownCards() const;
    QStringList potLines() const;
    QVariantList actionButtons() const;
    QVariantMap raisePanel() const;
    qint64 raiseTarget() const { return raise.target(); }
    bool showsRaise() const { return raise.isOpen(); }

    // The game is shown while the match is open, and after closing when it ended with standings.
    bool isGameShown() const;
    // The options of the local player's turn; none on anybody else's turn and once the hand is over.
    std::optional<PokerOptions> localTurnOptions() const;

    Q_INVOKABLE void leave();
    Q_INVOKABLE void toggleReadyAction();
    Q_INVOKABLE void startAction();
    // A move button; the number is its BottomPanelModel::Command.
    Q_INVOKABLE void press(int command);
    Q_INVOKABLE void confirmRaise();
    Q_INVOKABLE double raiseTargetValue() const { return static_cast<double>(raise.target()); }
    Q_INVOKABLE void setRaiseTargetValue(double value);
    // Columns of the seat grid at a width: as many as fit at 132 points with 6 between them.
    Q_INVOKABLE int gridColumns(double width) const;
    // The width of one column there: the columns share the width equally.
    Q_INVOKABLE double gridCellWidth(double width) const;

    void sendSimpleAction(const PokerAction& action);
    void toggleRaise(std::int64_t minimumRaiseTo);
    void hideRaise();
    void recordStandings();

    // Built by QML, the screen is first shown once every property is set, the history included.
    void classBegin() override { building = true; }
    void componentComplete() override;

signals:
    void matchChanged();
    void tournamentHistoryChanged();
    void changed();
    void leaveRequested();

private:
    void matchSnapshotChanged();
    void refreshStandings();
    std::optional<std::int64_t> sequenceKey() const;
    std::optional<Uuid> standingsKey() const;
    const PokerOnlineMatch::Snapshot* shownSnapshot() const;
    std::vector<QString> snapshotSeatNames() const;
    ObservableTournamentHistory* historyForRecording();

    QPointer<PokerOnlineMatch> match_;
    QPointer<QObject> history_;
    std::unique_ptr<ObservableTournamentHistory> ownHistory;
    std::function<void()> leaveAction;
    PokerTournamentStandingsModel* standingsModel;
    OnlineRaisePanel raise;
    std::optional<std::int64_t> observedSequence;
    std::optional<Uuid> observedStandings;
    bool building = false;
};
