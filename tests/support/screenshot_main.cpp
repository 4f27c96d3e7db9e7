// korvane-screenshot: renders one of our QML components, or the whole window, at a size to a PNG.
//   korvane-screenshot <Module.Type | window> <width>x<height> <out.png> [--advance <ms>] [--reduce-motion]
// Examples: korvane-screenshot window 1488x990 window.png
//           korvane-screenshot Korvane.App.PokerLaunchSplash 600x400 splash.png
// Time stands still (a manual scheduler drives every wait, a stepped driver every animation) unless
// --advance moves it; the app storage and data folder are empty temporary ones. Run it under a display
// (or xvfb-run) for 3D and shaders.
#include "app_storage.h"
#include "application_state.h"
#include "data_folder.h"
#include "manual_scheduler.h"
#include "qml_scene.h"
#include "reduce_motion.h"
#include "stepped_animation_driver.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

struct Request {
    QString module;
    QString type;
    QSize size;
    QString output;
    std::chrono::milliseconds advance{0};
    bool reduceMotion = false;
};

std::optional<Request> parse(const QStringList& arguments) {
    if (arguments.size() < 4) {
        return std::nullopt;
    }
    Request request;
    const auto& target = arguments.at(1);
    if (target == QLatin1StringView{"window"}) {
        request.module = QStringLiteral("Korvane.App");
        request.type = QStringLiteral("Main");
    } else {
        const auto dot = target.lastIndexOf(QLatin1Char('.'));
        if (dot <= 0) {
            return std::nullopt;
        }
        request.module = target.left(dot);
        request.type = target.mid(dot + 1);
    }
    const auto size = QRegularExpression{QStringLiteral("^(\\d+)x(\\d+)$")}.match(arguments.at(2));
    if (!size.hasMatch()) {
        return std::nullopt;
    }
    request.size = QSize{size.captured(1).toInt(), size.captured(2).toInt()};
    request.output = arguments.at(3);
    for (qsizetype index = 4; index < arguments.size(); ++index) {
        if (arguments.at(index) == QLatin1StringView{"--reduce-motion"}) {
            request.reduceMotion = true;
        } else if (arguments.at(index) == QLatin1StringView{"--advance"} && index + 1 < arguments.size()) {
            request.advance = std::chrono::milliseconds{arguments.at(++index).toLongLong()};
        } else {
            return std::nullopt;
        }
    }
    return request;
}

int fail(const QString& message) {
    std::fprintf(stderr, "korvane-screenshot: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        std::fputs(
            "korvane-screenshot: no display, using the offscreen platform (3D and shaders stay blank)\n",
            stderr);
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    const QGuiApplication application(argc, argv);
    SteppedAnimationDriver animations;
    const auto request = parse(QGuiApplication::arguments());
    if (!request) {
        return fail(
            QStringLiteral("usage: korvane-screenshot <Module.Type | window> <width>x<height> <out.png> "
                           "[--advance <ms>] [--reduce-motion]"));
    }
    const QTemporaryDir sandbox;
    AppStorage::shared().useSettingsFile(sandbox.filePath(QStringLiteral("app-storage.ini")));
    DataFolder::setRootForTesting(sandbox.filePath(QStringLiteral("local.korvane.poker")));
    ReduceMotion::shared().setOverride(request->reduceMotion);
    ApplicationState::shared().setOverride(ApplicationState::Phase::active);
    ManualScheduler scheduler;
    Scheduler::setShared(&scheduler);

    QmlScene scene{request->size};
    if (!scene.loadComponent(request->module, request->type)) {
        return fail(scene.errors());
    }
    if (!scene.show()) {
        return fail(QStringLiteral("the scene drew no frame"));
    }
    // The program's own waits and its animations move on together, a frame at a time.
    for (auto left = request->advance; left > std::chrono::milliseconds::zero();
         left -= SteppedAnimationDriver::frame) {
        const auto step = std::min(left, SteppedAnimationDriver::frame);
        scheduler.advance(step);
        animations.run(step);
    }
    QCoreApplication::processEvents();
    const auto frame = scene.grab();
    Scheduler::setShared(nullptr);
    if (frame.isNull() || !frame.save(request->output)) {
        return fail(QStringLiteral("could not write ") + request->output);
    }
    std::printf("%s: %dx%d\n", qPrintable(request->output), frame.width(), frame.height());
    return 0;
}
