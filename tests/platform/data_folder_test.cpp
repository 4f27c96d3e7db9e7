/*
 * Checks where the program's data folder lies and that asking for a path is kept apart from
 * creating it. The root is shared state that tests may replace, so whoever changes it has to put
 * it back.
 */
#include "data_folder.h"
#include "temporary_data_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

TEST(DataFolderTest, LivesInTheGenericDataLocationUnderTheProgramsName) {
    const auto testingRoot = DataFolder::root();
    // An empty root selects the standard location. Only paths are asked for while it applies, so
    // no folder is created there, and the testing root is back before the first check can fail.
    DataFolder::setRootForTesting({});
    const auto standard = DataFolder::root();
    const auto file = DataFolder::path(QStringLiteral("tournament-outbox/A.json"));
    DataFolder::setRootForTesting(testingRoot);

    EXPECT_EQ(standard, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/local.korvane.poker"));
    EXPECT_EQ(file, standard + QStringLiteral("/tournament-outbox/A.json"));
}

TEST(DataFolderTest, AskingForAPathCreatesNothingAndCreateFolderMakesEveryParent) {
    const TemporaryDataFolder temporary;
    const auto outbox = DataFolder::path(QStringLiteral("rating-outbox"));
    EXPECT_FALSE(QFileInfo::exists(temporary.root()));
    EXPECT_EQ(
        QString::fromStdU16String(DataFolder::filesystemPath(QStringLiteral("rating-outbox")).u16string()),
        outbox);

    // The root itself does not exist yet, so this call has to create it as well.
    EXPECT_TRUE(DataFolder::createFolder(QStringLiteral("rating-outbox")));
    EXPECT_TRUE(QFileInfo{outbox}.isDir());
    EXPECT_TRUE(DataFolder::createFolder(QStringLiteral("rating-outbox"))) << "an existing folder is fine";
    EXPECT_TRUE(DataFolder::createFolder());
}

TEST(DataFolderTest, CreateFolderFailsWhereAFileStandsInTheWay) {
    const TemporaryDataFolder temporary;
    // Opening a QFile creates no folders, so the root has to exist before the blocking file can be
    // made.
    ASSERT_TRUE(DataFolder::createFolder());
    QFile blocker{DataFolder::path(QStringLiteral("tournament-outbox"))};
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(DataFolder::createFolder(QStringLiteral("tournament-outbox")));
}
