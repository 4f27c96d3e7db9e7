#include "background_saved_game_writer.h"
#include "poker_saved_game.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

// After every move the table encodes the small part of its saved game on the main thread and hands it to
// its writer, which joins the reviews and writes the file on a thread of its own. These measure the main
// thread's part, the writer's work and the read at the next start for matches of 0, 100 and 1,000
// finished hands at a table of five.
namespace {

PokerHand finishedFiveSeatHand() {
    const auto& full = PokerCard::fullDeck();
    std::vector<PokerCard> deck(full.begin(), full.end());
    PokerHand hand;
    const char* names[] = {"Мира", "Олег", "Буран", "Вера", "Георгий"};
    for (int index = 0; index < 5; ++index) {
        PokerSeat seat;
        seat.id = index;
        seat.name = names[index];
        seat.stack = 480 + 10 * index;
        seat.contribution = 40;
        seat.holeCards = {deck[static_cast<std::size_t>(2 * index)],
                          deck[static_cast<std::size_t>(2 * index + 1)]};
        seat.folded = index % 2 == 1;
        hand.seats.push_back(seat);
    }
    hand.board.assign(deck.begin() + 10, deck.begin() + 15);
    hand.street = PokerStreet::complete;
    hand.dealer = 2;
    hand.payouts = {{0, 120}, {4, 80}};
    hand.returnedBets = {{2, 10}};
    hand.settledPots = {{120, {0, 2, 4}, {0}}, {80, {2, 4}, {4}}};
    hand.showdown = true;
    hand.smallBlindSeat = 3;
    hand.bigBlindSeat = 4;
    hand.smallBlind = 5;
    hand.bigBlind = 10;
    hand.lastActedAgainst.assign(5, std::int64_t{40});
    hand.lastFullRaise = 10;
    hand.streetRaises = 0;
    return hand;
}

PokerSavedGame gameWithReviews(std::int64_t reviewCount) {
    const auto& full = PokerCard::fullDeck();
    PokerSavedGame game;
    game.mode = PlayMode::practice;
    game.avatarID = "mira";
    game.playerName = "Мира";
    game.initialDeck.assign(full.begin(), full.end());
    game.hand = finishedFiveSeatHand();
    game.hand.deck.assign(full.begin() + 15, full.end());
    game.initialStacks = {500, 500, 500, 500, 500};
    game.opponentIDs = {"oleg", "buran", "vera", "georgiy"};
    game.ratingSession = Uuid::random();
    for (std::int64_t number = 1; number <= reviewCount; ++number) {
        game.reviews.emplace_back(number, finishedFiveSeatHand(), 500);
    }
    game.handNumber = reviewCount + 1;
    return game;
}

// A folder of this run's own, removed when the program ends.
struct BenchFolder {
    BenchFolder() { std::filesystem::create_directories(path); }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("korvane-saved-game-bench-" + std::to_string(::getpid()));
};

std::filesystem::path benchFile() {
    static const BenchFolder folder;
    return folder.path / "current-game.json";
}

// What a move costs the main thread: the game copied from the table's state without its reviews, encoded,
// and handed to the writer with the reviews' shared texts. The writer meanwhile writes the newest content.
void mainThreadSave(benchmark::State& state) {
    PokerSavedGame bare = gameWithReviews(state.range(0));
    const std::vector<PokerHandReview> reviews = std::move(bare.reviews);
    bare.reviews.clear();
    BackgroundSavedGameWriter writer(benchFile());
    for (auto _ : state) {
        const PokerSavedGame copy = bare;
        writer.write(copy.contentWith(reviews));
    }
    writer.flush();
}
BENCHMARK(mainThreadSave)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The writer's whole work for one content, with the encoding, on a copy of the game whose reviews share
// their encodings.
void encodeAndWriteAtomically(benchmark::State& state) {
    const PokerSavedGame game = gameWithReviews(state.range(0));
    for (auto _ : state) {
        const PokerSavedGame copy = game;
        copy.write(benchFile());
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(benchFile()));
}
BENCHMARK(encodeAndWriteAtomically)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same replace through a temporary file without flushing to disk: what the encoding and the file
// system cost before the disk has its say.
void encodeAndWriteWithoutSync(benchmark::State& state) {
    const PokerSavedGame game = gameWithReviews(state.range(0));
    const std::filesystem::path temporary = benchFile().parent_path() / ".current-game.json.unsynced";
    for (auto _ : state) {
        {
            const PokerSavedGame copy = game;
            std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
            stream << copy.fileContent();
        }
        std::filesystem::rename(temporary, benchFile());
    }
}
BENCHMARK(encodeAndWriteWithoutSync)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void encodeOnly(benchmark::State& state) {
    const PokerSavedGame game = gameWithReviews(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.fileContent());
    }
}
BENCHMARK(encodeOnly)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void loadDecodeAndCheck(benchmark::State& state) {
    gameWithReviews(state.range(0)).write(benchFile());
    for (auto _ : state) {
        const std::optional<PokerSavedGame> game = PokerSavedGame::load(benchFile());
        if (!game) {
            state.SkipWithError("the benchmark's game did not load");
            break;
        }
        benchmark::DoNotOptimize(game);
    }
}
BENCHMARK(loadDecodeAndCheck)->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
