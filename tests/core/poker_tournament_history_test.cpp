/*
 * Exercises the tournament history against a real temporary directory and an in-memory key-value
 * store: what it loads, what it writes and what it adds up from the results. A test either puts
 * files into the outbox and then constructs a history over it, or records results and constructs a
 * second history over the same folder to see what reached the disk. Histories within one test
 * share the fixture's storage and directory, so the order of storing, constructing and recording
 * matters. Write failures come from a wrapper around the disk folder. The final test stands apart
 * and checks the names shown for computer participants.
 */
#include "deep_json.h"
#include "disk_folder.h"
#include "poker_tournament_history.h"
#include "temporary_folder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <map>

using namespace std::chrono;

namespace {

class MapStore final : public KeyValueStore {
public:
    // The view is copied into a string because this map's default comparison cannot look up a
    // string_view. An absent key gives nullopt, while a key holding an empty text gives that text,
    // so the two cases stay distinct.
    std::optional<std::string> text(std::string_view key) const override {
        const auto found = values.find(std::string(key));
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    // The counter rises even when the new value equals the old one. A test that finds it at 0
    // therefore knows that no write took place, which comparing values alone would not show.
    void setText(std::string_view key, std::string_view value) override {
        values[std::string(key)] = value;
        ++writes;
    }

    std::map<std::string, std::string> values;
    int writes = 0;
};

// The disk folder, with writes that fail on demand (the tests run with rights that no folder refuses).
class FlakyFolder final : public StorageFolder {
public:
    explicit FlakyFolder(std::filesystem::path path)
        : disk(std::move(path)) {}

    bool exists() const override { return disk.exists(); }
    std::optional<std::vector<std::string>> entryNames() const override { return disk.entryNames(); }
    std::optional<std::string> read(const std::string& name, std::size_t maximumBytes) const override {
        return disk.read(name, maximumBytes);
    }
    bool contains(const std::string& name) const override { return disk.contains(name); }
    std::error_code create() override { return disk.create(); }
    // The attempt is counted before the failure check, so refused writes count as well. A refusal
    // returns before the disk is touched and leaves no file behind.
    std::error_code write(const std::string& name, std::string_view bytes) override {
        ++writeAttempts;
        if (failWrites) {
            return std::make_error_code(std::errc::no_space_on_device);
        }
        return disk.write(name, bytes);
    }

    DiskFolder disk;
    // Tests flip this while a history is already using the folder. That works because the history
    // goes on using this very object and not a copy of it.
    bool failWrites = false;
    int writeAttempts = 0;
};

// These ids are written in upper case, the form that Uuid::text() gives back, so the tests can use
// them directly as file names and in comparisons.
const std::string firstID = "3F2504E0-4F89-41D3-9A0C-0305E82C3301";
const std::string secondID = "6B29FC40-CA47-1067-B31D-00DD010662DA";
const std::string thirdID = "9A1B2C3D-4E5F-4A6B-8C7D-0E1F2A3B4C5D";

// The default standings form a valid pair: places 1 and 2 among two players, no negative amount,
// and 500 chips won against 500 lost. A test can then spoil one field and know that this field
// causes the refusal. The id is dereferenced unchecked, so it must be a valid UUID.
PokerTournamentResult result(const std::string& id, std::int64_t unixSeconds,
                             std::vector<PokerTournamentResult::Standing> standings = {
                                 {"bot:mira", "Мира", true, 1, 1000, 500, 0},
                                 {"me", "Я", false, 2, 0, 0, 500}}) {
    return {*Uuid::parse(id), SystemTime{seconds{unixSeconds}}, 7, std::move(standings), std::nullopt};
}

// Gives the same bytes that record() writes, which RecordWritesEachResultOnceAndReadsBack
// confirms, so files placed by hand stand for files the history wrote itself.
std::string fileText(const PokerTournamentResult& stored) {
    return jsonText(toJson(stored, JsonDateForm::iso8601));
}

// Binary mode keeps the bytes free of line-end translation. The stream is a temporary, so the file
// is flushed and closed at the end of the statement, before a history reads it. The parent folder
// must already exist.
void put(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Keeps the order of the results, so comparing these lists checks the sorting as well as the
// selection.
std::vector<std::string> ids(const std::vector<PokerTournamentResult>& results) {
    std::vector<std::string> texts;
    for (const auto& stored : results) {
        texts.push_back(stored.id.text());
    }
    return texts;
}

// GoogleTest builds a new fixture for each test, so storage and directory start empty. Both are
// members and outlive the folders and histories that a test body creates as locals.
class PokerTournamentHistoryTest : public ::testing::Test {
protected:
    // Builds the path without creating anything. Tests of a missing folder, or of a plain file in
    // its place, depend on that.
    std::filesystem::path outbox() const {
        return temporary.path() / "local.korvane.poker" / "tournament-outbox";
    }

    // The name and the bytes are independent here, so a test can make them disagree or store bytes
    // that are not JSON.
    void store(const std::string& fileName, const std::string& bytes) {
        std::filesystem::create_directories(outbox());
        put(outbox() / fileName, bytes);
    }

    void store(const PokerTournamentResult& stored) { store(stored.id.text() + ".json", fileText(stored)); }

    TemporaryFolder temporary;
    MapStore storage;
};

} // namespace

TEST_F(PokerTournamentHistoryTest, PlayerIDComesFromAppStorageOrIsMade) {
    {
        DiskFolder folder(outbox());
        const PokerTournamentHistory history(storage, folder);
        ASSERT_TRUE(Uuid::parse(history.playerID()));
        // Parsing the id and printing it again must change nothing, which shows that a newly made
        // id is already in its normal form.
        EXPECT_EQ(Uuid::parse(history.playerID())->text(), history.playerID());
        EXPECT_EQ(storage.values["club.profileID"], history.playerID());
        // The second history finds the id that the first one stored. The write count of 1 proves
        // that it neither made a new id nor saved the old one again.
        const PokerTournamentHistory again(storage, folder);
        EXPECT_EQ(again.playerID(), history.playerID());
        EXPECT_EQ(storage.writes, 1);
    }
    // A value means that the stored text is accepted and reported in upper case. An empty optional
    // means that it is refused and replaced by a new id, as happens to a UUID in braces.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"3f2504e0-4f89-41d3-9a0c-0305e82c3301", firstID},
        {firstID, firstID},
        {"not a uuid", std::nullopt},
        {"", std::nullopt},
        {"{3F2504E0-4F89-41D3-9A0C-0305E82C3301}", std::nullopt},
    };
    for (const auto& [stored, expected] : cases) {
        MapStore local;
        // Filling the map directly bypasses setText(), so the counter is still 0 when the history
        // is made and shows its writes alone.
        local.values["club.profileID"] = stored;
        DiskFolder folder(outbox());
        const PokerTournamentHistory history(local, folder);
        if (expected) {
            EXPECT_EQ(history.playerID(), *expected) << stored;
            EXPECT_EQ(local.values["club.profileID"], stored) << "the stored text is kept";
            EXPECT_EQ(local.writes, 0);
        } else {
            EXPECT_NE(history.playerID(), stored);
            EXPECT_TRUE(Uuid::parse(history.playerID())) << stored;
            EXPECT_EQ(local.values["club.profileID"], history.playerID());
        }
    }
}

// A folder that does not exist is an ordinary empty history. It must stay apart from a folder that
// exists but cannot be listed, which UnlistableFolderIsReported covers.
TEST_F(PokerTournamentHistoryTest, MissingOrEmptyFolderGivesEmptyHistory) {
    DiskFolder folder(outbox());
    const PokerTournamentHistory missing(storage, folder);
    EXPECT_TRUE(missing.results().empty());
    EXPECT_FALSE(missing.storageError());
    EXPECT_FALSE(std::filesystem::exists(outbox())) << "loading creates nothing";

    std::filesystem::create_directories(outbox());
    const PokerTournamentHistory empty(storage, folder);
    EXPECT_TRUE(empty.results().empty());
    EXPECT_FALSE(empty.storageError());
}

TEST_F(PokerTournamentHistoryTest, LoadsOnlyVisibleJsonFilesNamedByTheirIdNewestFirst) {
    // The three results are stored neither in date order nor in its reverse. Expecting second,
    // first, third therefore needs a real sort by finish time: sorting by file name would give
    // first, second, third.
    store(result(firstID, 1777660200));
    store(result(secondID, 1777660800));
    store(result(thirdID, 1777650000));
    // Another UUID inside than in the name: ignored without error.
    store("0F000000-0000-4000-8000-000000000000.json", fileText(result(firstID, 1777660200)));
    // A lower-case name never matches the upper-case id text.
    store("6b29fc40-ca47-1067-b31d-00dd010662da.json", fileText(result(secondID, 1777660800)));
    // Not read at all: broken content would set the error.
    store(firstID + ".JSON", "broken");
    store("." + secondID + ".json", "broken");
    store("notes.txt", "broken");
    store(thirdID + ".json.rejected", "broken");
    // Loading does not descend into subfolders. The inner file has a name that would match at the
    // top level, so reading it would set the error.
    std::filesystem::create_directories(outbox() / "nested");
    put(outbox() / "nested" / (firstID + ".json"), "broken");

    DiskFolder folder(outbox());
    const PokerTournamentHistory history(storage, folder);
    EXPECT_EQ(ids(history.results()), (std::vector<std::string>{secondID, firstID, thirdID}));
    // Comparing the whole result shows that the standings and the hand count survive loading, not
    // just the id and the order.
    EXPECT_EQ(history.results()[1], result(firstID, 1777660200));
    EXPECT_FALSE(history.storageError());
}

TEST_F(PokerTournamentHistoryTest, UnreadableFilesAreSkippedAndReported) {
    auto tooRich = result(thirdID, 1777660000);
    // The largest accepted amount is the 64-bit maximum divided by 20, which is
    // 461168601842738790. One chip more makes the whole file unreadable.
    tooRich.standings[0].chipsWon = std::numeric_limits<std::int64_t>::max() / 20 + 1;
    auto negative = result(thirdID, 1777660000);
    negative.standings[1].chipsLost = -1;
    auto placeTooLow = result(thirdID, 1777660000);
    // Places run from 1 to the number of standings. With two players both 0 and 3 are out of
    // range, one step beyond either end.
    placeTooLow.standings[1].place = 0;
    auto placeTooHigh = result(thirdID, 1777660000);
    placeTooHigh.standings[1].place = 3;
    std::string fractional = fileText(result(thirdID, 1777660000));
    // Only the Z before the closing quote is replaced, so a time ending in 18:26:40Z becomes
    // 18:26:40.250Z. The text remains valid JSON and fails on its date alone.
    fractional.replace(fractional.find("Z\""), 1, ".250Z");
    const std::pair<const char*, std::string> damaged[] = {
        {"empty", ""},
        {"not json", "{\"id\":"},
        {"fraction of a second", fractional},
        {"chips above the cap", fileText(tooRich)},
        {"negative chips", fileText(negative)},
        {"place 0", fileText(placeTooLow)},
        {"place beyond the standings", fileText(placeTooHigh)},
    };
    // The folder is rebuilt for each case, so exactly one damaged file stands beside two good
    // ones. The good ones must still load, in order, while the error is set.
    for (const auto& [what, bytes] : damaged) {
        std::filesystem::remove_all(outbox());
        store(result(firstID, 1777660200));
        store(result(secondID, 1777660800));
        store(thirdID + ".json", bytes);
        DiskFolder folder(outbox());
        const PokerTournamentHistory history(storage, folder);
        EXPECT_EQ(ids(history.results()), (std::vector<std::string>{secondID, firstID})) << what;
        EXPECT_TRUE(history.storageError()) << what;
    }

    // The same field exactly at the limit is accepted, which fixes the boundary between this case
    // and the refused one above.
    auto atTheCap = result(thirdID, 1777660000);
    atTheCap.standings[0].chipsWon = std::numeric_limits<std::int64_t>::max() / 20;
    std::filesystem::remove_all(outbox());
    store(atTheCap);
    DiskFolder folder(outbox());
    const PokerTournamentHistory history(storage, folder);
    EXPECT_EQ(history.results().size(), 1u);
    EXPECT_FALSE(history.storageError());
}

TEST_F(PokerTournamentHistoryTest, DeeplyNestedFilesAreUnreadableLikeAnyOther) {
    for (const auto& [depth, parses] : nestingCases) {
        // The first file is a valid result with an extra deep member, so it is readable as long as
        // the parser accepts the depth. The second is nothing but arrays and cannot be a result at
        // any depth, even one that parses.
        const std::pair<std::string, bool> files[] = {
            {withDeepMember(fileText(result(thirdID, 1777660000)), depth), parses},
            {nestedArrays(depth), false},
        };
        for (const auto& [bytes, readable] : files) {
            std::filesystem::remove_all(outbox());
            store(result(firstID, 1777660200));
            store(thirdID + ".json", bytes);
            DiskFolder folder(outbox());
            const PokerTournamentHistory history(storage, folder);
            // The first result is readable throughout, so the count is 1 plus the deep file when
            // that one loads.
            EXPECT_EQ(history.results().size(), readable ? 2u : 1u) << depth;
            EXPECT_EQ(history.storageError(), !readable) << depth;
        }
    }
}

TEST_F(PokerTournamentHistoryTest, FilesOverSixteenMebibytesAreNotRead) {
    // The padding alone is as long as the limit, so the JSON in front of it pushes the file over.
    // White space after a JSON value is allowed, which leaves the size as the sole reason for
    // skipping the file.
    store(result(firstID, 1777660200));
    // Valid JSON padded with white space past the limit.
    store(secondID + ".json", fileText(result(secondID, 1777660800)) +
                                  std::string(PokerTournamentHistory::maximumFileBytes, ' '));
    DiskFolder folder(outbox());
    const PokerTournamentHistory history(storage, folder);
    EXPECT_EQ(ids(history.results()), std::vector<std::string>{firstID});
    EXPECT_TRUE(history.storageError());
}

TEST_F(PokerTournamentHistoryTest, UnlistableFolderIsReported) {
    // The parent folder is real and a plain file takes the outbox's name. The path exists but has
    // no entries to list, so this is an error and not an empty history.
    std::filesystem::create_directories(outbox().parent_path());
    put(outbox(), "a file where the folder should be");
    DiskFolder folder(outbox());
    const PokerTournamentHistory history(storage, folder);
    EXPECT_TRUE(history.results().empty());
    EXPECT_TRUE(history.storageError());
}

TEST_F(PokerTournamentHistoryTest, RecordWritesEachResultOnceAndReadsBack) {
    DiskFolder folder(outbox());
    PokerTournamentHistory history(storage, folder);
    int changes = 0;
    history.setChangeObserver([&changes] { ++changes; });
    const auto first = result(firstID, 1777660200);
    history.record(first);
    // Recording the same result again adds no entry and does not call the observer, which is why
    // the change count stays at 1.
    history.record(first);
    EXPECT_EQ(history.results(), std::vector{first});
    EXPECT_FALSE(history.storageError());
    EXPECT_EQ(changes, 1);
    std::ifstream stream(outbox() / (firstID + ".json"), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes, fileText(first));
    // The single entry also shows that writing leaves no other file beside the result.
    EXPECT_EQ(folder.entryNames()->size(), 1u);

    // New results go to the front without sorting, whatever their dates.
    const auto older = result(secondID, 1777000000);
    history.record(older);
    EXPECT_EQ(ids(history.results()), (std::vector<std::string>{secondID, firstID}));

    // Reloading sorts by finish time. The older result, in front while it was newly recorded,
    // therefore moves behind the first one.
    const PokerTournamentHistory reloaded(storage, folder);
    EXPECT_EQ(ids(reloaded.results()), (std::vector<std::string>{firstID, secondID}));
    EXPECT_EQ(reloaded.results()[0], first);
}

TEST_F(PokerTournamentHistoryTest, ExistingFileIsNeverWrittenAgain) {
    store(firstID + ".json", "kept as it is");
    DiskFolder folder(outbox());
    PokerTournamentHistory history(storage, folder);
    EXPECT_TRUE(history.storageError()) << "the foreign file does not decode";
    // A file with this id's name is already there, so the result counts as stored. It joins the
    // list in memory and the error from loading is cleared, but the bytes on disk stay untouched.
    history.record(result(firstID, 1777660200));
    EXPECT_EQ(history.results().size(), 1u);
    EXPECT_FALSE(history.storageError());
    EXPECT_EQ(folder.read(firstID + ".json", 100), "kept as it is");
}

TEST_F(PokerTournamentHistoryTest, FailedWritesStayPendingUntilALaterRecordWritesThem) {
    FlakyFolder folder(outbox());
    PokerTournamentHistory history(storage, folder);
    int changes = 0;
    history.setChangeObserver([&changes] { ++changes; });

    folder.failWrites = true;
    history.record(result(firstID, 1777660200));
    EXPECT_TRUE(history.storageError());
    // The observer is told although the write failed, because the result has already joined the
    // list in memory.
    EXPECT_EQ(changes, 1);
    history.record(result(secondID, 1777660800));
    EXPECT_TRUE(history.storageError());
    // The first call makes one attempt. The second makes two, one for the waiting result and one
    // for its own, which gives 3.
    EXPECT_EQ(folder.writeAttempts, 3) << "the first result is tried again before the second";

    folder.failWrites = false;
    // This one call writes the two waiting results as well as its own. The history made afterwards
    // finds three files on disk, so nothing was lost.
    history.record(result(thirdID, 1777661400));
    EXPECT_FALSE(history.storageError());
    EXPECT_EQ(ids(history.results()), (std::vector<std::string>{thirdID, secondID, firstID}));
    const PokerTournamentHistory reloaded(storage, folder);
    EXPECT_EQ(ids(reloaded.results()), (std::vector<std::string>{thirdID, secondID, firstID}));

    // Recording a pending result again is what retries it, too.
    folder.failWrites = true;
    const auto fourth = result("00000000-0000-4000-8000-0000000000AA", 1777662000);
    history.record(fourth);
    EXPECT_TRUE(history.storageError());
    folder.failWrites = false;
    // The result is already in the list, so the size stays at 4. The call still has an effect,
    // because its file is missing and is now written.
    history.record(fourth);
    EXPECT_FALSE(history.storageError());
    EXPECT_EQ(history.results().size(), 4u);
    EXPECT_TRUE(folder.contains(fourth.id.text() + ".json"));
}

TEST_F(PokerTournamentHistoryTest, FolderThatCannotBeCreatedKeepsResultsPending) {
    std::filesystem::create_directories(outbox().parent_path());
    put(outbox(), "a file where the folder should be");
    DiskFolder folder(outbox());
    PokerTournamentHistory history(storage, folder);
    history.record(result(firstID, 1777660200));
    EXPECT_TRUE(history.storageError());
    EXPECT_EQ(history.results().size(), 1u);

    // Once the obstacle is gone, the next record() creates the folder and writes the waiting
    // result together with the new one.
    std::filesystem::remove(outbox());
    history.record(result(secondID, 1777660800));
    EXPECT_FALSE(history.storageError());
    auto names = folder.entryNames().value();
    // Sorting the names frees the comparison from the order in which the folder lists its entries.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{firstID + ".json", secondID + ".json"}));
}

TEST_F(PokerTournamentHistoryTest, ResultsThatWouldNotLoadBackAreNotRecorded) {
    DiskFolder folder(outbox());
    PokerTournamentHistory history(storage, folder);
    int changes = 0;
    history.setChangeObserver([&changes] { ++changes; });
    const auto kept = result(firstID, 1777660200);
    history.record(kept);

    // The four spoiled results share one id, so a single file name is enough to check that none of
    // them was written.
    auto placeZero = result(secondID, 1777660800);
    placeZero.standings[0].place = 0;
    auto placeBeyond = result(secondID, 1777660800);
    placeBeyond.standings[1].place = 3;
    auto negativeStack = result(secondID, 1777660800);
    negativeStack.standings[1].stack = -1;
    auto wonTooMuch = result(secondID, 1777660800);
    wonTooMuch.standings[0].chipsWon = std::numeric_limits<std::int64_t>::max();
    for (const auto& refused : {placeZero, placeBeyond, negativeStack, wonTooMuch}) {
        // A refused result is dropped without an error and without waiting for a later attempt.
        // Keeping it would show a result that disappears after a restart, since loading applies
        // the same limits.
        history.record(refused);
        EXPECT_EQ(history.results(), std::vector{kept});
        EXPECT_FALSE(history.storageError());
        EXPECT_FALSE(folder.contains(secondID + ".json"));
    }
    EXPECT_EQ(changes, 1);
    // Two ratings, one for each player of the kept result, show that the refused ones did not
    // enter the sums either.
    EXPECT_EQ(history.ratings().size(), 2u);

    const PokerTournamentHistory reloaded(storage, folder);
    EXPECT_EQ(reloaded.results(), std::vector{kept});
    EXPECT_FALSE(reloaded.storageError());
}

TEST_F(PokerTournamentHistoryTest, RatingsAddUpEveryResultOldestFirst) {
    DiskFolder folder(outbox());
    PokerTournamentHistory history(storage, folder);
    using Standing = PokerTournamentResult::Standing;
    history.record(
        result(firstID, 1777660200,
               {Standing{"p", "Пётр", false, 1, 900, 600, 100}, Standing{"q", "Кью", true, 2, 0, 0, 500}}));
    history.record(
        result(secondID, 1777660800,
               {Standing{"q", "Кью", false, 1, 900, 500, 0}, Standing{"p", "Петя", true, 2, 0, 0, 500}}));
    history.record(
        result(thirdID, 1777661400,
               {Standing{"p", "Пётр Ильич", false, 1, 900, 300, 0}, Standing{"r", "Эр", false, 2, 0, 0, 300},
                Standing{"a", "Эй", false, 2, 0, 0, 0}}));
    using Rating = PokerTournamentHistory::Rating;
    // For p the chips won are 600 + 0 + 300 = 900 and the chips lost 100 + 500 + 0 = 600. The name
    // comes from the newest result, but the computer flag from the oldest: q stays a computer
    // although its second result says otherwise. Both q and a have a net of 0 and a has the
    // smaller id, yet q stands first, having a win where a has none.
    EXPECT_EQ(history.ratings(), (std::vector<Rating>{
                                     {"p", "Пётр Ильич", false, 3, 2, 900, 600},
                                     {"q", "Кью", true, 2, 1, 500, 500},
                                     {"a", "Эй", false, 1, 0, 0, 0},
                                     {"r", "Эр", false, 1, 0, 0, 300},
                                 }));
}

TEST_F(PokerTournamentHistoryTest, RatingsOrderTiesByNetChipsThenId) {
    DiskFolder folder(outbox());
    PokerTournamentHistory history(storage, folder);
    using Standing = PokerTournamentResult::Standing;
    // Four players share place 1, so their wins are equal. Their nets are 50 for b and a, 51 for c
    // and 0 for d. That puts c first although a won more chips in total, and the id settles a
    // before b.
    history.record(
        result(firstID, 1777660200,
               {Standing{"b", "B", false, 1, 0, 100, 50}, Standing{"a", "A", false, 1, 0, 150, 100},
                Standing{"c", "C", false, 1, 0, 51, 0}, Standing{"d", "D", false, 1, 0, 0, 0}}));
    std::vector<std::string> order;
    for (const auto& rating : history.ratings()) {
        order.push_back(rating.id);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"c", "a", "b", "d"}));
}

TEST_F(PokerTournamentHistoryTest, RatingSumsStopAtTheLargestAmount) {
    // Twenty results at this limit sum to 9223372036854775800, just 7 below the 64-bit maximum.
    // The twenty-first would overflow, so 25 results prove that the sum stops at the maximum
    // instead of wrapping round.
    constexpr std::int64_t cap = std::numeric_limits<std::int64_t>::max() / 20;
    for (int index = 0; index < 25; ++index) {
        // A UUID has 36 characters, and one more is needed for the terminating zero. The index is
        // padded to the 12 digits of the last group, which keeps the id valid and distinct for
        // each file.
        char id[37];
        std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", index);
        store(result(id, 1777660200 + index,
                     {{"rich", "Богач", false, 1, cap, cap, 0}, {"poor", "Бедняк", false, 2, 0, 0, cap}}));
    }
    DiskFolder folder(outbox());
    const PokerTournamentHistory history(storage, folder);
    ASSERT_EQ(history.results().size(), 25u);
    const auto ratings = history.ratings();
    ASSERT_EQ(ratings.size(), 2u);
    EXPECT_EQ(ratings[0].id, "rich");
    EXPECT_EQ(ratings[0].chipsWon, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(ratings[1].chipsLost, std::numeric_limits<std::int64_t>::max());
}

TEST(TournamentDisplayName, ComputerParticipantsGoByTheirCharacter) {
    struct Case {
        const char* id;
        const char* name;
        bool isComputer;
        const char* shown;
    };
    // The stored name gives way to the character's name when the flag is set, the id starts with
    // "bot:" or "bot-" and the rest is a known character. Otherwise the stored name stays: for a
    // person using such an id, for an unknown or absent character, for a prefix in capitals, and
    // for "robot:mira", where the prefix is not at the start.
    const Case cases[] = {
        {"bot:mira", "Seat 2", true, "Мира"},   {"bot-mira", "Seat 2", true, "Мира"},
        {"bot:ded-sneg", "", true, "Дед Снег"}, {"bot:mira", "Маша", false, "Маша"},
        {"bot:nobody", "Никто", true, "Никто"}, {"bot:seat-3", "Seat 4", true, "Seat 4"},
        {"bot:", "Пусто", true, "Пусто"},       {"bot", "Три", true, "Три"},
        {"mira", "Просто", true, "Просто"},     {"robot:mira", "Робот", true, "Робот"},
        {"BOT:mira", "Крик", true, "Крик"},
    };
    for (const Case& expected : cases) {
        EXPECT_EQ(tournamentDisplayName(expected.id, expected.name, expected.isComputer), expected.shown)
            << expected.id;
    }
}
