/*
 * Checks a text store laid over AppStorage: text written through either one is read back through
 * the other, and again by a second storage opened on the same file. Missing keys and values that
 * are not text both come back as an empty optional.
 */
#include "app_storage_key_value_store.h"
#include "temporary_app_storage.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(AppStorageKeyValueStore, ReadsAndWritesTextThroughTheSharedStorage) {
    TemporaryAppStorage temporary;
    AppStorage& storage = temporary.storage();
    AppStorageKeyValueStore store(storage);
    EXPECT_FALSE(store.text("club.profileID").has_value());

    // Writing through the store must raise the typed property's signal, or listeners to profileID
    // would miss the change.
    QSignalSpy changed(&storage, &AppStorage::profileIDChanged);
    store.setText("club.profileID", "3F2504E0-4F89-41D3-9A0C-0305E82C3301");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(storage.profileID(), QStringLiteral("3F2504E0-4F89-41D3-9A0C-0305E82C3301"));
    EXPECT_EQ(store.text("club.profileID"), "3F2504E0-4F89-41D3-9A0C-0305E82C3301");

    storage.setPlayerName(QStringLiteral("Ёжик"));
    EXPECT_EQ(store.text("club.playerName"), "Ёжик");

    // The same file read afresh, as at the next start.
    AppStorage reopened(temporary.file());
    EXPECT_EQ(AppStorageKeyValueStore(reopened).text("club.profileID"),
              "3F2504E0-4F89-41D3-9A0C-0305E82C3301");
}

TEST(AppStorageKeyValueStore, ValuesThatAreNoTextReadAsNone) {
    TemporaryAppStorage temporary;
    AppStorage& storage = temporary.storage();
    // The key does exist here; text() still reports none instead of joining the elements.
    storage.setValue(QStringLiteral("club.profileID"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_FALSE(AppStorageKeyValueStore(storage).text("club.profileID").has_value());
}
