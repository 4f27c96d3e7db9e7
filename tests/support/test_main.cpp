// The main() of every test program: a QGuiApplication (event loop, QTest::qWaitFor, windows) and a
// process kept away from the user's data: app storage and data folder in a temporary folder, Reduce
// Motion off, the application active, animations moved by the tests alone.
#include "app_storage.h"
#include "application_state.h"
#include "data_folder.h"
#include "reduce_motion.h"
#include "stepped_animation_driver.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

// Every test program can import Korvane.Platform; korvane_import_qml_plugins() adds the other modules.
Q_IMPORT_QML_PLUGIN(Korvane_PlatformPlugin)

namespace {

// Without a display, windows still open on the offscreen platform; pixel tests of 3D and shader content
// check the platform and fail there.
void chooseOffscreenWithoutDisplay() {
    const bool hasDisplay =
        qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (!hasDisplay && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// Xvfb resets, refusing connections for a moment, whenever its last client leaves; with test programs
// starting and ending in parallel one of them could meet that moment and abort. So wait until the display
// takes a connection and hold it while the application connects.
class DisplayConnection {
public:
    DisplayConnection() {
        if (!qEnvironmentVariableIsSet("DISPLAY") ||
            qEnvironmentVariable("QT_QPA_PLATFORM", "xcb") != "xcb") {
            return;
        }
        library = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return;
        }
        const auto connect = reinterpret_cast<void* (*)(const char*, int*)>(dlsym(library, "xcb_connect"));
        const auto hasError = reinterpret_cast<int (*)(void*)>(dlsym(library, "xcb_connection_has_error"));
        disconnect = reinterpret_cast<void (*)(void*)>(dlsym(library, "xcb_disconnect"));
        if (connect == nullptr || hasError == nullptr || disconnect == nullptr) {
            return;
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            connection = connect(nullptr, nullptr);
            if (hasError(connection) == 0) {
                return;
            }
            disconnect(connection);
            connection = nullptr;
            std::this_thread::sleep_for(std::chrono::milliseconds{50});
        }
    }
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;
    ~DisplayConnection() {
        if (connection != nullptr) {
            disconnect(connection);
        }
        if (library != nullptr) {
            dlclose(library);
        }
    }

private:
    void* library = nullptr;
    void* connection = nullptr;
    void (*disconnect)(void*) = nullptr;
};

} // namespace

int main(int argc, char* argv[]) {
    chooseOffscreenWithoutDisplay();
    // Render tests check what a GPU shows, also under a software renderer.
    qputenv("KORVANE_FULL_LOOK", "1");
    QStandardPaths::setTestModeEnabled(true);
    auto display = std::make_unique<DisplayConnection>();
    QGuiApplication application(argc, argv);
    display.reset();
    SteppedAnimationDriver animations;
    const QTemporaryDir sandbox;
    if (!sandbox.isValid()) {
        return EXIT_FAILURE;
    }
    AppStorage::shared().useSettingsFile(sandbox.filePath(QStringLiteral("app-storage.ini")));
    DataFolder::setRootForTesting(sandbox.filePath(QStringLiteral("data/local.korvane.poker")));
    ReduceMotion::shared().setOverride(false);
    ApplicationState::shared().setOverride(ApplicationState::Phase::active);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
