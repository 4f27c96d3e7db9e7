/*
 * Reduces the application's state, or an override, to one phase and signals when that phase
 * changes. Qt's signal and setOverride both end in notifyIfChanged, which compares the phase
 * before with the phase now.
 */
#include "application_state.h"

#include <QGuiApplication>
#include <QQmlEngine>

ApplicationState::ApplicationState(QObject* parent)
    : QObject(parent) {
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::applicationStateChanged, this,
                [this] { notifyIfChanged(lastPhase); });
    }
    // Gives the first state change the real starting phase to be compared with.
    lastPhase = phase();
}

ApplicationState& ApplicationState::shared() {
    static auto* instance = new ApplicationState;
    return *instance;
}

ApplicationState* ApplicationStateForeign::create(QQmlEngine*, QJSEngine*) {
    auto* instance = &ApplicationState::shared();
    // Otherwise the QML engine could take ownership and delete the object that C++ code shares.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

ApplicationState::Phase ApplicationState::phase() const {
    return overrideValue.value_or(applicationPhase());
}

void ApplicationState::setOverride(std::optional<Phase> value) {
    const auto before = phase();
    overrideValue = value;
    notifyIfChanged(before);
}

ApplicationState::Phase ApplicationState::applicationPhase() const {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return Phase::active;
    }
    switch (QGuiApplication::applicationState()) {
    case Qt::ApplicationActive:
        return Phase::active;
    case Qt::ApplicationInactive:
        return Phase::inactive;
    case Qt::ApplicationHidden:
    case Qt::ApplicationSuspended:
        return Phase::background;
    }
    return Phase::background;
}

// The argument is a copy, so passing lastPhase still works although the next line overwrites it.
// While an override is set, both phases are equal and application changes emit nothing.
void ApplicationState::notifyIfChanged(Phase before) {
    lastPhase = phase();
    if (lastPhase != before) {
        emit phaseChanged();
    }
}
