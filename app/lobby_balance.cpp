/*
 * Reads the balance from storage for each text and passes on storage's change signal, while the
 * grant is a plain value set from outside.
 */
#include "lobby_balance.h"

#include "app_storage.h"
#include "club_text.h"

LobbyBalance::LobbyBalance(QObject* parent)
    : LobbyBalance(AppStorage::shared(), parent) {}

LobbyBalance::LobbyBalance(AppStorage& appStorage, QObject* parent)
    : QObject(parent)
    , storage(appStorage) {
    connect(&storage, &AppStorage::funnyMoneyChanged, this, &LobbyBalance::balanceChanged);
}

void LobbyBalance::setGrant(qint64 value) {
    if (grant_ == value) {
        return;
    }
    grant_ = value;
    emit grantChanged();
}

QString LobbyBalance::balanceText() const {
    return groupedInteger(storage.funnyMoney());
}

QString LobbyBalance::accessibleBalance() const {
    return clubText(QStringLiteral("%1 · Фиаты"), {balanceText()});
}

QString LobbyBalance::grantLine() const {
    // Zero and negative grants give no line.
    if (grant_ < 1) {
        return {};
    }
    // Ungrouped, unlike the balance: 1000 goes in as "1000".
    return clubText(QStringLiteral("+%1 за вход"), {QString::number(grant_)});
}
