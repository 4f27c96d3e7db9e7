#include "poker_app.h"

#include "poker_ranked_play.h"
#include "reduce_motion.h"
#include "scheduler.h"

#include <QGuiApplication>
#include <QQuickWindow>

PokerApp::Services PokerApp::Services::standard() {
    Services services;
    services.scheduler = &Scheduler::shared();
    services.startupWork = [](const RestartableTask::Run& run) { PokerRankedPlay::shared().run(run); };
    return services;
}

PokerApp::PokerApp(Services services)
    : tournamentHistory_(makeTournamentHistory())
    , startupTask(*services.scheduler, std::move(services.startupWork)) {
    engine.addImportPath(QStringLiteral("qrc:/"));
}

PokerApp::~PokerApp() {
    startupTask.stop();
}

void PokerApp::nameApplication() {
    QGuiApplication::setApplicationName(QStringLiteral("korvane-poker"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("local.korvane.poker"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Korvane Poker"));
}

std::unique_ptr<ObservableTournamentHistory> PokerApp::makeTournamentHistory() {
    // Over the shared app storage ("club.profileID") and the folder "tournament-outbox".
    return std::make_unique<ObservableTournamentHistory>();
}

bool PokerApp::open() {
    ReduceMotion::shared().readDesktopSetting();
    engine.setInitialProperties({
        {QStringLiteral("tournamentHistory"), QVariant::fromValue<QObject*>(tournamentHistory_.get())},
    });
    // Through an import, so that the module's C++ types are registered before its files load.
    engine.loadData("import Korvane.App\nMain {}\n", QUrl{QStringLiteral("qrc:/korvane-poker.qml")});
    if (engine.rootObjects().isEmpty()) {
        return false;
    }
    startupTask.restart();
    return true;
}

int PokerApp::run() {
    if (!open()) {
        return 1;
    }
    return QGuiApplication::exec();
}

QQuickWindow* PokerApp::window() const {
    const auto roots = engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
}
