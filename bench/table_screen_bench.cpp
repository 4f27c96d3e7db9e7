// The offline table on screen at 1488 x 990 under the software renderer: how long from choosing a mode to
// the table's first frame, how many frames a second while chips fly and the longest of them, the CPU the
// table takes while the player is to act and the guests gesture, and what one redraw of the whole window
// costs. Run it under a display (Xvfb).
#include "app_storage.h"
#include "application_state.h"
#include "club_render_look.h"
#include "club_scene_set.h"
#include "data_folder.h"
#include "table_view.h"
#include "window_teardown.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>

// korvane_import_qml_plugins() imports our QML modules into this program.

namespace {

const QByteArray screen = "import QtQuick\nimport Korvane.Table\nItem {\n"
                          "    property alias table: table\n"
                          "    PokerTable { id: table }\n"
                          "    PokerTableView { anchors.fill: parent; table: table }\n}\n";

// One window on screen; open() puts the table screen in it and sets the table up, as the mode's click does.
struct TableWindow {
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> root;
    int frames = 0;
    bool shown = false;

    TableWindow() {
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(1488, 990);
        QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++frames; });
        // The club's lighter look under a software renderer, as the game has it.
        ClubRenderLook::shared().watch(window);
        // The window is already on screen, as the lobby is, when the mode is chosen.
        window.show();
        shown = QTest::qWaitFor([this] { return frames > 0; }, 20000);
    }
    TableWindow(const TableWindow&) = delete;
    TableWindow& operator=(const TableWindow&) = delete;
    ~TableWindow() { hideBeforeTeardown(window); }

    TableView* open(const QString& mode) {
        QQmlComponent component(&engine);
        component.setData(screen, QUrl(QStringLiteral("qrc:/table_screen_bench.qml")));
        root.reset(component.create());
        if (!root) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        auto* item = qobject_cast<QQuickItem*>(root.get());
        item->setParentItem(window.contentItem());
        item->setSize(QSizeF(1488, 990));
        auto* table = root->property("table").value<TableView*>();
        table->setUp(mode, QString(), QString(), 0, false);
        table->show();
        return table;
    }
};

// The frames while chips or cards fly (the club's scene moves), as the GUI thread sees them: how many a
// second, and the longest. The club keeps rendering for a while after a flight lands; those frames, drawn
// only for the guests' gestures, are not flights and are not counted.
class MotionFrames {
public:
    explicit MotionFrames(TableWindow& screenWindow)
        : scene(sceneOf(screenWindow)) {
        clock.start();
        connection =
            QObject::connect(&screenWindow.window, &QQuickWindow::afterAnimating, [this] { frame(); });
    }
    MotionFrames(const MotionFrames&) = delete;
    MotionFrames& operator=(const MotionFrames&) = delete;
    ~MotionFrames() { QObject::disconnect(connection); }

    double longestMilliseconds() const { return static_cast<double>(longest) / 1e6; }
    double perSecond() const {
        return moving > 0 ? static_cast<double>(gaps) * 1e9 / static_cast<double>(moving) : 0;
    }

private:
    static const ClubSceneSet* sceneOf(TableWindow& screenWindow) {
        QObject* club = screenWindow.root->findChild<QObject*>(QStringLiteral("club3D"));
        return club == nullptr ? nullptr : club->property("scene").value<ClubSceneSet*>();
    }

    void frame() {
        const qint64 now = clock.nsecsElapsed();
        const bool inMotion = scene != nullptr && scene->hasMotion();
        if (inMotion && previous >= 0) {
            longest = std::max(longest, now - previous);
            moving += now - previous;
            ++gaps;
        }
        previous = inMotion ? now : -1;
    }

    const ClubSceneSet* scene;
    QElapsedTimer clock;
    QMetaObject::Connection connection;
    qint64 previous = -1;
    qint64 longest = 0;
    qint64 moving = 0;
    qint64 gaps = 0;
};

void openTableToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        TableWindow screenWindow;
        if (!screenWindow.shown) {
            state.SkipWithError("no window");
            return;
        }
        const int before = screenWindow.frames;
        QElapsedTimer timer;
        timer.start();
        screenWindow.open(QStringLiteral("practice"));
        if (!QTest::qWaitFor([&] { return screenWindow.frames > before; }, 20000)) {
            state.SkipWithError("no frame");
            return;
        }
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
}

// Goes all in at each turn of the player; each iteration counts the frames of the second after the move,
// while its chips fly. Over all of them: frames a second and the longest frame while the club moves.
void framesWhileChipsFly(benchmark::State& state) {
    TableWindow screenWindow;
    TableView* table = screenWindow.open(QStringLiteral("practice"));
    const auto settled = [&] { return table->hand().street == PokerStreet::complete && !table->payingOut(); };
    const MotionFrames motion(screenWindow);
    for (auto _ : state) {
        const bool ready = QTest::qWaitFor([&] { return table->hand().actor == 0 || settled(); }, 20000);
        if (!ready) {
            state.SkipWithError("the table stopped");
            return;
        }
        if (settled()) {
            table->isMatchOver() ? table->startNewMatch() : table->startNextHand();
            state.SetIterationTime(0);
            continue;
        }
        const int before = screenWindow.frames;
        QElapsedTimer timer;
        timer.start();
        table->allIn();
        QTest::qWait(1000);
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        state.counters["fps"] =
            (screenWindow.frames - before) * 1000.0 / static_cast<double>(timer.elapsed());
    }
    state.counters["motion_fps"] = motion.perSecond();
    state.counters["longest_frame_ms"] = motion.longestMilliseconds();
}

// With the player to act, the guests gesture now and then; each iteration is one minute of waiting, its
// figures the process's CPU time in per cent of one core and the frames drawn.
void cpuWhilePlayerToAct(benchmark::State& state) {
    TableWindow screenWindow;
    TableView* table = screenWindow.open(QStringLiteral("practice"));
    for (auto _ : state) {
        if (!QTest::qWaitFor([&] { return table->hand().actor == 0; }, 20000)) {
            state.SkipWithError("the player was never to act");
            return;
        }
        const int framesBefore = screenWindow.frames;
        const std::clock_t before = std::clock();
        QElapsedTimer timer;
        timer.start();
        QTest::qWait(60000);
        const double cpuSeconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        state.counters["cpu_percent"] = 100.0 * cpuSeconds / (static_cast<double>(timer.elapsed()) / 1000.0);
        state.counters["frames"] = screenWindow.frames - framesBefore;
    }
}

// With the player to act, the table redrawn frame after frame though nothing on it changes: what one frame
// of the whole window costs, in CPU time of all threads (the software renderer's included) and in wall time.
void costOfARedrawnFrame(benchmark::State& state) {
    TableWindow screenWindow;
    TableView* table = screenWindow.open(QStringLiteral("practice"));
    if (!QTest::qWaitFor([&] { return table->hand().actor == 0; }, 20000)) {
        state.SkipWithError("the player was never to act");
        return;
    }
    const QMetaObject::Connection redraw = QObject::connect(
        &screenWindow.window, &QQuickWindow::frameSwapped, &screenWindow.window,
        [&screenWindow] { screenWindow.window.update(); }, Qt::QueuedConnection);
    screenWindow.window.update();
    for (auto _ : state) {
        const int framesBefore = screenWindow.frames;
        const std::clock_t before = std::clock();
        QElapsedTimer timer;
        timer.start();
        QTest::qWait(5000);
        const double cpuSeconds = static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
        const double frames = std::max(1, screenWindow.frames - framesBefore);
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        state.counters["cpu_ms_per_frame"] = 1000.0 * cpuSeconds / frames;
        state.counters["wall_ms_per_frame"] = static_cast<double>(timer.elapsed()) / frames;
    }
    QObject::disconnect(redraw);
}

} // namespace

BENCHMARK(openTableToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(framesWhileChipsFly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(cpuWhilePlayerToAct)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(costOfARedrawnFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication application(argc, argv);
    ApplicationState::shared().setOverride(ApplicationState::Phase::active);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
