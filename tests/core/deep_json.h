#pragma once

#include "json_read.h"

#include <cstddef>
#include <string>

// Arrays nested one inside the other, `depth` deep.
inline std::string nestedArrays(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// The object's text with one more member first, nested so that the whole text is `depth` deep.
inline std::string withDeepMember(const std::string& object, std::size_t depth) {
    return R"({"deep":)" + nestedArrays(depth - 1) + "," + object.substr(1);
}

// Depths at the bound and beyond it, with whether a text of that depth still parses.
struct NestingCase {
    std::size_t depth;
    bool parses;
};

inline constexpr NestingCase nestingCases[] = {
    {maximumJsonDepth, true},
    {maximumJsonDepth + 1, false},
    {100'000, false},
    {200'000, false},
};
