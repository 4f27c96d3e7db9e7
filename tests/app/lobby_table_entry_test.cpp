#include "qml_scene.h"
#include "shared_manual_scheduler.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace {

QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

bool shown(QmlScene& scene, const char* name) {
    QQuickItem* item = findItem(scene.rootItem(), QString::fromUtf8(name));
    return item != nullptr && item->isVisible();
}

} // namespace

// Until the lobby's mode cards exist, the lobby opens the offline table in each mode and gets it back.
TEST(LobbyTableEntry, EachModeOpensTheTableAndTheLobbyButtonLeavesIt) {
    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    SharedManualScheduler scheduler;
    QmlScene scene{QSize{1488, 990}};
    ASSERT_TRUE(scene.loadComponent(QStringLiteral("Korvane.App"), QStringLiteral("LobbyView")))
        << scene.errors().toStdString();
    ASSERT_TRUE(scene.show());
    for (const char* mode : {"open-beginner", "open-practice", "open-tournament"}) {
        QQuickItem* button = findItem(scene.rootItem(), QString::fromUtf8(mode));
        ASSERT_NE(button, nullptr) << mode;
        QMetaObject::invokeMethod(button, "clicked");
        EXPECT_TRUE(shown(scene, "felt")) << mode;
        EXPECT_TRUE(shown(scene, "seatPlate1")) << mode;
        EXPECT_FALSE(shown(scene, "developerEntry"));
        QQuickItem* lobby = findItem(scene.rootItem(), QStringLiteral("lobbyButton"));
        ASSERT_NE(lobby, nullptr);
        QMetaObject::invokeMethod(lobby, "clicked");
        EXPECT_FALSE(shown(scene, "felt")) << mode;
        EXPECT_TRUE(shown(scene, "developerEntry"));
    }
}
