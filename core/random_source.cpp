#include "random_source.h"

#include "poker_card.h"

#include <limits>

void SystemRandomSource::refill() {
    reader_.fill(std::as_writable_bytes(std::span(buffer_)));
    next_ = 0;
}

std::uint64_t SystemRandomSource::nextWord() {
    if (next_ == buffer_.size()) {
        refill();
    }
    return buffer_[next_++];
}

namespace {

// The 128-bit product of two words; a compiler extension, hence the marker.
__extension__ typedef unsigned __int128 WideProduct;

} // namespace

RandomSource& systemRandomSource() {
    thread_local SystemRandomSource source;
    return source;
}

std::int64_t randomBelow(std::int64_t n, RandomSource& source) {
    if (n < 1) {
        return 0;
    }
    const auto bound = static_cast<std::uint64_t>(n);
    auto product = static_cast<WideProduct>(source.nextWord()) * bound;
    auto low = static_cast<std::uint64_t>(product);
    if (low < bound) {
        // (2^64 - n) mod n, the count of low products that would bias the result.
        const std::uint64_t threshold = (std::numeric_limits<std::uint64_t>::max() - bound + 1) % bound;
        while (low < threshold) {
            product = static_cast<WideProduct>(source.nextWord()) * bound;
            low = static_cast<std::uint64_t>(product);
        }
    }
    return static_cast<std::int64_t>(product >> 64);
}

void shuffleCards(std::vector<PokerCard>& cards, RandomSource& source) {
    shuffleElements(std::span<PokerCard>(cards), source);
}
