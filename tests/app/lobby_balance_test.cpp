/*
 * Checks how the lobby's balance text follows the stored amount under a Russian locale, and that
 * the grant line is empty until a grant is set. The default locale is swapped before the balance
 * object is built and put back when the test's scope ends.
 */
#include "app_storage.h"
#include "lobby_balance.h"
#include "temporary_app_storage.h"

#include <QLocale>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <limits>

namespace {

class LocaleScope {
public:
    // A default-built QLocale copies the current default, so previous has to be filled before
    // setDefault replaces it.
    explicit LocaleScope(const QLocale& locale)
        : previous(QLocale()) {
        QLocale::setDefault(locale);
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
    ~LocaleScope() { QLocale::setDefault(previous); }

private:
    QLocale previous;
};

} // namespace

TEST(LobbyBalance, TheBalanceIsGroupedAsTheLocaleWritesItAndTheGrantLineShowsOnlyAfterAGrant) {
    const LocaleScope russian{QLocale{QLocale::Russian, QLocale::Russia}};
    TemporaryAppStorage storage;
    LobbyBalance balance{storage.storage()};
    QSignalSpy changes{&balance, &LobbyBalance::balanceChanged};
    EXPECT_EQ(balance.balanceText(), QStringLiteral("0"));
    EXPECT_TRUE(balance.grantLine().isEmpty());

    storage.storage().setFunnyMoney(1234567);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(balance.balanceText(), QStringLiteral("1\u00A0234\u00A0567"));
    EXPECT_EQ(balance.accessibleBalance(), QStringLiteral("1\u00A0234\u00A0567 · Фиаты"));

    // The largest value shows that no digit is lost; a detour through double would end in 808.
    storage.storage().setFunnyMoney(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(balance.balanceText(),
              QStringLiteral("9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0807"));

    balance.setGrant(1000);
    EXPECT_EQ(balance.grantLine(), QStringLiteral("+1000 за вход")) << "plain digits";
}
