#pragma once

#include "real_time_wait.h"

#include <QImage>
#include <QQmlEngine>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <chrono>
#include <memory>

class QQuickItem;
class QQuickWindow;

// One QML scene on screen for tests and the screenshot command: a component of one of our modules (or
// a whole Window) shown at a given size, with its frame grabbed once it has been drawn.
class QmlScene {
public:
    explicit QmlScene(QSize size);
    QmlScene(const QmlScene&) = delete;
    QmlScene& operator=(const QmlScene&) = delete;
    ~QmlScene();

    // Creates type from module ("Korvane.App", "PokerLaunchSplash") with initial properties; an Item
    // fills the scene, a Window is resized to it.
    bool loadComponent(const QString& module, const QString& type, const QVariantMap& properties = {});
    bool loadUrl(const QUrl& url, const QVariantMap& properties = {});
    // QML text given by the test; url names it in error messages.
    bool loadData(const QByteArray& qml, const QUrl& url, const QVariantMap& properties = {});

    QQmlEngine& engine() { return qmlEngine; }
    QQuickWindow* window() const { return shownWindow; }
    QObject* root() const { return rootObject.get(); }
    // The root item for an Item component, the window's content item for a Window.
    QQuickItem* rootItem() const;
    QString errors() const { return errorText; }

    // Shows the window and waits until it has drawn a frame; a null image when nothing was drawn in time.
    QImage grab(std::chrono::milliseconds timeout = realTimeDeadline);
    // Shows the window and waits for its first frame; false on time-out.
    bool show(std::chrono::milliseconds timeout = realTimeDeadline);

    // What every engine of ours needs: our static modules live under qrc:/.
    static void prepare(QQmlEngine& engine);

private:
    bool create(class QQmlComponent& component, const QVariantMap& properties);

    QSize size;
    QQmlEngine qmlEngine;
    std::unique_ptr<QObject> rootObject;
    std::unique_ptr<QQuickWindow> ownWindow;
    QQuickWindow* shownWindow = nullptr;
    QString errorText;
    int framesSwapped = 0;
};
