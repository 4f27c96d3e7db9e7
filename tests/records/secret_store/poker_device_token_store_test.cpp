/*
 * Runs the device token store against a real keyring, a missing session bus and a bus that stays
 * silent. Each test runs only under the environment that names its store and skips itself
 * otherwise. A test asks a store for a token, the completion fills an Answer, and the test polls
 * until that has arrived; readItem and writeItem go to the keychain directly, so that its content
 * can be checked without the store. Two clocks are in play: the keychain answers in real time,
 * while the store's own waits follow the manual scheduler, which moves only when a test advances
 * it.
 */
#include "manual_scheduler.h"
#include "poker_device_token_store.h"
#include "real_time_wait.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <qt6keychain/keychain.h>
#include <vector>

namespace {

// Each ctest entry says which secret store it set up; run by hand, outside it, these tests do nothing,
// so they can never open a prompt on a real desktop.
bool runsWith(const char* store) {
    // An unset variable equals none of the names the tests ask for, so they skip.
    return qEnvironmentVariable("KORVANE_SECRET_STORE") == QLatin1String(store);
}

struct ItemRead {
    // Stays in place if the wait runs out, so a read that never finished passes neither for
    // NoError nor for EntryNotFound.
    QKeychain::Error error = QKeychain::OtherError;
    QByteArray data;
};

ItemRead readItem(const QString& service, const QString& account) {
    ItemRead read;
    bool done = false;
    auto* job = new QKeychain::ReadPasswordJob(service);
    job->setKey(account);
    // A keychain job deletes itself after finished by default, so the error and the data are
    // copied out inside the handler.
    QObject::connect(job, &QKeychain::Job::finished, [&] {
        read = {job->error(), job->binaryData()};
        done = true;
    });
    job->start();
    EXPECT_TRUE(waitInRealTime([&] { return done; }));
    return read;
}

// Returns void because ASSERT_TRUE can only be used in such a function.
void writeItem(const QString& service, const QString& account, const QByteArray& data) {
    bool done = false;
    auto* job = new QKeychain::WritePasswordJob(service);
    job->setKey(account);
    job->setBinaryData(data);
    QObject::connect(job, &QKeychain::Job::finished, [&] {
        EXPECT_EQ(job->error(), QKeychain::NoError) << job->errorString().toStdString();
        done = true;
    });
    job->start();
    ASSERT_TRUE(waitInRealTime([&] { return done; }));
}

// A failed request also arrives, but with an empty token, so arrived is what tells a failure from
// an answer still outstanding.
struct Answer {
    bool arrived = false;
    std::optional<QString> token;
};

class DeviceTokenTest : public testing::Test {
protected:
    PokerDeviceTokenStore::Configuration configuration(const QString& service) const {
        return {.service = service,
                .account = QStringLiteral("device"),
                .lockFilePath = folder.filePath(QStringLiteral("data/device-token.lock"))};
    }

    // The completion keeps a reference: the Answer has to live until the request has ended.
    static PokerDeviceTokenSource::Completion into(Answer& answer) {
        return [&answer](const std::optional<QString>& token) {
            answer.arrived = true;
            answer.token = token;
        };
    }

    // Keychain answers arrive in real time; only our own waits (time-out, lock retry) follow the
    // manual scheduler, which moves on only while something is still outstanding, by a millisecond a
    // poll: the 15 s time-out lies minutes of polling away, however slowly the keyring answers.
    bool waitFor(const std::vector<const Answer*>& answers) {
        return waitInRealTime([&] {
            // Advancing can itself deliver an answer by reaching a time-out, so the check comes
            // after it.
            scheduler.advance(std::chrono::milliseconds(1));
            return std::all_of(answers.begin(), answers.end(), [](const Answer* a) { return a->arrived; });
        });
    }

    QTemporaryDir folder;
    ManualScheduler scheduler;
};

// 32 bytes at two hex digits each make 64 characters.
const QRegularExpression tokenForm(QStringLiteral("^[0-9a-f]{64}$"));

} // namespace

TEST_F(DeviceTokenTest, IsMadeOnFirstUseKeptAsThirtyTwoBytesAndReadAfterwards) {
    if (!runsWith("gnome-keyring")) {
        GTEST_SKIP() << "needs the session bus and keyring of its ctest entry";
    }
    const QString service = QStringLiteral("local.korvane.poker.ranked-play");
    // The keyring has to start without this item; otherwise the test would read an old token and
    // prove nothing about making one.
    ASSERT_EQ(readItem(service, QStringLiteral("device")).error, QKeychain::EntryNotFound);

    PokerDeviceTokenStore store(configuration(service), scheduler);
    Answer first;
    store.requestToken(into(first));
    ASSERT_TRUE(waitFor({&first}));
    ASSERT_TRUE(first.token.has_value());
    EXPECT_TRUE(tokenForm.match(*first.token).hasMatch()) << first.token->toStdString();

    const ItemRead item = readItem(service, QStringLiteral("device"));
    ASSERT_EQ(item.error, QKeychain::NoError);
    EXPECT_EQ(item.data.size(), 32);
    EXPECT_EQ(PokerDeviceTokenStore::hexDigits(item.data), *first.token);

    // A second store object has nothing in memory from the first, so an equal token must have come
    // from the keyring.
    PokerDeviceTokenStore later(configuration(service), scheduler);
    Answer second;
    later.requestToken(into(second));
    ASSERT_TRUE(waitFor({&second}));
    EXPECT_EQ(second.token, first.token);
    // The lock file must be gone once the token has been made and read.
    EXPECT_FALSE(QFile::exists(configuration(service).lockFilePath));
}

TEST_F(DeviceTokenTest, TwoMakersAtOnceEndWithOneItemAndOneToken) {
    if (!runsWith("gnome-keyring")) {
        GTEST_SKIP() << "needs the session bus and keyring of its ctest entry";
    }
    const QString service = QStringLiteral("local.korvane.poker.test-race");
    // Both stores use the same keychain entry and the same lock file, so they compete as two
    // running programs would.
    PokerDeviceTokenStore one(configuration(service), scheduler);
    PokerDeviceTokenStore other(configuration(service), scheduler);
    Answer first;
    Answer second;
    Answer third;
    one.requestToken(into(first));
    other.requestToken(into(second));
    // No wait separates the three calls, so this one reaches the first store before the test has
    // let any answer in.
    one.requestToken(into(third));
    ASSERT_TRUE(waitFor({&first, &second, &third}));

    ASSERT_TRUE(first.token.has_value());
    EXPECT_EQ(second.token, first.token);
    EXPECT_EQ(third.token, first.token);
    // Comparing with the keyring as well catches a maker that answers with the shared token but
    // leaves a different item behind.
    EXPECT_EQ(PokerDeviceTokenStore::hexDigits(readItem(service, QStringLiteral("device")).data),
              *first.token);
}

TEST_F(DeviceTokenTest, AnItemOfAnotherLengthFailsEveryRequestAndStays) {
    if (!runsWith("gnome-keyring")) {
        GTEST_SKIP() << "needs the session bus and keyring of its ctest entry";
    }
    const QString service = QStringLiteral("local.korvane.poker.test-short");
    // Half of the 32 bytes a token item has.
    const QByteArray shortItem(16, '\x5a');
    writeItem(service, QStringLiteral("device"), shortItem);

    PokerDeviceTokenStore store(configuration(service), scheduler);
    // The second round shows that the first failure did not lead the store to replace the item and
    // then succeed.
    for (int request = 0; request < 2; ++request) {
        Answer answer;
        store.requestToken(into(answer));
        ASSERT_TRUE(waitFor({&answer}));
        EXPECT_FALSE(answer.token.has_value());
    }
    EXPECT_EQ(readItem(service, QStringLiteral("device")).data, shortItem);
}

TEST_F(DeviceTokenTest, WithoutSecretStoreFailsAtOnceAndKeepsNothingOnDisk) {
    if (!runsWith("missing")) {
        GTEST_SKIP() << "needs the missing session bus of its ctest entry";
    }
    // The same service name as in the first test does no harm, because no keyring can be reached
    // here.
    PokerDeviceTokenStore store(configuration(QStringLiteral("local.korvane.poker.ranked-play")), scheduler);
    Answer answer;
    store.requestToken(into(answer));
    // The answer comes from the store itself: the time-out never moves.
    ASSERT_TRUE(waitInRealTime([&] { return answer.arrived; }));
    EXPECT_FALSE(answer.token.has_value());
    // waitFor would have advanced the scheduler; the plain real-time wait leaves it at its
    // starting point, which shows that no time-out was needed.
    EXPECT_EQ(scheduler.now(), Clock::TimePoint{});
    // Hidden entries count too, so even a dot file or an empty data folder would fail the test.
    EXPECT_TRUE(
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST_F(DeviceTokenTest, ASecretStoreThatNeverAnswersEndsAtTheTimeOut) {
    if (!runsWith("silent")) {
        GTEST_SKIP() << "needs the silent session bus of its ctest entry";
    }
    // A session bus that takes connections and never says a word.
    QLocalServer silentBus;
    silentBus.setSocketOptions(QLocalServer::UserAccessOption);
    ASSERT_TRUE(silentBus.listen(folder.filePath(QStringLiteral("bus"))));
    std::vector<QLocalSocket*> callers;
    QObject::connect(&silentBus, &QLocalServer::newConnection,
                     [&] { callers.push_back(silentBus.nextPendingConnection()); });
    // Has to come after listen, which settles the full server name, and before the store's first
    // request, which connects to the address found here.
    qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + silentBus.fullServerName()).toUtf8());

    PokerDeviceTokenStore store(configuration(QStringLiteral("local.korvane.poker.ranked-play")), scheduler);
    Answer answer;
    store.requestToken(into(answer));
    // Once a caller has connected, the request is known to hang on the silent bus and not to have
    // failed earlier.
    ASSERT_TRUE(waitInRealTime([&] { return !callers.empty(); }));
    EXPECT_FALSE(answer.arrived);

    // The scheduler has stood still so far, so 14999 ms is one short of the time-out and the next
    // step lands on exactly 15000 ms.
    scheduler.advance(std::chrono::milliseconds(14999));
    EXPECT_FALSE(answer.arrived);
    scheduler.advance(std::chrono::milliseconds(1));
    // No event loop runs in between: the completion must be called from within advance itself.
    ASSERT_TRUE(answer.arrived);
    EXPECT_FALSE(answer.token.has_value());
}
