#pragma once

#include <QObject>
#include <QtQml/qqml.h>
#include <optional>

class QQmlEngine;
class QJSEngine;

// The desktop's wish for less motion. Off until the desktop's animation setting has been read (the app
// reads KDE's and asks GNOME's once at start-up): KDE's animation speed 0, or GNOME's
// "enable-animations" switched off, turn it on. Tests set it with setOverride.
class ReduceMotion : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged FINAL)

public:
    explicit ReduceMotion(QObject* parent = nullptr);

    static ReduceMotion& shared();

    bool isEnabled() const;
    // A value wins over the desktop's setting; none returns to the desktop's.
    void setOverride(std::optional<bool> value);
    // Reads KDE's setting at once; false when KDE has none.
    bool readKdeSetting();
    // Asks GNOME's through a child process without blocking; the answer may arrive later.
    void askGnomeSetting();

signals:
    void enabledChanged();

private:
    void setDesktopValue(bool value);

    bool desktopValue = false;
    std::optional<bool> overrideValue;
};

// QML's ReduceMotion singleton is the shared object. Qt 6.4 builds a singleton of its own from a default
// constructor and ignores create() on the class itself; a foreign registration always uses create().
struct ReduceMotionForeign {
    Q_GADGET
    QML_FOREIGN(ReduceMotion)
    QML_NAMED_ELEMENT(ReduceMotion)
    QML_SINGLETON

public:
    static ReduceMotion* create(QQmlEngine*, QJSEngine*);
};
