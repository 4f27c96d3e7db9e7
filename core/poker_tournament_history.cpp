/*
 * Keeps finished tournaments in memory and as JSON files, and derives a ranking from them. The
 * constructor settles the player id and loads the folder; record then puts new results at the
 * front of results_ and passes them through pending_, where they wait until their file exists.
 * Loading and recording apply the same check on places and amounts, so what is written can be
 * accepted again later. ratings computes its lines afresh from results_ at each call.
 */
#include "poker_tournament_history.h"

#include "poker_hand.h"
#include "saturating_arithmetic.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace {

// A stored id is returned in the form Uuid::text gives it, not as it was typed in storage. A
// missing or unparsable one is replaced by a random id, which is stored so that the next start
// finds it.
std::string profileID(KeyValueStore& storage) {
    if (const auto stored = storage.text(PokerTournamentHistory::profileIDKey)) {
        if (const auto uuid = Uuid::parse(*stored)) {
            return uuid->text();
        }
    }
    std::string made = Uuid::random().text();
    storage.setText(PokerTournamentHistory::profileIDKey, made);
    return made;
}

// The size must exceed that of the extension, so a file named just ".json" does not count.
bool isResultFileName(const std::string& name) {
    constexpr std::string_view extension = ".json";
    return name.size() > extension.size() && name.ends_with(extension);
}

// Places must lie between 1 and the number of standings, so with 4 standings a place of 5 is
// refused. An empty list of standings passes, since there is nothing to object to.
bool holdsPossibleAmounts(const PokerTournamentResult& result) {
    const auto places = static_cast<std::int64_t>(result.standings.size());
    return std::all_of(result.standings.begin(), result.standings.end(), [places](const auto& standing) {
        const auto isAmount = [](std::int64_t amount) { return amount >= 0 && amount <= PokerHand::chipCap; };
        return standing.place >= 1 && standing.place <= places && isAmount(standing.stack) &&
               isAmount(standing.chipsWon) && isAmount(standing.chipsLost);
    });
}

// Wide enough for the difference of any two 64-bit sums.
__extension__ using WideInteger = __int128;

WideInteger netChips(const PokerTournamentHistory::Rating& rating) {
    // Widening the first operand makes the whole subtraction run in 128 bits.
    return static_cast<WideInteger>(rating.chipsWon) - rating.chipsLost;
}

bool ranksBefore(const PokerTournamentHistory::Rating& left, const PokerTournamentHistory::Rating& right) {
    if (left.wins != right.wins) {
        return left.wins > right.wins;
    }
    if (netChips(left) != netChips(right)) {
        return netChips(left) > netChips(right);
    }
    // ratings has one line per id, so this last comparison leaves no ties and the unstable
    // std::sort still gives one fixed order.
    return left.id < right.id;
}

void addStanding(std::map<std::string, PokerTournamentHistory::Rating>& lines,
                 const PokerTournamentResult::Standing& standing) {
    const std::int64_t win = standing.place == 1 ? 1 : 0;
    auto [line, isNew] = lines.try_emplace(
        standing.id, PokerTournamentHistory::Rating{standing.id, standing.name, standing.isComputer, 1, win,
                                                    standing.chipsWon, standing.chipsLost});
    if (isNew) {
        return;
    }
    auto& rating = line->second;
    // The latest call decides the name, so the order in which the caller passes results matters.
    rating.name = standing.name;
    rating.tournaments = saturatingAdd(rating.tournaments, 1);
    rating.wins = saturatingAdd(rating.wins, win);
    rating.chipsWon = saturatingAdd(rating.chipsWon, standing.chipsWon);
    rating.chipsLost = saturatingAdd(rating.chipsLost, standing.chipsLost);
}

} // namespace

PokerTournamentHistory::PokerTournamentHistory(KeyValueStore& storage, StorageFolder& outbox)
    : playerID_(profileID(storage))
    , outbox_(outbox) {
    load();
}

void PokerTournamentHistory::load() {
    // A folder that does not exist yet is an empty history, not a storage error.
    if (!outbox_.exists()) {
        return;
    }
    const auto names = outbox_.entryNames();
    if (!names) {
        storageError_ = true;
        return;
    }
    std::vector<PokerTournamentResult> kept;
    for (const std::string& name : *names) {
        if (!isResultFileName(name)) {
            continue;
        }
        const auto text = outbox_.read(name, maximumFileBytes);
        auto result = text ? readTournamentResultFile(*text) : std::nullopt;
        if (!result) {
            // One unreadable file only raises the flag; the remaining files are still loaded.
            storageError_ = true;
        } else if (tournamentResultFileName(result->id) == name) {
            // A result is kept only under the file name its id gives. A copy under another name is
            // passed over without an error and so cannot count twice in ratings.
            kept.push_back(std::move(*result));
        }
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& left, const auto& right) { return left.finishedAt > right.finishedAt; });
    results_ = std::move(kept);
}

void PokerTournamentHistory::record(const PokerTournamentResult& result) {
    // Its file would never load back and would report a broken history at every later start.
    if (!holdsPossibleAmounts(result)) {
        return;
    }
    const auto sameID = [&result](const PokerTournamentResult& other) { return other.id == result.id; };
    const bool isNew = std::none_of(results_.begin(), results_.end(), sameID);
    if (isNew) {
        results_.insert(results_.begin(), result);
    }
    // A result already in results_ is queued as well. If its file exists, writeFile reports
    // success and it leaves the queue at once; if not, this is another chance to write it.
    if (std::none_of(pending_.begin(), pending_.end(), sameID)) {
        pending_.push_back(result);
    }
    // create returns an error code, which is true on failure. In that case no write is attempted
    // and the whole queue waits for the next call.
    if (!outbox_.create()) {
        std::erase_if(pending_, [this](const PokerTournamentResult& waiting) { return writeFile(waiting); });
    }
    // The flag is worked out from the queue alone and replaces whatever load left in it.
    const bool error = !pending_.empty();
    const bool changed = isNew || error != storageError_;
    storageError_ = error;
    if (changed && observer_) {
        // Called last, so the observer already sees the new results and flag. Recording a known
        // result again without a change of the flag does not call it.
        observer_();
    }
}

bool PokerTournamentHistory::writeFile(const PokerTournamentResult& result) {
    const std::string name = tournamentResultFileName(result.id);
    // An entry that already exists counts as written and is not overwritten.
    if (outbox_.contains(name)) {
        return true;
    }
    return !outbox_.write(name, jsonText(toJson(result, JsonDateForm::iso8601)));
}

std::vector<PokerTournamentHistory::Rating> PokerTournamentHistory::ratings() const {
    std::map<std::string, Rating> lines;
    // Going from the back, where the oldest results are after loading, to the front lets the
    // newest name win in addStanding.
    for (auto result = results_.rbegin(); result != results_.rend(); ++result) {
        for (const auto& standing : result->standings) {
            addStanding(lines, standing);
        }
    }
    std::vector<Rating> ordered;
    ordered.reserve(lines.size());
    for (auto& [id, rating] : lines) {
        ordered.push_back(std::move(rating));
    }
    std::sort(ordered.begin(), ordered.end(), ranksBefore);
    return ordered;
}

void PokerTournamentHistory::setChangeObserver(std::function<void()> observer) {
    observer_ = std::move(observer);
}

std::string tournamentDisplayName(const std::string& id, const std::string& name, bool isComputer) {
    const auto character = tournamentDisplayCharacter(id, isComputer);
    return character ? character->nameResource : name;
}

std::optional<ClubMember> tournamentDisplayCharacter(const std::string& id, bool isComputer) {
    if (!isComputer || !(id.starts_with("bot:") || id.starts_with("bot-"))) {
        return std::nullopt;
    }
    // Both prefixes are four characters long, so "bot:x" and "bot-x" both look up "x".
    return ClubMember::withID(std::string_view(id).substr(4));
}

std::string tournamentResultFileName(const Uuid& id) {
    return id.text() + ".json";
}

// Failures of parsing and of decoding both become none, so a damaged file cannot throw out of load
// and stop the history from being built.
std::optional<PokerTournamentResult> readTournamentResultFile(const std::string& text) {
    try {
        auto result = tournamentResultFromJson(parseJson(text), JsonDateForm::iso8601);
        if (!holdsPossibleAmounts(result)) {
            return std::nullopt;
        }
        return result;
    } catch (const JsonDecodeError&) {
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}
