/*
 * Stores a Poker game as one JSON file and restores it only if it passes every check in isValid.
 * Loading goes from the file's text through parseJson and fromJson, which read the shape, to
 * isValid, which judges the values. Saving first builds a Content, the game encoded with an empty
 * reviews array plus the separate text of each review, and Content::text then splices in as many
 * of the newest reviews as the size limit allows. The writer, toJsonWithReviews, and the reader,
 * fromJson, must agree on member names and on the date form.
 */
#include "poker_saved_game.h"

#include "atomic_file.h"
#include "data_folder.h"
#include "disk_folder.h"
#include "log_category.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace {

constexpr std::int64_t maximumStoredChips = 1'000'000'000;
// Won and lost totals add up over hands: bounded far above any real match and far below overflow.
constexpr std::int64_t maximumChipTotal = 1'000'000'000'000'000;
constexpr std::int64_t maximumHandNumber = 1'000'000;

bool within(std::int64_t value, std::int64_t lowest, std::int64_t highest) {
    return value >= lowest && value <= highest;
}

// The set drops duplicates, so {"a", "b", "a"} leaves 2 elements against 3 and fails. An empty
// list passes.
template <typename Element>
bool pairwiseDifferent(const std::vector<Element>& elements) {
    return std::set<Element>(elements.begin(), elements.end()).size() == elements.size();
}

bool isFullDeck(const std::vector<PokerCard>& cards) {
    const auto& fullDeck = PokerCard::fullDeck();
    if (cards.size() != fullDeck.size()) {
        return false;
    }
    // Any order passes. A repeated card fails even when the count is right, because another card
    // is then missing.
    return std::is_permutation(cards.begin(), cards.end(), fullDeck.begin(), fullDeck.end());
}

// Only finished hands can be reviewed, and none from the future: in a game at hand 7, a review
// numbered 8 is refused.
bool isValidReview(const PokerHandReview& review, std::int64_t handNumber) {
    return review.hand().isValid() && review.hand().street == PokerStreet::complete &&
           within(review.number(), 1, handNumber) && within(review.startingStack(), 0, maximumStoredChips);
}

bool isValidTournament(const PokerTournament& tournament, std::size_t seatCount, std::int64_t handNumber) {
    if (tournament.players.size() != seatCount || !within(tournament.hands, 0, handNumber)) {
        return false;
    }
    // Places are bounded by the number of seats, so with 6 seats a place of 7 fails. A player
    // without a place passes, and two players may share one.
    const auto playerCount = static_cast<std::int64_t>(seatCount);
    return std::all_of(tournament.players.begin(), tournament.players.end(), [&](const auto& player) {
        return within(player.stack, 0, maximumStoredChips) && within(player.chipsWon, 0, maximumChipTotal) &&
               within(player.chipsLost, 0, maximumChipTotal) &&
               (!player.place || within(*player.place, 1, playerCount));
    });
}

// Checked without the game around it, so the hand count is held to the general maximum and places
// to the number of standings, not to the game's own hand number and seats.
bool isValidResult(const PokerTournamentResult& result) {
    const auto standingCount = static_cast<std::int64_t>(result.standings.size());
    if (!within(standingCount, 1, 10) || !within(result.hands, 0, maximumHandNumber)) {
        return false;
    }
    return std::all_of(result.standings.begin(), result.standings.end(), [&](const auto& standing) {
        return within(standing.place, 1, standingCount) && within(standing.stack, 0, maximumStoredChips) &&
               within(standing.chipsWon, 0, maximumChipTotal) &&
               within(standing.chipsLost, 0, maximumChipTotal);
    });
}

JsonValue reviewsJson(const std::vector<PokerHandReview>& reviews) {
    JsonValue list = JsonValue::array();
    for (const PokerHandReview& review : reviews) {
        list.push_back(toJson(review));
    }
    return list;
}

// The reviews come in as a parameter so that toJson can pass the full list and contentWith an
// empty one, with the same layout for both. Optional members are left out when unset, which
// fromJson reads back as unset.
JsonValue toJsonWithReviews(const PokerSavedGame& game, JsonValue reviews) {
    JsonValue value{{"mode", rawValue(game.mode)}};
    if (game.avatarID) {
        value["avatarID"] = *game.avatarID;
    }
    value["playerName"] = game.playerName;
    if (game.tableNumber) {
        value["tableNumber"] = *game.tableNumber;
    }
    value["hand"] = toJson(game.hand);
    JsonValue deck = JsonValue::array();
    for (const PokerCard& card : game.initialDeck) {
        deck.push_back(toJson(card));
    }
    value["initialDeck"] = std::move(deck);
    value["initialStacks"] = game.initialStacks;
    value["opponentIDs"] = game.opponentIDs;
    value["ratingSession"] = game.ratingSession.text();
    value["reviews"] = std::move(reviews);
    value["handNumber"] = game.handNumber;
    if (game.tournament) {
        value["tournament"] = toJson(*game.tournament);
    }
    if (game.tournamentResult) {
        value["tournamentResult"] = toJson(*game.tournamentResult, JsonDateForm::secondsSince2001);
    }
    return value;
}

// The newest reviews that fit beside the rest of the game within the file's limit, joined as they appear
// in the reviews array.
std::string newestReviewsThatFit(const std::vector<std::shared_ptr<const std::string>>& reviews,
                                 std::size_t budget) {
    std::size_t used = 0;
    std::size_t first = reviews.size();
    // Walks back from the newest and stops at the first review that does not fit, so the kept ones
    // are an unbroken run. With sizes 40, 30 and 50, oldest first, and a budget of 85, it takes
    // 50, then 30 and a comma for 81, and stops because 40 and a comma would make 122.
    while (first > 0) {
        const std::string& review = *reviews[first - 1];
        const std::size_t separator = first == reviews.size() ? 0 : 1;
        if (used + review.size() + separator > budget) {
            break;
        }
        used += review.size() + separator;
        --first;
    }
    std::string joined;
    joined.reserve(used);
    for (std::size_t index = first; index < reviews.size(); ++index) {
        if (index != first) {
            joined += ',';
        }
        joined += *reviews[index];
    }
    return joined;
}

} // namespace

const std::filesystem::path& PokerSavedGame::fileURL() {
    static const std::filesystem::path location =
        DataFolder::filesystemPath(QStringLiteral("current-game.json"));
    return location;
}

std::optional<PokerSavedGame> PokerSavedGame::load(const std::filesystem::path& location) {
    // The limit is the one Content::text keeps to, so a game saved through it is not too long to
    // be loaded.
    const std::optional<std::string> content =
        DiskFolder(location.parent_path()).read(location.filename().string(), maximumFileBytes);
    if (!content) {
        return std::nullopt;
    }
    // Text that does not parse, a member that cannot be read and a value out of range all end as
    // nullopt, which the caller cannot tell from a game that was never saved.
    try {
        PokerSavedGame game = fromJson<PokerSavedGame>(parseJson(*content));
        if (game.isValid()) {
            return game;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

bool PokerSavedGame::isValid() const {
    // A table of 6 seats needs 6 stacks and 5 different opponents. Adding 1 to the opponents,
    // rather than taking 1 from the stacks, keeps the unsigned sizes from wrapping when a list is
    // empty.
    if (!hand.isValid() || initialStacks.size() != hand.seats.size() ||
        opponentIDs.size() + 1 != initialStacks.size() || !pairwiseDifferent(opponentIDs) ||
        !isFullDeck(initialDeck)) {
        return false;
    }
    if (!std::all_of(initialStacks.begin(), initialStacks.end(),
                     [](std::int64_t stack) { return within(stack, 0, maximumStoredChips); })) {
        return false;
    }
    // There can be at most one review per hand reached: hand 3 with 4 reviews is refused.
    if (!within(handNumber, 1, maximumHandNumber) || handNumber < static_cast<std::int64_t>(reviews.size())) {
        return false;
    }
    // The reverse is accepted: a tournament record in another mode passes here and is still
    // checked below.
    if (mode == PlayMode::tournament && !tournament) {
        return false;
    }
    // A copy without its deck is read-only: the table could not move on from it.
    if (hand.street != PokerStreet::complete && hand.deck.empty()) {
        return false;
    }
    const bool reviewsValid = std::all_of(reviews.begin(), reviews.end(), [this](const auto& review) {
        return isValidReview(review, handNumber);
    });
    return reviewsValid && (!tournament || isValidTournament(*tournament, hand.seats.size(), handNumber)) &&
           (!tournamentResult || isValidResult(*tournamentResult));
}

// Each review is encoded once and spliced into the rest of the game: the same bytes as encoding the whole
// record, and no second encoding when the oldest reviews have to stay out.
std::string PokerSavedGame::Content::text() const {
    // Must come before the subtraction below, which is unsigned and would wrap to a huge budget
    // for the reviews.
    if (rest.size() > maximumFileBytes) {
        throw std::system_error(std::make_error_code(std::errc::file_too_large));
    }
    const std::string_view emptyReviews = R"("reviews":[])";
    // Text values cannot hold an unescaped quote, so this is the member itself.
    const std::size_t insertAt = rest.find(emptyReviews) + emptyReviews.size() - 1;
    const std::string joined = newestReviewsThatFit(reviews, maximumFileBytes - rest.size());
    std::string content;
    content.reserve(rest.size() + joined.size());
    content.append(rest, 0, insertAt).append(joined).append(rest, insertAt);
    return content;
}

void PokerSavedGame::Content::write(const std::filesystem::path& location) const {
    std::error_code error;
    std::filesystem::create_directories(location.parent_path(), error);
    if (error) {
        throw std::system_error(error);
    }
    // text() runs first, so a game that is too large throws before the file is touched.
    if (const std::error_code writeError = writeFileAtomically(location, text())) {
        throw std::system_error(writeError);
    }
}

std::string PokerSavedGame::fileContent() const {
    return content().text();
}

void PokerSavedGame::write(const std::filesystem::path& location) const {
    content().write(location);
}

PokerSavedGame::Content PokerSavedGame::content() const {
    return contentWith(reviews);
}

// Combines this game with a review list that need not be its own. The result holds its own text
// and shares the reviews' text, so it can be written after the game has changed.
PokerSavedGame::Content PokerSavedGame::contentWith(const std::vector<PokerHandReview>& otherReviews) const {
    Content content{jsonText(toJsonWithReviews(*this, JsonValue::array())), {}};
    content.reviews.reserve(otherReviews.size());
    for (const PokerHandReview& review : otherReviews) {
        content.reviews.push_back(review.sharedStoredText());
    }
    return content;
}

void PokerSavedGame::clear(const std::filesystem::path& location) {
    std::error_code error;
    // Looks at the entry itself, so a link is removed and its target left alone. Nothing to clear
    // is not an error.
    if (!std::filesystem::exists(std::filesystem::symlink_status(location, error))) {
        return;
    }
    if (!std::filesystem::remove(location, error) || error) {
        // The failure is only logged, so the caller is not told that the old game may still be
        // there to load.
        qCCritical(savedGameLog, "Unable to clear saved Poker game");
    }
}

// Encodes all reviews with no size limit, unlike the text that write puts in the file.
JsonValue toJson(const PokerSavedGame& game) {
    return toJsonWithReviews(game, reviewsJson(game.reviews));
}

// Reads members without judging their values: chip counts, hand numbers and the deck may be
// impossible until isValid has passed the game.
template <>
PokerSavedGame fromJson<PokerSavedGame>(const JsonValue& value) {
    PokerSavedGame game;
    game.mode = readEnumeration<PlayMode>(requiredMember(value, "mode"));
    game.avatarID = optionalString(value, "avatarID");
    game.playerName = requiredString(value, "playerName");
    game.tableNumber = optionalInt64(value, "tableNumber");
    game.hand = fromJson<PokerHand>(requiredMember(value, "hand"));
    game.initialDeck = readArray<PokerCard>(requiredMember(value, "initialDeck"));
    game.initialStacks = readArray<std::int64_t>(requiredMember(value, "initialStacks"), readInt64);
    game.opponentIDs = readArray<std::string>(requiredMember(value, "opponentIDs"), readString);
    game.ratingSession = readUuid(requiredMember(value, "ratingSession"));
    game.reviews = readArray<PokerHandReview>(requiredMember(value, "reviews"));
    game.handNumber = requiredInt64(value, "handNumber");
    if (const JsonValue* tournament = optionalMember(value, "tournament")) {
        game.tournament = fromJson<PokerTournament>(*tournament);
    }
    if (const JsonValue* result = optionalMember(value, "tournamentResult")) {
        // The same date form as in toJsonWithReviews; changing one side alone would misread files
        // already saved.
        game.tournamentResult = tournamentResultFromJson(*result, JsonDateForm::secondsSince2001);
    }
    return game;
}
