#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <cstdint>

class AppStorage;

// The texts of the lobby's chip balance: the balance in the locale's grouping, what accessibility reads
// for it, and the line of the window's last grant ("+100 за вход"), empty while nothing was granted.
class LobbyBalance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Chips granted at the last grant in this window (the lobby's grant).
    Q_PROPERTY(qint64 grant READ grant WRITE setGrant NOTIFY grantChanged FINAL)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY balanceChanged FINAL)
    Q_PROPERTY(QString accessibleBalance READ accessibleBalance NOTIFY balanceChanged FINAL)
    Q_PROPERTY(QString grantLine READ grantLine NOTIFY grantChanged FINAL)

public:
    // For QML: over the shared app storage.
    explicit LobbyBalance(QObject* parent = nullptr);
    explicit LobbyBalance(AppStorage& storage, QObject* parent = nullptr);

    qint64 grant() const { return grant_; }
    void setGrant(qint64 value);
    QString balanceText() const;
    QString accessibleBalance() const;
    QString grantLine() const;

signals:
    void grantChanged();
    void balanceChanged();

private:
    AppStorage& storage;
    std::int64_t grant_ = 0;
};
