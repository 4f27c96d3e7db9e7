#pragma once

#include <QObject>
#include <QtQml/qqml.h>
#include <optional>

class QQmlEngine;
class QJSEngine;

// Whether the window is in front (the scene phase): active, inactive (another window has the focus), or
// background (hidden or suspended). Follows QGuiApplication::applicationState unless a test sets it.
class ApplicationState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive NOTIFY phaseChanged FINAL)
    Q_PROPERTY(bool inBackground READ isInBackground NOTIFY phaseChanged FINAL)

public:
    enum class Phase { active, inactive, background };

    explicit ApplicationState(QObject* parent = nullptr);

    static ApplicationState& shared();

    Phase phase() const;
    bool isActive() const { return phase() == Phase::active; }
    bool isInBackground() const { return phase() == Phase::background; }

    // A value wins over the application's state; none returns to it.
    void setOverride(std::optional<Phase> value);

signals:
    void phaseChanged();

private:
    Phase applicationPhase() const;
    void notifyIfChanged(Phase before);

    std::optional<Phase> overrideValue;
    Phase lastPhase = Phase::active;
};

// QML's ApplicationState singleton is the shared object. Qt 6.4 builds a singleton of its own from a default
// constructor and ignores create() on the class itself; a foreign registration always uses create().
struct ApplicationStateForeign {
    Q_GADGET
    QML_FOREIGN(ApplicationState)
    QML_NAMED_ELEMENT(ApplicationState)
    QML_SINGLETON

public:
    static ApplicationState* create(QQmlEngine*, QJSEngine*);
};
