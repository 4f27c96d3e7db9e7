/*
 * Builds the review of a finished hand in two ways: the public constructor strips cards from its
 * own copy of the hand, while stored(), used by fromJson, takes the hand unchanged. The JSON text
 * is made on first demand.
 */
#include "poker_hand_review.h"

PokerHandReview::PokerHandReview(std::int64_t number, const PokerHand& finishedHand,
                                 std::int64_t startingStack)
    : number_(number)
    , hand_(finishedHand)
    , startingStack_(startingStack) {
    hand_.deck.clear();
    // Starts at 1 because seat 0 keeps its cards even when folded. At a showdown only folded seats
    // lose theirs; without one, seats 1 and up all do.
    for (std::size_t index = 1; index < hand_.seats.size(); ++index) {
        PokerSeat& seat = hand_.seats[index];
        if (!hand_.showdown || seat.folded) {
            seat.holeCards.clear();
        }
    }
}

PokerHandReview PokerHandReview::stored(std::int64_t number, PokerHand hand, std::int64_t startingStack) {
    PokerHandReview review;
    review.number_ = number;
    review.hand_ = std::move(hand);
    review.startingStack_ = startingStack;
    return review;
}

// Encoded text is never empty, so an empty one has not been made yet.
const std::string& PokerHandReview::storedText() const {
    // Nothing locks this first filling, so copies sharing the string must not be first encoded on
    // two threads at once.
    if (encoded_->empty()) {
        *encoded_ = jsonText(toJson(*this));
    }
    return *encoded_;
}

std::shared_ptr<const std::string> PokerHandReview::sharedStoredText() const {
    // Called for its effect: the string is filled before its pointer is handed out.
    storedText();
    return encoded_;
}

JsonValue toJson(const PokerHandReview& review) {
    return JsonValue{{"number", review.number()},
                     {"hand", toJson(review.hand())},
                     {"startingStack", review.startingStack()}};
}

template <>
PokerHandReview fromJson<PokerHandReview>(const JsonValue& value) {
    return PokerHandReview::stored(requiredInt64(value, "number"),
                                   fromJson<PokerHand>(requiredMember(value, "hand")),
                                   requiredInt64(value, "startingStack"));
}
