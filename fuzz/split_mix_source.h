#pragma once

#include "random_source.h"

#include <cstdint>

// Deterministic draws for the fuzz targets, so a crash reproduces from its input alone.
class SplitMixSource final : public RandomSource {
public:
    explicit SplitMixSource(std::uint64_t seed)
        : state_(seed) {}

    std::uint64_t nextWord() override {
        std::uint64_t word = (state_ += 0x9E3779B97F4A7C15u);
        word = (word ^ (word >> 30)) * 0xBF58476D1CE4E5B9u;
        word = (word ^ (word >> 27)) * 0x94D049BB133111EBu;
        return word ^ (word >> 31);
    }

private:
    std::uint64_t state_;
};
