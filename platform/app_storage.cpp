/*
 * Keeps each value under a text key in an INI file and reports changes through signals. The typed
 * setters and setValue end in write, which stores, flushes and then announces; most getters go
 * through value, which falls back to a default. One table ties each known key to its default and
 * its own signal. The last opponents are the exception: their list is stored as JSON text and
 * decoded on reading.
 */
#include "app_storage.h"

#include "json_read.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QStandardPaths>
#include <array>

namespace {

// The signal is held as a member pointer, so announce can emit it for whichever key it finds.
struct KnownKey {
    const char* key;
    QVariant (*defaultValue)();
    void (AppStorage::*changed)();
};

const std::array<KnownKey, 9>& knownKeys() {
    // Built on first use and kept until the program ends, so pointers into it stay valid. A key
    // missing from this table has no default and fires only valueChanged. The last two entries
    // default to an invalid QVariant, which keeps "never written" apart from an empty value.
    static const std::array<KnownKey, 9> keys{{
        {AppStorage::avatarKey, [] { return QVariant{QString{}}; }, &AppStorage::avatarChanged},
        {AppStorage::playerNameKey, [] { return QVariant{QString{}}; }, &AppStorage::playerNameChanged},
        {AppStorage::funnyMoneyKey, [] { return QVariant{qint64{0}}; }, &AppStorage::funnyMoneyChanged},
        {AppStorage::lastLoginDayKey, [] { return QVariant{QString{}}; }, &AppStorage::lastLoginDayChanged},
        {AppStorage::shareNameInLiveBroadcastKey, [] { return QVariant{false}; },
         &AppStorage::shareNameInLiveBroadcastChanged},
        {AppStorage::deckFaceKey, [] { return QVariant{QStringLiteral("classic")}; },
         &AppStorage::deckFaceChanged},
        {AppStorage::deckBackKey, [] { return QVariant{QStringLiteral("burgundy")}; },
         &AppStorage::deckBackChanged},
        {AppStorage::lastTableOpponentsKey, [] { return QVariant{}; },
         &AppStorage::lastTableOpponentsChanged},
        {AppStorage::profileIDKey, [] { return QVariant{}; }, &AppStorage::profileIDChanged},
    }};
    return keys;
}

const KnownKey* findKnownKey(const QString& key) {
    for (const auto& known : knownKeys()) {
        if (key == QLatin1StringView{known.key}) {
            return &known;
        }
    }
    return nullptr;
}

// INI files lose the difference between a one-element list, an empty list and a text; lists are
// therefore kept as JSON arrays.
QString encodedList(const QStringList& list) {
    // An empty list becomes "[]", a real stored value, so the key exists afterwards.
    return QString::fromUtf8(QJsonDocument{QJsonArray::fromStringList(list)}.toJson(QJsonDocument::Compact));
}

QStringList decodedList(const QVariant& stored) {
    QStringList list;
    try {
        const JsonValue elements = parseJson(stored.toString().toStdString());
        for (const JsonValue& element : requireArray(elements)) {
            // An element that is not a string keeps its place as an empty one: ["a",5] gives "a"
            // and "".
            list.append(element.is_string() ? QString::fromStdString(element.get<std::string>()) : QString());
        }
    } catch (const JsonDecodeError&) {
    }
    return list;
}

} // namespace

AppStorage::AppStorage(const QString& settingsFile, QObject* parent)
    : QObject(parent)
    , settings(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat)) {}

AppStorage::~AppStorage() = default;

AppStorage& AppStorage::shared() {
    // Nothing deletes this instance, so no destructor runs for it at exit. Stored values do not
    // depend on one, because write and remove sync at once.
    static auto* instance = new AppStorage(standardSettingsFile());
    return *instance;
}

AppStorage* AppStorage::create(QQmlEngine*, QJSEngine*) {
    auto* instance = &shared();
    // Without this the QML engine could take ownership of the object and delete it while C++ code
    // still uses it.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

QString AppStorage::standardSettingsFile() {
    // The generic location contains no application name, so the program's own folder is added
    // here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/local.korvane.poker/app-storage.ini");
}

void AppStorage::useSettingsFile(const QString& settingsFile) {
    // Flushes the old file before its QSettings object is replaced.
    settings->sync();
    settings = std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
    // Announced after the switch, so handlers that read back get the new file's values. Every
    // known key is announced, even if its value is the same in both files; other keys are not.
    for (const auto& known : knownKeys()) {
        announce(QString::fromLatin1(known.key));
    }
}

QString AppStorage::settingsFile() const {
    return settings->fileName();
}

QVariant AppStorage::value(const QString& key) const {
    // The stored form is JSON text, so it is decoded here. If the key is absent, the code below
    // ends at its default, an invalid QVariant.
    if (key == QLatin1StringView{lastTableOpponentsKey} && hasLastTableOpponents()) {
        return lastTableOpponents();
    }
    if (settings->contains(key)) {
        return settings->value(key);
    }
    const auto* known = findKnownKey(key);
    return known != nullptr ? known->defaultValue() : QVariant{};
}

bool AppStorage::contains(const QString& key) const {
    return settings->contains(key);
}

void AppStorage::setValue(const QString& key, const QVariant& value) {
    // Goes through the encoding setter; a plain write would store the list in a form that
    // decodedList cannot read.
    if (key == QLatin1StringView{lastTableOpponentsKey}) {
        setLastTableOpponents(value.toStringList());
        return;
    }
    write(key, value);
}

void AppStorage::remove(const QString& key) {
    // Removing an absent key emits nothing. After a real removal readers get the default again,
    // for example "classic" for the deck face.
    if (!settings->contains(key)) {
        return;
    }
    settings->remove(key);
    settings->sync();
    announce(key);
}

QString AppStorage::avatar() const {
    return value(QString::fromLatin1(avatarKey)).toString();
}

void AppStorage::setAvatar(const QString& value) {
    write(QString::fromLatin1(avatarKey), value);
}

QString AppStorage::playerName() const {
    return value(QString::fromLatin1(playerNameKey)).toString();
}

void AppStorage::setPlayerName(const QString& value) {
    write(QString::fromLatin1(playerNameKey), value);
}

qint64 AppStorage::funnyMoney() const {
    // A number loaded from an INI file comes back as text, and toLongLong converts it.
    return value(QString::fromLatin1(funnyMoneyKey)).toLongLong();
}

void AppStorage::setFunnyMoney(qint64 value) {
    write(QString::fromLatin1(funnyMoneyKey), value);
}

QString AppStorage::lastLoginDay() const {
    return value(QString::fromLatin1(lastLoginDayKey)).toString();
}

void AppStorage::setLastLoginDay(const QString& value) {
    write(QString::fromLatin1(lastLoginDayKey), value);
}

bool AppStorage::shareNameInLiveBroadcast() const {
    // Text loaded from the file works too: toBool turns "false" into false.
    return value(QString::fromLatin1(shareNameInLiveBroadcastKey)).toBool();
}

void AppStorage::setShareNameInLiveBroadcast(bool value) {
    write(QString::fromLatin1(shareNameInLiveBroadcastKey), value);
}

QString AppStorage::deckFace() const {
    return value(QString::fromLatin1(deckFaceKey)).toString();
}

void AppStorage::setDeckFace(const QString& value) {
    write(QString::fromLatin1(deckFaceKey), value);
}

QString AppStorage::deckBack() const {
    return value(QString::fromLatin1(deckBackKey)).toString();
}

void AppStorage::setDeckBack(const QString& value) {
    write(QString::fromLatin1(deckBackKey), value);
}

QStringList AppStorage::lastTableOpponents() const {
    // Reads the settings directly, because value() calls this method for the same key and the two
    // would recurse without end.
    return decodedList(settings->value(QString::fromLatin1(lastTableOpponentsKey)));
}

bool AppStorage::hasLastTableOpponents() const {
    return contains(QString::fromLatin1(lastTableOpponentsKey));
}

void AppStorage::setLastTableOpponents(const QStringList& value) {
    write(QString::fromLatin1(lastTableOpponentsKey), encodedList(value));
}

void AppStorage::clearLastTableOpponents() {
    remove(QString::fromLatin1(lastTableOpponentsKey));
}

QString AppStorage::profileID() const {
    // An absent profile reads as an empty string here; contains tells the two apart.
    return value(QString::fromLatin1(profileIDKey)).toString();
}

void AppStorage::setProfileID(const QString& value) {
    write(QString::fromLatin1(profileIDKey), value);
}

void AppStorage::write(const QString& key, const QVariant& value) {
    // Compared before storing, since afterwards the two would match. The contains check makes a
    // first write count as a change even when it equals the default, such as "classic" for the
    // deck face.
    const bool unchanged = settings->contains(key) && settings->value(key) == value;
    settings->setValue(key, value);
    settings->sync();
    // Signals come after the flush, so a handler reads the new value. Writing an equal value still
    // stores and syncs but stays silent, which stops bindings from echoing it.
    if (!unchanged) {
        announce(key);
    }
}

void AppStorage::announce(const QString& key) {
    // A known key fires its own signal first and then the general one.
    if (const auto* known = findKnownKey(key)) {
        emit(this->*(known->changed))();
    }
    emit valueChanged(key);
}
