/*
 * Builds a QML object from a module type, a URL or raw text, and puts it in a window that can be
 * shown and grabbed. The three loaders differ only in how they fill the component; create then
 * settles which window is used and who owns it. Load before show or grab, since show fails without
 * a window.
 */
#include "qml_scene.h"

#include "window_teardown.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

QmlScene::QmlScene(QSize sceneSize)
    : size(sceneSize) {
    prepare(qmlEngine);
}

QmlScene::~QmlScene() {
    if (shownWindow != nullptr) {
        hideBeforeTeardown(*shownWindow);
    }
    // The root goes before the window made for it, as an Item root sits in that window's content
    // item. For a Window root, this deletes the window itself and ownWindow is empty.
    rootObject.reset();
    ownWindow.reset();
}

void QmlScene::prepare(QQmlEngine& engine) {
    engine.addImportPath(QStringLiteral("qrc:/"));
}

bool QmlScene::loadComponent(const QString& module, const QString& type, const QVariantMap& properties) {
    QQmlComponent component{&qmlEngine};
    // For PokerLaunchSplash from Korvane.App the text is "import Korvane.App", then
    // "PokerLaunchSplash {}" on the next line.
    const auto source = QStringLiteral("import %1\n%2 {}\n").arg(module, type);
    component.setData(source.toUtf8(), QUrl{QStringLiteral("qrc:/korvane-scene/%1.qml").arg(type)});
    return create(component, properties);
}

bool QmlScene::loadUrl(const QUrl& url, const QVariantMap& properties) {
    QQmlComponent component{&qmlEngine, url};
    return create(component, properties);
}

bool QmlScene::loadData(const QByteArray& qml, const QUrl& url, const QVariantMap& properties) {
    QQmlComponent component{&qmlEngine};
    component.setData(qml, url);
    return create(component, properties);
}

QQuickItem* QmlScene::rootItem() const {
    if (auto* item = qobject_cast<QQuickItem*>(rootObject.get())) {
        return item;
    }
    return shownWindow != nullptr ? shownWindow->contentItem() : nullptr;
}

bool QmlScene::create(QQmlComponent& component, const QVariantMap& properties) {
    // Creating from a component with errors crashes in Qt 6.4.
    if (!component.isReady()) {
        errorText = component.errorString();
        return false;
    }
    rootObject.reset(component.createWithInitialProperties(properties));
    if (rootObject == nullptr) {
        errorText = component.errorString();
        return false;
    }
    if (auto* window = qobject_cast<QQuickWindow*>(rootObject.get())) {
        shownWindow = window;
    } else if (auto* item = qobject_cast<QQuickItem*>(rootObject.get())) {
        ownWindow = std::make_unique<QQuickWindow>();
        // Sets only the visual parent; rootObject still owns the item.
        item->setParentItem(ownWindow->contentItem());
        item->setSize(size);
        shownWindow = ownWindow.get();
    } else {
        errorText = QStringLiteral("the component is neither an Item nor a Window");
        return false;
    }
    shownWindow->resize(size);
    // With the window as context, the count runs in the window's thread even if a render thread
    // emits the signal.
    QObject::connect(shownWindow, &QQuickWindow::frameSwapped, shownWindow, [this] { ++framesSwapped; });
    return true;
}

bool QmlScene::show(std::chrono::milliseconds timeout) {
    if (shownWindow == nullptr) {
        return false;
    }
    shownWindow->resize(size);
    shownWindow->show();
    const auto milliseconds = static_cast<int>(timeout.count());
    // The count is never reset, so after the first frame a later show waits only for exposure.
    // Each of the two waits gets the full timeout.
    return QTest::qWaitForWindowExposed(shownWindow, milliseconds) &&
           QTest::qWaitFor([this] { return framesSwapped > 0; }, milliseconds);
}

QImage QmlScene::grab(std::chrono::milliseconds timeout) {
    if (!show(timeout)) {
        return {};
    }
    return shownWindow->grabWindow();
}
