/*
 * Shows the lobby in a window and checks its layout, name editing, paging, toolbar requests,
 * artwork and hover descriptions. Mouse and key events are sent to the window at scene positions,
 * so focus, hit areas and stacking take part. Results are read from the picker model, the
 * temporary storage, the counters on the scene's root and grabbed frames. Most tests build the
 * scene with showLobby() and find items by object name; two load a single character cell to fix
 * its artwork and place.
 */
#include "app_storage.h"
#include "character_picker_model.h"
#include "club_image_cache.h"
#include "display_input_lock.h"
#include "lobby_header_model.h"
#include "poker_live_table.h"
#include "qml_scene.h"
#include "quick_items.h"
#include "real_time_wait.h"
#include "reduce_motion_override.h"
#include "temporary_app_storage.h"

#include <QDir>
#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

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
        grant: 100
        onModeCardOpened: (index) => root.opened = index
        onSettingsRequested: root.settings += 1
        onStandingsRequested: root.standings += 1
        onRulesRequested: root.rules += 1
    }
}
)";

// Searches depth first, starting with the item itself, and returns the first match or null. It
// follows visual children, so it also reaches items that a QML repeater creates, which need not be
// QObject children of the item they appear in.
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

// Puts items with different parents into one coordinate system, so that their edges can be
// compared.
QRectF sceneRect(QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

class LobbyViews : public ::testing::Test {
protected:
    // The caller owns the scene, and gets one even when loading failed. The failure is recorded
    // with EXPECT because ASSERT cannot be used in a function that returns a value.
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

    // Gives the model the QML scene created, so a test can read the same editing and paging state
    // that the items are bound to.
    static CharacterPickerModel& picker(QmlScene& scene) {
        return *scene.root()->property("picker").value<CharacterPickerModel*>();
    }

    static QQuickItem* item(QmlScene& scene, const char* name) {
        return findItem(scene.rootItem(), QString::fromUtf8(name));
    }

    // Sends the click to the window at the item's centre, so whatever lies on top there gets it.
    // The item must exist and be laid out by then.
    static void click(QmlScene& scene, QQuickItem* target) {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(scene.window(), Qt::LeftButton, {}, centre.toPoint());
    }

    // The window and the lobby in it, as a drag on the window's frame does.
    static void resize(QmlScene& scene, QSize size) {
        scene.window()->resize(size);
        scene.rootItem()->setSize(size);
    }

    // Keys go to the item with active focus, so click the field first. The text is sent byte by
    // byte and must be plain ASCII; a Cyrillic letter would be split into two keys.
    static void type(QmlScene& scene, const char* text) {
        for (const char* key = text; *key != '\0'; ++key) {
            QTest::keyClick(scene.window(), *key);
        }
    }

    // Saves the frame under the working directory for a person to look at, and returns it so that
    // the test can read pixels from it.
    static QImage keep(QmlScene& scene, const QString& name) {
        const QImage image = scene.grab();
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        QDir().mkpath(QStringLiteral("artifacts/app"));
        image.save(QStringLiteral("artifacts/app/") + name + QStringLiteral(".png"));
        return image;
    }

    // The storage belongs to the fixture and lasts for the whole test, so a test that builds
    // several scenes carries stored values from one to the next unless it resets them.
    TemporaryAppStorage storage;
    ReduceMotionOverride stillness{true};
};

// A window of another test program shown under the pointer takes the hover away: the display's input
// lock keeps out those that take the focus, and the move is sent again until the description opens.
bool hoverUntilOpened(QWindow* window, QPoint pointer, const QObject& tip) {
    // The lock is held until the function returns, through all the waiting. Without the lock the
    // result is false at once and no move is sent.
    const DisplayInputLock pointerLock;
    return pointerLock.isHeld() && waitInRealTime([&] {
               QTest::mouseMove(window, pointer);
               return tip.property("opened").toBool();
           });
}

} // namespace

TEST_F(LobbyViews, TheLobbyStandsStackedInTheDefaultWindowAndSideBySideInALowWideOne) {
    struct Case {
        QSize size;
        bool sideBySide;
        int pageSize;
    };
    // Stored before the scenes are built, so that the picker opens on this character's page; the
    // cell lookup below depends on it.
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
            // Asks for a gap of 10 with half a point of tolerance for fractional layout: a picker
            // that ends at 300 needs the column to start at 309.5 or later.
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

TEST_F(LobbyViews, AModeCardTapCommitsTheTypedNameThenOpens) {
    auto scene = showLobby({1488, 990});
    QQuickItem* field = item(*scene, "playerNameField");
    ASSERT_NE(field, nullptr);
    click(*scene, field);
    // Without an open edit the checks after the tap would prove nothing, so the test stops here.
    ASSERT_TRUE(picker(*scene).editingName());
    type(*scene, "  Anna  ");
    // The spaces are still there while typing goes on; trimming waits until the edit ends.
    EXPECT_EQ(storage.storage().playerName(), QStringLiteral("  Anna  ")) << "every keystroke is stored";

    click(*scene, item(*scene, "poker.lobby.trophy"));
    EXPECT_EQ(scene->root()->property("opened").toInt(), 2);
    EXPECT_EQ(storage.storage().playerName(), QStringLiteral("Anna"));
    EXPECT_FALSE(picker(*scene).editingName());
    EXPECT_FALSE(field->hasActiveFocus());

    // With no edit open a card still opens, and each of these clicks replaces the index the
    // previous one left.
    click(*scene, item(*scene, "poker.lobby.book.closed"));
    EXPECT_EQ(scene->root()->property("opened").toInt(), 0);
    click(*scene, item(*scene, "poker.lobby.suit.spade"));
    EXPECT_EQ(scene->root()->property("opened").toInt(), 1);
}

TEST_F(LobbyViews, TheNameFieldKeeps24CharactersAndReturnEndsEditing) {
    auto scene = showLobby({1488, 990});
    QQuickItem* field = item(*scene, "playerNameField");
    click(*scene, field);
    // 27 characters are typed, a space and 26 letters. The limit counts the space, so 24 leaves
    // the space and a to w, and x, y and z are dropped.
    type(*scene, " abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(storage.storage().playerName(), QStringLiteral(" abcdefghijklmnopqrstuvw"));
    EXPECT_EQ(field->property("text").toString(), QStringLiteral(" abcdefghijklmnopqrstuvw"));
    QTest::keyClick(scene->window(), Qt::Key_Return);
    // Return trims the leading space after the limit was applied, which leaves 23 characters.
    EXPECT_EQ(storage.storage().playerName(), QStringLiteral("abcdefghijklmnopqrstuvw"));
    EXPECT_FALSE(picker(*scene).editingName());
    EXPECT_FALSE(field->hasActiveFocus());
}

// A click on the hall, on a character or on a page arrow ends editing as Return does; so does a resize,
// after which the lobby takes the new size's arrangement at once.
TEST_F(LobbyViews, AClickOutsideTheNameFieldOrAResizeEndsEditing) {
    // One way to end the edit, with the name to print when it fails. The action gets the scene as
    // an argument because every case builds its own.
    struct Case {
        const char* where;
        std::function<void(QmlScene&)> act;
    };
    const std::vector<Case> cases{
        {"the hall",
         [](QmlScene& scene) { QTest::mouseClick(scene.window(), Qt::LeftButton, {}, QPoint(4, 700)); }},
        {"a character", [](QmlScene& scene) { click(scene, item(scene, "characterCell-mira")); }},
        {"a page arrow", [](QmlScene& scene) { click(scene, item(scene, "nextPage")); }},
        {"a resize",
         [](QmlScene& scene) {
             resize(scene, {640, 480});
         }},
    };
    for (const Case& sample : cases) {
        // A new scene for each case keeps the page or window size that one action changed away
        // from the next.
        auto scene = showLobby({1488, 990});
        QQuickItem* field = item(*scene, "playerNameField");
        click(*scene, field);
        ASSERT_TRUE(picker(*scene).editingName()) << sample.where;
        type(*scene, " Anna ");
        sample.act(*scene);
        EXPECT_FALSE(picker(*scene).editingName()) << sample.where;
        EXPECT_FALSE(field->hasActiveFocus()) << sample.where;
        EXPECT_EQ(storage.storage().playerName(), QStringLiteral("Anna")) << sample.where;
        // The storage outlives the scene, and the click on a character also chooses it, so both
        // values are cleared for the next case.
        storage.storage().setPlayerName(QString());
        storage.storage().setAvatar(QString());
    }
    auto scene = showLobby({1488, 990});
    click(*scene, item(*scene, "playerNameField"));
    resize(*scene, {640, 480});
    // The page size drops from 4 to 2 when the layout is next worked out and not inside resize(),
    // so the test has to wait for it.
    ASSERT_TRUE(waitInRealTime([&] { return picker(*scene).pageSize() == 2; })); // at the next polish
    // Measures both items again on every call, which lets the wait below follow the layout until
    // it settles.
    const auto sideBySide = [&scene] {
        return sceneRect(item(*scene, "characterPicker")).right() + 10 <=
               sceneRect(item(*scene, "playerColumn")).left() + 0.5;
    };
    EXPECT_TRUE(waitInRealTime(sideBySide)) << "side by side at once";
    // A click inside the field keeps it editing.
    click(*scene, item(*scene, "playerNameField"));
    // The resize ended the edit, so the click before this one opens it again, and this second
    // click is the one that must leave it open.
    click(*scene, item(*scene, "playerNameField"));
    EXPECT_TRUE(picker(*scene).editingName());
}

TEST_F(LobbyViews, ADragTurnsThePickersPageAndATapChoosesTheCharacter) {
    auto scene = showLobby({1488, 990});
    QQuickItem* pickerArea = item(*scene, "characterPicker");
    const QPoint start =
        pickerArea->mapToScene(QPointF(pickerArea->width() / 2, pickerArea->height() / 3)).toPoint();
    // With no avatar stored the picker starts on page 1. The press lands in the upper part of the
    // picker, on its middle line.
    QTest::mousePress(scene->window(), Qt::LeftButton, {}, start);
    for (int step = 1; step <= 8; ++step) {
        // Eight moves of 12 to the left and 2 up add up to 96 and 16: well past the drag's
        // threshold and mainly sideways. Moving left brings the next page.
        QTest::mouseMove(scene->window(), start - QPoint(12 * step, 2 * step));
    }
    QTest::mouseRelease(scene->window(), Qt::LeftButton, {}, start - QPoint(96, 16));
    EXPECT_EQ(picker(*scene).pageLabel(), QStringLiteral("2 / 7"));

    click(*scene, item(*scene, "nextPage"));
    click(*scene, item(*scene, "nextPage"));
    EXPECT_EQ(picker(*scene).pageLabel(), QStringLiteral("4 / 7"));
    click(*scene, item(*scene, "previousPage"));
    EXPECT_EQ(picker(*scene).pageLabel(), QStringLiteral("3 / 7"));

    // A tap that slips by less than the drag's 24 points still chooses the character.
    QQuickItem* slipped = item(*scene, "characterCell-roman");
    ASSERT_NE(slipped, nullptr);
    const QPoint pressed =
        slipped->mapToScene(QPointF(slipped->width() / 2, slipped->height() / 2)).toPoint();
    QTest::mousePress(scene->window(), Qt::LeftButton, {}, pressed);
    for (int step = 1; step <= 4; ++step) {
        // Four moves of 5 make 20, just under the threshold, so the release counts as a tap and
        // the page label must not change.
        QTest::mouseMove(scene->window(), pressed + QPoint(5 * step, 0));
    }
    QTest::mouseRelease(scene->window(), Qt::LeftButton, {}, pressed + QPoint(20, 0));
    EXPECT_EQ(storage.storage().avatar(), QStringLiteral("roman"));
    EXPECT_EQ(picker(*scene).pageLabel(), QStringLiteral("3 / 7"));
    // Clears the choice the slipped tap made, so that the plain click below has a change to cause
    // and the button without an avatar is prominent again.
    storage.storage().setAvatar(QString());

    QQuickItem* noAvatar = item(*scene, "noAvatarButton");
    EXPECT_TRUE(noAvatar->property("prominent").toBool());
    QQuickItem* cell = item(*scene, "characterCell-roman");
    ASSERT_NE(cell, nullptr);
    click(*scene, cell);
    EXPECT_EQ(storage.storage().avatar(), QStringLiteral("roman"));
    EXPECT_FALSE(noAvatar->property("prominent").toBool());
    EXPECT_TRUE(cell->property("selected").toBool());
    // Figure and portrait take turns in the cell: the one is visible exactly where the other is
    // hidden.
    EXPECT_TRUE(findItem(cell, QStringLiteral("hallFigure"))->isVisible());
    EXPECT_FALSE(findItem(cell, QStringLiteral("cellPortrait"))->isVisible());
    click(*scene, noAvatar);
    EXPECT_EQ(storage.storage().avatar(), QString());
    EXPECT_FALSE(cell->property("selected").toBool());
}

TEST_F(LobbyViews, TheHeaderShowsTheStoredBalanceWithEveryDigitUnderASemiboldTitle) {
    // This is 2 to the power of 53 plus 1, the first whole number a double cannot hold. Passed
    // through a JavaScript number it would end in 992 and not 993, so the test fails if the
    // balance reaches QML as a number.
    storage.storage().setFunnyMoney(9007199254740993);
    auto scene = showLobby({1488, 990});
    EXPECT_EQ(item(*scene, "balanceText")->property("text").toString(),
              QLocale().toString(9007199254740993LL));
    storage.storage().setFunnyMoney(12500);
    // The balance changed while the scene was open, so this also checks that the text follows the
    // storage without a reload.
    EXPECT_EQ(item(*scene, "balanceText")->property("text").toString(), QLocale().toString(12500));
    EXPECT_EQ(item(*scene, "lobbyTitle")->property("font").value<QFont>().weight(), QFont::DemiBold);
}

TEST_F(LobbyViews, TheToolbarAsksForTheOverlays) {
    auto scene = showLobby({1488, 990});
    click(*scene, item(*scene, "settingsButton"));
    click(*scene, item(*scene, "standingsButton"));
    // The second click must count as well: the toolbar only sends requests, and nothing in this
    // scene opens an overlay that would block it.
    click(*scene, item(*scene, "standingsButton"));
    click(*scene, item(*scene, "rulesButton"));
    EXPECT_EQ(scene->root()->property("settings").toInt(), 1);
    EXPECT_EQ(scene->root()->property("standings").toInt(), 2);
    EXPECT_EQ(scene->root()->property("rules").toInt(), 1);
    // A build without a live broadcast host has no privacy page to open.
    EXPECT_EQ(item(*scene, "privacyButton")->isEnabled(),
              LobbyHeaderModel::privacyPage(PokerLiveTable::broadcastHost()).has_value());
    EXPECT_TRUE(item(*scene, "grantLine")->isVisible());
}

TEST_F(LobbyViews, TheModeCardsLeaveALowLobbyWhileTheNameIsTyped) {
    // The two heights lie on either side of the limit. At 515 the cards go while the name is
    // edited, at 516 they stay, and before editing both heights show them.
    for (const int height : {515, 516}) {
        auto scene = showLobby({900, height});
        QQuickItem* cards = item(*scene, "modeCards");
        EXPECT_TRUE(cards->isVisible()) << height;
        click(*scene, item(*scene, "playerNameField"));
        ASSERT_TRUE(picker(*scene).editingName());
        EXPECT_EQ(cards->isVisible(), height == 516) << height;
    }
}

// With its hall artwork a character stands as a figure, feet on the cell's floor, in place of its portrait.
TEST_F(LobbyViews, ACharacterWithHallArtworkStandsAsAFigure) {
    QImage figure(60, 160, QImage::Format_ARGB32_Premultiplied);
    figure.fill(Qt::transparent);
    QPainter painter(&figure);
    painter.setBrush(QColor(200, 40, 40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(15, 0, 30, 30));
    painter.drawRoundedRect(QRectF(5, 32, 50, 128), 12, 12);
    // Painting has to end before the image goes into the cache, since a painter must not stay
    // active on an image that is being shared.
    painter.end();
    // The drawn figure goes back afterwards, for the tests that grab the lobby later.
    const QImage drawn = clubImage(QStringLiteral("hall-ilya"));
    // The cache is shared across the program and is filled before the scene is built, so that the
    // cell finds this image when it first asks for one.
    ClubImageCache::shared().insert(QStringLiteral("hall-ilya"), figure);
    storage.storage().setAvatar(QStringLiteral("ilya"));

    auto scene = showLobby({1488, 990});
    const QImage frame = keep(*scene, QStringLiteral("lobby-hall-figure"));
    QQuickItem* cell = item(*scene, "characterCell-ilya");
    ASSERT_NE(cell, nullptr);
    QQuickItem* standing = findItem(cell, QStringLiteral("hallFigure"));
    ASSERT_NE(standing, nullptr);
    EXPECT_TRUE(standing->isVisible());
    EXPECT_FALSE(findItem(cell, QStringLiteral("cellPortrait"))->isVisible());
    // The figure's body is drawn just above the cell's floor.
    const QRectF place = sceneRect(standing);
    // Samples the middle of the figure a fifth of its height above the floor. In the drawn image
    // that is y 128 of 160, inside the body.
    const QColor body = frame.pixelColor(QPoint(static_cast<int>(place.center().x()),
                                                static_cast<int>(place.bottom() - 0.2 * place.height())));
    // The body was painted with red 200 and green 40; the limits of 150 and 90 leave room for
    // scaling and blending.
    EXPECT_GT(body.red(), 150);
    EXPECT_LT(body.green(), 90);
    ClubImageCache::shared().insert(QStringLiteral("hall-ilya"), drawn);
}

// A character without hall artwork shows its round portrait in the figure's place.
TEST_F(LobbyViews, ACellWithoutArtworkShowsThePortrait) {
    QmlScene scene{{300, 400}};
    // Every value the cell needs is given by hand, so the missing figure is decided by hasFigure
    // and not by the images at hand.
    const char* const cellScene = R"(
import QtQuick
import Korvane.App

Item {
    CharacterPickerModel { id: model }
    PokerCharacterCell {
        picker: model
        member: "mira"
        name: "Мира"
        description: ""
        accessibleName: "Мира"
        selected: true
        figure: "hall-nobody"
        hasFigure: false
        figureHeight: 200
    }
}
)";
    ASSERT_TRUE(scene.loadData(cellScene, QUrl{QStringLiteral("qrc:/korvane-scene/CellScene.qml")}))
        << scene.errors().toStdString();
    ASSERT_TRUE(scene.show());
    QQuickItem* cell = findItem(scene.rootItem(), QStringLiteral("characterCell-mira"));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(findItem(cell, QStringLiteral("cellPortrait"))->isVisible());
    // The cell passes its selected state on to the portrait, which shows it as a highlight.
    EXPECT_TRUE(findItem(cell, QStringLiteral("cellPortrait"))->property("highlighted").toBool());
    EXPECT_FALSE(findItem(cell, QStringLiteral("hallFigure"))->isVisible());
}

// A character's description appears by the pointer, below it, and never leaves the window.
TEST_F(LobbyViews, ACharactersDescriptionShowsJustBelowThePointerInsideTheWindow) {
    auto scene = showLobby({1488, 990});
    std::vector<QQuickItem*> cells = itemsWhere(scene->rootItem(), [](QQuickItem* candidate) {
        return candidate->objectName().startsWith(QStringLiteral("characterCell-"));
    });
    // Four cells make one page in this window. The test stops on another number, since it goes on
    // to use the first and the last.
    ASSERT_EQ(cells.size(), 4u);
    // The order in the item tree need not be the order on screen, so the cells are sorted by their
    // left edge to make front() the leftmost and back() the rightmost.
    std::sort(cells.begin(), cells.end(), [](QQuickItem* left, QQuickItem* right) {
        return sceneRect(left).left() < sceneRect(right).left();
    });
    // A point on the header, outside every cell, where the pointer can rest so that the
    // description closes.
    const QPoint away = sceneRect(item(*scene, "lobbyHeader")).center().toPoint();
    const QRectF window(0, 0, 1488, 990);
    // The middle of the first cell, and the last cell's right edge at the window's edge.
    for (const auto& [cell, inside] :
         {std::pair{cells.front(), QPointF(0.5, 0.4)}, std::pair{cells.back(), QPointF(0.995, 0.4)}}) {
        const QString name = cell->objectName();
        auto* tip = cell->findChild<QObject*>(QStringLiteral("descriptionTip"));
        ASSERT_NE(tip, nullptr) << name.toStdString();
        EXPECT_EQ(tip->property("delay").toInt(), 800);
        // The real delay has been checked just above; 0 spares the test that wait and lets the
        // description open on the first hover.
        tip->setProperty("delay", 0);
        // The pair holds fractions of the cell's size: 0.995 puts the pointer almost on the right
        // edge, where a box starting at the pointer would run out of the window.
        const QPoint pointer =
            cell->mapToScene(QPointF(inside.x() * cell->width(), inside.y() * cell->height())).toPoint();
        ASSERT_TRUE(hoverUntilOpened(scene->window(), pointer, *tip)) << name.toStdString();

        EXPECT_EQ(tip->property("text").toString(), cell->property("description").toString());
        // The content item is the text without the popup's padding, so the box to measure is its
        // parent.
        QQuickItem* shown = tip->property("contentItem").value<QQuickItem*>()->parentItem();
        const QRectF box = sceneRect(shown);
        EXPECT_GE(box.top(), pointer.y() + 10) << name.toStdString() << ": below the pointer";
        EXPECT_LE(box.top(), pointer.y() + 30) << name.toStdString() << ": just below it";
        // With the check on the right edge this keeps the pointer within the box's width, give or
        // take 2. The box may slide left at the window's edge but may not lose the pointer.
        EXPECT_LE(box.left(), pointer.x() + 2) << name.toStdString();
        EXPECT_GE(box.right(), pointer.x() - 2) << name.toStdString();
        EXPECT_TRUE(window.contains(box)) << name.toStdString();

        QTest::mouseMove(scene->window(), away);
        // The description must be gone before the next cell is hovered, or two of them could be
        // open together.
        ASSERT_TRUE(waitInRealTime([&] { return !tip->property("visible").toBool(); })) << name.toStdString();
    }
}

TEST_F(LobbyViews, AtTheWindowsBottomEdgeTheDescriptionStandsJustAboveThePointer) {
    QmlScene scene{{400, 300}};
    // The cell is 150 high and set against the bottom of a window 300 high, so it covers y 150 to
    // 300 and the pointer can hover it right beside the edge.
    const char* const cellScene = R"(
import QtQuick
import Korvane.App

Item {
    CharacterPickerModel { id: model }
    PokerCharacterCell {
        y: parent.height - height
        width: 200
        height: 150
        picker: model
        member: "mira"
        name: "Мира"
        description: "Галеристка · тонкая оправа"
        accessibleName: "Мира"
        selected: false
        figure: "hall-nobody"
        hasFigure: false
        figureHeight: 100
    }
}
)";
    ASSERT_TRUE(scene.loadData(cellScene, QUrl{QStringLiteral("qrc:/korvane-scene/BottomCellScene.qml")}))
        << scene.errors().toStdString();
    ASSERT_TRUE(scene.show());
    QQuickItem* cell = findItem(scene.rootItem(), QStringLiteral("characterCell-mira"));
    ASSERT_NE(cell, nullptr);
    auto* tip = cell->findChild<QObject*>(QStringLiteral("descriptionTip"));
    ASSERT_NE(tip, nullptr);
    tip->setProperty("delay", 0);
    // Only 10 points are left below this pointer. A box starting 10 below it, as in the test
    // above, would begin at 300, on the window's edge, so it has to go above.
    const QPoint pointer{100, 290};
    ASSERT_TRUE(hoverUntilOpened(scene.window(), pointer, *tip));
    keep(scene, QStringLiteral("description-tip"));
    const QRectF box = sceneRect(tip->property("contentItem").value<QQuickItem*>()->parentItem());
    // Together with the next check this places the box's lower edge between 270 and 288, clear of
    // the pointer but close to it.
    EXPECT_LE(box.bottom(), pointer.y() - 2);
    EXPECT_GE(box.bottom(), pointer.y() - 20);
    EXPECT_LE(box.left(), pointer.x() + 2);
    EXPECT_TRUE(QRectF(0, 0, 400, 300).contains(box));
}
