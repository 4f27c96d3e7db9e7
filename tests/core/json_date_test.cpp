/*
 * Covers the two ways a time is stored in JSON: ISO 8601 text in whole UTC seconds, and a number
 * of seconds since the start of 2001. Text and number conversions are tested on their own first,
 * then through dateJson and readDate, where the caller names the form. The text form drops
 * fractions, while the numeric one keeps them as far as a double can. Bad input gives an empty
 * optional from the conversions and a JsonDecodeError from readDate.
 */
#include "json_date.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

SystemTime unixSeconds(std::int64_t secondsValue) {
    return SystemTime{seconds{secondsValue}};
}

} // namespace

TEST(JsonDate, Iso8601WritesWholeSecondsInUtc) {
    EXPECT_EQ(iso8601Text(unixSeconds(1777660200)), "2026-05-01T18:30:00Z");
    EXPECT_EQ(iso8601Text(unixSeconds(1777660200) + milliseconds{999}), "2026-05-01T18:30:00Z");
    // Rounding goes down, not toward zero: half a second before 1970 is still 23:59:59 of the day
    // before, where cutting toward zero would give 1970-01-01T00:00:00Z.
    EXPECT_EQ(iso8601Text(unixSeconds(0) - milliseconds{500}), "1969-12-31T23:59:59Z");
    EXPECT_EQ(iso8601Text(unixSeconds(978307200)), "2001-01-01T00:00:00Z");
}

TEST(JsonDate, Iso8601Reading) {
    // The first three texts name the same instant: 20:30 at +02:00 and 18:00 at -00:30 are both
    // 18:30 UTC. Fractions are refused even when zero, the offset needs its colon, and 29 February
    // passes in 2024 but not in 2025, which is no leap year.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"2026-05-01T18:30:00Z", 1777660200},
        {"2026-05-01T20:30:00+02:00", 1777660200},
        {"2026-05-01T18:00:00-00:30", 1777660200},
        {"2024-02-29T00:00:00Z", 1709164800},
        {"2026-05-01T18:30:00.000Z", std::nullopt},
        {"2026-05-01T18:30:00.5Z", std::nullopt},
        {"2026-05-01T18:30:00", std::nullopt},
        {"2026-05-01 18:30:00Z", std::nullopt},
        {"2026-13-01T18:30:00Z", std::nullopt},
        {"2025-02-29T18:30:00Z", std::nullopt},
        {"2026-05-01T24:00:00Z", std::nullopt},
        {"2026-05-01T18:60:00Z", std::nullopt},
        {"2026-05-01T18:30:60Z", std::nullopt},
        {"2026-5-01T18:30:00Z", std::nullopt},
        {"+026-05-01T18:30:00Z", std::nullopt},
        {"2026-05-01T18:30:00+0200", std::nullopt},
        {"2026-05-01T18:30:00z", std::nullopt},
        {"9999-12-31T23:59:59Z", std::nullopt}, // beyond the clock's range
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = parseIso8601(text);
        EXPECT_EQ(parsed.has_value(), expected.has_value()) << text;
        // Both must hold a value before they are compared; a mismatch in presence was already
        // reported above.
        if (parsed && expected) {
            EXPECT_EQ(*parsed, unixSeconds(*expected)) << text;
        }
    }
}

TEST(JsonDate, SecondsSince2001KeepTheFractionExactly) {
    EXPECT_EQ(secondsSince2001(unixSeconds(978307200)), 0.0);
    EXPECT_EQ(secondsSince2001(unixSeconds(978307199)), -1.0);
    EXPECT_EQ(fromSecondsSince2001(0.0), unixSeconds(978307200));
    // Values with fractions and one before 2001 must come back as exactly the same double, so that
    // reading and rewriting a stored date does not change it.
    for (double value : {799334400.123456, 799334400.5, -12.25, 1.0e9 + 0.000123, 123.0}) {
        const auto time = fromSecondsSince2001(value);
        ASSERT_TRUE(time) << value;
        EXPECT_EQ(secondsSince2001(*time), value);
    }
    const SystemTime now = system_clock::now();
    // A double near today's date resolves about a tenth of a microsecond.
    EXPECT_LT(abs(fromSecondsSince2001(secondsSince2001(now)).value() - now), microseconds{1});
    // Values the clock cannot represent are refused before conversion could overflow.
    EXPECT_FALSE(fromSecondsSince2001(1.0e300).has_value());
    EXPECT_FALSE(fromSecondsSince2001(std::numeric_limits<double>::infinity()).has_value());
}

TEST(JsonDate, BothJsonForms) {
    const SystemTime time = unixSeconds(1777660200);
    EXPECT_EQ(jsonText(dateJson(time, JsonDateForm::iso8601)), "\"2026-05-01T18:30:00Z\"");
    EXPECT_EQ(readDate(dateJson(time, JsonDateForm::secondsSince2001), JsonDateForm::secondsSince2001), time);
    // 1777660200 less 978307200, the Unix time of 2001-01-01, is 799353000.
    EXPECT_EQ(readDate(parseJson("799353000"), JsonDateForm::secondsSince2001), time);
    EXPECT_EQ(readDate(parseJson("\"2026-05-01T18:30:00Z\""), JsonDateForm::iso8601), time);
    // The form is not guessed from the value: text where a number is expected is an error, and so
    // is the reverse.
    EXPECT_THROW(readDate(parseJson("\"2026-05-01T18:30:00Z\""), JsonDateForm::secondsSince2001),
                 JsonDecodeError);
    EXPECT_THROW(readDate(parseJson("799353000"), JsonDateForm::iso8601), JsonDecodeError);
    EXPECT_THROW(readDate(parseJson("true"), JsonDateForm::secondsSince2001), JsonDecodeError);
}
