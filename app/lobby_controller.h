#pragma once

#include "lobby_screens.h"
#include "observable_tournament_history.h"
#include "play_mode.h"
#include "poker_game_center.h"
#include "poker_online_table.h"
#include "poker_saved_game.h"
#include "table_view.h"

#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class AppStorage;
class ApplicationState;
class WallClock;

// The lobby's state for the life of the window: what fills it (an online table, the offline table screen
// or the lobby), the overlays above it, the saved game to resume and the day's chip grant. The saved-game
// file is read once, when the lobby is made; a valid game chooses its mode and table at once, so its table
// screen is there from the first frame. Screens report back through the closures below. LobbyView.qml
// draws it; the picker's and layout's own state live beside it.
class LobbyController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The play mode's case name ("beginner", "practice", "tournament"), empty for none.
    Q_PROPERTY(QString mode READ modeName WRITE setModeName NOTIFY modeChanged FINAL)
    Q_PROPERTY(bool hasSavedGame READ hasSavedGame NOTIFY savedGameChanged FINAL)
    // The catalogue table handed to the table screen, 0 for none.
    Q_PROPERTY(int selectedBotTable READ selectedBotTableNumber NOTIFY selectedBotTableChanged FINAL)
    // "tournament" or "game" opens the table lobby on that kind; empty for none.
    Q_PROPERTY(QString tableLobbyKind READ tableLobbyKindName WRITE setTableLobbyKindName NOTIFY
                   tableLobbyKindChanged FINAL)
    Q_PROPERTY(bool showRules READ showRules WRITE setShowRules NOTIFY overlaysChanged FINAL)
    Q_PROPERTY(bool showRankings READ showRankings WRITE setShowRankings NOTIFY overlaysChanged FINAL)
    Q_PROPERTY(
        bool showDeckSettings READ showDeckSettings WRITE setShowDeckSettings NOTIFY overlaysChanged FINAL)
    Q_PROPERTY(bool overlayOpen READ isOverlayOpen NOTIFY overlaysChanged FINAL)
    // Chips granted at the last grant in this window, 0 before any.
    Q_PROPERTY(qint64 grant READ grant NOTIFY grantChanged FINAL)

    // What the window shows: "online", "table" or "lobby", and the overlays above it.
    Q_PROPERTY(QString mainLayer READ mainLayerName NOTIFY screensChanged FINAL)
    Q_PROPERTY(bool lobbyTakesInput READ lobbyTakesInput NOTIFY screensChanged FINAL)
    Q_PROPERTY(bool rulesShown READ rulesShown NOTIFY screensChanged FINAL)
    Q_PROPERTY(bool standingsShown READ standingsShown NOTIFY screensChanged FINAL)
    Q_PROPERTY(bool settingsShown READ settingsShown NOTIFY screensChanged FINAL)
    Q_PROPERTY(bool tableLobbyShown READ tableLobbyShown NOTIFY screensChanged FINAL)
    Q_PROPERTY(int upperOverlayZ READ upperOverlayZ CONSTANT FINAL)
    Q_PROPERTY(int lowerOverlayZ READ lowerOverlayZ CONSTANT FINAL)

    // The table screen while the main layer is the offline table, else null.
    Q_PROPERTY(TableView* table READ table NOTIFY tableChanged FINAL)
    // Whether the table screen fades in: only when a mode card opened it, as the cards animate their change.
    Q_PROPERTY(bool tableFadesIn READ tableFadesIn NOTIFY tableChanged FINAL)
    // Whether the table lobby fades in: only when a mode card opened it, not when it returns after a table.
    Q_PROPERTY(bool tableLobbyFadesIn READ tableLobbyFadesIn NOTIFY screensChanged FINAL)
    // The online table while the Game Center facade has one, else null.
    Q_PROPERTY(PokerOnlineMatch* onlineMatch READ onlineMatch NOTIFY screensChanged FINAL)
    // The Game Center facade: its online table wins over every other screen, and it gets the avatar.
    Q_PROPERTY(PokerGameCenter* gameCenter READ gameCenter WRITE setGameCenter NOTIFY gameCenterChanged FINAL)
    // The program's tournament history, handed to every table screen.
    Q_PROPERTY(ObservableTournamentHistory* tournamentHistory READ tournamentHistory WRITE
                   setTournamentHistory NOTIFY tournamentHistoryChanged FINAL)

public:
    using TableFactory = std::function<std::unique_ptr<TableView>(TableView::Inputs inputs,
                                                                  ObservableTournamentHistory* history)>;

    // What the lobby takes from the program around it; tests pass their own of each.
    struct Environment {
        AppStorage* storage = nullptr;
        ApplicationState* applicationState = nullptr;
        const WallClock* wallClock = nullptr;
        // The calendar day of the grant is the day in this zone.
        QTimeZone timeZone = QTimeZone::systemTimeZone();
        std::filesystem::path savedGameFile;
        TableFactory makeTable;

        static Environment shared();
    };

    static constexpr qsizetype playerNameLength = 24;

    // For QML: the shared services.
    explicit LobbyController(QObject* parent = nullptr);
    explicit LobbyController(Environment environment, QObject* parent = nullptr);
    ~LobbyController() override;

    // First display: the table screen of a resumed game, the avatar copied to the facade, then the daily
    // grant; from now on every change of the avatar is copied and every change of the application state
    // grants again when due.
    Q_INVOKABLE void start();

    const std::optional<PlayMode>& mode() const { return mode_; }
    void setMode(std::optional<PlayMode> value);
    const std::optional<PokerSavedGame>& savedGame() const { return savedGame_; }
    const std::optional<PokerOnlineTable>& selectedBotTable() const { return selectedBotTable_; }
    const std::optional<PokerOnlineTableKind>& tableLobbyKind() const { return tableLobbyKind_; }
    void setTableLobbyKind(std::optional<PokerOnlineTableKind> value);
    bool showRules() const { return showRules_; }
    Q_INVOKABLE void setShowRules(bool value);
    bool showRankings() const { return showRankings_; }
    Q_INVOKABLE void setShowRankings(bool value);
    bool showDeckSettings() const { return showDeckSettings_; }
    Q_INVOKABLE void setShowDeckSettings(bool value);
    bool isOverlayOpen() const { return screenState().isOverlayOpen(); }
    qint64 grant() const { return grant_; }
    LobbyScreens screens() const { return LobbyScreens::choose(screenState()); }
    TableView* table() const { return table_.get(); }
    bool tableFadesIn() const { return tableFadesIn_; }
    bool tableLobbyFadesIn() const { return tableLobbyFadesIn_; }
    PokerOnlineMatch* onlineMatch() const;
    PokerGameCenter* gameCenter() const { return gameCenter_; }
    void setGameCenter(PokerGameCenter* center);
    ObservableTournamentHistory* tournamentHistory() const { return tournamentHistory_; }
    void setTournamentHistory(ObservableTournamentHistory* history);

    // The closures handed to the screens.
    Q_INVOKABLE void leaveTable();
    Q_INVOKABLE void leaveOnlineTable();
    Q_INVOKABLE void openBotTable(int number);
    void openBotTable(const PokerOnlineTable& table);
    Q_INVOKABLE void closeTableLobby();
    // What the mode cards open: 0 a beginner table, 1 the table lobby on games, 2 on tournaments.
    Q_INVOKABLE void openModeCard(int index);

    // The daily grant for the application state as it is now.
    void grantDailyFiats();

    // The name the table screen gets: trimmed at both ends, then cut to its first 24 characters.
    static QString tableName(const QString& playerName);

signals:
    void modeChanged();
    void savedGameChanged();
    void selectedBotTableChanged();
    void tableLobbyKindChanged();
    void overlaysChanged();
    void grantChanged();
    void screensChanged();
    void tableChanged();
    void tournamentHistoryChanged();
    void gameCenterChanged();

private:
    LobbyScreens::State screenState() const;
    bool hasOnlineMatch() const;
    void afterScreenChange(const LobbyScreens& before);
    void followMainLayer();
    void openTableLobby(PokerOnlineTableKind kind);
    void forgetHiddenTableLobbyFade();
    void openTableScreen();
    void closeTableScreen();
    TableView::Inputs tableInputs();
    void setSelectedBotTable(std::optional<PokerOnlineTable> value);
    void syncGameCenterAvatar();

    QString modeName() const;
    void setModeName(const QString& name);
    bool hasSavedGame() const { return savedGame_.has_value(); }
    int selectedBotTableNumber() const;
    QString tableLobbyKindName() const;
    void setTableLobbyKindName(const QString& name);
    QString mainLayerName() const;
    bool lobbyTakesInput() const { return screens().lobbyTakesInput; }
    bool rulesShown() const { return screens().rules; }
    bool standingsShown() const { return screens().standings; }
    bool settingsShown() const { return screens().settings; }
    bool tableLobbyShown() const { return screens().tableLobby; }
    static int upperOverlayZ() { return LobbyScreens::upperOverlayZ; }
    static int lowerOverlayZ() { return LobbyScreens::lowerOverlayZ; }

    Environment environment;
    ObservableTournamentHistory* tournamentHistory_ = nullptr;
    PokerGameCenter* gameCenter_ = nullptr;
    QMetaObject::Connection onlineMatchConnection;
    bool started = false;

    std::optional<PlayMode> mode_;
    std::optional<PokerSavedGame> savedGame_;
    std::optional<PokerOnlineTable> selectedBotTable_;
    std::optional<PokerOnlineTableKind> tableLobbyKind_;
    bool showRules_ = false;
    bool showRankings_ = false;
    bool showDeckSettings_ = false;
    std::int64_t grant_ = 0;
    bool tableFadesIn_ = false;
    bool tableLobbyFadesIn_ = false;
    bool modeCardOpening = false;

    std::unique_ptr<TableView> table_;
    // The mode the table screen was made for: another mode makes a new screen.
    std::optional<PlayMode> tableMode;
};
