#pragma once

#include "json_read.h"

#include <array>
#include <optional>
#include <string_view>

// The offline play mode; its raw value is both the stored text and the text shown.
enum class PlayMode { beginner, practice, tournament };

inline constexpr std::array<PlayMode, 3> allPlayModes{PlayMode::beginner, PlayMode::practice,
                                                      PlayMode::tournament};

std::string_view rawValue(PlayMode mode);

// Exactly the three raw values, byte for byte.
template <>
std::optional<PlayMode> fromRawValue<PlayMode>(std::string_view text);
