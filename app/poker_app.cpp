#include "poker_app.h"

#include "reduce_motion.h"

#include <QGuiApplication>

PokerApp::PokerApp() {
    engine.addImportPath(QStringLiteral("qrc:/"));
}

void PokerApp::nameApplication() {
    QGuiApplication::setApplicationName(QStringLiteral("korvane-poker"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("local.korvane.poker"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Korvane Poker"));
}

int PokerApp::run() {
    ReduceMotion::shared().readDesktopSetting();
    // Through an import, so that the module's C++ types are registered before its files load.
    engine.loadData("import Korvane.App\nMain {}\n", QUrl{QStringLiteral("qrc:/korvane-poker.qml")});
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    return QGuiApplication::exec();
}
