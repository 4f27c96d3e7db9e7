#pragma once

#include "json_read.h"

#include <cstdint>

// A move of the seat to act. A raise carries the street total to reach, not the increment.
struct PokerAction {
    enum class Kind { fold, check, call, raiseTo, allIn };

    Kind kind = Kind::fold;
    std::int64_t amount = 0; // only for raiseTo

    static PokerAction fold() { return {Kind::fold, 0}; }
    static PokerAction check() { return {Kind::check, 0}; }
    static PokerAction call() { return {Kind::call, 0}; }
    static PokerAction raiseTo(std::int64_t total) { return {Kind::raiseTo, total}; }
    static PokerAction allIn() { return {Kind::allIn, 0}; }

    friend bool operator==(const PokerAction& left, const PokerAction& right) {
        return left.kind == right.kind && (left.kind != Kind::raiseTo || left.amount == right.amount);
    }
};

std::string_view rawValue(PokerAction::Kind kind);

template <>
std::optional<PokerAction::Kind> fromRawValue<PokerAction::Kind>(std::string_view text);

// One member naming the case: {"raiseTo": {"_0": amount}}, or {"fold": {}} and likewise for the others.
JsonValue toJson(const PokerAction& action);

// Exactly one member must name a case (members naming none are not counted); otherwise it fails with
// "Invalid number of keys found, expected one.".
template <>
PokerAction fromJson<PokerAction>(const JsonValue& value);
