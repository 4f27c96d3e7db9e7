/*
 * Tests how finished ranked results are turned into JSON and kept in an outbox folder until they
 * can be sent. Recording a result writes its file under a name made from session and number and
 * starts a pass; a result whose file can't be written stays in memory for a later pass. The
 * fixture builds the player's outbox in a temporary folder, and since no test reports a network,
 * the passes end without sending. Passes started by recording finish from the event loop, so the
 * tests wait for their signals.
 */
#include "log_capture.h"
#include "manual_scheduler.h"
#include "poker_ranked_play.h"
#include "real_time_wait.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Answers on the spot with no token, so even a pass that got as far as asking for one would have
// nothing to send with.
class NoTokens final : public PokerDeviceTokenSource {
public:
    void requestToken(Completion completion) override { completion(std::nullopt); }
};

// The two end stacks add up to the 1000 chips both started with: the default 620 leaves 380 for
// the bot. The 750 milliseconds are there to show that the stored date drops them.
PokerRankedPlay::Result handResult(std::int64_t number, std::int64_t playerEnd = 620) {
    PokerRankedPlay::Result result;
    result.sessionID = *Uuid::parse("6f9619ff-8b86-d011-b42d-00c04fc964ff");
    result.number = number;
    result.kind = PokerRankedPlay::Result::Kind::hand;
    result.finishedAt = *parseIso8601("2026-12-21T18:30:45Z") + std::chrono::milliseconds(750);
    result.seats = {{"local", "Мира", 500, playerEnd}, {"bot:oleg", "Олег", 500, 1000 - playerEnd}};
    return result;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RankedPlayOutboxTest : public testing::Test {
protected:
    PokerRankedPlay make(const QString& outbox) {
        PokerRankedPlay::Configuration configuration;
        configuration.outbox = outbox;
        configuration.resultsHost = QStringLiteral("results.invalid");
        return {configuration, scheduler, tokens};
    }

    QString outbox() const { return folder.filePath(QStringLiteral("rating-outbox")); }

    QTemporaryDir folder;
    ManualScheduler scheduler;
    NoTokens tokens;
};

} // namespace

TEST(PokerRankedPlayResult, IsStoredAsCompactJsonInFieldOrderWithAWholeSecondUtcDate) {
    PokerRankedPlay::Result result = handResult(3);
    // 45.75 seconds is stored as 45, cut and not rounded up, and an unset table number leaves no
    // key behind.
    EXPECT_EQ(jsonText(result.json()),
              R"({"sessionID":"6F9619FF-8B86-D011-B42D-00C04FC964FF","number":3,"kind":"hand",)"
              R"("finishedAt":"2026-12-21T18:30:45Z","seats":[{"id":"local","name":"Мира","startStack":500,)"
              R"("endStack":620},{"id":"bot:oleg","name":"Олег","startStack":500,"endStack":380}]})");
    EXPECT_EQ(result.fileName(), "6F9619FF-8B86-D011-B42D-00C04FC964FF-3.json");

    result.kind = PokerRankedPlay::Result::Kind::tournament;
    result.number = 1;
    result.tableNumber = 212;
    const std::string text = jsonText(result.json());
    EXPECT_TRUE(text.find(R"("kind":"tournament")") != std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(R"(],"tableNumber":212})")) << text;
    EXPECT_EQ(fromRawValue<PokerRankedPlay::Result::Kind>("tournament"),
              PokerRankedPlay::Result::Kind::tournament);
    EXPECT_FALSE(fromRawValue<PokerRankedPlay::Result::Kind>("Hand").has_value());
}

TEST_F(RankedPlayOutboxTest, AResultIsWrittenOnceAndEveryRecordingStartsAPass) {
    PokerRankedPlay rankedPlay = make(outbox());
    QSignalSpy passes(&rankedPlay, &PokerRankedPlay::passFinished);
    LogCapture log;
    rankedPlay.record(handResult(4, 700));
    // Same session and number, so the same file name: the file on disk keeps the first content,
    // 700, and this second recording only starts another pass.
    rankedPlay.record(handResult(4, 100));
    EXPECT_EQ(passes.count(), 0);
    ASSERT_TRUE(waitInRealTime([&] { return passes.count() == 2; }));

    const QString file =
        QDir(outbox()).filePath(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF-4.json"));
    EXPECT_EQ(contentOf(file), QByteArray::fromStdString(jsonText(handResult(4, 700).json())));
    // Hidden files are counted too, so a temporary file left beside the result would show up.
    EXPECT_EQ(QDir(outbox()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(RankedPlayOutboxTest, AResultThatCannotBeWrittenWaitsInMemoryUntilAPassCanWriteIt) {
    // A file where the outbox folder should be keeps the folder from being made.
    const QString blocked = folder.filePath(QStringLiteral("blocked"));
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString outboxPath = blocked + QStringLiteral("/rating-outbox");
    PokerRankedPlay rankedPlay = make(outboxPath);
    QSignalSpy passes(&rankedPlay, &PokerRankedPlay::passFinished);

    LogCapture log;
    rankedPlay.record(handResult(5, 700));
    // While a result is only in memory the later one wins, the reverse of a file already written:
    // 300 replaces 700, and the two recordings share one pending name.
    rankedPlay.record(handResult(5, 300));
    rankedPlay.record(handResult(6));
    ASSERT_TRUE(waitInRealTime([&] { return passes.count() == 3; }));
    const auto logged = log.messages(QStringLiteral("rating-sync"));
    // Three recordings give exactly three messages, although only two names are left pending.
    ASSERT_EQ(logged.size(), 3u);
    for (const auto& message : logged) {
        EXPECT_EQ(message.text, QStringLiteral("Unable to save a Poker rating result"));
        EXPECT_EQ(message.level, QtCriticalMsg);
    }
    EXPECT_EQ(rankedPlay.pendingWrites(),
              (std::vector<std::string>{"6F9619FF-8B86-D011-B42D-00C04FC964FF-5.json",
                                        "6F9619FF-8B86-D011-B42D-00C04FC964FF-6.json"}));

    // The network is still unknown: the pass writes the files and sends nothing.
    ASSERT_TRUE(QFile::remove(blocked));
    log.clear();
    // Writing happens inside flush itself, so the checks below need no event loop.
    rankedPlay.flush();
    EXPECT_TRUE(rankedPlay.pendingWrites().empty());
    EXPECT_EQ(
        contentOf(QDir(outboxPath).filePath(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF-5.json"))),
        QByteArray::fromStdString(jsonText(handResult(5, 300).json())));
    EXPECT_TRUE(QFile::exists(
        QDir(outboxPath).filePath(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF-6.json"))));
    EXPECT_TRUE(log.messages().empty());
}
