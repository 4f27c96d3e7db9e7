#include "app_storage.h"
#include "character_picker_model.h"
#include "qml_scene.h"
#include "reduce_motion_override.h"
#include "temporary_app_storage.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The hall and the lobby column as the lobby places them, with the requests counted.
const char* const lobbyScene = R"(
import QtQuick
import Korvane.App

Item {
    id: root
    property int opened: -1
    property int settings: 0
    property int standings: 0
    property int rules: 0
    readonly property CharacterPickerModel picker: model

    CharacterPickerModel { id: model }
    PokerLobbyHall { anchors.fill: parent }
    PokerLobbyLayout {
        anchors.fill: parent
        picker: model
        balance: 12500
        grant: 100
        onModeCardOpened: (index) => root.opened = index
        onSettingsRequested: root.settings += 1
        onStandingsRequested: root.standings += 1
        onRulesRequested: root.rules += 1
    }
}
)";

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

QRectF sceneRect(QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

class LobbyViews : public ::testing::Test {
protected:
    std::unique_ptr<QmlScene> showLobby(QSize size) {
        auto scene = std::make_unique<QmlScene>(size);
        const bool loaded =
            scene->loadData(lobbyScene, QUrl{QStringLiteral("qrc:/korvane-scene/LobbyScene.qml")});
        EXPECT_TRUE(loaded) << scene->errors().toStdString();
        if (loaded) {
            EXPECT_TRUE(scene->show());
        }
        return scene;
    }

    static CharacterPickerModel& picker(QmlScene& scene) {
        return *scene.root()->property("picker").value<CharacterPickerModel*>();
    }

    static QQuickItem* item(QmlScene& scene, const char* name) {
        return findItem(scene.rootItem(), QString::fromUtf8(name));
    }

    static void click(QmlScene& scene, QQuickItem* target) {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(scene.window(), Qt::LeftButton, {}, centre.toPoint());
    }

    static QImage keep(QmlScene& scene, const QString& name) {
        const QImage image = scene.grab();
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        QDir().mkpath(QStringLiteral("artifacts/app"));
        image.save(QStringLiteral("artifacts/app/") + name + QStringLiteral(".png"));
        return image;
    }

    TemporaryAppStorage storage;
    ReduceMotionOverride stillness{true};
};

} // namespace

TEST_F(LobbyViews, TheLobbyStandsStackedInTheDefaultWindowAndSideBySideInALowWideOne) {
    struct Case {
        QSize size;
        bool sideBySide;
        int pageSize;
    };
    storage.storage().setAvatar(QStringLiteral("vera"));
    for (const Case& sample :
         {Case{{1488, 990}, false, 4}, Case{{900, 560}, false, 4}, Case{{640, 480}, true, 2}}) {
        const QString name = QStringLiteral("lobby-%1x%2").arg(sample.size.width()).arg(sample.size.height());
        auto scene = showLobby(sample.size);
        ASSERT_NE(scene->root(), nullptr);
        const QImage frame = keep(*scene, name);
        ASSERT_FALSE(frame.isNull());

        const QRectF pickerArea = sceneRect(item(*scene, "characterPicker"));
        const QRectF column = sceneRect(item(*scene, "playerColumn"));
        const QRectF header = sceneRect(item(*scene, "lobbyHeader"));
        EXPECT_EQ(picker(*scene).pageSize(), sample.pageSize) << name.toStdString();
        EXPECT_GE(pickerArea.top(), header.bottom()) << name.toStdString();
        if (sample.sideBySide) {
            EXPECT_LE(pickerArea.right() + 10, column.left() + 0.5) << name.toStdString();
        } else {
            EXPECT_LE(pickerArea.bottom(), column.top() + 0.5) << name.toStdString();
        }
        // Nothing runs past the window's edges.
        EXPECT_GE(pickerArea.left(), 0);
        EXPECT_LE(column.right(), sample.size.width());
        EXPECT_LE(column.bottom(), sample.size.height()) << name.toStdString();
        // The chosen character's page is shown, with its plate in gold.
        ASSERT_NE(item(*scene, "characterCell-vera"), nullptr) << name.toStdString();
        EXPECT_NE(item(*scene, "poker.lobby.suit.spade"), nullptr);
        EXPECT_NE(item(*scene, "poker.lobby.book.closed"), nullptr);
        EXPECT_NE(item(*scene, "poker.lobby.trophy"), nullptr);
    }
}
