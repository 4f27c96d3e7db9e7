/*
 * Turns the stored chip balance and the day's grant into header texts, and builds and opens the
 * privacy page's address. The balance is read from app storage at each call, while the grant and
 * the compact flag are set from outside. A change in any of the three emits the same signal, so
 * the bindings on it are read again.
 */
#include "lobby_header_model.h"

#include "app_storage.h"
#include "club_fonts.h"
#include "club_text.h"
#include "poker_live_table.h"

#include <QDesktopServices>
#include <cmath>
#include <limits>

namespace {

// A number from QML as chips: cut to whole chips and kept inside the signed 64-bit range.
std::int64_t wholeChips(double value) {
    // NaN fails both range comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) {
        return 0;
    }
    // As a double this literal rounds up to 2^63, one above the largest 64-bit value, so the
    // comparison has to include equality.
    constexpr double limit = 9223372036854775807.0;
    if (value >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(std::trunc(value));
}

} // namespace

LobbyHeaderModel::LobbyHeaderModel(QObject* parent)
    : QObject(parent) {
    connect(&AppStorage::shared(), &AppStorage::funnyMoneyChanged, this, &LobbyHeaderModel::changed);
}

std::int64_t LobbyHeaderModel::balance() const {
    return AppStorage::shared().funnyMoney();
}

void LobbyHeaderModel::setCompact(bool value) {
    if (value == isCompact) {
        return;
    }
    isCompact = value;
    emit changed();
}

void LobbyHeaderModel::setGrant(std::int64_t value) {
    if (value == granted) {
        return;
    }
    granted = value;
    emit changed();
}

void LobbyHeaderModel::setGrantValue(double value) {
    setGrant(wholeChips(value));
}

QString LobbyHeaderModel::balanceText() const {
    return groupedInteger(balance());
}

QString LobbyHeaderModel::balanceAccessibleName() const {
    return clubText(QStringLiteral("%1 · Фиаты"), {balanceText()});
}

double LobbyHeaderModel::balanceSize() const {
    return isCompact ? ClubTextStyle::caption2 : ClubTextStyle::subheadline;
}

QString LobbyHeaderModel::grantText() const {
    return clubText(QStringLiteral("+%1 за вход"), {QString::number(granted)});
}

std::optional<QUrl> LobbyHeaderModel::privacyPage(const QString& host) {
    if (host.isEmpty()) {
        return std::nullopt;
    }
    const QUrl page(QStringLiteral("https://") + host + QStringLiteral("/privacy/"), QUrl::StrictMode);
    // A host text that carries its own path, such as "name/x", can still parse as valid but gives
    // the path "/x/privacy/", so the path must match exactly.
    if (!page.isValid() || page.host().isEmpty() || page.path() != QLatin1StringView{"/privacy/"}) {
        return std::nullopt;
    }
    return page;
}

bool LobbyHeaderModel::openPrivacyPage() const {
    const auto page = privacyPage(host());
    return page && QDesktopServices::openUrl(*page);
}

QString LobbyHeaderModel::host() {
    return PokerLiveTable::broadcastHost();
}
