#include "lobby_controller.h"
#include "main_window.h"
#include "qml_scene.h"
#include "real_time_wait.h"
#include "shared_manual_scheduler.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// The whole window with its table screen, counting the render thread's synchronisations and the table
// screens' QML warnings (a screen that outlived its table would read it as null).
class LobbyLayerRelease : public testing::Test {
protected:
    void SetUp() override {
        lobby = openMainWindowPastTheSplash(scene, scheduler);
        ASSERT_NE(lobby, nullptr) << scene.errors().toStdString();
        QObject::connect(
            scene.window(), &QQuickWindow::afterSynchronizing, scene.window(), [this] { ++synchronisations; },
            Qt::DirectConnection);
        QObject::connect(
            scene.window(), &QQuickWindow::frameSwapped, scene.window(), [this] { ++frames; },
            Qt::DirectConnection);
        QObject::connect(&scene.engine(), &QQmlEngine::warnings, &scene.engine(),
                         [this](const QList<QQmlError>& found) { keepTableWarnings(found); });
        tableScreen = layer("tableScreen");
        ASSERT_NE(tableScreen, nullptr);
    }

    void keepTableWarnings(const QList<QQmlError>& found) {
        for (const QQmlError& warning : found) {
            if (warning.url().path().contains(QStringLiteral("/Korvane/Table/"))) {
                warnings += warning;
            }
        }
    }

    QQuickItem* layer(const char* name) const {
        return scene.root()->findChild<QQuickItem*>(QString::fromLatin1(name));
    }

    static QQuickItem* screenOf(const QQuickItem* loader) {
        return loader->property("item").value<QQuickItem*>();
    }

    // Opens the beginner table and waits for a frame drawn with it.
    QQuickItem* openTableAndDrawIt() {
        lobby->openModeCard(0);
        QQuickItem* screen = screenOf(tableScreen);
        const int framesBefore = frames;
        scene.window()->update();
        return screen != nullptr && waitInRealTime([&] { return frames > framesBefore; }) ? screen : nullptr;
    }

    // Leaves the table as soon as the window has synchronised its next frame: while the render thread
    // draws that frame, the table screen's 3D view among it.
    void leaveWhileTheNextFrameIsDrawn() {
        QObject::connect(scene.window(), &QQuickWindow::afterSynchronizing, lobby,
                         &LobbyController::leaveTable,
                         static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        scene.window()->update();
    }

    std::string warningText() const {
        std::string text;
        for (const QQmlError& warning : warnings) {
            text += warning.toString().toStdString() + '\n';
        }
        return text;
    }

    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    SharedManualScheduler scheduler;
    QmlScene scene{QSize{1488, 990}};
    LobbyController* lobby = nullptr;
    QQuickItem* tableScreen = nullptr;
    std::atomic<int> synchronisations = 0;
    std::atomic<int> frames = 0;
    QList<QQmlError> warnings;
};

} // namespace

TEST_F(LobbyLayerRelease, ALeftTableScreenIsHiddenAtOnceAndDeletedOnlyAfterTheWindowSynchronisedThat) {
    QPointer<QQuickItem> screen = openTableAndDrawIt();
    ASSERT_NE(screen, nullptr);
    int synchronisationsAtDeletion = -1;
    QObject::connect(screen, &QObject::destroyed, [&] { synchronisationsAtDeletion = synchronisations; });

    lobby->leaveTable();
    const int synchronisationsAtLeave = synchronisations;
    EXPECT_EQ(lobby->property("mainLayer").toString(), QStringLiteral("lobby"));
    EXPECT_FALSE(tableScreen->isVisible()) << "hidden at once";
    EXPECT_TRUE(tableScreen->property("active").toBool()) << "made until the window has synchronised";
    EXPECT_NE(screen, nullptr);

    ASSERT_TRUE(waitInRealTime([&] { return screen.isNull(); }));
    EXPECT_GT(synchronisationsAtDeletion, synchronisationsAtLeave);
    EXPECT_FALSE(tableScreen->property("active").toBool());
    QQuickItem* lobbyLayer = layer("lobbyLayer");
    ASSERT_NE(lobbyLayer, nullptr);
    EXPECT_TRUE(lobbyLayer->isVisible());
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

TEST_F(LobbyLayerRelease, ATableOpenedWhileTheLastOneGoesGetsAScreenOfItsOwnOnceTheLastHasGone) {
    QPointer<QQuickItem> left = openTableAndDrawIt();
    ASSERT_NE(left, nullptr);

    lobby->leaveTable();
    lobby->openBotTable(100);
    EXPECT_EQ(screenOf(tableScreen), left.data())
        << "the left screen stays until the window has synchronised";
    EXPECT_FALSE(tableScreen->isVisible());

    ASSERT_TRUE(waitInRealTime([&] { return left.isNull() && screenOf(tableScreen) != nullptr; }));
    EXPECT_TRUE(tableScreen->isVisible());
    EXPECT_EQ(screenOf(tableScreen)->property("table").value<QObject*>(), lobby->table());
    lobby->leaveTable();
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}

// Many tables opened and left in one window, each while the render thread draws its first frame (the 3D
// view's first offscreen pass): pinned to one core, a screen deleted at once is still being drawn.
TEST_F(LobbyLayerRelease, TablesLeftWhileTheyAreDrawnGoOnceTheWindowNoLongerDrawsThem) {
    for (int round = 0; round < 8; ++round) {
        lobby->openModeCard(0);
        QPointer<QQuickItem> screen = screenOf(tableScreen);
        ASSERT_NE(screen, nullptr) << "round " << round;
        leaveWhileTheNextFrameIsDrawn();
        ASSERT_TRUE(waitInRealTime([&] { return screen.isNull(); })) << "round " << round;
    }
    EXPECT_TRUE(warnings.isEmpty()) << warningText();
}
