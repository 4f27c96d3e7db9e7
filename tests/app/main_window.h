#pragma once

#include "lobby_controller.h"
#include "qml_scene.h"
#include "shared_manual_scheduler.h"

#include <chrono>

// The splash's 0.58 s and its 0.23 s fade.
inline constexpr std::chrono::milliseconds splashTime{580 + 230};

// Opens the program's whole window and lets the splash go: its lobby, or nullptr when the window did not
// load or show (the scene holds the errors).
inline LobbyController* openMainWindowPastTheSplash(QmlScene& scene, SharedManualScheduler& scheduler) {
    if (!scene.loadComponent(QStringLiteral("Korvane.App"), QStringLiteral("Main")) || !scene.show()) {
        return nullptr;
    }
    scheduler.advance(splashTime);
    return scene.root()->findChild<LobbyController*>();
}
