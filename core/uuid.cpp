/*
 * Turns 16 bytes into identifier text and back, in the same order, so the first byte gives the
 * first two digits. Parsing and writing share one list of hyphen positions and one length, which
 * keeps the two forms in step. Bad text comes back as an empty optional, and only the JSON reader
 * turns that into an exception.
 */
#include "uuid.h"

namespace {

// Indices in the finished text, hyphens included: the second is 13 because 8 digits, a hyphen and
// 4 digits come before it.
constexpr std::array<std::size_t, 4> hyphenPositions{8, 13, 18, 23};
constexpr std::size_t textLength = 36;

std::optional<std::uint8_t> hexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return static_cast<std::uint8_t>(digit - '0');
    }
    if (digit >= 'a' && digit <= 'f') {
        return static_cast<std::uint8_t>(digit - 'a' + 10);
    }
    if (digit >= 'A' && digit <= 'F') {
        return static_cast<std::uint8_t>(digit - 'A' + 10);
    }
    return std::nullopt;
}

bool isHyphenPosition(std::size_t position) {
    for (std::size_t hyphen : hyphenPositions) {
        if (hyphen == position) {
            return true;
        }
    }
    return false;
}

} // namespace

Uuid Uuid::random(RandomSource& source) {
    Uuid uuid;
    for (std::size_t half = 0; half < 2; ++half) {
        const std::uint64_t word = source.nextWord();
        for (std::size_t byte = 0; byte < 8; ++byte) {
            uuid.bytes[half * 8 + byte] = static_cast<std::uint8_t>(word >> (8 * byte));
        }
    }
    // The version takes the high half of byte 6 and the variant the top two bits of byte 8, so
    // 0xFF becomes 0x4F and 0xBF; 122 bits stay random.
    uuid.bytes[6] = static_cast<std::uint8_t>((uuid.bytes[6] & 0x0F) | 0x40);
    uuid.bytes[8] = static_cast<std::uint8_t>((uuid.bytes[8] & 0x3F) | 0x80);
    return uuid;
}

std::optional<Uuid> Uuid::parse(std::string_view text) {
    if (text.size() != textLength) {
        return std::nullopt;
    }
    Uuid uuid;
    std::size_t nibble = 0;
    for (std::size_t position = 0; position < textLength; ++position) {
        if (isHyphenPosition(position)) {
            if (text[position] != '-') {
                return std::nullopt;
            }
            continue;
        }
        const auto value = hexDigitValue(text[position]);
        if (!value) {
            return std::nullopt;
        }
        auto& byte = uuid.bytes[nibble / 2];
        // A pair's first digit overwrites the byte as its high half and the second fills the low
        // half: "a7" gives 0xA0, then 0xA7.
        byte = static_cast<std::uint8_t>(nibble % 2 == 0 ? *value << 4 : byte | *value);
        ++nibble;
    }
    return uuid;
}

std::string Uuid::text() const {
    static constexpr std::string_view digits = "0123456789ABCDEF";
    std::string result;
    result.reserve(textLength);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        if (isHyphenPosition(result.size())) {
            result.push_back('-');
        }
        result.push_back(digits[bytes[index] >> 4]);
        result.push_back(digits[bytes[index] & 0x0F]);
    }
    return result;
}

Uuid readUuid(const JsonValue& value) {
    if (const auto uuid = Uuid::parse(readString(value))) {
        return *uuid;
    }
    throw JsonDecodeError("Attempted to decode UUID from invalid UUID string.");
}
