#pragma once

#include <QQmlApplicationEngine>

// The application: its names, the desktop's Reduce Motion, and the one window (Main.qml).
class PokerApp {
public:
    PokerApp();
    // Opens the window and runs the event loop; 1 when the window could not be made.
    int run();

    // Application and organisation names, set before anything reads settings or paths.
    static void nameApplication();

private:
    QQmlApplicationEngine engine;
};
