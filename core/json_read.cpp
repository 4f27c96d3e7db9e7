/*
 * Turns text into JsonValue trees and takes checked values out of them. parseJson first scans the
 * nesting depth and then runs the parser; the read functions check the type of one value, and the
 * required and optional functions look up a member and pass it to them. Failures surface as
 * JsonDecodeError, so a caller decoding a whole record needs a single catch. The lookups return
 * references or pointers into the tree they were given, which therefore has to outlive them.
 */
#include "json_read.h"

#include <charconv>
#include <limits>

namespace {

// Brackets inside strings do not count. On a text the parser accepts up to any point, this scan reads the
// same structure up to that point, so nothing deeper than the bound is ever built.
bool nestsWithinBound(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (inString) {
            if (character == '\\') {
                ++index;
            } else if (character == '"') {
                inString = false;
            }
        } else if (character == '"') {
            inString = true;
        } else if (character == '[' || character == '{') {
            // Counts before comparing: 64 open brackets pass and the 65th fails.
            if (++depth > maximumJsonDepth) {
                return false;
            }
        } else if ((character == ']' || character == '}') && depth > 0) {
            // The test for depth > 0 keeps a stray closing bracket from wrapping the unsigned
            // counter; such text is left for the parser to refuse.
            --depth;
        }
    }
    return true;
}

} // namespace

JsonValue parseJson(std::string_view text) {
    if (nestsWithinBound(text)) {
        // With exceptions switched off the parser returns a discarded value on bad input, so
        // malformed and too deeply nested texts end in the same throw below.
        JsonValue value = JsonValue::parse(text.begin(), text.end(), nullptr, false);
        if (!value.is_discarded()) {
            return value;
        }
    }
    throw JsonDecodeError("The given data was not valid JSON.");
}

std::string jsonText(const JsonValue& value) {
    return value.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

// Returns its own argument, not a copy, so the check can be wrapped around a value in the middle
// of an expression.
const JsonValue& requireObject(const JsonValue& value) {
    if (!value.is_object()) {
        throw JsonDecodeError("Expected to decode a dictionary.");
    }
    return value;
}

const JsonValue& requireArray(const JsonValue& value) {
    if (!value.is_array()) {
        throw JsonDecodeError("Expected to decode an array.");
    }
    return value;
}

const JsonValue* optionalMember(const JsonValue& object, std::string_view key) {
    const JsonValue& checked = requireObject(object);
    const auto found = checked.find(key);
    // Null counts as missing, and requiredMember inherits that rule because it is built on this
    // function.
    if (found == checked.end() || found->is_null()) {
        return nullptr;
    }
    // Points into object; it is valid only while that object lives and its members are not added
    // to or removed.
    return &*found;
}

const JsonValue& requiredMember(const JsonValue& object, std::string_view key) {
    if (const JsonValue* member = optionalMember(object, key)) {
        return *member;
    }
    throw JsonDecodeError("No value associated with key " + std::string(key) + ".");
}

std::int64_t readInt64(const JsonValue& value) {
    // Must come before the is_number_integer test, which is true for unsigned numbers as well.
    // Without the range check 9223372036854775808 would wrap to a negative value.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            throw JsonDecodeError("Number does not fit in a signed 64-bit integer.");
        }
        return static_cast<std::int64_t>(number);
    }
    // Only negative or signed-stored numbers get here. A number written as 3.0 is stored as a
    // float and falls through to the throw.
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    throw JsonDecodeError("Expected to decode an integer.");
}

int readInt(const JsonValue& value) {
    const std::int64_t number = readInt64(value);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        throw JsonDecodeError("Number does not fit in an int.");
    }
    return static_cast<int>(number);
}

double readDouble(const JsonValue& value) {
    if (!value.is_number()) {
        throw JsonDecodeError("Expected to decode a number.");
    }
    // Integers beyond 2^53 may be rounded to the nearest double.
    return value.get<double>();
}

bool readBool(const JsonValue& value) {
    if (!value.is_boolean()) {
        throw JsonDecodeError("Expected to decode a flag.");
    }
    return value.get<bool>();
}

std::string readString(const JsonValue& value) {
    if (!value.is_string()) {
        throw JsonDecodeError("Expected to decode a string.");
    }
    return value.get<std::string>();
}

std::int64_t requiredInt64(const JsonValue& object, std::string_view key) {
    return readInt64(requiredMember(object, key));
}

// Only a missing or null member gives an empty result; a member of the wrong type or out of range
// still throws. The other optional readers work the same way.
std::optional<std::int64_t> optionalInt64(const JsonValue& object, std::string_view key) {
    if (const JsonValue* member = optionalMember(object, key)) {
        return readInt64(*member);
    }
    return std::nullopt;
}

int requiredInt(const JsonValue& object, std::string_view key) {
    return readInt(requiredMember(object, key));
}

std::optional<int> optionalInt(const JsonValue& object, std::string_view key) {
    if (const JsonValue* member = optionalMember(object, key)) {
        return readInt(*member);
    }
    return std::nullopt;
}

bool requiredBool(const JsonValue& object, std::string_view key) {
    return readBool(requiredMember(object, key));
}

std::string requiredString(const JsonValue& object, std::string_view key) {
    return readString(requiredMember(object, key));
}

std::optional<std::string> optionalString(const JsonValue& object, std::string_view key) {
    if (const JsonValue* member = optionalMember(object, key)) {
        return readString(*member);
    }
    return std::nullopt;
}

std::int64_t readDecimalKey(std::string_view key) {
    std::string_view digits = key;
    bool negative = false;
    // The sign is taken off by hand because from_chars does not accept "+". A lone sign leaves no
    // digits and is refused below.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        throw JsonDecodeError("Key is not a decimal integer.");
    }
    // Read as unsigned, since the magnitude of the lowest value, 9223372036854775808, does not fit
    // in the signed type.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // One more is allowed for negative keys: "-9223372036854775808" passes, while the same digits
    // without the minus are refused.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    if (error != std::errc{} || end != digits.data() + digits.size() || magnitude > limit) {
        throw JsonDecodeError("Key is not a decimal integer.");
    }
    // Two's complement negation, so the most negative value comes out right too.
    return negative ? static_cast<std::int64_t>(~magnitude + 1) : static_cast<std::int64_t>(magnitude);
}

std::map<int, std::int64_t> readSeatMap(const JsonValue& value) {
    std::map<int, std::int64_t> map;
    for (const auto& [name, member] : requireObject(value).items()) {
        const std::int64_t key = readDecimalKey(name);
        if (key < std::numeric_limits<int>::min() || key > std::numeric_limits<int>::max()) {
            throw JsonDecodeError("Seat index out of range.");
        }
        // "3", "03" and "+3" are different member names but the same key, so the clash shows only
        // here, when emplace finds the index taken.
        if (!map.emplace(static_cast<int>(key), readInt64(member)).second) {
            throw JsonDecodeError("Seat index given twice.");
        }
    }
    return map;
}

JsonValue seatMapJson(const std::map<int, std::int64_t>& map) {
    // Starts as an object so that an empty map is written as {} and not as null, which readSeatMap
    // would refuse.
    JsonValue object = JsonValue::object();
    for (const auto& [key, amount] : map) {
        // The map is walked by ascending number, so 2 is written before 10.
        object[std::to_string(key)] = amount;
    }
    return object;
}
