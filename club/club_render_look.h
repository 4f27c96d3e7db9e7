#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;
class QQuickWindow;

// Whether the club draws its lighter look: only when the OpenGL renderer is a software one (llvmpipe,
// softpipe), so that chip and card flights stay smooth there; with a GPU the look is always the full one.
// KORVANE_FULL_LOOK=1 forces the full look under software rendering too (the render tests set it).
class ClubRenderLook : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool lighter READ isLighter NOTIFY lighterChanged FINAL)

public:
    explicit ClubRenderLook(QObject* parent = nullptr);

    static ClubRenderLook& shared();
    static bool isSoftwareRenderer(const QString& rendererName);

    bool isLighter() const { return lighter; }
    // Reads the window's renderer once its scene graph starts (or at its next frame, when it already runs).
    void watch(QQuickWindow& window);
    // What the renderer reported, as GL_RENDERER names it.
    void setRendererName(const QString& rendererName);

signals:
    void lighterChanged();

private:
    bool lighter = false;
};

// QML's ClubRenderLook singleton is the shared object.
struct ClubRenderLookForeign {
    Q_GADGET
    QML_FOREIGN(ClubRenderLook)
    QML_NAMED_ELEMENT(ClubRenderLook)
    QML_SINGLETON

public:
    static ClubRenderLook* create(QQmlEngine*, QJSEngine*);
};
