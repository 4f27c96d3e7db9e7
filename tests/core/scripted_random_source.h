#pragma once

#include "random_source.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

// Gives the scripted words in order and counts the draws; running out is a test failure.
class ScriptedRandomSource final : public RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<std::uint64_t> words = {})
        : words_(std::move(words)) {}

    // A compiler extension, hence the marker.
    __extension__ typedef unsigned __int128 WideProduct;

    std::uint64_t nextWord() override {
        if (draws_ >= words_.size()) {
            throw std::logic_error("scripted random source ran out of words");
        }
        return words_[draws_++];
    }

    // Queues the word that makes randomBelow(n) return value at its first draw, without rejection.
    void scriptBelow(std::int64_t value, std::int64_t n) { words_.push_back(wordFor(value, n)); }

    // The largest word whose product with n has value in its high half; its low half is at least 2^64 - n,
    // so it is never rejected for n up to 2^63.
    static std::uint64_t wordFor(std::int64_t value, std::int64_t n) {
        const auto top = (static_cast<WideProduct>(value) + 1) << 64;
        return static_cast<std::uint64_t>((top - 1) / static_cast<WideProduct>(n));
    }

    std::size_t draws() const { return draws_; }
    std::size_t remaining() const { return words_.size() - draws_; }

private:
    std::vector<std::uint64_t> words_;
    std::size_t draws_ = 0;
};
