/*
 * Tests the strict reading of JSON values, object members, enumerations and seat maps, and the
 * limits set on parsing itself. Refusals are reported by throwing JsonDecodeError, which the
 * helper decodes turns into a bool so that tables of inputs can be checked in a loop. Texts are
 * parsed first and then read as a type, so most tests join parseJson with one reader. The nesting
 * tests draw their depths and texts from deep_json.h, on both sides of maximumJsonDepth.
 */
#include "deep_json.h"
#include "json_read.h"
#include "poker_card.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Only JsonDecodeError counts as a refusal; an exception of another type passes through and fails
// the test.
bool decodes(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const JsonDecodeError&) {
        return false;
    }
}

} // namespace

TEST(JsonRead, IntegersAreExactSigned64BitNumbersOnly) {
    // The accepted range ends exactly at the 64-bit limits, and one more than the maximum is
    // refused rather than wrapped. 1e3 and 1.0 are whole in value but not written as integers, so
    // they are refused too.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"5", 5},
        {"-5", -5},
        {"0", 0},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"1e3", std::nullopt},
        {"1.0", std::nullopt},
        {"-0.0", std::nullopt},
        {"true", std::nullopt},
        {"false", std::nullopt},
        {"\"5\"", std::nullopt},
        {"null", std::nullopt},
        {"[5]", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        // Parsed outside decodes, so that a syntax error would not pass for the reader's refusal.
        const JsonValue value = parseJson(text);
        std::optional<std::int64_t> read;
        // When the reader throws, the assignment never happens and read stays empty, which the
        // last comparison relies on.
        const bool ok = decodes([&] { read = readInt64(value); });
        EXPECT_EQ(ok, expected.has_value()) << text;
        EXPECT_EQ(read, expected) << text;
    }
}

TEST(JsonRead, OtherTypesAreStrict) {
    // Whole numbers are accepted as doubles, though the reverse is refused for integers.
    EXPECT_TRUE(decodes([] { EXPECT_EQ(readDouble(parseJson("12")), 12.0); }));
    EXPECT_TRUE(decodes([] { EXPECT_EQ(readDouble(parseJson("0.5")), 0.5); }));
    EXPECT_FALSE(decodes([] { readDouble(parseJson("true")); }));
    EXPECT_FALSE(decodes([] { readBool(parseJson("1")); }));
    EXPECT_FALSE(decodes([] { readBool(parseJson("\"true\"")); }));
    EXPECT_FALSE(decodes([] { readString(parseJson("5")); }));
    EXPECT_FALSE(decodes([] { requireArray(parseJson("{}")); }));
    EXPECT_FALSE(decodes([] { requireObject(parseJson("[]")); }));
}

TEST(JsonRead, RequiredAndOptionalMembers) {
    const JsonValue object = parseJson(R"({"a": 1, "b": null, "c": "x", "unknown": [1, 2]})");
    EXPECT_EQ(requiredInt64(object, "a"), 1);
    EXPECT_EQ(optionalInt64(object, "a"), 1);
    // For an optional member null means the same as absent, whereas a value of the wrong type, as
    // with "c" below, is still an error.
    EXPECT_EQ(optionalInt64(object, "b"), std::nullopt);
    EXPECT_EQ(optionalInt64(object, "missing"), std::nullopt);
    EXPECT_EQ(optionalString(object, "c"), "x");
    EXPECT_FALSE(decodes([&] { requiredInt64(object, "b"); }));
    EXPECT_FALSE(decodes([&] { requiredInt64(object, "missing"); }));
    EXPECT_FALSE(decodes([&] { optionalInt64(object, "c"); }));
    EXPECT_FALSE(decodes([] { optionalMember(parseJson("[]"), "a"); }));
}

TEST(JsonRead, EnumerationsRefuseUnknownTexts) {
    EXPECT_EQ(readEnumeration<PokerSuit>(parseJson("\"spades\"")), PokerSuit::spades);
    for (const char* text : {"\"Spades\"", "\"\"", "\"spade\"", "3", "null"}) {
        EXPECT_FALSE(decodes([&] { readEnumeration<PokerSuit>(parseJson(text)); })) << text;
    }
}

TEST(JsonRead, DecimalKeys) {
    // Leading zeros and a plus sign are accepted, so different texts can give one number: "03" and
    // "3" are both 3. Spaces, fractions and values beyond 64 bits are refused.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"0", 0},
        {"3", 3},
        {"03", 3},
        {"-1", -1},
        {"+2", 2},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"a", std::nullopt},
        {"1.0", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"0x1", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
    };
    for (const auto& [text, expected] : cases) {
        std::optional<std::int64_t> read;
        EXPECT_EQ(decodes([&] { read = readDecimalKey(text); }), expected.has_value()) << '"' << text << '"';
        EXPECT_EQ(read, expected) << text;
    }
}

TEST(JsonRead, SeatMapsRoundTripAndRefuseBadMembers) {
    const std::map<int, std::int64_t> map{{0, 150}, {3, 7}};
    const JsonValue written = seatMapJson(map);
    EXPECT_EQ(jsonText(written), R"({"0":150,"3":7})");
    EXPECT_EQ(readSeatMap(written), map);
    EXPECT_EQ(jsonText(seatMapJson({})), "{}");
    // "3" and "03" name the same seat, so the pair is refused rather than letting one overwrite
    // the other. 4294967296 is 2 to the 32nd, which would turn into seat 0 if cut to 32 bits.
    for (const char* text : {R"({"x": 1})", R"({"1": 1.5})", R"({"1": null})", R"({"3": 1, "03": 2})",
                             R"({"4294967296": 1})", "[]", "null"}) {
        EXPECT_FALSE(decodes([&] { readSeatMap(parseJson(text)); })) << text;
    }
}

TEST(JsonRead, MalformedTextIsADecodeError) {
    // Includes text after a complete value and a string holding the byte 0xFF, which is never
    // valid in UTF-8.
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "nul", "{\"a\":1}x", "\"\xff\""}) {
        EXPECT_FALSE(decodes([&] { parseJson(text); })) << text;
    }
}

TEST(JsonRead, NestingBeyondTheBoundIsADecodeError) {
    // Adds depth - 1 opening levels around an innermost {}, so depth 3 gives {"a":{"a":{}}}. The
    // depth must be at least 1, or the subtraction wraps around.
    const auto nestedObjects = [](std::size_t depth) {
        std::string text;
        for (std::size_t level = 1; level < depth; ++level) {
            text += R"({"a":)";
        }
        return text + "{}" + std::string(depth - 1, '}');
    };
    for (const auto& [depth, parses] : nestingCases) {
        EXPECT_EQ(decodes([&] { parseJson(nestedArrays(depth)); }), parses) << "arrays " << depth;
        EXPECT_EQ(decodes([&] { parseJson(nestedObjects(depth)); }), parses) << "objects " << depth;
        EXPECT_EQ(decodes([&] { parseJson(withDeepMember(R"({"b":0})", depth)); }), parses)
            << "member " << depth;
        // Unclosed, as a text cut short would be.
        EXPECT_EQ(decodes([&] { parseJson(std::string(depth, '[')); }), false) << "unclosed " << depth;
    }
}

TEST(JsonRead, BracketsInsideStringsDoNotNest) {
    const std::string brackets(100'000, '[');
    // The third and fourth texts hold an escaped quote, which does not end the string, so the
    // brackets after it are still text. In the fifth the outer array plus maximumJsonDepth - 1
    // nested ones lands exactly on the bound. The last shows that closing brackets inside a string
    // do not lower the count.
    const std::pair<std::string, bool> cases[] = {
        {R"([")" + brackets + R"("])", true},
        {R"({")" + brackets + R"(":")" + std::string(100'000, '{') + R"("})", true},
        {R"(["\")" + brackets + R"("])", true},
        {R"(["\\\")" + brackets + R"("])", true},
        {R"(["\u005b\\",)" + nestedArrays(maximumJsonDepth - 1) + "]", true},
        // The escaped backslash ends the string, so the arrays after it count.
        {R"(["\\",)" + nestedArrays(maximumJsonDepth) + "]", false},
        {R"(["]]]]",)" + nestedArrays(maximumJsonDepth) + "]", false},
    };
    for (const auto& [text, parses] : cases) {
        EXPECT_EQ(decodes([&] { parseJson(text); }), parses) << text.substr(0, 40);
    }
}

TEST(JsonRead, TextWritingKeepsMemberOrder) {
    JsonValue object = JsonValue::object();
    // Inserted against alphabetical order, so an object that sorted its keys would write alpha
    // first and fail.
    object["zeta"] = 1;
    object["alpha"] = 2;
    EXPECT_EQ(jsonText(object), R"({"zeta":1,"alpha":2})");
}
