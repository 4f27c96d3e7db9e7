/*
 * Plays online poker matches between several peers and checks what the table screen of one of them
 * shows. A test seats the peers, then repeats one cycle: a peer acts or the screen is clicked, and
 * deliver() lets the others catch up before anything is checked. The screen is bound to the same
 * match object the test reads, so drawn items can be compared with match state directly. The pause
 * between hands passes by advancing the fixture's scheduler. Finished tournaments are recorded in
 * a history object that the fixture owns and hands to the screen.
 */
#include "accessible_tree.h"
#include "observable_tournament_history.h"
#include "online_match_fixture.h"
#include "online_table_view_model.h"
#include "qml_scene.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Korvane_ClubPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_OnlinePlugin)

namespace {

// The online table screen of one peer drawn over real matches, each phase grabbed to artifacts/online/ so
// that a person can look at it.
class PokerOnlineTableViewRender : public OnlineMatchFixture {
protected:
    // The scene receives plain pointers to the match and the history and owns neither; as a local
    // of the test it is destroyed before the fixture. A failed load is reported with EXPECT
    // because the fatal ASSERT macros need a function that returns void.
    std::unique_ptr<QmlScene> drawTable(const QString& id) {
        auto scene = std::make_unique<QmlScene>(QSize{900, 640});
        const bool loaded = scene->loadComponent(
            "Korvane.Online", "PokerOnlineTableView",
            {{"online", QVariant::fromValue(&match(id))},
             {"tournamentHistory", QVariant::fromValue(static_cast<QObject*>(&history))}});
        EXPECT_TRUE(loaded) << scene->errors().toStdString();
        return scene;
    }

    QImage keep(QmlScene& scene, const QString& name) {
        const QImage image = scene.grab();
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        QDir().mkpath("artifacts/online");
        image.save("artifacts/online/" + name + ".png");
        return image;
    }

    // Checks the item itself, then goes depth-first through its visual children and returns the
    // first match, so when several items carry one name the later ones are not reached.
    static QQuickItem* findItem(QQuickItem* item, const QString& name) {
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

    // isVisible() also takes hidden parents into account, so an item inside a hidden area counts
    // as not shown. A missing item gives false as well, which lets tests ask about parts that may
    // not exist yet.
    static bool shown(QmlScene& scene, const char* name) {
        QQuickItem* item = findItem(scene.rootItem(), QString::fromUtf8(name));
        return item != nullptr && item->isVisible() && item->width() > 0 && item->height() > 0;
    }

    // 0 is the value of Qt::PlainText.
    static bool isPlainText(QmlScene& scene, const char* name) {
        QQuickItem* item = findItem(scene.rootItem(), QString::fromUtf8(name));
        return item != nullptr && item->property("textFormat").toInt() == 0;
    }

    // The press goes to the window at the item's centre, so whatever lies on top there receives
    // it. A failed ASSERT leaves only this helper; the calling test goes on.
    static void click(QmlScene& scene, const char* name) {
        QQuickItem* item = findItem(scene.rootItem(), QString::fromUtf8(name));
        ASSERT_NE(item, nullptr) << name;
        const QPointF centre = item->mapToScene(QPointF{item->width() / 2, item->height() / 2});
        QTest::mouseClick(scene.window(), Qt::LeftButton, {}, centre.toPoint());
    }

    static OnlineTableViewModel* modelOf(QmlScene& scene) {
        return scene.rootItem()->findChild<OnlineTableViewModel*>();
    }

    // The actor is a seat index that is also used to index members(). It needs a dealt hand with
    // somebody to act, which is why the loops that play to the end handle a complete hand first.
    QString actorID(const QString& hostID) {
        const auto& hand = match(hostID).hand();
        return match(hostID).members().at(static_cast<std::size_t>(hand->actor.value())).id;
    }

    // Members are built in this order and destroyed in reverse, so both temporary places exist for
    // the whole life of the history.
    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    ObservableTournamentHistory history;
};

TEST_F(PokerOnlineTableViewRender, LobbyHandAndStandingsOfATournamentTable) {
    seat(tableNumbered(101), {{"a", "mira"}, {"b", "vera"}, {"c", ""}});
    deliver();
    // Only "b" is ready at first, so the lobby picture holds both ready and unready players.
    match("b").toggleReady();
    deliver();
    auto scene = drawTable("a");
    keep(*scene, "lobby");
    EXPECT_EQ(accessibleTreeFaults(scene->rootItem()), "") << "lobby";
    EXPECT_TRUE(shown(*scene, "readyButton"));
    EXPECT_TRUE(shown(*scene, "startButton"));
    EXPECT_TRUE(shown(*scene, "freePlace0"));
    EXPECT_FALSE(shown(*scene, "handArea"));
    EXPECT_TRUE(shown(*scene, "seatCard2"));
    // Names come from other peers: never read as markup.
    EXPECT_TRUE(isPlainText(*scene, "seatName"));
    EXPECT_TRUE(isPlainText(*scene, "errorLine"));

    // The ready button is drawn and clickable.
    click(*scene, "readyButton");
    deliver();
    EXPECT_TRUE(match("a").isLocalReady());
    match("c").toggleReady();
    deliver();
    // All three are ready now: "b" from the beginning, "a" through the click and "c" just before.
    ASSERT_TRUE(match("a").canStart());
    click(*scene, "startButton");
    deliver();
    ASSERT_TRUE(match("a").snapshot());
    EXPECT_FALSE(shown(*scene, "lobbyArea"));
    EXPECT_FALSE(shown(*scene, "freePlace0"));
    EXPECT_TRUE(shown(*scene, "handArea"));
    EXPECT_TRUE(shown(*scene, "ownCards"));

    // Play on to the local player's turn, then open the raise panel.
    for (int step = 0; step < 6 && actorID("a") != "a"; ++step) {
        match(actorID("a")).call();
        deliver();
    }
    ASSERT_EQ(actorID("a"), "a");
    EXPECT_TRUE(shown(*scene, "actionButtons"));
    click(*scene, "action3");
    EXPECT_TRUE(modelOf(*scene)->showsRaise());
    EXPECT_TRUE(shown(*scene, "raisePanel"));
    EXPECT_TRUE(shown(*scene, "raiseSlider"));
    keep(*scene, "hand");
    EXPECT_EQ(accessibleTreeFaults(scene->rootItem()), "") << "hand";

    // A click three quarters along the slider moves the target; the confirmation raises to it.
    QQuickItem* slider = findItem(scene->rootItem(), "raiseSlider");
    ASSERT_NE(slider, nullptr);
    // On a slider 200 wide this presses at x = 150, far enough along for the target to exceed the
    // minimum raise.
    const QPointF along = slider->mapToScene(QPointF{slider->width() * 0.75, slider->height() / 2});
    QTest::mouseClick(scene->window(), Qt::LeftButton, {}, along.toPoint());
    OnlineTableViewModel& model = *modelOf(*scene);
    // Copied before confirming, because the caption and the bet made later must both match this
    // number.
    const std::int64_t target = model.raiseTarget();
    EXPECT_GT(target, model.localTurnOptions()->minimumRaiseTo.value());
    EXPECT_EQ(findItem(scene->rootItem(), "raiseCaption")->property("text").toString(),
              QStringLiteral("Ставка до %1").arg(target));
    click(*scene, "confirmRaise");
    deliver();
    // The target is the total bet on this street, not the amount added. The opponents still have
    // to answer the raise, so the street has not moved on and the bet is still there to read.
    EXPECT_EQ(match("a").hand()->seats[0].streetBet, target);
    EXPECT_FALSE(model.showsRaise());

    // Everybody checks or calls the first hand down, then moves all in until one player holds every chip.
    for (int step = 0; step < 400 && !match("a").snapshot()->standings; ++step) {
        const PokerHand& hand = match("a").hand().value();
        if (hand.street == PokerStreet::complete) {
            if (match("a").round() == 1) {
                EXPECT_TRUE(shown(*scene, "potLine0"));
                EXPECT_TRUE(isPlainText(*scene, "potLine0"));
                EXPECT_FALSE(shown(*scene, "actionButtons"));
                keep(*scene, "complete-hand");
                EXPECT_EQ(accessibleTreeFaults(scene->rootItem()), "") << "complete-hand";
            }
            // Nobody can act on a complete hand; the next one comes after this delay, so the loop
            // moves the scheduler and starts over with fresh state.
            scheduler.advance(PokerOnlineMatch::nextHandDelay);
            deliver();
            continue;
        }
        PokerOnlineMatch& acting = match(actorID("a"));
        const auto options = acting.snapshot()->hand.options().value();
        // From the second hand on, all in comes first to empty stacks quickly. In the first hand,
        // or when all in is not offered, a free check is preferred and a call is the fallback.
        if (match("a").round() > 1 && options.canAllIn) {
            acting.allIn();
        } else if (options.canCheck) {
            acting.check();
        } else {
            acting.call();
        }
        deliver();
    }
    ASSERT_TRUE(match("a").snapshot()->standings);
    keep(*scene, "standings");
    EXPECT_EQ(accessibleTreeFaults(scene->rootItem()), "") << "standings";
    EXPECT_TRUE(shown(*scene, "standings"));
    EXPECT_FALSE(shown(*scene, "handArea"));
    // The screen was open when the standings arrived, and the tournament must be recorded once.
    EXPECT_EQ(history.history().results().size(), 1u);
}

TEST_F(PokerOnlineTableViewRender, AScreenFirstShownOverFinalStandingsRecordsThemInTheGivenHistory) {
    seat(tableNumbered(101), {{"a", "mira"}, {"b", "vera"}});
    readyAll();
    start("a");
    for (int step = 0; step < 400 && !match("a").snapshot()->standings; ++step) {
        if (match("a").hand()->street == PokerStreet::complete) {
            scheduler.advance(PokerOnlineMatch::nextHandDelay);
            deliver();
            continue;
        }
        match(actorID("a")).allIn();
        deliver();
    }
    // The loop watches only "a", so the peer about to be drawn is checked separately.
    ASSERT_TRUE(match("b").snapshot()->standings);
    // Still empty although the match is over, which shows that the entry found below comes from
    // drawing the screen.
    ASSERT_TRUE(history.history().results().empty());

    auto scene = drawTable("b");
    EXPECT_TRUE(shown(*scene, "standings"));
    // Fatal on a wrong size, since front() on an empty list is undefined.
    ASSERT_EQ(history.history().results().size(), 1u);
    EXPECT_EQ(history.history().results().front().id, match("b").snapshot()->standings->id);
}

TEST_F(PokerOnlineTableViewRender, TheLobbyButtonAsksTheOwnerToLeave) {
    seat(tableNumbered(221), {{"a", ""}, {"b", ""}});
    deliver();
    auto scene = drawTable("b");
    // The root is a QML object without a C++ class here, so its signal is named by string. The spy
    // has to exist before the click to count it.
    QSignalSpy leave(scene->root(), SIGNAL(leave()));
    ASSERT_TRUE(scene->show());
    click(*scene, "lobbyButton");
    EXPECT_EQ(leave.count(), 1);
    // The start button is drawn for "a" in the lobby test above, but not for "b", who was seated
    // second.
    EXPECT_FALSE(shown(*scene, "startButton"));
}

} // namespace
