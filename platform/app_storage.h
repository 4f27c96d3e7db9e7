#pragma once

#include <QObject>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlEngine;
class QJSEngine;

// The app storage: settings and player data under keys beginning "club.", kept in one settings file.
// Everything reads and writes through the one shared instance (also the QML singleton AppStorage), so a
// written value reaches every binding at once: each key has its own change signal, and valueChanged(key)
// fires for any key. Every write is flushed to the file immediately.
class AppStorage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString avatar READ avatar WRITE setAvatar NOTIFY avatarChanged FINAL)
    Q_PROPERTY(QString playerName READ playerName WRITE setPlayerName NOTIFY playerNameChanged FINAL)
    Q_PROPERTY(qint64 funnyMoney READ funnyMoney WRITE setFunnyMoney NOTIFY funnyMoneyChanged FINAL)
    Q_PROPERTY(QString lastLoginDay READ lastLoginDay WRITE setLastLoginDay NOTIFY lastLoginDayChanged FINAL)
    Q_PROPERTY(bool shareNameInLiveBroadcast READ shareNameInLiveBroadcast WRITE setShareNameInLiveBroadcast
                   NOTIFY shareNameInLiveBroadcastChanged FINAL)
    Q_PROPERTY(QString deckFace READ deckFace WRITE setDeckFace NOTIFY deckFaceChanged FINAL)
    Q_PROPERTY(QString deckBack READ deckBack WRITE setDeckBack NOTIFY deckBackChanged FINAL)
    Q_PROPERTY(QStringList lastTableOpponents READ lastTableOpponents WRITE setLastTableOpponents NOTIFY
                   lastTableOpponentsChanged FINAL)
    Q_PROPERTY(bool hasLastTableOpponents READ hasLastTableOpponents NOTIFY lastTableOpponentsChanged FINAL)
    Q_PROPERTY(QString profileID READ profileID WRITE setProfileID NOTIFY profileIDChanged FINAL)

public:
    static constexpr auto avatarKey = "club.avatar";
    static constexpr auto playerNameKey = "club.playerName";
    static constexpr auto funnyMoneyKey = "club.funnyMoney";
    static constexpr auto lastLoginDayKey = "club.lastLoginDay";
    static constexpr auto shareNameInLiveBroadcastKey = "club.shareNameInLiveBroadcast";
    static constexpr auto deckFaceKey = "club.deckFace";
    static constexpr auto deckBackKey = "club.deckBack";
    static constexpr auto lastTableOpponentsKey = "club.lastTableOpponents";
    static constexpr auto profileIDKey = "club.profileID";

    // A storage of its own over settingsFile (an INI file, created on the first write).
    explicit AppStorage(const QString& settingsFile, QObject* parent = nullptr);
    ~AppStorage() override;

    // The one instance of the program, over standardSettingsFile() unless pointed elsewhere.
    static AppStorage& shared();
    static AppStorage* create(QQmlEngine*, QJSEngine*);
    // The user's configuration folder + "local.korvane.poker/app-storage.ini".
    static QString standardSettingsFile();

    // Switches to another settings file (tests use a temporary one) and announces every key.
    void useSettingsFile(const QString& settingsFile);
    QString settingsFile() const;

    // The stored value, else the key's default (table of keys above), else an invalid QVariant.
    Q_INVOKABLE QVariant value(const QString& key) const;
    Q_INVOKABLE bool contains(const QString& key) const;
    Q_INVOKABLE void setValue(const QString& key, const QVariant& value);
    Q_INVOKABLE void remove(const QString& key);

    QString avatar() const;
    void setAvatar(const QString& value);
    QString playerName() const;
    void setPlayerName(const QString& value);
    qint64 funnyMoney() const;
    void setFunnyMoney(qint64 value);
    QString lastLoginDay() const;
    void setLastLoginDay(const QString& value);
    bool shareNameInLiveBroadcast() const;
    void setShareNameInLiveBroadcast(bool value);
    QString deckFace() const;
    void setDeckFace(const QString& value);
    QString deckBack() const;
    void setDeckBack(const QString& value);
    // Absent until first written; an empty list is a stored value, distinct from absence.
    QStringList lastTableOpponents() const;
    bool hasLastTableOpponents() const;
    void setLastTableOpponents(const QStringList& value);
    Q_INVOKABLE void clearLastTableOpponents();
    // Absent until the tournament history makes one.
    QString profileID() const;
    void setProfileID(const QString& value);

signals:
    void avatarChanged();
    void playerNameChanged();
    void funnyMoneyChanged();
    void lastLoginDayChanged();
    void shareNameInLiveBroadcastChanged();
    void deckFaceChanged();
    void deckBackChanged();
    void lastTableOpponentsChanged();
    void profileIDChanged();
    void valueChanged(const QString& key);

private:
    void write(const QString& key, const QVariant& value);
    void announce(const QString& key);

    std::unique_ptr<QSettings> settings;
};
