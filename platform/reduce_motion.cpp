/*
 * Combines the desktop's animation setting with an optional override into one flag. KDE's answer
 * is read at once from a file and GNOME's comes later from a child process; both go through
 * setDesktopValue, so the last answer to arrive wins. A signal is sent only when the combined flag
 * changes.
 */
#include "reduce_motion.h"

#include <QFile>
#include <QProcess>
#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>

namespace {

// No file or no entry gives no value, which is distinct from false: the desktop value then stays
// as it was.
std::optional<bool> kdeReducesMotion() {
    const auto file =
        QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("kdeglobals"));
    if (file.isEmpty()) {
        return std::nullopt;
    }
    const QSettings settings{file, QSettings::IniFormat};
    const auto factor = settings.value(QStringLiteral("KDE/AnimationDurationFactor"));
    if (!factor.isValid()) {
        return std::nullopt;
    }
    // A factor of 0 gives true, 0.5 gives false.
    return factor.toDouble() <= 0.0;
}

} // namespace

ReduceMotion::ReduceMotion(QObject* parent)
    : QObject(parent) {}

ReduceMotion& ReduceMotion::shared() {
    static auto* instance = new ReduceMotion;
    return *instance;
}

ReduceMotion* ReduceMotionForeign::create(QQmlEngine*, QJSEngine*) {
    auto* instance = &ReduceMotion::shared();
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

bool ReduceMotion::isEnabled() const {
    return overrideValue.value_or(desktopValue);
}

void ReduceMotion::setOverride(std::optional<bool> value) {
    const bool before = isEnabled();
    overrideValue = value;
    if (isEnabled() != before) {
        emit enabledChanged();
    }
}

bool ReduceMotion::readKdeSetting() {
    const auto kde = kdeReducesMotion();
    if (kde) {
        setDesktopValue(*kde);
    }
    return kde.has_value();
}

void ReduceMotion::askGnomeSetting() {
    const auto gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty()) {
        return;
    }
    auto* process = new QProcess(this);
    connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
        const auto answer = process->readAllStandardOutput().trimmed();
        if (status == QProcess::NormalExit && exitCode == 0) {
            // gsettings prints "false" when animations are off, which turns reduced motion on. A
            // failed exit leaves the earlier value in place.
            setDesktopValue(answer == "false");
        }
        process->deleteLater();
    });
    // A program that fails to start never emits finished, so the process is released here. After a
    // crash both handlers call deleteLater, which still deletes once.
    connect(process, &QProcess::errorOccurred, process, &QObject::deleteLater);
    process->start(gsettings, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                               QStringLiteral("enable-animations")});
}

void ReduceMotion::setDesktopValue(bool value) {
    const bool before = isEnabled();
    desktopValue = value;
    // Under an override the new desktop value is kept silently and shows once the override is
    // removed.
    if (isEnabled() != before) {
        emit enabledChanged();
    }
}
