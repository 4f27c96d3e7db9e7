/*
 * Decides whether a day's chip grant is due and builds the day text that the decision compares;
 * storing the result is left to the caller.
 */
#include "lobby_daily_grant.h"

#include "saturating_arithmetic.h"

std::optional<LobbyDailyGrant> LobbyDailyGrant::due(const QString& lastLoginDay, std::int64_t balance,
                                                    const QString& today) {
    if (lastLoginDay == today) {
        return std::nullopt;
    }
    LobbyDailyGrant grant;
    // An empty stored day means no grant yet: a balance of 40 becomes 540, otherwise 140.
    grant.amount = lastLoginDay.isEmpty() ? firstAmount : laterAmount;
    grant.balance = saturatingAdd(balance, grant.amount);
    grant.day = today;
    return grant;
}

QString LobbyDailyGrant::dayText(QDate date) {
    if (!date.isValid()) {
        return QStringLiteral("0-0-0");
    }
    return QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
}
