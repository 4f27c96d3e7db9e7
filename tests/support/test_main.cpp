// The main() of every test program: a QGuiApplication (event loop, QTest::qWaitFor, windows) and a
// process kept away from the user's data: app storage and data folder in a temporary folder, Reduce
// Motion off, the application active.
#include "app_storage.h"
#include "application_state.h"
#include "data_folder.h"
#include "reduce_motion.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdlib>
#include <gtest/gtest.h>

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

} // namespace

int main(int argc, char* argv[]) {
    chooseOffscreenWithoutDisplay();
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication application(argc, argv);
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
