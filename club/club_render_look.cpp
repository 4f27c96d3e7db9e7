/*
 * Chooses the full or the lighter look from the OpenGL renderer's name. watch reads the name once
 * on the render thread and queues it to this object's thread, where setRendererName updates the
 * flag and signals a real change. C++ and QML use the same shared object.
 */
#include "club_render_look.h"

#include <QJSEngine>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <memory>

ClubRenderLook::ClubRenderLook(QObject* parent)
    : QObject(parent) {}

ClubRenderLook& ClubRenderLook::shared() {
    static auto* instance = new ClubRenderLook;
    return *instance;
}

ClubRenderLook* ClubRenderLookForeign::create(QQmlEngine*, QJSEngine*) {
    auto* instance = &ClubRenderLook::shared();
    // Otherwise the QML engine would own the shared object and delete it along with itself.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

bool ClubRenderLook::isSoftwareRenderer(const QString& rendererName) {
    return rendererName.contains(QLatin1StringView{"llvmpipe"}, Qt::CaseInsensitive) ||
           rendererName.contains(QLatin1StringView{"softpipe"}, Qt::CaseInsensitive) ||
           rendererName.contains(QLatin1StringView{"Software Rasterizer"}, Qt::CaseInsensitive);
}

void ClubRenderLook::setRendererName(const QString& rendererName) {
    const bool value =
        isSoftwareRenderer(rendererName) && qEnvironmentVariableIntValue("KORVANE_FULL_LOOK") != 1;
    if (value != lighter) {
        lighter = value;
        emit lighterChanged();
    }
}

static QString currentRendererName() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    // An empty name matches no software renderer, so without a current OpenGL context the look is
    // the full one.
    if (context == nullptr) {
        return {};
    }
    const auto* name = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
    return name == nullptr ? QString() : QString::fromLatin1(name);
}

void ClubRenderLook::watch(QQuickWindow& window) {
    // Runs on the render thread, where the window's context is current, and reports back to this thread.
    auto once = std::make_shared<QMetaObject::Connection>();
    // The callback must cut its own connection, whose handle exists only after connect returns;
    // the shared pointer lets it read the handle later.
    const auto read = [this, once] {
        QObject::disconnect(*once);
        const QString name = currentRendererName();
        QMetaObject::invokeMethod(
            this, [this, name] { setRendererName(name); }, Qt::QueuedConnection);
    };
    if (window.isSceneGraphInitialized()) {
        *once = connect(&window, &QQuickWindow::beforeRendering, this, read, Qt::DirectConnection);
        // An idle window may draw no frame by itself, and beforeRendering would not come.
        window.update();
    } else {
        *once = connect(&window, &QQuickWindow::sceneGraphInitialized, this, read, Qt::DirectConnection);
    }
}
