#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Every stored or sent record is read and written through these helpers, so all of them share one strict
// reading: keys are found by name and unknown keys ignored; an optional member that is missing or null is
// absent; a missing or null required member, a wrong JSON type (a float or a flag is never an integer) or an
// unknown enumeration text makes the whole record undecodable. Writing keeps the members in field order.
using JsonValue = nlohmann::ordered_json;

struct JsonDecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The most arrays and objects open at once in a text that parses. The records nest about eight deep; a text
// nested far deeper would build a value whose copies recurse past the end of the stack.
constexpr std::size_t maximumJsonDepth = 64;

// Parses JSON text, the one way every text from outside the program is read; throws JsonDecodeError when it
// is not well-formed JSON or nests deeper than maximumJsonDepth, before building anything of it.
JsonValue parseJson(std::string_view text);

// Compact text; invalid UTF-8 in strings is replaced rather than thrown.
std::string jsonText(const JsonValue& value);

const JsonValue& requireObject(const JsonValue& value);
const JsonValue& requireArray(const JsonValue& value);

// The member of an object; throws when the value is no object or the member is missing or null.
const JsonValue& requiredMember(const JsonValue& object, std::string_view key);
// The member of an object, or nullptr when it is missing or null; throws when the value is no object.
const JsonValue* optionalMember(const JsonValue& object, std::string_view key);

// An integer number within the signed 64-bit range.
std::int64_t readInt64(const JsonValue& value);
// An integer number within the range of int (seat indices and other small counts).
int readInt(const JsonValue& value);
// Any JSON number, integer or not.
double readDouble(const JsonValue& value);
bool readBool(const JsonValue& value);
std::string readString(const JsonValue& value);

std::int64_t requiredInt64(const JsonValue& object, std::string_view key);
std::optional<std::int64_t> optionalInt64(const JsonValue& object, std::string_view key);
int requiredInt(const JsonValue& object, std::string_view key);
std::optional<int> optionalInt(const JsonValue& object, std::string_view key);
bool requiredBool(const JsonValue& object, std::string_view key);
std::string requiredString(const JsonValue& object, std::string_view key);
std::optional<std::string> optionalString(const JsonValue& object, std::string_view key);

template <typename Enumeration>
std::optional<Enumeration> fromRawValue(std::string_view text);

// An enumeration stored as its raw text; unknown texts are refused.
template <typename Enumeration>
Enumeration readEnumeration(const JsonValue& value) {
    const std::string text = readString(value);
    if (const auto result = fromRawValue<Enumeration>(text)) {
        return *result;
    }
    throw JsonDecodeError("Cannot initialize from invalid raw value " + text);
}

// Records with a stored form specialise this; it throws JsonDecodeError for undecodable input.
template <typename Record>
Record fromJson(const JsonValue& value);

template <typename Element, typename ReadElement>
std::vector<Element> readArray(const JsonValue& value, ReadElement readElement) {
    const JsonValue& array = requireArray(value);
    std::vector<Element> elements;
    elements.reserve(array.size());
    for (const JsonValue& element : array) {
        elements.push_back(readElement(element));
    }
    return elements;
}

template <typename Element>
std::vector<Element> readArray(const JsonValue& value) {
    return readArray<Element>(value, [](const JsonValue& element) { return fromJson<Element>(element); });
}

// A map key holding a decimal integer: an optional sign and at least one digit, nothing else.
std::int64_t readDecimalKey(std::string_view key);

// A seat-indexed map: an object whose member names are decimal integers and whose values are integers.
// Two names for the same index ("3" and "03") are refused.
std::map<int, std::int64_t> readSeatMap(const JsonValue& value);
JsonValue seatMapJson(const std::map<int, std::int64_t>& map);
