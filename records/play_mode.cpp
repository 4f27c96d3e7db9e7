/*
 * Maps each play mode to its text and back; the way back compares against rawValue() itself, so
 * the texts are written in one place.
 */
#include "play_mode.h"

std::string_view rawValue(PlayMode mode) {
    switch (mode) {
    case PlayMode::beginner:
        return "Новичок";
    case PlayMode::practice:
        return "Игра с компьютером";
    case PlayMode::tournament:
        return "Турнир с компьютером";
    }
    return {};
}

template <>
std::optional<PlayMode> fromRawValue<PlayMode>(std::string_view text) {
    for (const PlayMode mode : allPlayModes) {
        if (rawValue(mode) == text) {
            return mode;
        }
    }
    return std::nullopt;
}
