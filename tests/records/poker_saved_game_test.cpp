/*
 * Checks how a Poker game in progress is kept on disk: its JSON form, the rules a stored game must
 * meet, and the reading, writing and clearing of its file. The first tests work on values alone,
 * starting from valid fixture games that each row changes. The file tests go through a temporary
 * folder, where write makes the folder, drops old reviews to stay within a size limit and throws
 * on failure, while load gives back no game for a file it can't use. Loading includes both
 * decoding and isValid, so a rule tightened in either can make existing files unreadable.
 */
#include "deep_json.h"
#include "log_capture.h"
#include "poker_saved_game.h"
#include "saved_game_fixture.h"

#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace savedGameFixture;

namespace {

// The JSON text is the measure of equality in these tests: two games count as the same when their
// stored texts match.
std::string text(const PokerSavedGame& game) {
    return jsonText(toJson(game));
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream << content;
}

// Keys come back in the order they are stored, which is what lets the tests check the field order.
std::vector<std::string> keysOf(const JsonValue& object) {
    std::vector<std::string> keys;
    for (const auto& member : object.items()) {
        keys.push_back(member.key());
    }
    return keys;
}

class SavedGameFileTest : public testing::Test {
protected:
    // The parent folder does not exist at first. write makes it, but a test that puts down its own
    // file has to create it beforehand.
    std::filesystem::path location() const {
        return std::filesystem::path(folder.path().toStdString()) / "local.korvane.poker" /
               "current-game.json";
    }

    QTemporaryDir folder;
};

} // namespace

// These texts are written into saved files, so changing one would make the mode of existing files
// unreadable. Matching is exact: a small first letter or a trailing space is enough to fail.
TEST(PlayMode, RawValuesAreTheRussianTextsAndNothingElseReads) {
    EXPECT_EQ(rawValue(PlayMode::beginner), "Новичок");
    EXPECT_EQ(rawValue(PlayMode::practice), "Игра с компьютером");
    EXPECT_EQ(rawValue(PlayMode::tournament), "Турнир с компьютером");
    for (const PlayMode mode : allPlayModes) {
        EXPECT_EQ(fromRawValue<PlayMode>(rawValue(mode)), mode);
    }
    for (const char* other : {"новичок", "Новичок ", "beginner", "practice", "Турнир", ""}) {
        EXPECT_FALSE(fromRawValue<PlayMode>(other).has_value()) << other;
    }
}

TEST(PokerHandReview, KeepsOnlyTheCardsThePlayerMaySee) {
    // Without a showdown only seat 0, the player's own, keeps its cards.
    const PokerHand uncontested = finishedHand(false);
    const PokerHandReview quiet(7, uncontested, 480);
    EXPECT_EQ(quiet.number(), 7);
    EXPECT_EQ(quiet.id(), 7);
    EXPECT_EQ(quiet.startingStack(), 480);
    EXPECT_TRUE(quiet.hand().deck.empty());
    EXPECT_EQ(quiet.hand().seats[0].holeCards, uncontested.seats[0].holeCards);
    EXPECT_TRUE(quiet.hand().seats[1].holeCards.empty());
    EXPECT_TRUE(quiet.hand().seats[2].holeCards.empty());

    const PokerHand shownDown = finishedHand(true);
    const PokerHandReview shown(8, shownDown, 500);
    EXPECT_TRUE(shown.hand().deck.empty());
    EXPECT_EQ(shown.hand().seats[0].holeCards, shownDown.seats[0].holeCards);
    EXPECT_TRUE(shown.hand().seats[1].holeCards.empty()) << "folded before the showdown";
    EXPECT_EQ(shown.hand().seats[2].holeCards, shownDown.seats[2].holeCards);
    EXPECT_EQ(shown.hand().board, shownDown.board);
    // Losing the deck and the folded seat's cards must not make the hand invalid, since a saved
    // game is refused if one of its reviews is.
    EXPECT_TRUE(shown.hand().isValid());
    EXPECT_EQ(parseJson(shown.storedText()), toJson(shown));
}

TEST(PokerSavedGame, IsStoredWithTheFieldsInOrderAndLeavesOutWhatIsAbsent) {
    PokerSavedGame game = tournamentGame();
    PokerTournamentResult result;
    result.id = game.tournament->id;
    // Dates are stored here as seconds since the start of 2001, unlike the ISO text of the rating
    // results. A quarter is exact in binary, so the number can be compared directly.
    result.finishedAt = *fromSecondsSince2001(788'000'000.25);
    result.hands = 2;
    result.standings = {{"bot:oleg", "Олег", true, 1, 1500, 1000, 0}};
    game.tournamentResult = result;
    const JsonValue full = parseJson(text(game));
    EXPECT_EQ(keysOf(full),
              (std::vector<std::string>{"mode", "avatarID", "playerName", "tableNumber", "hand",
                                        "initialDeck", "initialStacks", "opponentIDs", "ratingSession",
                                        "reviews", "handNumber", "tournament", "tournamentResult"}));
    EXPECT_EQ(full["mode"], "Турнир с компьютером");
    EXPECT_EQ(full["ratingSession"], "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    EXPECT_EQ(full["tournamentResult"]["finishedAt"], 788'000'000.25);
    EXPECT_EQ(keysOf(full["reviews"][0]), (std::vector<std::string>{"number", "hand", "startingStack"}));

    const JsonValue plain = parseJson(text(practiceGame()));
    PokerSavedGame bare = practiceGame();
    bare.avatarID.reset();
    // Nine of the thirteen keys remain. avatarID, tableNumber, tournament and tournamentResult are
    // left out when unset, not written as null.
    EXPECT_EQ(keysOf(parseJson(text(bare))),
              (std::vector<std::string>{"mode", "playerName", "hand", "initialDeck", "initialStacks",
                                        "opponentIDs", "ratingSession", "reviews", "handNumber"}));
    EXPECT_EQ(text(fromJson<PokerSavedGame>(plain)), text(practiceGame()));
    EXPECT_FALSE(fromJson<PokerSavedGame>(parseJson(text(bare))).avatarID.has_value());
    EXPECT_FALSE(fromJson<PokerSavedGame>(plain).tableNumber.has_value());
}

TEST(PokerSavedGame, DecodingRefusesMissingRequiredKeysWrongTypesAndUnknownModes) {
    const JsonValue valid = parseJson(text(tournamentGame()));
    for (const char* key : {"mode", "playerName", "hand", "initialDeck", "initialStacks", "opponentIDs",
                            "ratingSession", "reviews", "handNumber"}) {
        JsonValue missing = valid;
        missing.erase(key);
        EXPECT_THROW(fromJson<PokerSavedGame>(missing), std::exception) << key;
        JsonValue null = valid;
        null[key] = nullptr;
        EXPECT_THROW(fromJson<PokerSavedGame>(null), std::exception) << key;
    }
    // Values are not converted to fit: 3.5 is not cut to 3, and true is not taken as the stack 1.
    const std::vector<std::pair<const char*, std::function<void(JsonValue&)>>> changes = {
        {"mode in another case", [](JsonValue& value) { value["mode"] = "турнир с компьютером"; }},
        {"handNumber as text", [](JsonValue& value) { value["handNumber"] = "3"; }},
        {"handNumber as a fraction", [](JsonValue& value) { value["handNumber"] = 3.5; }},
        {"stack as a flag", [](JsonValue& value) { value["initialStacks"][0] = true; }},
        {"session not a UUID", [](JsonValue& value) { value["ratingSession"] = "session"; }},
        {"review without number", [](JsonValue& value) { value["reviews"][0].erase("number"); }},
        {"tournament of the wrong type", [](JsonValue& value) { value["tournament"] = JsonValue::array(); }},
    };
    for (const auto& [name, change] : changes) {
        JsonValue changed = valid;
        change(changed);
        EXPECT_THROW(fromJson<PokerSavedGame>(changed), std::exception) << name;
    }
    // What decoding puts up with: an unknown key is ignored, and an optional field may be missing
    // or null, both read as unset.
    JsonValue extra = valid;
    extra["unknownKey"] = 1;
    extra.erase("avatarID");
    extra["tournamentResult"] = nullptr;
    const PokerSavedGame read = fromJson<PokerSavedGame>(extra);
    EXPECT_FALSE(read.avatarID.has_value());
    EXPECT_FALSE(read.tournamentResult.has_value());
}

TEST(PokerSavedGame, ValidityFollowsEveryRule) {
    using Change = std::function<void(PokerSavedGame&)>;
    struct Case {
        const char* name;
        Change change;
        bool valid;
    };
    // Put over the first card, it keeps the deck at 52 cards, so only a check for doubles can
    // catch it. That works because the fixture's first card is a different one.
    const PokerCard aceOfSpades{14, PokerSuit::spades};
    // The upper bounds are inclusive: 1,000,000 for the hand number and 1,000,000,000 for a stack.
    // The hand number can't be less than the number of reviews, so with two reviews 2 passes and 1
    // fails. For hand number 0 the reviews are cleared first, otherwise the row would fail on that
    // rule as well.
    const Case cases[] = {
        {"as built", [](PokerSavedGame&) {}, true},
        {"hand number equal to the reviews", [](PokerSavedGame& game) { game.handNumber = 2; }, true},
        {"hand number below the reviews", [](PokerSavedGame& game) { game.handNumber = 1; }, false},
        {"hand number 0", [](PokerSavedGame& game) { game.reviews.clear(), game.handNumber = 0; }, false},
        {"hand number 1,000,000", [](PokerSavedGame& game) { game.handNumber = 1'000'000; }, true},
        {"hand number 1,000,001", [](PokerSavedGame& game) { game.handNumber = 1'000'001; }, false},
        {"stack 1,000,000,000", [](PokerSavedGame& game) { game.initialStacks[1] = 1'000'000'000; }, true},
        {"stack 1,000,000,001", [](PokerSavedGame& game) { game.initialStacks[1] = 1'000'000'001; }, false},
        {"stack -1", [](PokerSavedGame& game) { game.initialStacks[2] = -1; }, false},
        {"one stack too few", [](PokerSavedGame& game) { game.initialStacks.pop_back(); }, false},
        {"one opponent too many", [](PokerSavedGame& game) { game.opponentIDs.push_back("vera"); }, false},
        {"the same opponent twice", [](PokerSavedGame& game) { game.opponentIDs[1] = game.opponentIDs[0]; },
         false},
        {"deck in any order",
         [](PokerSavedGame& game) { std::reverse(game.initialDeck.begin(), game.initialDeck.end()); }, true},
        {"deck with a card twice", [&](PokerSavedGame& game) { game.initialDeck[0] = aceOfSpades; }, false},
        {"deck of 51", [](PokerSavedGame& game) { game.initialDeck.pop_back(); }, false},
        {"deck of 53", [&](PokerSavedGame& game) { game.initialDeck.push_back(aceOfSpades); }, false},
        {"hand that is not valid", [](PokerSavedGame& game) { game.hand.seats[0].stack = 1'000'000'001; },
         false},
        {"tournament mode without a tournament",
         [](PokerSavedGame& game) { game.mode = PlayMode::tournament; }, false},
        {"practice with a tournament",
         [](PokerSavedGame& game) { game.tournament = tournamentGame().tournament; }, true},
        {"beginner without reviews",
         [](PokerSavedGame& game) { game.mode = PlayMode::beginner, game.reviews.clear(); }, true},
        // What the table and the summaries rely on beyond the current hand.
        {"running hand without its deck", [](PokerSavedGame& game) { game.hand.deck.clear(); }, false},
        {"finished hand without its deck",
         [](PokerSavedGame& game) { game.hand = PokerHandReview(3, finishedHand(), 500).hand(); }, true},
        {"running hand carrying a settled pot",
         [](PokerSavedGame& game) {
             game.hand.settledPots.push_back(PokerPot{1000, {}, {0}});
         },
         false},
        {"review of a hand still running",
         [](PokerSavedGame& game) { game.reviews[0] = PokerHandReview::stored(1, handBeforeTheFlop(), 500); },
         false},
        {"review of an invalid hand",
         [](PokerSavedGame& game) {
             PokerHand hand = finishedHand();
             // Winner 3 lies beyond the seats 0 to 2 of this hand, so the review is refused for
             // its hand although its own number and stack are fine.
             hand.settledPots[0].winners = {3};
             game.reviews[1] = PokerHandReview::stored(2, hand, 500);
         },
         false},
        {"review number 0",
         [](PokerSavedGame& game) { game.reviews[0] = PokerHandReview(0, finishedHand(), 500); }, false},
        {"review number after the current hand",
         [](PokerSavedGame& game) { game.reviews[1] = PokerHandReview(4, finishedHand(), 500); }, false},
        {"review starting stack -5",
         [](PokerSavedGame& game) { game.reviews[1] = PokerHandReview(2, finishedHand(), -5); }, false},
    };
    for (const Case& test : cases) {
        PokerSavedGame game = practiceGame();
        test.change(game);
        EXPECT_EQ(game.isValid(), test.valid) << test.name;
    }
}

TEST(PokerSavedGame, TheTournamentAndItsResultMustFitTheTable) {
    using Change = std::function<void(PokerSavedGame&)>;
    PokerTournamentResult result;
    result.id = tournamentGame().tournament->id;
    result.hands = 3;
    result.standings = {{"bot:oleg", "Олег", true, 1, 1500, 1000, 0},
                        {"local-player", "Мира", false, 2, 0, 0, 500},
                        {"bot:buran", "Буран", true, 3, 0, 0, 500}};
    // Places run from 1 to the number of players, here three, so 0 and 4 both fail. In the result
    // rows the assignment gives back the game's own copy, and the change after the arrow leaves
    // the shared result as it was.
    const std::pair<const char*, Change> cases[] = {
        {"a player too few", [](PokerSavedGame& game) { game.tournament->players.pop_back(); }},
        {"a stack over the bound",
         [](PokerSavedGame& game) { game.tournament->players[1].stack = 1'000'000'001; }},
        {"chips won below 0", [](PokerSavedGame& game) { game.tournament->players[1].chipsWon = -1; }},
        {"place 0", [](PokerSavedGame& game) { game.tournament->players[2].place = 0; }},
        {"place beyond the players", [](PokerSavedGame& game) { game.tournament->players[2].place = 4; }},
        {"more hands than played", [](PokerSavedGame& game) { game.tournament->hands = 4; }},
        {"result without standings",
         [&](PokerSavedGame& game) { (game.tournamentResult = result)->standings.clear(); }},
        {"result place beyond the standings",
         [&](PokerSavedGame& game) { (game.tournamentResult = result)->standings[2].place = 4; }},
        {"result stack below 0",
         [&](PokerSavedGame& game) { (game.tournamentResult = result)->standings[0].stack = -1; }},
    };
    // Shows the unchanged result passing beside a tournament whose places are filled in, before
    // the rows above spoil one value each.
    PokerSavedGame finished = tournamentGame();
    finished.tournament->players[0].place = 2;
    finished.tournament->players[2].place = 3;
    finished.tournamentResult = result;
    EXPECT_TRUE(finished.isValid());
    for (const auto& [name, change] : cases) {
        PokerSavedGame game = tournamentGame();
        change(game);
        EXPECT_FALSE(game.isValid()) << name;
    }
}

TEST_F(SavedGameFileTest, WritesAndReadsBackTheSameGame) {
    const PokerSavedGame game = tournamentGame();
    game.write(location());
    const std::optional<PokerSavedGame> loaded = PokerSavedGame::load(location());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(text(*loaded), text(game));
    // The file holds exactly the game's text, with nothing added, so size limits can be worked out
    // from the text.
    EXPECT_EQ(readFile(location()), text(game));

    PokerSavedGame next = practiceGame();
    next.write(location());
    EXPECT_EQ(text(*PokerSavedGame::load(location())), text(next));
    // The table's way: the game without its reviews, given them apart.
    ASSERT_FALSE(next.reviews.empty());
    PokerSavedGame bare = next;
    bare.reviews.clear();
    EXPECT_EQ(bare.contentWith(next.reviews).text(), text(next));
}

TEST_F(SavedGameFileTest, EveryUnusableFileCountsAsNoSavedGameSilently) {
    std::filesystem::create_directories(location().parent_path());
    const std::string valid = text(practiceGame());
    PokerSavedGame invalid = practiceGame();
    // Decodes without trouble and fails only in isValid, so the row using it shows that load
    // checks the rules too.
    invalid.opponentIDs[1] = invalid.opponentIDs[0];
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"no file", [] {}},
        {"a folder", [&] { std::filesystem::create_directory(location()); }},
        {"one byte over the limit",
         [&] {
             // Spaces after a JSON value are allowed, so size is the only fault here: the padding
             // brings the text to maximumFileBytes + 1.
             writeFile(location(),
                       valid + std::string(PokerSavedGame::maximumFileBytes + 1 - valid.size(), ' '));
         }},
        {"not JSON", [&] { writeFile(location(), valid.substr(0, valid.size() / 2)); }},
        {"empty", [&] { writeFile(location(), ""); }},
        {"an array", [&] { writeFile(location(), "[" + valid + "]"); }},
        {"an unknown mode",
         [&] {
             const std::string mode = "Игра с компьютером";
             // Puts a shorter text in place of the mode in a copy of the file. mode.size() counts
             // UTF-8 bytes, as find does, so the Cyrillic text is replaced whole and the JSON
             // stays well formed.
             writeFile(location(), std::string(valid).replace(valid.find(mode), mode.size(), "Игра"));
         }},
        {"an invalid game", [&] { writeFile(location(), text(invalid)); }},
    };
    LogCapture log;
    for (const auto& [name, prepare] : cases) {
        std::filesystem::remove_all(location());
        prepare();
        EXPECT_FALSE(PokerSavedGame::load(location()).has_value()) << name;
    }
    // Having no game to resume is treated as normal, down to the invalid file of the last row,
    // which load neither reports nor deletes.
    EXPECT_TRUE(log.messages().empty());
    EXPECT_TRUE(std::filesystem::exists(location())) << "a damaged file stays";
}

// Deep nesting could exhaust the stack of a recursive parser, so the depth is bounded. Where the
// text still parses, the deep extra member is ignored and the game loads; bare nested arrays are
// no game at any depth, and load must say so without crashing.
TEST_F(SavedGameFileTest, ADeeplyNestedFileCountsAsNoSavedGame) {
    std::filesystem::create_directories(location().parent_path());
    const std::string valid = text(practiceGame());
    for (const auto& [depth, parses] : nestingCases) {
        writeFile(location(), withDeepMember(valid, depth));
        EXPECT_EQ(PokerSavedGame::load(location()).has_value(), parses) << depth;
        writeFile(location(), nestedArrays(depth));
        EXPECT_FALSE(PokerSavedGame::load(location()).has_value()) << depth;
    }
}

TEST_F(SavedGameFileTest, AFileOfExactlyTheLimitIsRead) {
    std::filesystem::create_directories(location().parent_path());
    const std::string valid = text(practiceGame());
    // The limit itself still counts as fitting; with the oversized row above, this pins the
    // boundary to the byte.
    writeFile(location(), valid + std::string(PokerSavedGame::maximumFileBytes - valid.size(), ' '));
    ASSERT_EQ(std::filesystem::file_size(location()), PokerSavedGame::maximumFileBytes);
    EXPECT_TRUE(PokerSavedGame::load(location()).has_value());
}

// A long match must never grow a file that the next start would refuse for its size.
TEST_F(SavedGameFileTest, AGameTooLargeForTheFileKeepsItsNewestReviews) {
    PokerSavedGame game = practiceGame();
    PokerHand bulky = finishedHand();
    for (PokerSeat& seat : bulky.seats) {
        // Three seats of 40,000 letters make over 120,000 bytes a review, so 200 reviews come to
        // more than 24,000,000 bytes.
        seat.name = std::string(40'000, 'x');
    }
    game.reviews.clear();
    for (std::int64_t number = 1; number <= 200; ++number) {
        game.reviews.emplace_back(number, bulky, 500);
    }
    // At least as high as the last review's number, or the game would be invalid for another
    // reason.
    game.handNumber = 201;
    ASSERT_GT(text(game).size(), PokerSavedGame::maximumFileBytes);

    game.write(location());
    EXPECT_LE(std::filesystem::file_size(location()), PokerSavedGame::maximumFileBytes);
    const std::optional<PokerSavedGame> loaded = PokerSavedGame::load(location());
    ASSERT_TRUE(loaded.has_value());
    ASSERT_FALSE(loaded->reviews.empty());
    EXPECT_LT(loaded->reviews.size(), 200u);
    EXPECT_EQ(loaded->reviews.back().number(), 200);
    // The kept reviews are the unbroken newest run: with 50 kept, the first is number 201 - 50 =
    // 151.
    EXPECT_EQ(loaded->reviews.front().number(), 201 - static_cast<std::int64_t>(loaded->reviews.size()));
    // write trims just what it stores and leaves the game in memory whole.
    EXPECT_EQ(game.reviews.size(), 200u);
    // As many as fit: one more review would break the limit.
    PokerSavedGame oneMore = *loaded;
    // Puts back the newest review that was dropped: with 50 kept the index is 200 - 50 - 1 = 149,
    // which holds number 150.
    oneMore.reviews.insert(oneMore.reviews.begin(), game.reviews[200 - loaded->reviews.size() - 1]);
    EXPECT_GT(text(oneMore).size(), PokerSavedGame::maximumFileBytes);
}

TEST_F(SavedGameFileTest, AFailedWriteThrowsAndLeavesTheOldFile) {
    const PokerSavedGame old = practiceGame();
    old.write(location());

    PokerSavedGame huge = practiceGame();
    // The name alone fills the limit, so dropping reviews can't help and write has to give up
    // before it touches the old file.
    huge.playerName = std::string(PokerSavedGame::maximumFileBytes, 'x');
    EXPECT_THROW(huge.write(location()), std::system_error);
    EXPECT_EQ(readFile(location()), text(old));

    const std::filesystem::path blocked = location().parent_path() / "blocked";
    writeFile(blocked, "a file, not a folder");
    EXPECT_THROW(old.write(blocked / "current-game.json"), std::system_error);
    const std::filesystem::path folderInTheWay = location().parent_path() / "in-the-way";
    // The folder has something in it, so the write can't simply replace it and must not clear it
    // away.
    std::filesystem::create_directories(folderInTheWay / "inside");
    EXPECT_THROW(old.write(folderInTheWay), std::system_error);
    EXPECT_TRUE(std::filesystem::is_directory(folderInTheWay / "inside"));
}

TEST_F(SavedGameFileTest, ClearingDeletesTheFileAndOnlyLogsWhatItCannotDelete) {
    LogCapture log;
    PokerSavedGame::clear(location());
    EXPECT_TRUE(log.messages().empty());

    practiceGame().write(location());
    PokerSavedGame::clear(location());
    EXPECT_FALSE(std::filesystem::exists(location()));
    EXPECT_TRUE(log.messages().empty());

    // A folder with contents in the file's place is something clear can't delete: it must return
    // normally, log once and leave the folder there.
    std::filesystem::create_directories(location() / "inside");
    PokerSavedGame::clear(location());
    EXPECT_TRUE(std::filesystem::exists(location()));
    const auto logged = log.messages(QStringLiteral("saved-game"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged.front().text, QStringLiteral("Unable to clear saved Poker game"));
    EXPECT_EQ(logged.front().level, QtCriticalMsg);
}
