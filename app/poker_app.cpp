#include "poker_app.h"

#include "club_render_look.h"
#include "poker_ranked_play.h"
#include "reduce_motion.h"
#include "scheduler.h"
#include "unavailable_matchmaker.h"
#include "window_opening_size.h"
#include "window_teardown.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQuickWindow>
#include <QScreen>
#include <malloc.h>

PokerApp::Services PokerApp::Services::standard() {
    Services services;
    services.scheduler = &Scheduler::shared();
    services.startupWork = [](const RestartableTask::Run& run) { PokerRankedPlay::shared().run(run); };
    return services;
}

PokerApp::PokerApp(Services services)
    : tournamentHistory_(makeTournamentHistory())
    , gameCenter_(makeGameCenter())
    , startupTask(*services.scheduler, std::move(services.startupWork)) {
    // QML's PokerGameCenter is this one, for views that read the facade themselves.
    PokerGameCenter::setShared(gameCenter_.get());
    engine.addImportPath(QStringLiteral("qrc:/"));
}

PokerApp::~PokerApp() {
    startupTask.stop();
    // The engine deletes the window's items after this; quitting with the window on screen leaves it
    // drawing until then.
    if (auto* shown = window()) {
        hideBeforeTeardown(*shown);
    }
    PokerGameCenter::setShared(nullptr);
}

void PokerApp::nameApplication() {
    QGuiApplication::setApplicationName(QStringLiteral("korvane-poker"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("local.korvane.poker"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Korvane Poker"));
}

void PokerApp::chooseLocale() {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::system().territory()));
}

void PokerApp::limitMemory() {
    // Artwork and textures come and go in buffers of megabytes (under a software renderer textures live in
    // main memory too). glibc's sliding threshold would keep each freed one in the heap; from 256 KiB up they
    // are mapped apart and go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // The splash's pictures are all that the scene graph's texture atlas holds, and Qt sizes the atlas to
    // the screen: 8 MiB at 1600 × 1000.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", "512");
        qputenv("QSG_ATLAS_HEIGHT", "512");
    }
}

std::unique_ptr<ObservableTournamentHistory> PokerApp::makeTournamentHistory() {
    // Over the shared app storage ("club.profileID") and the folder "tournament-outbox".
    return std::make_unique<ObservableTournamentHistory>();
}

std::unique_ptr<PokerGameCenter> PokerApp::makeGameCenter() {
    // Not signed in, no match, no sheet: this system has no match service.
    return std::make_unique<PokerGameCenter>(std::make_shared<UnavailableMatchmaker>(),
                                             PokerOnlineMatch::Environment::shared);
}

bool PokerApp::open() {
    const bool motionSettingKnown = ReduceMotion::shared().readKdeSetting();
    engine.setInitialProperties({
        {QStringLiteral("tournamentHistory"), QVariant::fromValue<QObject*>(tournamentHistory_.get())},
        {QStringLiteral("gameCenter"), QVariant::fromValue<QObject*>(gameCenter_.get())},
    });
    // Through an import, so that the module's C++ types are registered before its files load.
    engine.loadData("import Korvane.App\nMain {}\n", QUrl{QStringLiteral("qrc:/korvane-poker.qml")});
    if (engine.rootObjects().isEmpty()) {
        return false;
    }
    fitWindowToScreen();
    if (QQuickWindow* shown = window()) {
        ClubRenderLook::shared().watch(*shown);
        if (!motionSettingKnown) {
            askGnomeOnceDrawn(*shown);
        }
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

void PokerApp::askGnomeOnceDrawn(QQuickWindow& shown) {
    // GNOME's answer comes from a child process, which before the first frame takes the cores from a
    // software renderer compiling that frame's shaders; the splash's wait is chosen before it either way.
    QObject::connect(
        &shown, &QQuickWindow::frameSwapped, &ReduceMotion::shared(),
        [] { ReduceMotion::shared().askGnomeSetting(); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void PokerApp::fitWindowToScreen() const {
    QQuickWindow* shown = window();
    if (shown == nullptr || shown->screen() == nullptr) {
        return;
    }
    shown->resize(WindowOpeningSize::within(shown->screen()->availableSize(), shown->minimumSize()));
}

QQuickWindow* PokerApp::window() const {
    const auto roots = engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
}
