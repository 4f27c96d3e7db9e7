// online-sandbox: a developer's window onto online play, not part of the app. Three players sit at one
// people-only tournament table in this process, each in a window of its own, over an in-memory network;
// every window is a full peer, so one of them hosts and the others follow its snapshots. Nothing is
// broadcast or recorded outside a temporary folder, and the command line is not read.
#include "app_storage.h"
#include "data_folder.h"
#include "observable_tournament_history.h"
#include "poker_online_match.h"
#include "sandbox_match_network.h"
#include "scheduler.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr std::int64_t tableNumber = 101;

struct SandboxPlayer {
    const char* id;
    const char* name;
    const char* avatar;
};

constexpr std::array<SandboxPlayer, 3> players{{
    {"sandbox:1", "Анна", "mira"},
    {"sandbox:2", "Борис", "georgiy"},
    {"sandbox:3", "Вика", ""},
}};

class SilentBroadcast final : public PokerOnlineMatch::LiveBroadcast {
public:
    void update(std::int64_t, bool, std::int64_t, const PokerHand&,
                const std::vector<PokerLiveTable::Identity>&, bool) override {}
    void stop() override {}
};

PokerOnlineMatch::Environment sandboxEnvironment(const MatchPlayer& player) {
    return PokerOnlineMatch::Environment{
        .localPlayer = player,
        .scheduler = Scheduler::shared(),
        .liveBroadcast = std::make_shared<SilentBroadcast>(),
        .recordRankedResult = {},
        .localDisplayName = {},
        .finishMatchmaking = [](MatchTransport&) {},
        .random = nullptr,
        .deckSource = {},
    };
}

} // namespace

int main(int argc, char* argv[]) {
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication application(argc, argv);
    const QTemporaryDir sandbox;
    if (!sandbox.isValid()) {
        std::fputs("online-sandbox: no temporary folder\n", stderr);
        return 1;
    }
    AppStorage::shared().useSettingsFile(sandbox.filePath(QStringLiteral("app-storage.ini")));
    DataFolder::setRootForTesting(sandbox.filePath(QStringLiteral("local.korvane.poker")));
    ObservableTournamentHistory history;

    SandboxMatchNetwork network;
    std::vector<std::shared_ptr<MatchTransport>> transports;
    for (const SandboxPlayer& player : players) {
        transports.push_back(network.join({QString::fromUtf8(player.id), QString::fromUtf8(player.name)}));
    }
    const PokerOnlineTable table = PokerOnlineTable::withNumber(tableNumber).value();
    std::vector<std::unique_ptr<PokerOnlineMatch>> matches;
    for (std::size_t index = 0; index < players.size(); ++index) {
        const MatchPlayer player{QString::fromUtf8(players[index].id),
                                 QString::fromUtf8(players[index].name)};
        matches.push_back(std::make_unique<PokerOnlineMatch>(
            transports[index], table, QString::fromUtf8(players[index].avatar), sandboxEnvironment(player)));
    }

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/online-sandbox/SandboxWindow.qml")));
    std::vector<std::unique_ptr<QObject>> windows;
    for (std::size_t index = 0; index < matches.size(); ++index) {
        PokerOnlineMatch* match = matches[index].get();
        std::unique_ptr<QObject> window(component.createWithInitialProperties(
            {{QStringLiteral("online"), QVariant::fromValue(match)},
             {QStringLiteral("tournamentHistory"), QVariant::fromValue(static_cast<QObject*>(&history))}}));
        if (!window) {
            std::fprintf(stderr, "online-sandbox: %s\n", qPrintable(component.errorString()));
            return 1;
        }
        auto* shown = qobject_cast<QWindow*>(window.get());
        shown->setTitle(QStringLiteral("Korvane online sandbox · ") + QString::fromUtf8(players[index].name));
        shown->setPosition(40 + static_cast<int>(index) * 80, 40 + static_cast<int>(index) * 60);
        // "Лобби" leaves the table as the facade does: the match is closed and its window goes.
        QObject::connect(window.get(), SIGNAL(leave()), shown, SLOT(close()));
        QObject::connect(shown, &QWindow::visibleChanged, match, [match](bool visible) {
            if (!visible) {
                match->close();
            }
        });
        windows.push_back(std::move(window));
    }
    return QGuiApplication::exec();
}
