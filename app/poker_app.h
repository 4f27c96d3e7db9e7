#pragma once

#include "observable_tournament_history.h"
#include "poker_game_center.h"
#include "restartable_task.h"

#include <QQmlApplicationEngine>
#include <functional>
#include <memory>

class QQuickWindow;
class Scheduler;

// The application: the tournament history and the Game Center facade, kept for the life of the process
// and handed to every screen; the one window (Main.qml); and the start-up task that runs the
// ranked-results loop for as long as the window's content exists.
class PokerApp {
public:
    using StartupWork = RestartableTask::Work;

    // What start-up runs; tests pass a scheduler of their own and a loop that only counts.
    struct Services {
        Scheduler* scheduler = nullptr;
        StartupWork startupWork;

        static Services standard();
    };

    explicit PokerApp(Services services = Services::standard());
    PokerApp(const PokerApp&) = delete;
    PokerApp& operator=(const PokerApp&) = delete;
    ~PokerApp();

    // Opens the window and starts the start-up task; false when the window could not be made.
    bool open();
    // Opens the window and runs the event loop; 1 when the window could not be made.
    int run();

    // Application and organisation names, set before anything reads settings or paths.
    static void nameApplication();
    // The program speaks only Russian, so numbers, dates and "and" lists follow Russian rules in the
    // desktop's own territory, as a program with a single language does on other systems.
    static void chooseLocale();
    // Memory settings for the allocator and the scene graph, made before the application object.
    static void limitMemory();

    ObservableTournamentHistory& tournamentHistory() const { return *tournamentHistory_; }
    PokerGameCenter& gameCenter() const { return *gameCenter_; }
    QQuickWindow* window() const;

private:
    static std::unique_ptr<ObservableTournamentHistory> makeTournamentHistory();
    static std::unique_ptr<PokerGameCenter> makeGameCenter();
    static void askGnomeOnceDrawn(QQuickWindow& shown);
    // The window opens at its designed size only where the screen has room for it.
    void fitWindowToScreen() const;

    // Both outlive the window that shows them.
    std::unique_ptr<ObservableTournamentHistory> tournamentHistory_;
    std::unique_ptr<PokerGameCenter> gameCenter_;
    QQmlApplicationEngine engine;
    RestartableTask startupTask;
};
