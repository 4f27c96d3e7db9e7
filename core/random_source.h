#pragma once

#include "system_random_reader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

struct PokerCard;

// A source of uniformly distributed 64-bit words. The game draws all its chance through one of these, so
// tests can script exact draws and count them.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint64_t nextWord() = 0;
};

// The operating system's random source (getrandom), read in blocks. Nothing is seeded.
class SystemRandomSource final : public RandomSource {
public:
    std::uint64_t nextWord() override;

private:
    void refill();

    SystemRandomReader reader_;
    std::array<std::uint64_t, 512> buffer_{};
    std::size_t next_ = buffer_.size();
};

// One system source per thread, for callers that do not inject their own.
RandomSource& systemRandomSource();

// A uniform integer from 0 to n - 1 by multiply-shift with rejection. Draws at least one word for every
// n >= 1 (also for n = 1); for n < 1 it returns 0 and draws nothing.
std::int64_t randomBelow(std::int64_t n, RandomSource& source = systemRandomSource());

// Uniform in-place shuffle (forward Fisher-Yates): n - 1 draws for n >= 2 elements, none for 0 or 1.
template <typename Element>
void shuffleElements(std::span<Element> elements, RandomSource& source = systemRandomSource()) {
    std::size_t index = 0;
    for (std::size_t count = elements.size(); count > 1; --count, ++index) {
        const auto offset = static_cast<std::size_t>(randomBelow(static_cast<std::int64_t>(count), source));
        if (offset != 0) {
            std::swap(elements[index], elements[index + offset]);
        }
    }
}

void shuffleCards(std::vector<PokerCard>& cards, RandomSource& source = systemRandomSource());
