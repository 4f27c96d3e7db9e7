#pragma once

#include "display_input_lock.h"
#include "qml_scene.h"
#include "real_time_wait.h"

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>
#include <vector>

// A QML scene written for one test: the source imports our modules and is loaded from a file.
class ClubScene {
public:
    // Context properties are visible to the scene by name.
    ClubScene(QSize size, const QString& body, const QVariantMap& context = {})
        : scene(size) {
        for (auto entry = context.begin(); entry != context.end(); ++entry) {
            scene.engine().rootContext()->setContextProperty(entry.key(), entry.value());
        }
        const QString path = folder.filePath("Scene.qml");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(("import QtQuick\nimport Korvane.Platform\nimport Korvane.Club\n" + body).toUtf8());
        file.close();
        loaded = scene.loadUrl(QUrl::fromLocalFile(path));
    }

    bool loaded = false;
    QString errors() const { return scene.errors(); }
    QQuickItem* root() const { return scene.rootItem(); }
    QmlScene& qml() { return scene; }

    // An item anywhere under the root, by the visual tree (delegates of repeaters included).
    template <typename T = QQuickItem>
    T* find(const char* objectName) const {
        return qobject_cast<T*>(findItem(root(), QString::fromUtf8(objectName)));
    }

    // Every item of that name under the root, by the visual tree.
    std::vector<QQuickItem*> findAll(const char* objectName) const {
        std::vector<QQuickItem*> found;
        collect(root(), QString::fromUtf8(objectName), found);
        return found;
    }

    // Shows the window and makes it the active one, so that its shortcuts answer; the scene holds the
    // display's input lock until it goes.
    bool showActive() {
        inputLock = std::make_unique<DisplayInputLock>();
        if (!inputLock->isHeld() || !scene.show()) {
            return false;
        }
        scene.window()->requestActivate();
        return QTest::qWaitForWindowActive(scene.window(), realTimeDeadlineMilliseconds);
    }

    // Saves the drawn frame beside the test for a person to look at.
    QImage grabAndKeep(const QString& name) {
        const QImage image = scene.grab();
        QDir().mkpath("artifacts");
        image.save("artifacts/" + name + ".png");
        return image;
    }

private:
    static QQuickItem* findItem(QQuickItem* item, const QString& objectName) {
        if (item == nullptr || item->objectName() == objectName) {
            return item;
        }
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = findItem(child, objectName)) {
                return found;
            }
        }
        return nullptr;
    }

    static void collect(QQuickItem* item, const QString& objectName, std::vector<QQuickItem*>& found) {
        if (item->objectName() == objectName) {
            found.push_back(item);
        }
        for (QQuickItem* child : item->childItems()) {
            collect(child, objectName, found);
        }
    }

    std::unique_ptr<DisplayInputLock> inputLock;
    QTemporaryDir folder;
    QmlScene scene;
};
