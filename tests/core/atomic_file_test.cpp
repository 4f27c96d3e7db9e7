/*
 * Exercises writeFileAtomically against real folders, with a TemporaryFolder made anew in each
 * test. A falsy result means the write succeeded and a true one that it failed, so success is
 * asserted with ASSERT_FALSE. After the writes the tests read back both the file's bytes and the
 * names in its folder, since a stray temporary would show only in the listing. The last test
 * plants leftovers of various ages and names and checks which of them one write clears.
 */
#include "atomic_file.h"
#include "temporary_folder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

// A file that cannot be opened also yields an empty string, so an empty result alone does not
// prove that the file exists.
std::string contents(const std::filesystem::path& path) {
    // Through a string stream: g++ 12 at -O3 reports a false null dereference on istreambuf_iterator.
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Lists one level only, dot names included, in whatever order the system gives; callers expecting
// several names sort the result first.
std::vector<std::string> entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

} // namespace

TEST(AtomicFile, WritesNewFileInMissingFoldersAndLeavesNothingElse) {
    TemporaryFolder temporary;
    const auto path = temporary.path() / "a" / "b" / "result.json";
    // The explicit length of 14 keeps the zero byte and the "tail" after it; without it the string
    // would end at the zero, after 9 bytes.
    const std::string bytes("{\"id\":1}\n\0tail", 14);
    ASSERT_FALSE(writeFileAtomically(path, bytes));
    EXPECT_EQ(contents(path), bytes);
    EXPECT_EQ(entries(path.parent_path()), std::vector<std::string>{"result.json"});
}

TEST(AtomicFile, ReplacesExistingContentWhole) {
    TemporaryFolder temporary;
    const auto path = temporary.path() / "current-game.json";
    // The long content goes first so that an overwrite in place without truncation would show: 5
    // new bytes followed by 99995 old ones.
    ASSERT_FALSE(writeFileAtomically(path, std::string(100000, 'x')));
    ASSERT_FALSE(writeFileAtomically(path, "short"));
    EXPECT_EQ(contents(path), "short");
    ASSERT_FALSE(writeFileAtomically(path, ""));
    EXPECT_EQ(contents(path), "");
    // Also shows that the file still exists after the empty write, which the empty contents could
    // not tell from a missing file.
    EXPECT_EQ(entries(temporary.path()).size(), 1u);
}

TEST(AtomicFile, ReportsFailureAndLeavesNoTemporaryFile) {
    TemporaryFolder temporary;
    const auto blocker = temporary.path() / "blocker";
    ASSERT_FALSE(writeFileAtomically(blocker, "a file where a folder should be"));
    // The parent of this path is a regular file, so no folder can be made there.
    EXPECT_TRUE(writeFileAtomically(blocker / "inside.json", "x"));

    // Renaming a file over a folder that holds something fails after the bytes were written.
    const auto occupied = temporary.path() / "occupied";
    std::filesystem::create_directories(occupied / "child");
    EXPECT_TRUE(writeFileAtomically(occupied, "x"));
    std::vector<std::string> names = entries(temporary.path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"blocker", "occupied"}));
    EXPECT_EQ(contents(blocker), "a file where a folder should be");

    // Appending an empty name leaves a path that ends in a separator and has no file name to write
    // to.
    EXPECT_TRUE(writeFileAtomically(temporary.path() / "", "x"));
}

// Temporaries left by writes that were killed go with the next write into their folder once they are old;
// a fresh one may belong to a running write, and other names, a folder, a link and the folder's
// subfolders are never touched.
TEST(AtomicFile, AWriteRemovesOnlyTheAbandonedTemporariesOfItsOwnFolder) {
    TemporaryFolder temporary;
    const auto folder = temporary.path() / "rating-outbox";
    std::filesystem::create_directories(folder / "inside");
    std::filesystem::create_directories(folder / ".B-1.json.Dd44ee");
    const auto age = [](std::chrono::minutes minutes) {
        return std::filesystem::file_time_type::clock::now() - minutes;
    };
    // Two minutes on either side of the bound keep the time the test itself takes from moving a
    // file across it.
    const auto old = age(abandonedTemporaryAge + std::chrono::minutes(2));
    // The stream is a temporary that closes at the end of its statement; setting the time before
    // that would let the final flush overwrite it.
    const auto put = [&](const std::filesystem::path& path, std::filesystem::file_time_type modified) {
        std::ofstream(path) << "left";
        std::filesystem::last_write_time(path, modified);
    };
    put(folder / ".A-1.json.Ab12Z9", old);
    put(folder / ".current-game.json.x7Kq2P", old);
    put(folder / ".A-2.json.QwErTy", age(abandonedTemporaryAge - std::chrono::minutes(2)));
    std::ofstream(folder / ".A-3.json.Mm00nn") << "being written";
    // Near misses, all old enough to go: no leading dot, a suffix of three characters, a dash
    // within the six, no target name before the suffix, or a place in a subfolder.
    for (const char* other : {"A-4.json", "notes.txt", ".K-4.json.tmp", ".A-5.json.abc-12", "A-6.json.Ab12Z9",
                              ".hidden", ".Ab12Z9", "inside/.A-7.json.Ab12Z9"}) {
        put(folder / other, old);
    }
    // Aged like the files, so that being a folder is what saves it, not being recent.
    std::filesystem::last_write_time(folder / ".B-1.json.Dd44ee", old);
    put(temporary.path() / "outside.json", old);
    // The link's target is old too, so a check that followed the link would take it for a
    // leftover.
    std::filesystem::create_symlink(temporary.path() / "outside.json", folder / ".B-2.json.Ff66gg");

    ASSERT_FALSE(writeFileAtomically(folder / "A-8.json", "new"));

    std::vector<std::string> names = entries(folder);
    std::sort(names.begin(), names.end());
    // Of the planted entries only .A-1.json.Ab12Z9 and .current-game.json.x7Kq2P are gone, though
    // neither belongs to the file being written, A-8.json.
    EXPECT_EQ(names,
              (std::vector<std::string>{".A-2.json.QwErTy", ".A-3.json.Mm00nn", ".A-5.json.abc-12", ".Ab12Z9",
                                        ".B-1.json.Dd44ee", ".B-2.json.Ff66gg", ".K-4.json.tmp", ".hidden",
                                        "A-4.json", "A-6.json.Ab12Z9", "A-8.json", "inside", "notes.txt"}));
    EXPECT_EQ(entries(folder / "inside"), std::vector<std::string>{".A-7.json.Ab12Z9"});
    EXPECT_EQ(contents(temporary.path() / "outside.json"), "left");
}
