#include "atomic_file.h"
#include "temporary_folder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

std::string contents(const std::filesystem::path& path) {
    // Through a string stream: g++ 12 at -O3 reports a false null dereference on istreambuf_iterator.
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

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
    const std::string bytes("{\"id\":1}\n\0tail", 14);
    ASSERT_FALSE(writeFileAtomically(path, bytes));
    EXPECT_EQ(contents(path), bytes);
    EXPECT_EQ(entries(path.parent_path()), std::vector<std::string>{"result.json"});
}

TEST(AtomicFile, ReplacesExistingContentWhole) {
    TemporaryFolder temporary;
    const auto path = temporary.path() / "current-game.json";
    ASSERT_FALSE(writeFileAtomically(path, std::string(100000, 'x')));
    ASSERT_FALSE(writeFileAtomically(path, "short"));
    EXPECT_EQ(contents(path), "short");
    ASSERT_FALSE(writeFileAtomically(path, ""));
    EXPECT_EQ(contents(path), "");
    EXPECT_EQ(entries(temporary.path()).size(), 1u);
}

TEST(AtomicFile, ReportsFailureAndLeavesNoTemporaryFile) {
    TemporaryFolder temporary;
    const auto blocker = temporary.path() / "blocker";
    ASSERT_FALSE(writeFileAtomically(blocker, "a file where a folder should be"));
    EXPECT_TRUE(writeFileAtomically(blocker / "inside.json", "x"));

    // Renaming a file over a folder that holds something fails after the bytes were written.
    const auto occupied = temporary.path() / "occupied";
    std::filesystem::create_directories(occupied / "child");
    EXPECT_TRUE(writeFileAtomically(occupied, "x"));
    std::vector<std::string> names = entries(temporary.path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"blocker", "occupied"}));
    EXPECT_EQ(contents(blocker), "a file where a folder should be");

    EXPECT_TRUE(writeFileAtomically(temporary.path() / "", "x"));
}
