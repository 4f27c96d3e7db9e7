/*
 * Takes the live broadcaster through whole sessions against a local WebSocket service and checks
 * what it sends, when it retries and how it closes. An update stores the newest state and starts a
 * worker, the scheduler lets that worker run, and the reply decides whether the socket is kept,
 * closed or replaced. Timeouts, heartbeats and retries move only when a test advances the
 * scheduler, while network traffic needs real time and is waited for. The usual order is therefore
 * update, run or advance the scheduler, then settle; advancing 5 s before the reply arrives makes
 * the send time out.
 */
#include "live_broadcast_server.h"
#include "live_hands.h"
#include "log_capture.h"
#include "manual_scheduler.h"
#include "poker_live_table.h"
#include "real_time_wait.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using Answer = LiveBroadcastServer::Answer;

// WebSocket close codes: 1001 is expected after a failure, a stop or the release of the owner, and
// 1000 only after an acknowledged finished state.
constexpr int goingAway = 1001;
constexpr int normalClosure = 1000;
const auto interrupted = u"Live broadcast interrupted; retrying in background"_s;

bool eventually(const std::function<bool()>& condition) {
    return waitInRealTime(condition);
}

// The expected bytes come from Snapshot itself, so these tests check which state goes out and
// when, not how it is written. Table 3 and the identities have to stay the same as in publish and
// publishFinished.
QByteArray snapshotJson(std::int64_t round, bool finished = false) {
    return PokerLiveTable::Snapshot::make(3, false, round, finished ? finishedHand() : runningHand(),
                                          twoIdentities(), finished)
        ->json();
}

// Virtual time for the broadcaster's waits, a real TLS WebSocket service on 127.0.0.1 for its messages.
class LiveBroadcast : public testing::Test {
protected:
    // Runs once per suite, so the tests of a suite share one certificate. RefusedReply is a suite
    // of its own and fills the same static member again.
    static void SetUpTestSuite() { certificate = TestCertificate::make(); }

    // A fatal failure in SetUp keeps the test body from running, so the tests use server and table
    // without checking them.
    void SetUp() override {
        ASSERT_TRUE(certificate) << "openssl could not make a test certificate";
        server = std::make_unique<LiveBroadcastServer>(*certificate);
        ASSERT_NE(server->port(), 0);
        table = makeTable(server->url());
    }

    std::unique_ptr<PokerLiveTable> makeTable(const QUrl& url) {
        // An unchanged state is repeated after 10 s, an opening or a reply may take 5 s, and a
        // failed send is retried after 2 s.
        auto made = std::make_unique<PokerLiveTable>(url, 10s, 5s, 2s, scheduler);
        // Lets the client accept the test certificate; without it the TLS handshake fails.
        made->setSslConfiguration(certificate->clientConfiguration());
        return made;
    }

    void publish(std::int64_t round) {
        table->update(3, false, round, runningHand(), twoIdentities(), false);
    }
    // The hand must be complete and the match over for the snapshot to count as finished, so both
    // are passed here.
    void publishFinished(std::int64_t round) {
        table->update(3, false, round, finishedHand(), twoIdentities(), true);
    }

    // Waits (in real time, for the network) until the message out has been answered or has failed.
    bool settled() const {
        // True says only that nothing is under way any more. Whether the state was accepted has to
        // be read from the server or the log.
        return eventually([this] { return !table->isSending(); });
    }
    // The server learns of a close over the network, so the code is compared only after waiting
    // for one. The size is checked first because the connection itself may not have arrived yet.
    bool closedWith(std::size_t connection, int code) const {
        const bool closed = eventually([this, connection] {
            return server->connections().size() > connection && server->connections()[connection].closeCode;
        });
        return closed && server->connections()[connection].closeCode == code;
    }
    // Counts the lines logged in the broadcaster's category, which gets one line per outage and
    // not one per failed attempt.
    std::size_t interruptions() const { return log.messages(u"live-broadcast"_s).size(); }

    static inline std::optional<TestCertificate> certificate;
    // Members are destroyed in reverse order, so the table goes first, while the server, the log
    // and the scheduler it works with still exist.
    ManualScheduler scheduler;
    LogCapture log;
    std::unique_ptr<LiveBroadcastServer> server;
    std::unique_ptr<PokerLiveTable> table;
};

TEST_F(LiveBroadcast, FirstUpdateOpensOneSocketAndSendsTheSnapshotAsOneBinaryMessage) {
    publish(1);
    EXPECT_TRUE(table->isWorking());
    EXPECT_FALSE(table->isSending()) << "update itself sends nothing";

    // The update has only queued the worker; the first send starts when the due tasks run.
    scheduler.runDue();
    EXPECT_TRUE(table->isSending());
    ASSERT_TRUE(settled());

    ASSERT_EQ(server->connections().size(), 1U);
    const auto& connection = server->connections()[0];
    EXPECT_EQ(connection.path, u"/api/live/publish"_s);
    // The token is 64 lowercase hex digits, and the anchors allow nothing around it.
    EXPECT_TRUE(QRegularExpression(u"^Bearer [0-9a-f]{64}$"_s)
                    .match(QString::fromLatin1(connection.authorization))
                    .hasMatch())
        << connection.authorization.toStdString();
    EXPECT_EQ(connection.messages, std::vector<QByteArray>{snapshotJson(1)});
    EXPECT_EQ(connection.textMessages, 0);
    EXPECT_TRUE(log.messages().empty());

    // A second broadcaster with the same state and address differs from the first only in being
    // another object, which is enough to get another token.
    auto other = makeTable(server->url());
    other->update(3, false, 1, runningHand(), twoIdentities(), false);
    scheduler.runDue();
    ASSERT_TRUE(eventually([this] { return server->connections().size() == 2; }));
    EXPECT_NE(server->connections()[1].authorization, connection.authorization)
        << "every broadcaster has its token";
}

TEST_F(LiveBroadcast, OnlyTheNewestOfQuickUpdatesIsSentAfterTheAcknowledgement) {
    // Holding back the reply to round 1 makes rounds 2 to 4 arrive during the send, where each
    // replaces the one still waiting.
    server->script({Answer::hold()});
    publish(1);
    scheduler.runDue();
    ASSERT_TRUE(eventually([this] { return server->isHolding(); }));
    publish(2);
    publish(3);
    publish(4);
    server->answerHeld(Answer::accepted());
    ASSERT_TRUE(settled());

    // The acknowledgement alone does not start the next send; the scheduler has to move on first.
    scheduler.advance(300ms);
    ASSERT_TRUE(table->isSending());
    ASSERT_TRUE(settled());
    // 3 s is well short of the 10 s heartbeat, so a send here could only be a leftover of round 2
    // or 3. Those were replaced, not queued.
    scheduler.advance(3s);
    EXPECT_FALSE(table->isSending());

    EXPECT_EQ(server->messages(), (std::vector<QByteArray>{snapshotJson(1), snapshotJson(4)}));
    EXPECT_EQ(server->connections().size(), 1U);
}

TEST_F(LiveBroadcast, AnUnchangedStateIsSentAgainOnceTheHeartbeatIsDue) {
    publish(1);
    scheduler.runDue();
    ASSERT_TRUE(settled());

    // No reply is outstanding, so time can move on without a timeout: 9.9 s stays below the
    // heartbeat, and 0.3 s more makes 10.2 s, which is past it.
    scheduler.advance(9900ms);
    EXPECT_FALSE(table->isSending()) << "nothing goes out before 10 s";
    scheduler.advance(300ms);
    ASSERT_TRUE(table->isSending());
    ASSERT_TRUE(settled());

    ASSERT_EQ(server->connections().size(), 1U);
    EXPECT_EQ(server->connections()[0].messages, (std::vector<QByteArray>{snapshotJson(1), snapshotJson(1)}));
}

// Runs the same outage once for each kind of reply that does not count as an acknowledgement.
class RefusedReply : public LiveBroadcast, public testing::WithParamInterface<Answer> {};

TEST_P(RefusedReply, ClosesWithGoingAwayLogsOnceAndRetriesOnANewSocket) {
    // Only the first reply is scripted. The server accepts the ones after it, so the retry
    // succeeds.
    server->script({GetParam()});
    publish(1);
    scheduler.runDue();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(closedWith(0, goingAway));
    ASSERT_EQ(interruptions(), 1U);
    EXPECT_EQ(log.messages(u"live-broadcast"_s)[0].text, interrupted);
    EXPECT_EQ(log.messages(u"live-broadcast"_s)[0].level, QtInfoMsg);

    // 1.9 s is too early and another 0.1 s completes the retry delay of 2 s, so both sides of the
    // limit are checked.
    scheduler.advance(1900ms);
    EXPECT_FALSE(table->isSending());
    scheduler.advance(100ms);
    ASSERT_TRUE(table->isSending());
    ASSERT_TRUE(settled());

    ASSERT_EQ(server->connections().size(), 2U);
    EXPECT_EQ(server->connections()[1].messages, std::vector<QByteArray>{snapshotJson(1)});
    EXPECT_EQ(interruptions(), 1U);
}

// The reply has to be exactly the text accepted: another letter case, a space at either end or a
// line end turns it into a refusal, and so does a binary message.
INSTANTIATE_TEST_SUITE_P(Replies, RefusedReply,
                         testing::Values(Answer::withText(u"Accepted"_s), Answer::withText(u" accepted"_s),
                                         Answer::withText(u"accepted "_s), Answer::withText(u"accepted\n"_s),
                                         Answer::withText(u"ok"_s), Answer::binary(),
                                         // Over the 1024-byte limit of incoming messages: just over,
                                         // far over in one frame, and over any limit of Qt's own in
                                         // frames that each stay under ours.
                                         Answer::withText(u"accepted"_s + QString(1100, u' ')),
                                         Answer::withText(u"accepted"_s + QString(200 * 1024, u' ')),
                                         Answer::binaryWithText(QString(200 * 1024, u'x')),
                                         Answer::inFrames(QString(3 * 1024 * 1024, u'x'), 512)));

TEST_F(LiveBroadcast, AMissingReplyTimesOutAfterFiveSeconds) {
    server->script({Answer::hold()});
    publish(1);
    scheduler.runDue();
    ASSERT_TRUE(eventually([this] { return server->isHolding(); }));

    // 4.9 s leaves the send waiting, and the last 0.1 s reaches the limit of 5 s. The send then
    // ends at once, without any network event to wait for.
    scheduler.advance(4900ms);
    EXPECT_TRUE(table->isSending());
    scheduler.advance(100ms);
    EXPECT_FALSE(table->isSending());
    EXPECT_TRUE(closedWith(0, goingAway));
    EXPECT_EQ(interruptions(), 1U);

    // A timeout is retried like a refused reply: 2 s later, on a new socket and with the same
    // snapshot.
    scheduler.advance(2s);
    ASSERT_TRUE(settled());
    ASSERT_EQ(server->connections().size(), 2U);
    EXPECT_EQ(server->connections()[1].messages, std::vector<QByteArray>{snapshotJson(1)});
}

TEST_F(LiveBroadcast, AServiceDownForAMinuteIsLoggedOnceAndReachedAgainWithTheNewestState) {
    server->goAway();
    publish(1);
    scheduler.runDue();
    // 30 passes of 2 s make the minute. Each pass lets one attempt fail, stores a newer round and
    // waits out the retry delay, so the last one stores round 29 + 2 = 31.
    for (int attempt = 0; attempt < 30; ++attempt) {
        ASSERT_TRUE(settled());
        publish(attempt + 2);
        scheduler.advance(2s);
    }
    EXPECT_EQ(interruptions(), 1U);

    ASSERT_TRUE(server->listen());
    // The last pass has already started an attempt, which may still fail or may reach the service
    // now that it listens again. If it fails, the next 2 s bring the retry; either way one
    // connection receives round 31.
    ASSERT_TRUE(settled());
    scheduler.advance(2s);
    ASSERT_TRUE(settled());
    ASSERT_EQ(server->connections().size(), 1U);
    EXPECT_EQ(server->connections()[0].messages, std::vector<QByteArray>{snapshotJson(31)});

    // An acknowledged state re-arms the log line.
    server->script({Answer::withText(u"no"_s)});
    publish(32);
    scheduler.advance(300ms);
    ASSERT_TRUE(settled());
    EXPECT_EQ(interruptions(), 2U);
}

TEST_F(LiveBroadcast, AConnectionDroppedByTheServiceIsReplacedByTheNextSend) {
    publish(1);
    scheduler.runDue();
    ASSERT_TRUE(settled());
    // The open socket is cut while the service itself is back at once, so the lost connection is
    // the only thing that can make the next send fail.
    server->goAway();
    ASSERT_TRUE(server->listen());

    publish(2);
    scheduler.advance(300ms);
    ASSERT_TRUE(settled());
    // Round 2 was meant for the lost socket, so that attempt fails and is logged. The retry 2 s
    // later opens the second connection and delivers it.
    EXPECT_EQ(interruptions(), 1U);
    scheduler.advance(2s);
    ASSERT_TRUE(settled());

    ASSERT_EQ(server->connections().size(), 2U);
    EXPECT_EQ(server->connections()[1].messages, std::vector<QByteArray>{snapshotJson(2)});
}

TEST_F(LiveBroadcast, AnAcknowledgedFinishedStateClosesNormallyAndEndsTheWorker) {
    publishFinished(7);
    scheduler.runDue();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(closedWith(0, normalClosure));
    EXPECT_FALSE(table->isWorking());

    // The same finished state within the heartbeat ends the new worker at once.
    publishFinished(7);
    // No virtual time has passed since round 7 was acknowledged, so there is nothing to send and
    // nothing to wait for.
    scheduler.runDue();
    EXPECT_FALSE(table->isSending());
    EXPECT_FALSE(table->isWorking());

    // Brings the time since the acknowledged send to the full heartbeat of 10 s. The earlier
    // worker closed its socket, so this one opens a second connection and closes it normally too.
    scheduler.advance(10s);
    publishFinished(7);
    scheduler.runDue();
    ASSERT_TRUE(table->isSending()) << "once the heartbeat is due it goes out again";
    ASSERT_TRUE(settled());
    EXPECT_TRUE(closedWith(1, normalClosure));
    EXPECT_EQ(server->messages(), (std::vector<QByteArray>{snapshotJson(7, true), snapshotJson(7, true)}));
}

TEST_F(LiveBroadcast, AFinishedStateWithSomethingNewerKeepsTheSocketOpen) {
    // With the reply held back, round 8 is stored before the finished round 7 is acknowledged. The
    // worker must look at the newest state at that point, not at the one it has just sent.
    server->script({Answer::hold()});
    publishFinished(7);
    scheduler.runDue();
    ASSERT_TRUE(eventually([this] { return server->isHolding(); }));
    publish(8);
    server->answerHeld(Answer::accepted());
    ASSERT_TRUE(settled());
    EXPECT_TRUE(table->isWorking());

    scheduler.advance(300ms);
    ASSERT_TRUE(settled());
    ASSERT_EQ(server->connections().size(), 1U);
    EXPECT_EQ(server->connections()[0].messages,
              (std::vector<QByteArray>{snapshotJson(7, true), snapshotJson(8)}));
    EXPECT_FALSE(server->connections()[0].closeCode);
}

TEST_F(LiveBroadcast, StopDuringASendClosesWithGoingAwayAndLeavesTheNextRunAlone) {
    server->script({Answer::hold()});
    publish(1);
    scheduler.runDue();
    ASSERT_TRUE(eventually([this] { return server->isHolding(); }));

    // The second call finds nothing left to stop and must have no effect of its own.
    table->stop();
    table->stop();
    EXPECT_FALSE(table->latest());
    EXPECT_FALSE(table->isWorking());
    EXPECT_FALSE(table->isSending());

    // Published before the old socket is seen to close, so the end of the stopped run overlaps
    // with the start of the new worker.
    publish(2);
    EXPECT_TRUE(closedWith(0, goingAway));
    EXPECT_TRUE(table->isWorking()) << "the old run must not clear the new worker";
    scheduler.runDue();
    ASSERT_TRUE(settled());
    // Runs past the 5 s limit of the stopped send, whose timeout must neither log an interruption
    // nor end the new worker.
    scheduler.advance(10s);

    EXPECT_TRUE(table->isWorking());
    EXPECT_TRUE(log.messages().empty());
    ASSERT_EQ(server->connections().size(), 2U);
    EXPECT_EQ(server->connections()[1].messages, std::vector<QByteArray>{snapshotJson(2)});
}

TEST_F(LiveBroadcast, ReleasingTheOwnerClosesWithGoingAway) {
    publish(1);
    scheduler.runDue();
    ASSERT_TRUE(settled());

    table.reset();
    EXPECT_TRUE(closedWith(0, goingAway));
    // 30 s is longer than the reply limit, the retry delay and the heartbeat together, so a task
    // that outlived its owner would have come due by now.
    scheduler.advance(30s);
    EXPECT_EQ(server->connections().size(), 1U);
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(LiveBroadcast, ReleasingTheOwnerDuringASendClosesWithGoingAway) {
    server->script({Answer::hold()});
    publish(1);
    scheduler.runDue();
    ASSERT_TRUE(eventually([this] { return server->isHolding(); }));

    table.reset();
    EXPECT_TRUE(closedWith(0, goingAway));
    // The held reply never arrives, so this passes the 5 s limit of the send. Its timeout has to
    // be gone along with the owner and leaves no log line.
    scheduler.advance(30s);
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(LiveBroadcast, AnOpeningHandshakeThatNeverCompletesTimesOutAfterFiveSeconds) {
    // Accepts TCP connections but never says a word, so the client gets stuck in the TLS handshake
    // before any WebSocket request is made.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    table = makeTable(QUrl(u"wss://localhost:%1/api/live/publish"_s.arg(silent.serverPort())));
    publish(1);
    scheduler.runDue();
    ASSERT_TRUE(eventually([&silent] { return silent.hasPendingConnections(); }));
    // Taking the first connection out of the queue means that a pending one later on is a second
    // attempt. Declared after the server, the socket is deleted before the server that is its
    // parent.
    std::unique_ptr<QTcpSocket> first(silent.nextPendingConnection());

    // The 5 s limit covers the opening of a connection as well as the wait for a reply.
    scheduler.advance(4900ms);
    EXPECT_TRUE(table->isSending());
    scheduler.advance(100ms);
    EXPECT_FALSE(table->isSending());
    EXPECT_EQ(interruptions(), 1U);

    scheduler.advance(2s);
    EXPECT_TRUE(table->isSending());
    EXPECT_TRUE(eventually([&silent] { return silent.hasPendingConnections(); })) << "a new attempt connects";
}

TEST_F(LiveBroadcast, AServiceWhoseCertificateIsNotTrustedIsNeverTalkedTo) {
    // Built without the client configuration of makeTable, so the default trust settings apply,
    // and the test certificate is not among them.
    table = std::make_unique<PokerLiveTable>(server->url(), 10s, 5s, 2s, scheduler);
    publish(1);
    scheduler.runDue();
    ASSERT_TRUE(settled());
    EXPECT_EQ(interruptions(), 1U);
    // The handshake fails before the WebSocket request, so neither the token nor a snapshot has
    // left the client.
    EXPECT_TRUE(server->connections().empty());
}

TEST_F(LiveBroadcast, AnEndpointWithoutTlsIsNeverConnected) {
    QTcpServer plain;
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost));
    // The ws scheme would carry the token and the state unencrypted, so the broadcaster does not
    // even start a worker for it.
    table = makeTable(QUrl(u"ws://localhost:%1/api/live/publish"_s.arg(plain.serverPort())));
    publish(1);
    EXPECT_FALSE(table->isWorking());
    scheduler.advance(10s);
    // Lets the event loop run once, so that a connection made in spite of this could show up as
    // pending.
    QTest::qWait(0);
    EXPECT_FALSE(plain.hasPendingConnections());
}

TEST(LiveBroadcastEndpoint, IsTheBuildsHostOrNothingAtAll) {
    ManualScheduler scheduler;
    // An empty optional stands for the endpoint of the build, which exists only if the build names
    // a host.
    PokerLiveTable table(std::nullopt, 10s, 5s, 2s, scheduler);
    table.update(0, false, 1, runningHand(), twoIdentities(), false);
    // The state is stored whether or not there is an endpoint to send it to.
    EXPECT_TRUE(table.latest());
    if (PokerLiveTable::broadcastHost().isEmpty()) {
        EXPECT_FALSE(PokerLiveTable::defaultEndpoint());
        EXPECT_FALSE(table.isWorking()) << "a build without a host never connects";
        // No worker may wait in the background either, so the scheduler has to be empty.
        EXPECT_EQ(scheduler.pendingCount(), 0U);
    } else {
        EXPECT_EQ(PokerLiveTable::defaultEndpoint(),
                  QUrl(u"wss://"_s + PokerLiveTable::broadcastHost() + u"/api/live/publish"_s));
        // The worker is only queued here. The scheduler is not run, so the test does not contact
        // the real host.
        EXPECT_TRUE(table.isWorking());
    }
}

} // namespace
