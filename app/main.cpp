/*
 * Process-wide settings come first, and PokerApp is destroyed before the application object it
 * needs.
 */
#include "poker_app.h"

#include <QGuiApplication>

int main(int argc, char* argv[]) {
    PokerApp::nameApplication();
    PokerApp::chooseLocale();
    PokerApp::limitMemory();
    const QGuiApplication application(argc, argv);
    PokerApp app;
    return app.run();
}
