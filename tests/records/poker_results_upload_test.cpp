/*
 * Runs the upload of stored ranked results against a local TLS server and checks what becomes of
 * each file. A test puts files in a temporary outbox, and a pass asks for a token and posts one
 * file at a time, deleting, renaming or keeping it by the reply. Replies and tokens come through
 * the real event loop, while time-outs and the 20 second interval run on a manual clock that moves
 * only when a test advances it. The host is read when the uploader is built, so a test that
 * changes it must drop the old uploader first.
 */
#include "deep_json.h"
#include "log_capture.h"
#include "manual_scheduler.h"
#include "poker_ranked_play.h"
#include "real_time_wait.h"
#include "restartable_task.h"
#include "results_test_server.h"
#include "test_certificate.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

const QString token = QStringLiteral("00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");

// Answers from the event loop, like the secret store; counts the requests.
class FixedTokens final : public PokerDeviceTokenSource {
public:
    void requestToken(Completion completion) override {
        ++requests;
        // The queued call has context as its receiver, so destroying this object also drops an
        // answer still on its way instead of calling into freed memory. Whether a token is
        // available is looked at when the answer runs, not when it was asked for.
        QMetaObject::invokeMethod(
            &context, [this, completion] { completion(available ? std::optional(token) : std::nullopt); },
            Qt::QueuedConnection);
    }

    bool available = true;
    int requests = 0;

private:
    QObject context;
};

using Reply = ResultsTestServer::Reply;

// The default body says accepted, so a row such as 401 or 201 shows that the status alone is
// enough to refuse the result.
Reply withStatus(int status, QByteArray body = R"({"accepted":true})") {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

Reply withBody(QByteArray body) {
    return withStatus(200, std::move(body));
}

Reply inMode(Reply::Mode mode) {
    Reply reply;
    reply.mode = mode;
    return reply;
}

class ResultsUploadTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(certificate.has_value());
        ASSERT_TRUE(server.isListening());
    }

    // Builds the uploader on first use and after a reset. Reporting the network starts a pass at
    // once, and this waits for it to end, so files put in before the first call are already
    // handled by that pass. A test that wants to watch a pass of its own therefore calls play()
    // before put().
    PokerRankedPlay& play() {
        if (!rankedPlay) {
            rankedPlay = std::make_unique<PokerRankedPlay>(
                PokerRankedPlay::Configuration{.outbox = outbox(), .resultsHost = host, .tls = tls()},
                scheduler, tokens);
            rankedPlay->updateNetwork(true);
            waitForPassEnd();
        }
        return *rankedPlay;
    }

    QSslConfiguration tls() const { return certificate->clientConfiguration(); }
    QString outbox() const { return folder.filePath(QStringLiteral("rating-outbox")); }

    void put(const QString& name, const QByteArray& content) {
        QDir().mkpath(outbox());
        QFile file(QDir(outbox()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    std::set<QString> files() const {
        const QStringList names = QDir(outbox()).entryList(QDir::Files | QDir::Hidden);
        return {names.begin(), names.end()};
    }

    bool waitForPassEnd() {
        return waitInRealTime([this] { return !rankedPlay->isFlushing(); });
    }

    void runPass() {
        bool ended = false;
        play().flush([&] { ended = true; });
        ASSERT_TRUE(waitInRealTime([&] { return ended; }));
    }

    std::vector<QByteArray> sentBodies() const {
        std::vector<QByteArray> bodies;
        for (const auto& request : server.requests()) {
            bodies.push_back(request.body);
        }
        return bodies;
    }

    // Order matters: server is built from certificate and host from server, and rankedPlay comes
    // last so that it is destroyed before the scheduler and tokens it was given.
    QTemporaryDir folder;
    ManualScheduler scheduler;
    FixedTokens tokens;
    std::optional<TestCertificate> certificate = TestCertificate::make();
    ResultsTestServer server{certificate ? certificate->serverConfiguration() : QSslConfiguration()};
    QString host = server.host();
    std::unique_ptr<PokerRankedPlay> rankedPlay;
};

} // namespace

TEST_F(ResultsUploadTest, SendsEachResultFileAsItIsStoredAndDeletesWhatIsAccepted) {
    play();
    put(QStringLiteral("A-1.json"), R"({"number":1})");
    put(QStringLiteral("A-2.json"), R"({"number":2})");
    runPass();

    ASSERT_EQ(server.requests().size(), 2u);
    for (const auto& request : server.requests()) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/api/poker/v1/result");
        EXPECT_EQ(request.headers.at("content-type"), "application/json");
        EXPECT_EQ(request.headers.at("authorization"), "Bearer " + token.toLatin1());
    }
    const std::vector<QByteArray> sent = sentBodies();
    const std::set<QByteArray> bodies(sent.begin(), sent.end());
    EXPECT_EQ(bodies, (std::set<QByteArray>{R"({"number":1})", R"({"number":2})"}));
    EXPECT_TRUE(files().empty());
    // One token request per file; the pass that play() ran over the empty outbox asked for none.
    EXPECT_EQ(tokens.requests, 2);
}

// What the reply to the first of two files does to it and to the rest of the pass.
TEST_F(ResultsUploadTest, EveryKindOfReplyHasItsOwnEffect) {
    // deleted and setAside tell what happens to the file sent first, neither meaning that it stays
    // under its name; passGoesOn tells whether the second file is sent as well.
    struct Case {
        const char* name;
        Reply reply;
        bool deleted;
        bool setAside;
        bool passGoesOn;
    };
    // In these rows a file is deleted only on status 200 with a JSON true under accepted. A 400,
    // 409 or 422 sets it aside whatever the body says, and the other replies keep it and end the
    // pass. The padded body is 70,026 bytes of valid JSON, so its size is the one thing that can
    // refuse it.
    const Case cases[] = {
        {"accepted", {}, true, false, true},
        {"accepted false", withBody(R"({"accepted":false})"), false, false, false},
        {"accepted as text", withBody(R"({"accepted":"true"})"), false, false, false},
        {"no accepted key", withBody(R"({"ok":true})"), false, false, false},
        {"not JSON", withBody("<html>fine</html>"), false, false, false},
        {"empty body", withBody(""), false, false, false},
        {"body over the cap", withBody(R"({"accepted":true,"pad":")" + QByteArray(70000, 'x') + "\"}"), false,
         false, false},
        {"body broken off", inMode(Reply::Mode::breakOff), false, false, false},
        {"accepted beside nesting at the bound",
         withBody(QByteArray::fromStdString(withDeepMember(R"({"accepted":true})", maximumJsonDepth))), true,
         false, true},
        {"accepted beside nesting too deep",
         withBody(QByteArray::fromStdString(withDeepMember(R"({"accepted":true})", 30'000))), false, false,
         false},
        {"400", withStatus(400, "{}"), false, true, true},
        {"409", withStatus(409, ""), false, true, true},
        {"422", withStatus(422), false, true, true},
        {"401", withStatus(401), false, false, false},
        {"404", withStatus(404), false, false, false},
        {"500", withStatus(500), false, false, false},
        {"503", withStatus(503), false, false, false},
        {"201 accepted", withStatus(201), false, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ResultsTestServer caseServer(certificate->serverConfiguration());
        host = caseServer.host();
        // The old uploader still points at the last case's server, and leftover files must go
        // before play(), whose own pass would send them and spoil the count of requests.
        rankedPlay.reset();
        for (const QString& name : files()) {
            QFile::remove(QDir(outbox()).filePath(name));
        }
        play();
        put(QStringLiteral("S-1.json"), "first");
        put(QStringLiteral("S-2.json"), "second");
        // Just the first request gets the scripted reply; a later one gets the server's default,
        // which accepts.
        caseServer.script({test.reply});
        LogCapture log;
        runPass();

        ASSERT_FALSE(caseServer.requests().empty());
        // The pass may take the two files in either order, so the body received first tells which
        // file the reply applied to.
        const QString first = caseServer.requests().front().body == "first" ? QStringLiteral("S-1.json")
                                                                            : QStringLiteral("S-2.json");
        const QString second =
            first == QStringLiteral("S-1.json") ? QStringLiteral("S-2.json") : QStringLiteral("S-1.json");
        const std::set<QString> left = files();
        EXPECT_EQ(left.contains(first), !test.deleted && !test.setAside);
        EXPECT_EQ(left.contains(first + QStringLiteral(".rejected")), test.setAside);
        EXPECT_EQ(caseServer.requests().size(), test.passGoesOn ? 2u : 1u);
        EXPECT_EQ(left.contains(second), !test.passGoesOn);
        const auto logged = log.messages(QStringLiteral("rating-sync"));
        ASSERT_EQ(logged.size(), test.setAside ? 1u : 0u);
        if (test.setAside) {
            EXPECT_EQ(logged.front().text,
                      QStringLiteral("A Poker rating result was rejected and retained locally"));
            EXPECT_EQ(logged.front().level, QtCriticalMsg);
        }
    }
}

TEST_F(ResultsUploadTest, ARedirectIsNotFollowedAndTheTokenStaysWithTheConfiguredHost) {
    ResultsTestServer elsewhere(certificate->serverConfiguration());
    play();
    put(QStringLiteral("R-1.json"), "result");
    // A 307 asks the client to repeat the POST, body included, at the new place. The other server
    // uses the same certificate, so nothing in TLS would stop a client that followed.
    Reply redirect = withStatus(307, "");
    redirect.extraHeaders = "Location: https://" + elsewhere.host().toLatin1() + "/api/poker/v1/result\r\n";
    server.script({redirect});
    runPass();
    QTest::qWait(0);

    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(elsewhere.requests().empty());
    EXPECT_EQ(files(), (std::set<QString>{QStringLiteral("R-1.json")}));
}

TEST_F(ResultsUploadTest, ASilentServerEndsThePassAtEightSeconds) {
    play();
    put(QStringLiteral("T-1.json"), "result");
    put(QStringLiteral("T-2.json"), "result");
    server.script({inMode(Reply::Mode::silent)});
    bool ended = false;
    play().flush([&] { ended = true; });
    // The request has to arrive before the clock moves, so the time-out is already running when it
    // is advanced.
    ASSERT_TRUE(waitInRealTime([&] { return !server.requests().empty(); }));

    scheduler.advance(std::chrono::milliseconds(7999));
    EXPECT_FALSE(ended);
    // 7999 + 1 = 8000 milliseconds. The pass ends inside advance, without the second file being
    // tried, since that would wait on the same silent server.
    scheduler.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(ended);
    EXPECT_EQ(files().size(), 2u);
    EXPECT_EQ(server.requests().size(), 1u);
}

// A service that takes the connection but never answers the TLS handshake, and then a working one on the
// same port: the pass after the time-out reaches the working service instead of waiting behind the
// stalled connection.
TEST_F(ResultsUploadTest, APassAfterAStalledHandshakeConnectsAfresh) {
    QTcpServer stalling;
    ASSERT_TRUE(stalling.listen(QHostAddress::LocalHost, 0));
    std::vector<QTcpSocket*> held;
    QObject::connect(&stalling, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = stalling.nextPendingConnection()) {
            held.push_back(socket);
        }
    });
    const quint16 port = stalling.serverPort();
    host = QStringLiteral("127.0.0.1:%1").arg(port);
    play();
    put(QStringLiteral("F-1.json"), "result");
    bool ended = false;
    rankedPlay->flush([&] { ended = true; });
    ASSERT_TRUE(waitInRealTime([&] { return !held.empty(); }));
    scheduler.advance(PokerResultUpload::timeout);
    ASSERT_TRUE(ended);

    // Closing only stops the listening and frees the port; the accepted sockets stay open, so the
    // old connection is still stalled when the next pass starts.
    stalling.close();
    ResultsTestServer working(certificate->serverConfiguration(), port);
    ASSERT_TRUE(working.isListening());
    runPass();

    EXPECT_EQ(working.requests().size(), 1u);
    EXPECT_TRUE(files().empty());
}

TEST_F(ResultsUploadTest, OnlyFilesEndingInJsonAreSent) {
    play();
    put(QStringLiteral("K-1.json"), "send me");
    put(QStringLiteral("K-2.json.rejected"), "refused before");
    put(QStringLiteral("K-3.txt"), "other");
    put(QStringLiteral(".K-4.json.tmp"), "half written");
    put(QStringLiteral("K-5.JSON"), "other case");
    // A folder whose name fits must be skipped as well; files() lists no folders, so it is missing
    // from the expected set.
    QDir().mkpath(QDir(outbox()).filePath(QStringLiteral("folder.json")));
    runPass();

    EXPECT_EQ(sentBodies(), (std::vector<QByteArray>{"send me"}));
    EXPECT_EQ(files(), (std::set<QString>{QStringLiteral("K-2.json.rejected"), QStringLiteral("K-3.txt"),
                                          QStringLiteral(".K-4.json.tmp"), QStringLiteral("K-5.JSON")}));
}

// QFile::rename does not overwrite, and if the move failed for that reason D-1.json would be sent
// and refused again on each pass. The newer content has to win.
TEST_F(ResultsUploadTest, ARefusedResultReplacesAnEarlierRefusalOfTheSameNameAndThePassGoesOn) {
    play();
    put(QStringLiteral("D-1.json.rejected"), "refused before");
    put(QStringLiteral("D-1.json"), "again");
    server.script({withStatus(409)});
    runPass();

    EXPECT_EQ(files(), (std::set<QString>{QStringLiteral("D-1.json.rejected")}));
    QFile refused(QDir(outbox()).filePath(QStringLiteral("D-1.json.rejected")));
    ASSERT_TRUE(refused.open(QIODevice::ReadOnly));
    EXPECT_EQ(refused.readAll(), "again");
}

TEST_F(ResultsUploadTest, ASecondPassDuringAPassReturnsAtOnceAndEveryFileGoesOnce) {
    play();
    for (int number = 1; number <= 3; ++number) {
        put(QStringLiteral("P-%1.json").arg(number), QByteArray::number(number));
    }
    bool firstEnded = false;
    bool secondEnded = false;
    play().flush([&] { firstEnded = true; });
    play().flush([&] { secondEnded = true; });
    // The second callback runs before flush returns, though the first pass is still busy, so a
    // caller can't take it as a sign that the files are gone.
    EXPECT_TRUE(secondEnded);
    EXPECT_FALSE(firstEnded);
    ASSERT_TRUE(waitInRealTime([&] { return firstEnded; }));

    std::vector<QByteArray> bodies = sentBodies();
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies, (std::vector<QByteArray>{"1", "2", "3"}));
    EXPECT_TRUE(files().empty());
}

TEST_F(ResultsUploadTest, LosingTheNetworkBetweenFilesStopsBeforeTheNextRequest) {
    play();
    put(QStringLiteral("N-1.json"), "one");
    put(QStringLiteral("N-2.json"), "two");
    bool ended = false;
    // Runs when the request arrives, before it is answered. The request under way is still
    // completed and its file deleted; just the next one is held back.
    server.onRequest = [&](const ResultsTestServer::Request&) { rankedPlay->updateNetwork(false); };
    rankedPlay->flush([&] { ended = true; });
    ASSERT_TRUE(waitInRealTime([&] { return ended; }));

    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(files().size(), 1u);
    EXPECT_FALSE(rankedPlay->networkAvailable());

    // Left in place, the hook would switch the network off again at the second request.
    server.onRequest = nullptr;
    rankedPlay->updateNetwork(true);
    ASSERT_TRUE(waitForPassEnd());
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_TRUE(files().empty());
}

TEST_F(ResultsUploadTest, NothingIsSentBeforeTheFirstReportOfAUsableNetwork) {
    put(QStringLiteral("W-1.json"), "waiting");
    PokerRankedPlay waiting({.outbox = outbox(), .resultsHost = host, .tls = tls()}, scheduler, tokens);
    bool ended = false;
    waiting.flush([&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_EQ(tokens.requests, 0);

    waiting.updateNetwork(true);
    ASSERT_TRUE(waitInRealTime([&] { return !waiting.isFlushing(); }));
    EXPECT_EQ(sentBodies(), (std::vector<QByteArray>{"waiting"}));
}

TEST_F(ResultsUploadTest, WithoutAHostOrATokenTheFilesWait) {
    put(QStringLiteral("H-1.json"), "waiting");
    for (const QString& setting :
         {QString(), QStringLiteral("bad host/"), QStringLiteral("user@host"), QStringLiteral("host:port")}) {
        host = setting;
        rankedPlay.reset();
        runPass();
        // The host is checked before a token is asked for, so a bad setting costs no token
        // request.
        EXPECT_EQ(tokens.requests, 0) << setting.toStdString();
    }
    host = server.host();
    rankedPlay.reset();
    tokens.available = false;
    play();
    // The pass inside play() has asked once already; the count starts over for the pass under
    // test.
    tokens.requests = 0;
    LogCapture log;
    runPass();
    EXPECT_EQ(tokens.requests, 1);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(files(), (std::set<QString>{QStringLiteral("H-1.json")}));
    EXPECT_TRUE(log.messages().empty());
}

TEST_F(ResultsUploadTest, TheLoopRunsAPassTwentySecondsAfterTheLastUntilItsTaskStops) {
    RestartableTask task(scheduler, [this](const RestartableTask::Run& run) { play().run(run); });
    play();
    put(QStringLiteral("L-1.json"), "one");
    task.restart();
    scheduler.runDue();
    ASSERT_TRUE(waitInRealTime([&] { return server.requests().size() == 1 && !rankedPlay->isFlushing(); }));

    put(QStringLiteral("L-2.json"), "two");
    // The interval counts from the end of the last pass on the manual clock: nothing at 19,999
    // milliseconds, a pass at 20,000. Real time spent waiting for the server does not count.
    scheduler.advance(std::chrono::milliseconds(19999));
    QTest::qWait(0);
    EXPECT_FALSE(rankedPlay->isFlushing());
    EXPECT_EQ(server.requests().size(), 1u);
    scheduler.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(waitInRealTime([&] { return server.requests().size() == 2 && !rankedPlay->isFlushing(); }));

    task.stop();
    put(QStringLiteral("L-3.json"), "three");
    // Sixty seconds would hold three more passes if the stopped task still had a timer.
    scheduler.advance(std::chrono::seconds(60));
    EXPECT_FALSE(rankedPlay->isFlushing());
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(files(), (std::set<QString>{QStringLiteral("L-3.json")}));
}

TEST_F(ResultsUploadTest, GoingAwayDuringARequestLeavesTheFileForTheNextRun) {
    play();
    put(QStringLiteral("G-1.json"), "result");
    server.script({inMode(Reply::Mode::silent)});
    rankedPlay->flush();
    ASSERT_TRUE(waitInRealTime([&] { return !server.requests().empty(); }));
    rankedPlay.reset();
    // Ten seconds is past the 8 second time-out, so a timer left behind by the destroyed uploader
    // would fire here.
    scheduler.advance(std::chrono::seconds(10));
    QTest::qWait(0);
    EXPECT_EQ(files(), (std::set<QString>{QStringLiteral("G-1.json")}));
}
