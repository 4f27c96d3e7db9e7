#pragma once

#include "json_read.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

using SystemTime = std::chrono::system_clock::time_point;

// The two stored forms of an instant: ISO 8601 text in UTC with whole seconds (history files, results
// outbox) and a JSON number of seconds since 2001-01-01 00:00:00 UTC with its fraction (saved game, online
// packets).
enum class JsonDateForm { iso8601, secondsSince2001 };

// YYYY-MM-DDTHH:MM:SSZ; a fraction of a second is cut off.
std::string iso8601Text(SystemTime time);
// The internet date-time form with whole seconds, "Z" or a +HH:MM / -HH:MM offset; a fraction is refused.
std::optional<SystemTime> parseIso8601(std::string_view text);

double secondsSince2001(SystemTime time);
// Absent for a value that is not finite or lies outside the clock's range.
std::optional<SystemTime> fromSecondsSince2001(double seconds);

JsonValue dateJson(SystemTime time, JsonDateForm form);
SystemTime readDate(const JsonValue& value, JsonDateForm form);
