/*
 * Converts clock instants to and from the two stored forms, with dateJson and readDate choosing
 * the form. The text path reads digits at fixed positions, checks the fields and then shifts the
 * local time to UTC by its zone offset; the number path counts from referenceDate. The parsers
 * answer bad input with an empty optional, which readDate turns into a JsonDecodeError.
 */
#include "json_date.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

using namespace std::chrono;

// Lies 978307200 seconds after the system clock's epoch of 1970-01-01 UTC.
constexpr sys_days referenceDate = sys_days{year{2001} / January / 1};

// The caller must make sure that position + count lies within text. The end check refuses short
// runs such as "7:", and the sign check is needed because from_chars would read "-5" as a
// two-character number.
std::optional<int> readDigits(std::string_view text, std::size_t position, std::size_t count) {
    int value = 0;
    const char* first = text.data() + position;
    const auto [end, error] = std::from_chars(first, first + count, value);
    if (error != std::errc{} || end != first + count || *first == '+' || *first == '-') {
        return std::nullopt;
    }
    return value;
}

// Reads up to index 16 unchecked, so the length has to be tested first.
bool hasSeparators(std::string_view text) {
    return text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' && text[16] == ':';
}

// "+05:30" gives 19800 seconds and "-05:30" gives -19800. A fraction such as ".5Z" ends up here as
// well and is refused.
std::optional<seconds> readZoneOffset(std::string_view zone) {
    if (zone == "Z") {
        return seconds{0};
    }
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':') {
        return std::nullopt;
    }
    const auto hours = readDigits(zone, 1, 2);
    const auto minutes = readDigits(zone, 4, 2);
    if (!hours || !minutes || *hours > 23 || *minutes > 59) {
        return std::nullopt;
    }
    const seconds offset = std::chrono::hours{*hours} + std::chrono::minutes{*minutes};
    return zone[0] == '-' ? -offset : offset;
}

} // namespace

std::string iso8601Text(SystemTime time) {
    // floor rather than a cast, so instants before 1970 also go to the earlier second: half a
    // second before the epoch becomes 23:59:59 of the day before.
    const auto whole = floor<seconds>(time);
    const auto day = floor<days>(whole);
    const year_month_day date{day};
    const hh_mm_ss clock{whole - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lldZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(clock.hours().count()),
                  static_cast<long long>(clock.minutes().count()),
                  static_cast<long long>(clock.seconds().count()));
    return text;
}

std::optional<SystemTime> parseIso8601(std::string_view text) {
    // 19 characters of date and time plus at least "Z"; this length makes the fixed positions and
    // substr(19) below valid.
    if (text.size() < 20 || !hasSeparators(text)) {
        return std::nullopt;
    }
    const auto yearValue = readDigits(text, 0, 4);
    const auto monthValue = readDigits(text, 5, 2);
    const auto dayValue = readDigits(text, 8, 2);
    const auto hourValue = readDigits(text, 11, 2);
    const auto minuteValue = readDigits(text, 14, 2);
    const auto secondValue = readDigits(text, 17, 2);
    const auto offset = readZoneOffset(text.substr(19));
    if (!yearValue || !monthValue || !dayValue || !hourValue || !minuteValue || !secondValue || !offset) {
        return std::nullopt;
    }
    const year_month_day date{year{*yearValue}, month{static_cast<unsigned>(*monthValue)},
                              day{static_cast<unsigned>(*dayValue)}};
    // ok() refuses dates such as February 30. A leap second written as 60 is refused too.
    if (!date.ok() || *hourValue > 23 || *minuteValue > 59 || *secondValue > 59) {
        return std::nullopt;
    }
    const sys_seconds local =
        sys_days{date} + hours{*hourValue} + minutes{*minuteValue} + seconds{*secondValue};
    // 12:00:00+02:00 becomes 10:00:00 UTC, hence the minus.
    const sys_seconds utc = local - *offset;
    // Keep within what the clock can hold.
    const auto earliest = floor<seconds>(SystemTime::min()) + days{1};
    const auto latest = floor<seconds>(SystemTime::max()) - days{1};
    // Compared in whole seconds, before the cast to the clock's finer ticks could overflow. A
    // 64-bit nanosecond clock ends in the year 2262, so there the year 9999 is refused.
    if (utc < earliest || utc > latest) {
        return std::nullopt;
    }
    return time_point_cast<SystemTime::duration>(utc);
}

double secondsSince2001(SystemTime time) {
    // Whole seconds and the fraction apart, so the fraction keeps its precision.
    const auto sinceReference = time - referenceDate;
    // A quarter second before the reference gives whole -1 and fraction 0.75, which add up to
    // -0.25.
    const auto whole = floor<seconds>(sinceReference);
    const duration<double> fraction = sinceReference - whole;
    return static_cast<double>(whole.count()) + fraction.count();
}

std::optional<SystemTime> fromSecondsSince2001(double secondsValue) {
    // NaN would pass the limit test below, since comparisons with it are false, and then reach the
    // integer cast.
    if (!std::isfinite(secondsValue)) {
        return std::nullopt;
    }
    const double whole = std::floor(secondsValue);
    // Half the clock's span, measured from 1970, leaves room for the conversions and sums below to
    // stay clear of overflow.
    const double limit = duration_cast<duration<double>>(SystemTime::duration::max()).count() / 2;
    const double offsetOfReference = duration<double>(referenceDate.time_since_epoch()).count();
    if (std::fabs(whole + offsetOfReference) > limit) {
        return std::nullopt;
    }
    // Rounded to the nearest tick, because a double seldom holds a decimal fraction exactly and
    // cutting it off could lose a tick.
    const auto fraction = round<SystemTime::duration>(duration<double>(secondsValue - whole));
    return SystemTime{referenceDate} + seconds{static_cast<long long>(whole)} + fraction;
}

JsonValue dateJson(SystemTime time, JsonDateForm form) {
    if (form == JsonDateForm::iso8601) {
        return iso8601Text(time);
    }
    return secondsSince2001(time);
}

SystemTime readDate(const JsonValue& value, JsonDateForm form) {
    const auto time = form == JsonDateForm::iso8601 ? parseIso8601(readString(value))
                                                    : fromSecondsSince2001(readDouble(value));
    if (!time) {
        throw JsonDecodeError("Expected date string to be ISO8601-formatted.");
    }
    return *time;
}
