/*
 * Checks DiskFolder on real files: creating, listing, reading up to a size limit, looking for a
 * name and writing. Refusals to list or read come back as an empty optional, while create and
 * write return something falsy on success. The cases keep apart outcomes that are easily confused,
 * such as a missing folder and an empty one, or an empty file and an unreadable one.
 */
#include "disk_folder.h"
#include "temporary_folder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The stream closes at the end of the statement, so the bytes are in the file before the caller
// goes on.
void put(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

TEST(DiskFolder, MissingFolderIsCreatedWithItsParents) {
    TemporaryFolder temporary;
    DiskFolder folder(temporary.path() / "local.korvane.poker" / "tournament-outbox");
    EXPECT_FALSE(folder.exists());
    // No list at all for a missing folder, against an empty list once it exists.
    EXPECT_FALSE(folder.entryNames().has_value());
    EXPECT_FALSE(folder.create());
    EXPECT_TRUE(folder.exists());
    // Creating a folder that is already there counts as success, so callers may repeat it.
    EXPECT_FALSE(folder.create());
    EXPECT_EQ(folder.entryNames(), std::vector<std::string>{});
}

TEST(DiskFolder, ListsVisibleEntriesWithoutDescending) {
    TemporaryFolder temporary;
    put(temporary.path() / "a.json", "a");
    put(temporary.path() / ".hidden.json", "h");
    put(temporary.path() / "b.JSON", "b");
    std::filesystem::create_directories(temporary.path() / "sub");
    put(temporary.path() / "sub" / "c.json", "c");
    auto names = DiskFolder(temporary.path()).entryNames().value();
    std::sort(names.begin(), names.end());
    // Dot names are left out and extensions are not filtered; sub is listed itself, but its c.json
    // is not.
    EXPECT_EQ(names, (std::vector<std::string>{"a.json", "b.JSON", "sub"}));
}

TEST(DiskFolder, ReadsWholeFilesUpToTheLimit) {
    TemporaryFolder temporary;
    DiskFolder folder(temporary.path());
    const std::string large(200000, 'x');
    put(temporary.path() / "large", large);
    put(temporary.path() / "empty", "");
    std::filesystem::create_directories(temporary.path() / "sub");
    EXPECT_EQ(folder.read("large", large.size()), large);
    // One byte over the limit refuses the whole file instead of returning its first 199999 bytes.
    EXPECT_FALSE(folder.read("large", large.size() - 1).has_value());
    EXPECT_EQ(folder.read("empty", 0), "");
    EXPECT_FALSE(folder.read("sub", 1000).has_value());
    EXPECT_FALSE(folder.read("missing", 1000).has_value());
}

// A named pipe under a stored file's name, with nothing writing to it, must not hold up the start.
TEST(DiskFolder, RefusesANamedPipeWithoutWaitingForAWriter) {
    TemporaryFolder temporary;
    const std::filesystem::path pipe = temporary.path() / "current-game.json";
    // A plain blocking open of a pipe for reading waits until a writer appears, so a read that did
    // so would hang here rather than fail.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(DiskFolder(temporary.path()).read("current-game.json", 1000).has_value());
}

TEST(DiskFolder, ContainsAnythingAtTheNameAndWritesAtomically) {
    TemporaryFolder temporary;
    DiskFolder folder(temporary.path() / "outbox");
    EXPECT_FALSE(folder.contains("x.json"));
    // The outbox folder does not exist yet; the write makes it.
    ASSERT_FALSE(folder.write("x.json", "{}"));
    EXPECT_TRUE(folder.contains("x.json"));
    EXPECT_EQ(folder.read("x.json", 10), "{}");
    // The link points at nothing, so a check that followed it would report the name as free.
    std::filesystem::create_symlink(temporary.path() / "nowhere", folder.path() / "dangling.json");
    EXPECT_TRUE(folder.contains("dangling.json"));
}
