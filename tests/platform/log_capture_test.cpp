/*
 * Checks the names and levels of the program's log categories and how LogCapture records what is
 * logged to them. A capture works for as long as it exists, keeping category, level and text in
 * the order logged. When captures are nested, the inner one takes the messages until it is
 * destroyed, then the outer one goes on.
 */
#include "log_capture.h"
#include "log_category.h"

#include <gtest/gtest.h>

// Only the short name is given; the macro puts the program's prefix before it.
KORVANE_LOG_CATEGORY(laterComponentLog, "later-component")

TEST(LogCaptureTest, CategoriesCarryTheProgramsPrefix) {
    EXPECT_STREQ(savedGameLog().categoryName(), "local.korvane.poker.saved-game");
    EXPECT_STREQ(ratingSyncLog().categoryName(), "local.korvane.poker.rating-sync");
    EXPECT_STREQ(liveBroadcastLog().categoryName(), "local.korvane.poker.live-broadcast");
    EXPECT_STREQ(laterComponentLog().categoryName(), "local.korvane.poker.later-component");
    EXPECT_FALSE(savedGameLog().isDebugEnabled());
    EXPECT_TRUE(liveBroadcastLog().isInfoEnabled());
}

TEST(LogCaptureTest, CapturesCategoryLevelAndTextOfOurMessagesOnly) {
    const LogCapture capture;
    qCCritical(savedGameLog, "Unable to save Poker game");
    qCInfo(liveBroadcastLog, "Live broadcast interrupted; retrying in background");
    // The category's debug level is off, so the macro drops this before any message handler sees
    // it.
    qCDebug(ratingSyncLog, "not shown at debug level");
    // Goes to Qt's default category, which lacks the prefix, so the capture leaves it out.
    qInfo("a message of no category of ours");

    using Message = LogCapture::Message;
    EXPECT_EQ(capture.messages(),
              (std::vector<Message>{{QStringLiteral("local.korvane.poker.saved-game"), QtCriticalMsg,
                                     QStringLiteral("Unable to save Poker game")},
                                    {QStringLiteral("local.korvane.poker.live-broadcast"), QtInfoMsg,
                                     QStringLiteral("Live broadcast interrupted; retrying in background")}}));
    // The filter takes the short name as well as the full one.
    EXPECT_EQ(capture.messages(QStringLiteral("saved-game")).size(), 1U);
    EXPECT_EQ(capture.messages(QStringLiteral("local.korvane.poker.saved-game")).size(), 1U);
    EXPECT_TRUE(capture.messages(QStringLiteral("rating-sync")).empty());
}

TEST(LogCaptureTest, NestedCapturesTakeTurnsAndEndCleanly) {
    const LogCapture outer;
    qCCritical(ratingSyncLog, "Unable to save a Poker rating result");
    {
        const LogCapture inner;
        qCCritical(ratingSyncLog, "A Poker rating result was rejected and retained locally");
        qWarning("passes through to the original handler");
        EXPECT_EQ(inner.messages().size(), 1U);
    }
    qCCritical(savedGameLog, "Unable to clear saved Poker game");
    // The first and the last message; the one logged in between stayed with the inner capture.
    ASSERT_EQ(outer.messages().size(), 2U);
    EXPECT_EQ(outer.messages().back().text, QStringLiteral("Unable to clear saved Poker game"));
}
