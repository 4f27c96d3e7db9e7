#pragma once

#include "json_read.h"
#include "poker_hand.h"

#include <cstdint>
#include <memory>
#include <string>

// One finished hand kept for the match summary, made safe to show: no undealt card, and no computer
// player's hole cards unless they were shown down. Set once at creation; the saved game is rewritten after
// every move with every review of the match, so each review encodes itself once and its copies share that.
class PokerHandReview {
public:
    // number: the hand's number within the match; startingStack: seat 0's stack when the hand began.
    PokerHandReview(std::int64_t number, const PokerHand& finishedHand, std::int64_t startingStack);

    // A review as it was stored, kept exactly as read.
    static PokerHandReview stored(std::int64_t number, PokerHand hand, std::int64_t startingStack);

    std::int64_t number() const { return number_; }
    std::int64_t id() const { return number_; }
    const PokerHand& hand() const { return hand_; }
    std::int64_t startingStack() const { return startingStack_; }

    // The stored form as compact JSON text.
    const std::string& storedText() const;
    // The same text, kept alive for a writer on another thread after the review is gone. Made here, on the
    // calling thread, so the writer only reads it.
    std::shared_ptr<const std::string> sharedStoredText() const;

private:
    PokerHandReview() = default;

    std::int64_t number_ = 0;
    PokerHand hand_;
    std::int64_t startingStack_ = 0;
    std::shared_ptr<std::string> encoded_ = std::make_shared<std::string>();
};

JsonValue toJson(const PokerHandReview& review);
template <>
PokerHandReview fromJson<PokerHandReview>(const JsonValue& value);
