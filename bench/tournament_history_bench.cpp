/*
 * Measures how loading a tournament history and computing its ratings scale with the number of
 * stored results. historyFolder writes the result files when a count is first asked for, and both
 * benchmarks then share that folder. They fetch it before their timed loops, so writing the files
 * is not measured. MapStore keeps the history's key-value data in memory.
 */
#include "club_member.h"
#include "disk_folder.h"
#include "poker_tournament_history.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

class MapStore final : public KeyValueStore {
public:
    std::optional<std::string> text(std::string_view key) const override {
        const auto found = values.find(std::string(key));
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    void setText(std::string_view key, std::string_view value) override { values[std::string(key)] = value; }

    std::map<std::string, std::string> values;
};

// A history folder of count result files of five players each (one person, four computer players from
// the cast, so that the rating has a few lines that grow long), made once per count and removed at exit.
const std::filesystem::path& historyFolder(std::int64_t count) {
    // The library may call a benchmark function several times to settle its iteration count; this
    // map spares those calls from writing the files again. An empty path marks a count not made
    // yet.
    static std::map<std::int64_t, std::filesystem::path> folders;
    auto& folder = folders[count];
    if (!folder.empty()) {
        return folder;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    folder = pattern;
    // Registered once per new count, and each handler goes over all folders; removing one that is
    // already gone does nothing. The map was constructed before the registration, so it still
    // exists when the handlers run.
    std::atexit([] {
        for (const auto& [size, path] : folders) {
            std::filesystem::remove_all(path);
        }
    });
    DiskFolder disk(folder);
    const auto& roster = ClubMember::roster();
    for (std::int64_t index = 0; index < count; ++index) {
        PokerTournamentResult result{Uuid::random(),
                                     SystemTime{std::chrono::seconds{1777660200 + index * 600}},
                                     40 + index % 30,
                                     {},
                                     120};
        // With the person as seat 0, 1 + (index + seat) % 5 gives each value from 1 to 5 once per
        // result: index 3 gives 4, 5, 1, 2, 3.
        result.standings.push_back(
            {"3F2504E0-4F89-41D3-9A0C-0305E82C3301", "Игрок", false, 1 + index % 5, 0, 500 + index, 300});
        for (std::int64_t seat = 1; seat < 5; ++seat) {
            // Steps of 7 modulo 28 pick four different members: index 0 takes 7, 14, 21 and 0. The
            // roster must hold at least 28.
            const auto& member = roster[static_cast<std::size_t>((index + seat * 7) % 28)];
            result.standings.push_back({"bot:" + member.id, member.nameResource, true, 1 + (index + seat) % 5,
                                        0, 200 * seat, 100 + index});
        }
        if (disk.write(tournamentResultFileName(result.id),
                       jsonText(toJson(result, JsonDateForm::iso8601)))) {
            std::abort();
        }
    }
    return folder;
}

void createHistory(benchmark::State& state) {
    DiskFolder folder(historyFolder(state.range(0)));
    MapStore storage;
    for (auto _ : state) {
        PokerTournamentHistory history(storage, folder);
        benchmark::DoNotOptimize(history.results().data());
    }
    // Counts result files, not histories, so the rates of different folder sizes can be compared.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(createHistory)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void computeRatings(benchmark::State& state) {
    DiskFolder folder(historyFolder(state.range(0)));
    MapStore storage;
    // Loaded once, ahead of the loop, so that only ratings() is timed.
    const PokerTournamentHistory history(storage, folder);
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.ratings());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(computeRatings)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
