/*
 * Checks how the lobby header turns a balance and a grant into texts, sizes and a privacy link.
 * The balance is written to the app storage and the model picks it up by itself, while the grant
 * and the compact flag are set on the model directly.
 */
#include "lobby_header_model.h"
#include "temporary_app_storage.h"

#include <QLocale>
#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(LobbyHeaderModel, TheBalanceIsGroupedAndReadWithItsUnit) {
    const TemporaryAppStorage storage;
    LobbyHeaderModel header;
    const QSignalSpy changes(&header, &LobbyHeaderModel::changed);
    storage.storage().setFunnyMoney(1234567);
    EXPECT_EQ(changes.count(), 1);
    // The expected text uses the same default locale as the machine, so the test does not depend
    // on one grouping sign.
    const QString grouped = QLocale().toString(1234567LL);
    EXPECT_EQ(header.balanceText(), grouped);
    EXPECT_EQ(header.balanceAccessibleName(), grouped + QStringLiteral(" · Фиаты"));
    EXPECT_EQ(header.balanceSize(), 11);
    header.setCompact(true);
    EXPECT_EQ(header.balanceSize(), 10);
    EXPECT_EQ(header.titleSize(), 22);
    header.setCompact(false);
    EXPECT_EQ(header.titleSize(), 32);
}

// A new model has no grant and hides the line. Unlike the balance, 1500 is written without a
// grouping sign.
TEST(LobbyHeaderModel, TheGrantLineShowsFromOneChipInPlainDigits) {
    LobbyHeaderModel header;
    EXPECT_FALSE(header.showsGrant());
    header.setGrant(1);
    EXPECT_TRUE(header.showsGrant());
    header.setGrant(1500);
    EXPECT_EQ(header.grantText(), QStringLiteral("+1500 за вход"));
}

// A balance above 2^53 keeps every digit: a QML number would round it.
TEST(LobbyHeaderModel, EveryDigitOfALargeBalanceIsShown) {
    const TemporaryAppStorage storage;
    LobbyHeaderModel header;
    // The first value is 2^53 + 1, the smallest whole number a double cannot hold: it would turn
    // into 9007199254740992.
    for (const qint64 balance : {qint64{9007199254740993}, std::numeric_limits<qint64>::max()}) {
        storage.storage().setFunnyMoney(balance);
        EXPECT_EQ(header.balanceText(), QLocale().toString(balance));
    }
}

// Converting a double that is out of range, or not a number, to an integer is undefined in C++, so
// both need handling before the conversion. The fraction is cut off: 100.7 gives 100, where
// rounding would give 101.
TEST(LobbyHeaderModel, GrantsFromQmlBecomeWholeChipsInRange) {
    LobbyHeaderModel header;
    header.setGrantValue(1e30);
    EXPECT_EQ(header.grant(), std::numeric_limits<std::int64_t>::max());
    header.setGrantValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(header.grant(), 0);
    header.setGrantValue(100.7);
    EXPECT_EQ(header.grant(), 100);
}

TEST(LobbyHeaderModel, ThePrivacyPageIsOnTheBroadcastHostOverTls) {
    EXPECT_EQ(LobbyHeaderModel::privacyPage(QStringLiteral("live.example.org")),
              QUrl(QStringLiteral("https://live.example.org/privacy/")));
    EXPECT_EQ(LobbyHeaderModel::privacyPage(QStringLiteral("live.example.org:8443")),
              QUrl(QStringLiteral("https://live.example.org:8443/privacy/")));
    // Only a host with an optional port is accepted. A path, query, fragment or user part would
    // change where the finished address leads, so these give no page, as do an empty and a blank
    // host.
    for (const char* host :
         {"", "live.example.org/elsewhere", "live.example.org?x=1", "live.example.org#top", "user@", " "}) {
        EXPECT_FALSE(LobbyHeaderModel::privacyPage(QString::fromUtf8(host))) << host;
    }
}
