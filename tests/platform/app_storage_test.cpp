/*
 * Checks persistent settings that are reached in three ways: typed properties, generic value() and
 * setValue() calls with a key, and QML bindings. A write by one way must show in the others, raise
 * the matching signals and be in the file when a second AppStorage opens it. TemporaryAppStorage
 * supplies that file and points AppStorage::shared() at it while it lives, so the tests create it
 * before anything else.
 */
#include "app_storage.h"
#include "qml_scene.h"
#include "temporary_app_storage.h"

#include <QQmlComponent>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

struct KeyCase {
    // Must start with the five characters "club.", which the tests cut off to get the property
    // name.
    const char* key;
    QVariant expectedDefault;
    QVariant written;
    const char* signal;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const KeyCase& keyCase, std::ostream* out) {
    *out << keyCase.key;
}

class AppStorageTest : public ::testing::TestWithParam<KeyCase> {
protected:
    // Has to be declared before storage, whose initializer uses it.
    TemporaryAppStorage temporary;
    AppStorage& storage = temporary.storage();
};

// Reads a key through its typed property, the way a QML binding does.
QVariant typedValue(const AppStorage& storage, const char* key) {
    // For "club.avatar" this gives "avatar". QObject::property() answers an unknown name with an
    // invalid QVariant.
    const QString name = QString::fromLatin1(key).mid(5);
    return storage.property(name.toLatin1().constData());
}

} // namespace

TEST_P(AppStorageTest, DefaultsAndWritesThroughTheTypedPropertyAndItsOwnSignal) {
    const auto& keyCase = GetParam();
    // The key is absent, so the value read next is the built-in default and not a stored one.
    EXPECT_FALSE(storage.contains(QString::fromLatin1(keyCase.key)));
    EXPECT_EQ(typedValue(storage, keyCase.key), keyCase.expectedDefault);

    QSignalSpy ownSignal{&storage, keyCase.signal};
    QSignalSpy anyKey{&storage, &AppStorage::valueChanged};
    const QString name = QString::fromLatin1(keyCase.key).mid(5);
    // For an undeclared name setProperty() only adds a dynamic property and returns false, so this
    // also proves that the typed property exists.
    ASSERT_TRUE(storage.setProperty(name.toLatin1().constData(), keyCase.written));
    EXPECT_EQ(typedValue(storage, keyCase.key), keyCase.written);
    EXPECT_EQ(ownSignal.count(), 1);
    ASSERT_EQ(anyKey.count(), 1);
    EXPECT_EQ(anyKey.at(0).at(0).toString(), QString::fromLatin1(keyCase.key));

    // Written again unchanged: no news.
    storage.setProperty(name.toLatin1().constData(), keyCase.written);
    EXPECT_EQ(ownSignal.count(), 1);

    // Another storage over the same file (the next start of the program) reads the value back.
    const AppStorage reopened{temporary.file()};
    EXPECT_EQ(typedValue(reopened, keyCase.key), keyCase.written);
}

// The case name drops the prefix as well, because GoogleTest allows only letters, digits and
// underscores there and "club." has a dot. The funnyMoney value is above 2^53 and no double holds
// it exactly, so a detour through double would show up as a difference.
INSTANTIATE_TEST_SUITE_P(
    ClubKeys, AppStorageTest,
    ::testing::Values(
        KeyCase{"club.avatar", QString{}, QStringLiteral("mira"), SIGNAL(avatarChanged())},
        KeyCase{"club.playerName", QString{}, QStringLiteral("Анна Ж."), SIGNAL(playerNameChanged())},
        KeyCase{"club.funnyMoney", qint64{0}, qint64{461168601842738790}, SIGNAL(funnyMoneyChanged())},
        KeyCase{"club.lastLoginDay", QString{}, QStringLiteral("2026-1-9"), SIGNAL(lastLoginDayChanged())},
        KeyCase{"club.shareNameInLiveBroadcast", false, true, SIGNAL(shareNameInLiveBroadcastChanged())},
        KeyCase{"club.deckFace", QStringLiteral("classic"), QStringLiteral("large"),
                SIGNAL(deckFaceChanged())},
        KeyCase{"club.deckBack", QStringLiteral("burgundy"), QStringLiteral("navy"),
                SIGNAL(deckBackChanged())},
        KeyCase{"club.lastTableOpponents", QStringList{}, QStringList{QStringLiteral("georgiy")},
                SIGNAL(lastTableOpponentsChanged())},
        KeyCase{"club.profileID", QString{}, QStringLiteral("5F0C4B38-6E0B-4C0E-9A55-0D3A2B8E1F10"),
                SIGNAL(profileIDChanged())}),
    [](const ::testing::TestParamInfo<KeyCase>& keyCase) { return std::string{keyCase.param.key + 5}; });

// Three states must survive the file: no key, an empty list and a list with entries. The comma,
// the quotes and the non-ASCII letter check that elements are neither split nor altered.
TEST(AppStorageListTest, LastTableOpponentsKeepsAbsenceEmptinessAndSingleElementsApart) {
    const TemporaryAppStorage temporary;
    auto& storage = temporary.storage();
    EXPECT_FALSE(storage.hasLastTableOpponents());
    EXPECT_FALSE(storage.value(QString::fromLatin1(AppStorage::lastTableOpponentsKey)).isValid());

    const std::vector<QStringList> lists{
        {},
        {QStringLiteral("mira")},
        {QStringLiteral("a, b"), QStringLiteral("\"quoted\""), QStringLiteral("ё")}};
    for (const auto& list : lists) {
        storage.setLastTableOpponents(list);
        const AppStorage reopened{temporary.file()};
        EXPECT_TRUE(reopened.hasLastTableOpponents());
        EXPECT_EQ(reopened.lastTableOpponents(), list);
        EXPECT_EQ(reopened.value(QString::fromLatin1(AppStorage::lastTableOpponentsKey)).toStringList(),
                  list);
    }

    // Clearing removes the key, unlike storing an empty list, after which hasLastTableOpponents()
    // stays true.
    storage.clearLastTableOpponents();
    EXPECT_FALSE(AppStorage{temporary.file()}.hasLastTableOpponents());
}

TEST(AppStorageSharedTest, AGenericWriteReachesTypedReadersAndQmlBindingsAtOnce) {
    const TemporaryAppStorage temporary;
    QQmlEngine engine;
    QmlScene::prepare(engine);
    QQmlComponent component{&engine};
    component.setData("import QtQml\nimport Korvane.Platform\nQtObject {\n"
                      "    property string shownName: AppStorage.playerName\n"
                      "    property double shownBalance: AppStorage.funnyMoney\n}\n",
                      QUrl{QStringLiteral("qrc:/app-storage-test.qml")});
    const std::unique_ptr<QObject> view{component.create()};
    ASSERT_NE(view, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(view->property("shownName").toString(), QString{});

    QSignalSpy nameChanged{&AppStorage::shared(), &AppStorage::playerNameChanged};
    AppStorage::shared().setValue(QStringLiteral("club.playerName"), QStringLiteral("Гость"));
    AppStorage::shared().setValue(QStringLiteral("club.funnyMoney"), 600);
    EXPECT_EQ(nameChanged.count(), 1);
    // No event loop has run since the writes, so the bindings must have been updated within
    // setValue().
    EXPECT_EQ(view->property("shownName").toString(), QStringLiteral("Гость"));
    EXPECT_EQ(view->property("shownBalance").toDouble(), 600.0);
    EXPECT_EQ(AppStorage::shared().funnyMoney(), 600);

    // Writes from QML land in the same storage.
    QQmlComponent writer{&engine};
    writer.setData("import QtQml\nimport Korvane.Platform\nQtObject {\n"
                   "    Component.onCompleted: AppStorage.deckBack = \"emerald\"\n}\n",
                   QUrl{QStringLiteral("qrc:/app-storage-writer.qml")});
    // Component.onCompleted runs inside create(), so the write has happened by the time it
    // returns.
    const std::unique_ptr<QObject> written{writer.create()};
    ASSERT_NE(written, nullptr) << writer.errorString().toStdString();
    EXPECT_EQ(AppStorage{temporary.file()}.deckBack(), QStringLiteral("emerald"));
}

TEST(AppStorageSharedTest, SwitchingTheFileAnnouncesEveryKeyAndRemoveFallsBackToTheDefault) {
    const TemporaryAppStorage temporary;
    auto& storage = temporary.storage();
    storage.setDeckFace(QStringLiteral("large"));
    // Attached after deckFace is written, so only the removals are counted.
    QSignalSpy anyKey{&storage, &AppStorage::valueChanged};
    storage.remove(QString::fromLatin1(AppStorage::deckFaceKey));
    EXPECT_EQ(storage.deckFace(), QStringLiteral("classic"));
    EXPECT_EQ(anyKey.count(), 1);
    storage.remove(QString::fromLatin1(AppStorage::deckFaceKey));
    EXPECT_EQ(anyKey.count(), 1) << "removing an absent key is no change";

    storage.setValue(QStringLiteral("club.someLaterKey"), 3);
    EXPECT_EQ(storage.value(QStringLiteral("club.someLaterKey")).toInt(), 3);
    EXPECT_FALSE(storage.value(QStringLiteral("club.neverWritten")).isValid());

    QSignalSpy avatarChanged{&storage, &AppStorage::avatarChanged};
    {
        // The nested object points the same storage at another file, and its destructor switches
        // back. Both switches announce the avatar, although this test writes it to neither file;
        // someLaterKey is gone in between and returns afterwards.
        const TemporaryAppStorage nested;
        EXPECT_EQ(avatarChanged.count(), 1);
        EXPECT_EQ(storage.value(QStringLiteral("club.someLaterKey")), QVariant{});
    }
    EXPECT_EQ(avatarChanged.count(), 2);
    EXPECT_EQ(storage.value(QStringLiteral("club.someLaterKey")).toInt(), 3);
}
