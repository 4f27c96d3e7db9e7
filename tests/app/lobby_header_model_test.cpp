#include "lobby_header_model.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(LobbyHeaderModel, TheBalanceIsGroupedAndReadWithItsUnit) {
    LobbyHeaderModel header;
    header.setBalance(1234567);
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

TEST(LobbyHeaderModel, TheGrantLineShowsFromOneChipInPlainDigits) {
    LobbyHeaderModel header;
    EXPECT_FALSE(header.showsGrant());
    header.setGrant(1);
    EXPECT_TRUE(header.showsGrant());
    header.setGrant(1500);
    EXPECT_EQ(header.grantText(), QStringLiteral("+1500 за вход"));
}

TEST(LobbyHeaderModel, NumbersFromQmlBecomeWholeChipsInRange) {
    LobbyHeaderModel header;
    header.setBalanceValue(1e30);
    EXPECT_EQ(header.balance(), std::numeric_limits<std::int64_t>::max());
    header.setBalanceValue(-1e30);
    EXPECT_EQ(header.balance(), std::numeric_limits<std::int64_t>::min());
    header.setBalanceValue(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(header.balance(), 0);
    header.setGrantValue(100.7);
    EXPECT_EQ(header.grant(), 100);
}

TEST(LobbyHeaderModel, ThePrivacyPageIsOnTheBroadcastHostOverTls) {
    EXPECT_EQ(LobbyHeaderModel::privacyPage(QStringLiteral("live.example.org")),
              QUrl(QStringLiteral("https://live.example.org/privacy/")));
    EXPECT_EQ(LobbyHeaderModel::privacyPage(QStringLiteral("live.example.org:8443")),
              QUrl(QStringLiteral("https://live.example.org:8443/privacy/")));
    for (const char* host :
         {"", "live.example.org/elsewhere", "live.example.org?x=1", "live.example.org#top", "user@", " "}) {
        EXPECT_FALSE(LobbyHeaderModel::privacyPage(QString::fromUtf8(host))) << host;
    }
}
