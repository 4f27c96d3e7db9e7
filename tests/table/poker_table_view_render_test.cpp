/*
 * Draws the whole table screen and judges it by the geometry and properties of named items, and in
 * one place by pixels. A test makes a table, gets a scene from drawTable, plays on with
 * untilPlayerOrEnd or playOut, then looks items up. Two clocks run apart: advance moves the table,
 * while SteppedAnimationDriver moves the view's animations. The scene keeps a pointer to the
 * table, so the table is declared first and destroyed last. The saved pictures are for the eye; no
 * test compares them with a reference.
 */
#include "bottom_panel_model.h"
#include "club_scene_set.h"
#include "poker_guest_actor_state.h"
#include "poker_table_face.h"
#include "qml_scene.h"
#include "stepped_animation_driver.h"
#include "table_view_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <functional>

Q_IMPORT_QML_PLUGIN(Korvane_ClubPlugin)
Q_IMPORT_QML_PLUGIN(Korvane_TablePlugin)

namespace {

// The whole table screen drawn over a table on virtual time, each state grabbed to artifacts/table/; the
// views' own animations are off so that every grab shows the settled state.
class PokerTableViewRender : public TableViewTest {
protected:
    // The table is shown before the screen is loaded, so the first frame already has a hand to
    // draw. A failed load is reported with EXPECT, because ASSERT cannot be used in a function
    // that returns a value; the caller still gets the scene.
    std::unique_ptr<QmlScene> drawTable(TableView& table, QSize size) {
        table.show();
        auto scene = std::make_unique<QmlScene>(size);
        const bool loaded =
            scene->loadComponent("Korvane.Table", "PokerTableView",
                                 {{"table", QVariant::fromValue(&table)}, {"reduceMotion", true}});
        EXPECT_TRUE(loaded) << scene->errors().toStdString();
        return scene;
    }

    // The path is relative, so the pictures land under the directory the tests are run from. A
    // picture of the same name is overwritten.
    QImage keep(QmlScene& scene, const QString& name) {
        const QImage image = scene.grab();
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        QDir().mkpath("artifacts/table");
        image.save("artifacts/table/" + name + ".png");
        return image;
    }

    // Computer turns until the player is to act or the hand is over.
    void untilPlayerOrEnd(TableView& table) {
        // Seat 0 is the player. The limit of 60 steps of 500 ms is half a minute of virtual time;
        // the loop may also end there with neither state reached, so tests that depend on the turn
        // assert it afterwards.
        for (int step = 0;
             step < 60 && table.hand().street != PokerStreet::complete && table.hand().actor != 0; ++step) {
            advance(500);
        }
    }

    // Plays the hand out calling or checking, with the payout landed.
    void playOut(TableView& table, const std::function<void()>& playerMove) {
        // playerMove has to make a real move, since the loop counts rounds and does not check for
        // progress: 40 rounds without one would leave the hand unfinished. If the hand is already
        // complete, the loop is skipped and just the 2.5 seconds for the payout pass.
        for (int step = 0; step < 40 && table.hand().street != PokerStreet::complete; ++step) {
            untilPlayerOrEnd(table);
            if (table.hand().actor == 0) {
                playerMove();
            }
        }
        advance(2500);
    }

    // Repeater delegates are children of their item, not of its object: walk the item tree.
    static QQuickItem* findItem(QQuickItem* item, const QString& name) {
        // Depth first, parent before children, so with repeated names the first in drawing-tree
        // order wins. Starting from a narrower item, as the showdown test does with the result
        // card, limits the search to that item.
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

    static QQuickItem* child(QmlScene& scene, const char* name) {
        return findItem(scene.rootItem(), QString::fromUtf8(name));
    }

    void playerCallsOrChecks(TableView& table) {
        // The options are read without a test for their presence, so this may be called only while
        // the player is to act.
        if (table.hand().options()->canCheck) {
            table.check();
        } else {
            table.call();
        }
    }

    // An item that does not exist counts as not shown. Visibility says nothing about opacity: an
    // item in the middle of a fade is still shown.
    static bool shown(QmlScene& scene, const char* name) {
        QQuickItem* item = child(scene, name);
        return item != nullptr && item->isVisible();
    }

    // Share of pixels in a region that differ clearly from the felt's backdrop.
    static double inkedShare(const QImage& image, QRect region) {
        // The backdrop is sampled near the left edge at half height, so that spot has to stay free
        // of furniture.
        const QColor backdrop = image.pixelColor(2, image.height() / 2);
        int inked = 0;
        int total = 0;
        for (int y = region.top(); y <= region.bottom(); y += 2) {
            for (int x = region.left(); x <= region.right(); x += 2) {
                const QColor pixel = image.pixelColor(x, y);
                // The three channel differences are summed and the comparison adds 0 or 1. A pixel
                // 20 off in each channel gives 60 and does not count; one more step in any channel
                // makes 61 and does.
                inked += std::abs(pixel.red() - backdrop.red()) + std::abs(pixel.green() - backdrop.green()) +
                             std::abs(pixel.blue() - backdrop.blue()) >
                         60;
                ++total;
            }
        }
        // An empty region gives 0 instead of a division by zero.
        return total == 0 ? 0 : static_cast<double>(inked) / total;
    }
};

} // namespace

TEST_F(PokerTableViewRender, HandBeforeTheFlopWithTheRaisePanelOpen) {
    auto table = makeTable(PlayMode::practice, "mira", "Игрок");
    auto scene = drawTable(*table, {1488, 990});
    const QImage preflop = keep(*scene, "preflop");
    ASSERT_FALSE(preflop.isNull());
    EXPECT_EQ(table->hand().seats.size(), 5u);
    // The board's five places and the opponents' plates draw something.
    EXPECT_GT(inkedShare(preflop, {500, 600, 500, 130}), 0.05);
    EXPECT_TRUE(shown(*scene, "seatPlate1"));
    EXPECT_TRUE(shown(*scene, "seatPlate4"));

    untilPlayerOrEnd(*table);
    ASSERT_EQ(table->hand().actor, 0);
    EXPECT_TRUE(shown(*scene, "bottomArea"));
    // The face is found by its type among the QML objects, so the command goes through the same
    // object the buttons use, without simulating a mouse click.
    auto* face = scene->rootItem()->findChild<PokerTableFace*>();
    ASSERT_NE(face, nullptr);
    face->press(static_cast<int>(BottomPanelModel::Command::raise));
    // The panel is expected only when there is a range to choose from, with the minimum below the
    // maximum.
    if (table->hand().options()->minimumRaiseTo < table->hand().options()->maximumRaiseTo) {
        EXPECT_TRUE(table->settingRaise());
        const QImage raise = keep(*scene, "raise-panel");
        EXPECT_TRUE(shown(*scene, "raiseSlider"));
        EXPECT_FALSE(raise.isNull());
    }
}

TEST_F(PokerTableViewRender, ShowdownWithTheResultCardAndItsPanel) {
    auto table = makeTable(PlayMode::beginner, std::nullopt, "Игрок");
    auto scene = drawTable(*table, {1488, 990});
    // A hand can end by folds without a showdown, so up to twelve are played. The first is already
    // dealt when the table is made, and the loop stops before starting another, which leaves the
    // showdown on the felt.
    for (int hand = 0; hand < 12 && !table->hand().showdown; ++hand) {
        if (hand > 0) {
            table->startNextHand();
        }
        playOut(*table, [&] { playerCallsOrChecks(*table); });
    }
    ASSERT_TRUE(table->hand().showdown);
    EXPECT_TRUE(shown(*scene, "feltResult"));
    keep(*scene, "showdown");
    // The felt's one winner line stands centred on the card, like the title and the pot rows above it.
    QQuickItem* feltResult = child(*scene, "feltResult");
    QQuickItem* winnerLine = findItem(feltResult, QStringLiteral("rankLine"));
    ASSERT_NE(winnerLine, nullptr);
    // The two items have different parents and so different coordinates; only in scene coordinates
    // can their centres be compared.
    const QRectF card = feltResult->mapRectToScene(feltResult->boundingRect());
    const QRectF line = winnerLine->mapRectToScene(winnerLine->boundingRect());
    EXPECT_GT(line.width(), 0);
    EXPECT_NEAR(line.center().x(), card.center().x(), 1.5);
    table->setShowResultDetails(true);
    EXPECT_TRUE(shown(*scene, "resultPanel"));
    keep(*scene, "result-panel");
}

TEST_F(PokerTableViewRender, TheResultCardFadesInAndOutUnlessMotionIsReduced) {
    auto table = makeTable(PlayMode::practice, "mira", "Игрок");
    auto scene = drawTable(*table, {1488, 990});
    ASSERT_TRUE(scene->show());
    QQuickItem* card = child(*scene, "feltResult");
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->isVisible());

    // With motion the card comes in with a fade, and leaves with one showing its last hand.
    scene->rootItem()->setProperty("reduceMotion", false);
    playOut(*table, [&] { playerCallsOrChecks(*table); });
    ASSERT_EQ(table->hand().street, PokerStreet::complete);
    EXPECT_TRUE(card->property("shown").toBool());
    // Playing the hand out moved the table's time but not the animation driver, so the fade has
    // begun and is not finished until runToEnd.
    EXPECT_LT(card->opacity(), 1.0);
    EXPECT_TRUE(SteppedAnimationDriver::shared().runToEnd());
    EXPECT_EQ(card->opacity(), 1.0);
    // A copy of what the card shows for the ended hand. After the next hand starts it must still
    // equal the card's content, or the card would change or go blank while fading out.
    const QVariantMap ended = card->property("card").toMap();
    EXPECT_FALSE(ended.isEmpty());
    table->startNextHand();
    ASSERT_NE(table->hand().street, PokerStreet::complete);
    EXPECT_TRUE(card->isVisible());
    EXPECT_GT(card->opacity(), 0.0);
    EXPECT_EQ(card->property("card").toMap(), ended);
    EXPECT_TRUE(SteppedAnimationDriver::shared().runToEnd());
    EXPECT_FALSE(card->isVisible());

    // With Reduce Motion it comes and goes at once.
    scene->rootItem()->setProperty("reduceMotion", true);
    playOut(*table, [&] { playerCallsOrChecks(*table); });
    ASSERT_EQ(table->hand().street, PokerStreet::complete);
    EXPECT_TRUE(card->isVisible());
    EXPECT_DOUBLE_EQ(card->opacity(), 1.0);
    table->startNextHand();
    EXPECT_FALSE(card->isVisible());
}

TEST_F(PokerTableViewRender, NewBoardCardsShowAtOnceWithReduceMotion) {
    auto table = makeTable(PlayMode::practice, "mira", "Игрок");
    auto scene = drawTable(*table, {1488, 990});
    // Folds may end a hand before the flop, so the outer loop deals a new one up to twelve times.
    // The inner loop stops as soon as three cards are on the board or the hand is complete.
    for (int hand = 0; hand < 12 && table->hand().board.size() < 3; ++hand) {
        if (table->hand().street == PokerStreet::complete) {
            table->startNextHand();
        }
        for (int step = 0;
             step < 40 && table->hand().board.size() < 3 && table->hand().street != PokerStreet::complete;
             ++step) {
            untilPlayerOrEnd(*table);
            if (table->hand().actor == 0) {
                playerCallsOrChecks(*table);
            }
        }
    }
    ASSERT_GE(table->hand().board.size(), 3u);
    const QImage flop = keep(*scene, "flop");
    ASSERT_FALSE(flop.isNull());
    // The flop is whole in the first frame, without its fade and scale; the places after it hold no card.
    for (int index = 0; index < 5; ++index) {
        // The temporary byte array lives until the end of this statement, so the pointer taken
        // from it stays valid for the whole lookup.
        QQuickItem* card = child(*scene, QStringLiteral("boardCard%1").arg(index).toUtf8().constData());
        ASSERT_NE(card, nullptr) << index;
        // With three cards dealt, places 0 to 2 must be visible and 3 and 4 hidden. The board's
        // real size is used because more than three cards may have come.
        const bool dealt = static_cast<std::size_t>(index) < table->hand().board.size();
        EXPECT_EQ(card->isVisible(), dealt) << index;
        if (dealt) {
            EXPECT_DOUBLE_EQ(card->opacity(), 1.0) << index;
            EXPECT_DOUBLE_EQ(card->scale(), 1.0) << index;
        }
    }
}

TEST_F(PokerTableViewRender, PlayerStackRollsOnlyWithMotion) {
    auto table = makeTable(PlayMode::practice, "mira", "Игрок");
    auto scene = drawTable(*table, {1488, 990});
    // The test needs a turn on which the player owes chips, since a check would leave the stack
    // and its digits unchanged. Hands that offer a free check are played out; the break leaves the
    // wanted turn still open.
    for (int hand = 0; hand < 12; ++hand) {
        if (table->hand().street == PokerStreet::complete) {
            table->startNextHand();
        }
        untilPlayerOrEnd(*table);
        if (table->hand().actor == 0 && !table->hand().options()->canCheck) {
            break;
        }
        playOut(*table, [&] { playerCallsOrChecks(*table); });
    }
    ASSERT_EQ(table->hand().actor, 0);
    ASSERT_FALSE(table->hand().options()->canCheck);
    QQuickItem* leaving = child(*scene, "leavingDigits");
    QQuickItem* current = child(*scene, "currentDigits");
    ASSERT_NE(leaving, nullptr);
    ASSERT_NE(current, nullptr);

    // With motion the old digits roll away while the new ones rise; turning Reduce Motion on settles them.
    scene->rootItem()->setProperty("reduceMotion", false);
    // Taken before the call, this text must move to the leaving digits while the current ones take
    // the new stack.
    const QString before = current->property("text").toString();
    table->call();
    EXPECT_NE(current->property("text").toString(), before);
    EXPECT_TRUE(leaving->isVisible());
    EXPECT_EQ(leaving->property("text").toString(), before);
    // The animation driver has not been stepped, so the roll is still under way here. Switching
    // the setting must end it at once, with the new digits at their resting place and fully
    // opaque.
    scene->rootItem()->setProperty("reduceMotion", true);
    EXPECT_FALSE(leaving->isVisible());
    EXPECT_DOUBLE_EQ(current->y(), 0.0);
    EXPECT_DOUBLE_EQ(current->opacity(), 1.0);

    // With Reduce Motion the next change stands in at once.
    playOut(*table, [&] { table->allIn(); });
    EXPECT_FALSE(leaving->isVisible());
    EXPECT_DOUBLE_EQ(current->opacity(), 1.0);
}

TEST_F(PokerTableViewRender, ThePlatesLiveOnThroughAHandAndFollowItsChanges) {
    auto table = makeTable(PlayMode::practice, "mira", "Игрок");
    auto scene = drawTable(*table, {1488, 990});
    untilPlayerOrEnd(*table);
    ASSERT_EQ(table->hand().actor, 0);
    // A QPointer turns null when its item is destroyed, which is how a rebuilt plate gives itself
    // away. A plain pointer would dangle and tell nothing.
    std::vector<QPointer<QQuickItem>> plates;
    // Seat 0 is the player and has no plate among these; the four opponents sit at seats 1 to 4.
    for (int seat = 1; seat <= 4; ++seat) {
        plates.emplace_back(child(*scene, QStringLiteral("seatPlate%1").arg(seat).toUtf8().constData()));
        ASSERT_TRUE(plates.back()) << seat;
    }
    const QVariant before = plates.front()->property("seat");
    // Going all in leads to a hand that changes the seats, so a plate that merely survived without
    // following its seat fails the last check.
    playOut(*table, [&] { table->allIn(); });
    // A plate made anew lets its old item go through a deferred delete.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (std::size_t index = 0; index < plates.size(); ++index) {
        EXPECT_TRUE(plates[index]) << "plate " << index + 1 << " was made anew";
    }
    ASSERT_TRUE(plates.front());
    EXPECT_NE(plates.front()->property("seat"), before) << "the plate shows the seat's new state";
}

TEST_F(PokerTableViewRender, HintRulesAndPause) {
    auto table = makeTable(PlayMode::beginner, "georgiy", "Игрок");
    auto scene = drawTable(*table, {1488, 990});
    untilPlayerOrEnd(*table);
    table->showAdvice();
    EXPECT_TRUE(shown(*scene, "hintPanel"));
    keep(*scene, "hint");
    // The hint outranks the rules, so it has to be closed before the rules panel can come up.
    table->setShowHint(false);
    table->setShowRules(true);
    EXPECT_TRUE(shown(*scene, "rulesPanel"));
    EXPECT_FALSE(shown(*scene, "hintPanel"));
    keep(*scene, "rules");
    table->setShowRules(false);
    table->togglePause();
    EXPECT_TRUE(shown(*scene, "pauseLabel"));
    keep(*scene, "paused");
}

TEST_F(PokerTableViewRender, MatchSummaryAndHandReview) {
    auto table = makeTable(PlayMode::practice, std::nullopt, "Игрок");
    auto scene = drawTable(*table, {1488, 990});
    // Moving all in on every turn brings the match to an end quickly; 200 hands is the bound for a
    // match that will not finish.
    for (int hand = 0; hand < 200 && !table->isMatchOver(); ++hand) {
        if (table->hand().street == PokerStreet::complete) {
            table->startNextHand();
        }
        playOut(*table, [&] { table->allIn(); });
    }
    ASSERT_TRUE(table->isMatchOver());
    // The test never opens the summary itself. These six seconds give the table time to do so, and
    // the flag is then expected to be set.
    advance(6000);
    EXPECT_TRUE(table->showMatchResult());
    EXPECT_TRUE(shown(*scene, "matchResultPanel"));
    keep(*scene, "match-summary");
    // The stack line reads "Стек · ..." in the header's own typeface, not in a typewriter face.
    QQuickItem* stackLine = child(*scene, "summaryStackLine");
    QQuickItem* resultLine = child(*scene, "summaryResultLine");
    ASSERT_NE(stackLine, nullptr);
    ASSERT_NE(resultLine, nullptr);
    EXPECT_EQ(stackLine->property("font").value<QFont>().family(),
              resultLine->property("font").value<QFont>().family());
}

TEST_F(PokerTableViewRender, ChoosingAnotherHandStartsItsReviewAtTheTop) {
    auto table = makeTable(PlayMode::practice, std::nullopt, "Игрок");
    auto scene = drawTable(*table, {640, 480});
    // Two finished hands are enough to step back from one to another; a third is played if the
    // match allows it.
    for (int hand = 0; hand < 3 && !table->isMatchOver(); ++hand) {
        if (table->hand().street == PokerStreet::complete) {
            table->startNextHand();
        }
        playOut(*table, [&] { playerCallsOrChecks(*table); });
    }
    ASSERT_GE(table->reviewedHands().size(), 2u);
    table->setShowMatchResult(true);
    ASSERT_TRUE(shown(*scene, "matchResultPanel"));
    keep(*scene, "match-summary-small");

    QQuickItem* review = child(*scene, "handReviewScroll");
    ASSERT_NE(review, nullptr);
    // The review is scrolled away from the top first, and the assertion after it proves that the
    // position was accepted. Otherwise the later 0 would hold without any reset.
    review->setProperty("contentY", 150);
    ASSERT_EQ(review->property("contentY").toDouble(), 150);
    // The signal is raised directly, so the test does not depend on where the button lies in this
    // small window.
    ASSERT_TRUE(QMetaObject::invokeMethod(child(*scene, "previousHand"), "clicked"));
    EXPECT_EQ(review->property("contentY").toDouble(), 0);

    // In a short window the header's side column scrolls instead of cutting the header off.
    scene = drawTable(*table, {700, 300});
    ASSERT_TRUE(shown(*scene, "matchResultPanel"));
    keep(*scene, "match-summary-short");
    QQuickItem* header = child(*scene, "summaryHeaderScroll");
    QQuickItem* column = child(*scene, "summaryHeader");
    ASSERT_NE(header, nullptr);
    ASSERT_NE(column, nullptr);
    // A view shorter than its content is what makes scrolling necessary; the content height must
    // match the column exactly, or its end could not be reached.
    EXPECT_LT(header->height(), column->height());
    EXPECT_EQ(header->property("contentHeight").toDouble(), column->height());
    EXPECT_TRUE(header->property("interactive").toBool());
}

TEST_F(PokerTableViewRender, CompactSizes) {
    for (const QSize size : {QSize(900, 560), QSize(640, 480)}) {
        auto table = makeTable(PlayMode::tournament, "taya", "Игрок");
        auto scene = drawTable(*table, size);
        untilPlayerOrEnd(*table);
        const QImage image =
            keep(*scene, QStringLiteral("compact-%1x%2").arg(size.width()).arg(size.height()));
        ASSERT_FALSE(image.isNull());
        // Nothing of the felt's furniture lies outside the window.
        for (const char* name : {"bottomArea", "potLine", "board"}) {
            QQuickItem* item = child(*scene, name);
            // An item that is absent or hidden at this size has no place to check and is passed
            // over.
            if (item == nullptr || !item->isVisible()) {
                continue;
            }
            const QRectF box = item->mapRectToScene(item->boundingRect());
            EXPECT_GE(box.left(), 0) << name;
            EXPECT_LE(box.right(), size.width()) << name;
            EXPECT_LE(box.bottom(), size.height()) << name;
        }
    }
}

// The longest name the lobby allows fits the player's panel only by being cut short; the stack stays whole,
// and a short name beside the turn's marker is never cut.
TEST_F(PokerTableViewRender, ALongPlayerNameGivesWayInsideTheHeader) {
    struct Case {
        QSize size;
        std::string name;
        bool cut;
    };
    // The long and the short name each run at both sizes, so cutting is shown to depend on the
    // name: a header that always cut, or never did, would fail two of the four cases.
    for (const Case& sample : {Case{{1488, 990}, "Александра Константинова", true},
                               Case{{640, 480}, "Александра Константинова", true},
                               Case{{1488, 990}, "Игрок", false}, Case{{640, 480}, "Игрок", false}}) {
        auto table = makeTable(PlayMode::practice, "mira", sample.name);
        auto scene = drawTable(*table, sample.size);
        untilPlayerOrEnd(*table);
        ASSERT_EQ(table->hand().actor, 0);
        keep(*scene, QStringLiteral("player-%1-name-%2x%3")
                         .arg(sample.cut ? "long" : "short")
                         .arg(sample.size.width())
                         .arg(sample.size.height()));
        QQuickItem* header = child(*scene, "playerHeader");
        QQuickItem* name = child(*scene, "playerName");
        QQuickItem* stack = child(*scene, "playerStack");
        ASSERT_NE(header, nullptr);
        ASSERT_NE(name, nullptr);
        ASSERT_NE(stack, nullptr);
        const QRectF panel = header->mapRectToScene(header->boundingRect());
        // The width limit follows the window's height: 990 allows up to 470, while 480 is below
        // 505 and allows 270.
        EXPECT_LE(panel.width(), sample.size.height() < 505 ? 270 : 470) << sample.size.width();
        for (QQuickItem* item : {name, stack}) {
            const QRectF box = item->mapRectToScene(item->boundingRect());
            EXPECT_GE(box.left(), panel.left()) << sample.size.width();
            EXPECT_LE(box.right(), panel.right()) << sample.size.width();
        }
        EXPECT_EQ(name->property("truncated").toBool(), sample.cut) << sample.size.width() << sample.name;
        // The implicit width is what the text needs. A stack narrower than that would be squeezed
        // or cut, even if its box lay inside the panel.
        EXPECT_GE(stack->width(), stack->implicitWidth()) << sample.size.width();
    }
}

TEST_F(PokerTableViewRender, GuestsSitAtTheFarSideAndReactOnTheirSeats) {
    // The guests wait on the table's virtual time too.
    Scheduler::setShared(&scheduler);
    auto table = makeTable(PlayMode::practice, "mira", "Игрок");
    auto scene = drawTable(*table, {1488, 990});
    EXPECT_TRUE(shown(*scene, "guests"));
    auto* club = child(*scene, "club3D");
    ASSERT_NE(club, nullptr);
    EXPECT_TRUE(club->property("effectsOnly").toBool());
    ASSERT_EQ(table->opponents().size(), 4u);
    for (int slot = 0; slot < 4; ++slot) {
        QQuickItem* guest = child(*scene, QStringLiteral("guest%1").arg(slot).toUtf8().constData());
        ASSERT_NE(guest, nullptr) << slot;
        // Guest slots count from 0 in the order of the table's opponents.
        EXPECT_EQ(guest->property("member").toString().toStdString(),
                  table->opponents()[static_cast<std::size_t>(slot)].id);
    }
    const QImage calm = keep(*scene, "guests");
    ASSERT_FALSE(calm.isNull());

    auto* second = child(*scene, "guest1")->property("state").value<PokerGuestActorState*>();
    ASSERT_NE(second, nullptr);
    // The reaction is addressed by seat and the player holds seat 0, so seat 2 belongs to slot 1,
    // the item named guest1; guest0 must stay calm.
    table->setReaction(ClubReaction::joy, 2);
    // Advancing by zero runs what is already due without moving the clock, so the gesture is
    // caught at its start.
    advance(0);
    EXPECT_TRUE(second->gestureRunning());
    EXPECT_FALSE(child(*scene, "guest0")->property("state").value<PokerGuestActorState*>()->gestureRunning());
    advance(700);
    keep(*scene, "guests-joy");
    // Together with the 700 ms before the picture this makes 3.7 seconds, by which time the
    // gesture must have ended.
    advance(3000);
    EXPECT_FALSE(second->gestureRunning());
    // The scene goes first, so the guests are torn down while the scheduler they wait on is still
    // the shared one.
    scene.reset();
    Scheduler::setShared(nullptr);
}

namespace {

const std::vector<QSize> lookSizes{{1488, 990}, {900, 560}, {640, 480}};

QString sizeName(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The item's own rectangle in scene coordinates, with its scale applied, so boxes of items with
// different parents can be compared.
QRectF sceneBox(QQuickItem* item) {
    return item->mapRectToScene(item->boundingRect());
}

} // namespace

// However tall each character's hands are drawn, the raised cards stand below the board's row, so a
// flop dealt during the peek stays readable.
TEST_F(PokerTableViewRender, RaisedCardsLeaveTheBoardClear) {
    struct Case {
        QSize size;
        std::optional<std::string> avatar;
    };
    // The plain hands are the tallest artwork; the smallest window leaves them the least room.
    for (const Case& sample : {Case{{1488, 990}, "mira"}, Case{{900, 560}, "georgiy"},
                               Case{{640, 480}, "taya"}, Case{{640, 480}, std::nullopt}}) {
        auto table = makeTable(PlayMode::practice, sample.avatar, "Игрок");
        auto scene = drawTable(*table, sample.size);
        // No new hand is started here, so the flop has to come within the first one; the assertion
        // below catches a hand that ends earlier.
        for (int step = 0; step < 40 && table->hand().board.size() < 3; ++step) {
            untilPlayerOrEnd(*table);
            if (table->hand().actor == 0) {
                playerCallsOrChecks(*table);
            }
        }
        ASSERT_GE(table->hand().board.size(), 3u);
        // The cards are raised after the flop is out, so both are on screen at the same time.
        table->setPeek(true);
        const QString name =
            QStringLiteral("%1-%2").arg(sample.avatar.value_or("plain").c_str(), sizeName(sample.size));
        ASSERT_FALSE(keep(*scene, "raised-" + name).isNull());
        ASSERT_TRUE(shown(*scene, "raisedCards")) << name.toStdString();
        const QRectF board = sceneBox(child(*scene, "board"));
        for (const char* card : {"raisedCard0", "raisedCard1"}) {
            QQuickItem* raised = child(*scene, card);
            ASSERT_NE(raised, nullptr) << card;
            const QRectF box = sceneBox(raised);
            // The y axis points down: a top edge at or beyond the board's bottom edge means the
            // card lies wholly below the board.
            EXPECT_GE(box.top(), board.bottom()) << name.toStdString() << " " << card;
            EXPECT_LE(box.bottom(), sample.size.height()) << name.toStdString() << " " << card;
        }
    }
}

// A hand that ends while the cards are raised shows the tray only once the raised cards have gone.
TEST_F(PokerTableViewRender, TheTrayWaitsForTheRaisedCardsToLeave) {
    auto table = makeTable(PlayMode::practice, "mira", "Игрок");
    auto scene = drawTable(*table, {1488, 990});
    ASSERT_TRUE(scene->show());
    scene->rootItem()->setProperty("reduceMotion", false);
    QQuickItem* raised = child(*scene, "raisedCards");
    QQuickItem* tray = child(*scene, "flatCards");
    untilPlayerOrEnd(*table);
    ASSERT_EQ(table->hand().actor, 0);
    // With all the chips in, the player has no more decisions, and advancing the clock alone
    // carries the hand to its end.
    table->allIn();
    for (int step = 0; step < 400 && table->hand().street != PokerStreet::complete; ++step) {
        // The table may lower the cards by itself while it plays on. Raising them again before
        // each 50 ms step makes sure they are up when the hand ends.
        if (!table->peeking()) {
            table->setPeek(true);
        }
        advance(50);
    }
    ASSERT_EQ(table->hand().street, PokerStreet::complete);
    EXPECT_TRUE(raised->isVisible());
    EXPECT_FALSE(tray->isVisible());
    // The lowering takes 0.27 s; the tray comes the moment it is over.
    EXPECT_TRUE(SteppedAnimationDriver::shared().runToEnd());
    EXPECT_FALSE(raised->isVisible());
    EXPECT_TRUE(tray->isVisible());
}

// After a showdown the felt's result card leaves every plate readable, the winner's payout and shown
// cards included, and the pot line and the board too; it stays whole inside the felt.
TEST_F(PokerTableViewRender, TheResultCardLeavesThePlatesAndTheBoardReadable) {
    for (const QSize size : lookSizes) {
        auto table = makeTable(PlayMode::beginner, std::nullopt, "Игрок");
        auto scene = drawTable(*table, size);
        for (int hand = 0; hand < 12 && !table->hand().showdown; ++hand) {
            if (hand > 0) {
                table->startNextHand();
            }
            playOut(*table, [&] { playerCallsOrChecks(*table); });
        }
        ASSERT_TRUE(table->hand().showdown) << sizeName(size).toStdString();
        ASSERT_FALSE(keep(*scene, "showdown-" + sizeName(size)).isNull());
        ASSERT_TRUE(shown(*scene, "feltResult"));
        QQuickItem* feltResult = child(*scene, "feltResult");
        const QRectF card = sceneBox(feltResult);
        const std::string at = sizeName(size).toStdString();
        // The top bar sets the upper limit, not the window's edge, since the card must not cover
        // it.
        EXPECT_GE(card.top(), sceneBox(child(*scene, "topBar")).bottom()) << at;
        EXPECT_GE(card.left(), 0) << at;
        EXPECT_LE(card.right(), size.width()) << at;
        // The card may shrink to find room, but below 0.65 of its size it would count as
        // unreadable.
        EXPECT_GE(feltResult->scale(), 0.65) << at;
        for (int seat = 1; seat < static_cast<int>(table->hand().seats.size()); ++seat) {
            QQuickItem* plate = child(*scene, QStringLiteral("seatPlate%1").arg(seat).toUtf8().constData());
            ASSERT_NE(plate, nullptr) << seat;
            // The visible parts inside the plate are measured one by one, not the plate's own box,
            // so the card may lie over room that the plate leaves empty.
            for (QQuickItem* part : plate->childItems().front()->childItems()) {
                if (part->isVisible()) {
                    EXPECT_FALSE(card.intersects(sceneBox(part))) << at << " seat " << seat;
                }
            }
        }
        for (const char* name : {"potLine", "board"}) {
            EXPECT_FALSE(card.intersects(sceneBox(child(*scene, name)))) << at << " " << name;
        }
    }
}

namespace {

// The action buttons shown, each with its label.
std::vector<QQuickItem*> actionButtons(QQuickItem* item) {
    std::vector<QQuickItem*> found;
    // An item counts as visible only if its parents are too, so buttons in a hidden panel are left
    // out. The search goes on below a match as well.
    if (item->objectName().startsWith(QStringLiteral("action")) && item->isVisible()) {
        found.push_back(item);
    }
    for (QQuickItem* child : item->childItems()) {
        const auto inner = actionButtons(child);
        found.insert(found.end(), inner.begin(), inner.end());
    }
    return found;
}

} // namespace

// From the window's smallest size up, every action label stands whole on one line, shrunk no more than to
// 0.82, and the bottom area keeps clear of the board, the plates and the player's header; the longest
// player name makes the widest header.
TEST_F(PokerTableViewRender, ActionLabelsStayOnOneLineAndTheBottomAreaOverlapsNothing) {
    for (const QSize size : {QSize(1488, 990), QSize(900, 560), QSize(640, 480), QSize(640, 600)}) {
        auto table = makeTable(PlayMode::beginner, "taya", "Александра Константинова");
        auto scene = drawTable(*table, size);
        const std::string at = sizeName(size).toStdString();
        // An assertion that fails inside this lambda ends the lambda, not the test, so the second
        // state is still checked after a failure in the first.
        const auto check = [&](const QString& state) {
            ASSERT_TRUE(shown(*scene, "bottomArea")) << at;
            keep(*scene, QStringLiteral("buttons-%1-%2").arg(state, sizeName(size)));
            const auto buttons = actionButtons(scene->rootItem());
            ASSERT_FALSE(buttons.empty()) << at;
            for (QQuickItem* button : buttons) {
                auto* label = button->property("contentItem").value<QQuickItem*>();
                const std::string name = label->property("text").toString().toStdString();
                EXPECT_EQ(label->property("lineCount").toInt(), 1) << at << " " << name;
                EXPECT_FALSE(label->property("truncated").toBool()) << at << " " << name;
                // Beside the board of a 640 x 600 felt there is no room for that; it may shrink further.
                if (size != QSize(640, 600)) {
                    QFont smallest = label->property("font").value<QFont>();
                    // A label of 20 pixels shrinks to 16.4, rounded to 16. The text measured at
                    // that size must fit the label's width, with half a pixel allowed for
                    // rounding.
                    smallest.setPixelSize(qRound(smallest.pixelSize() * 0.82));
                    const double needed =
                        QFontMetricsF(smallest).horizontalAdvance(label->property("text").toString());
                    EXPECT_LE(needed, label->width() + 0.5) << at << " " << name;
                }
            }
            const QRectF area = sceneBox(child(*scene, "bottomArea"));
            EXPECT_LE(area.bottom(), size.height()) << at;
            EXPECT_LE(area.right(), size.width()) << at;
            for (const char* name : {"board", "playerHeader"}) {
                EXPECT_FALSE(area.intersects(sceneBox(child(*scene, name)))) << at << " " << name;
            }
            QQuickItem* plate = child(*scene, "seatPlate4");
            // The plate's box is built from its content height, since the item itself may be
            // taller than what it draws.
            const QRectF plateBox = plate->mapRectToScene(
                QRectF(0, 0, plate->width(), plate->property("contentHeight").toDouble()));
            EXPECT_FALSE(area.intersects(plateBox)) << at << " plate";
        };
        untilPlayerOrEnd(*table);
        ASSERT_EQ(table->hand().actor, 0) << at;
        check(QStringLiteral("betting"));
        // The same checks run again once the hand is over, when the bottom area offers other
        // buttons.
        playOut(*table, [&] { playerCallsOrChecks(*table); });
        ASSERT_EQ(table->hand().street, PokerStreet::complete) << at;
        check(QStringLiteral("hand-over"));
    }
}

// A table resumed with chips in the pot shows them at the bank at once, and again after the window was
// made small and large.
TEST_F(PokerTableViewRender, AResumedPotStandsAtTheBankThroughResizes) {
    auto table = makeTable(PlayMode::practice, "mira", "Игрок");
    table->show();
    for (int step = 0; step < 40 && table->hand().board.size() < 3; ++step) {
        untilPlayerOrEnd(*table);
        if (table->hand().actor == 0) {
            playerCallsOrChecks(*table);
        }
    }
    ASSERT_GE(table->hand().board.size(), 3u);
    const auto saved = savedGame();
    ASSERT_TRUE(saved.has_value());
    // The first table is gone before the second is made from the saved game, so the two never run
    // side by side.
    table.reset();
    auto resumed = makeTable(PlayMode::practice, "mira", "Игрок", std::nullopt, saved);
    ASSERT_GT(resumed->hand().pot(), 0);
    auto scene = drawTable(*resumed, {1488, 990});
    QQuickItem* club = child(*scene, "club3D");
    ASSERT_NE(club, nullptr);
    const auto* set = club->property("scene").value<ClubSceneSet*>();
    const auto atTheBank = [&](const std::string& when) {
        ASSERT_FALSE(set->activeChips().empty()) << when;
        // The expected place is asked for anew on each call, so the chips must follow a bank that
        // moves with the screen's size. Only the position on the table plane, x and z, is
        // compared.
        for (std::size_t index = 0; index < set->activeChips().size(); ++index) {
            const ClubVector place = set->activeChips()[index]->position;
            const ClubVector expected = set->potChipPosition(index);
            EXPECT_NEAR(place.x, expected.x, 1e-9) << when << " chip " << index;
            EXPECT_NEAR(place.z, expected.z, 1e-9) << when << " chip " << index;
        }
    };
    keep(*scene, "resumed-pot-1488x990");
    // No time is advanced between drawing and this check, so chips still flying towards the bank
    // would fail it.
    atTheBank("resumed");
    for (const QSize size : {QSize(640, 480), QSize(900, 560), QSize(1488, 990)}) {
        // The window keeps its size; the table screen inside it takes the new one.
        scene->rootItem()->setSize(size);
        keep(*scene, "resumed-pot-after-" + sizeName(size));
        atTheBank(sizeName(size).toStdString());
    }
}
