#pragma once

#include "json_read.h"
#include "random_source.h"

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A 128-bit universally unique identifier, written as canonical upper-case text (8-4-4-4-12 hex digits).
struct Uuid {
    std::array<std::uint8_t, 16> bytes{};

    // A random version 4 identifier.
    static Uuid random(RandomSource& source = systemRandomSource());

    // Hexadecimal digits of either case in the 8-4-4-4-12 form with hyphens; nothing else.
    static std::optional<Uuid> parse(std::string_view text);

    std::string text() const;

    friend std::strong_ordering operator<=>(const Uuid&, const Uuid&) = default;
    friend bool operator==(const Uuid&, const Uuid&) = default;
};

template <>
struct std::hash<Uuid> {
    std::size_t operator()(const Uuid& uuid) const noexcept {
        return std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(uuid.bytes.data()), uuid.bytes.size()));
    }
};

// A UUID member value: canonical text of either case.
Uuid readUuid(const JsonValue& value);
