/*
 * Converts poker actions to and from JSON, where the case name is the member name and its payload
 * an object. rawValue holds the names, and the reverse lookup compares against it, so writing and
 * reading cannot drift apart.
 */
#include "poker_action.h"

#include <array>

namespace {

// Each kind has to be listed here: one that is missing could still be written but not read back.
constexpr std::array<PokerAction::Kind, 5> allKinds{PokerAction::Kind::fold, PokerAction::Kind::check,
                                                    PokerAction::Kind::call, PokerAction::Kind::raiseTo,
                                                    PokerAction::Kind::allIn};

} // namespace

std::string_view rawValue(PokerAction::Kind kind) {
    switch (kind) {
    case PokerAction::Kind::fold:
        return "fold";
    case PokerAction::Kind::check:
        return "check";
    case PokerAction::Kind::call:
        return "call";
    case PokerAction::Kind::raiseTo:
        return "raiseTo";
    case PokerAction::Kind::allIn:
        return "allIn";
    }
    return {};
}

template <>
std::optional<PokerAction::Kind> fromRawValue<PokerAction::Kind>(std::string_view text) {
    for (PokerAction::Kind kind : allKinds) {
        if (rawValue(kind) == text) {
            return kind;
        }
    }
    return std::nullopt;
}

JsonValue toJson(const PokerAction& action) {
    JsonValue payload = JsonValue::object();
    if (action.kind == PokerAction::Kind::raiseTo) {
        payload["_0"] = action.amount;
    }
    JsonValue object = JsonValue::object();
    object[std::string(rawValue(action.kind))] = std::move(payload);
    return object;
}

template <>
PokerAction fromJson<PokerAction>(const JsonValue& value) {
    std::optional<PokerAction::Kind> found;
    int caseKeys = 0;
    const JsonValue* payload = nullptr;
    for (const auto& [key, member] : requireObject(value).items()) {
        // Members with other names are passed over without being counted.
        if (const auto kind = fromRawValue<PokerAction::Kind>(key)) {
            ++caseKeys;
            found = kind;
            // Points into value, so it stays usable after the loop.
            payload = &member;
        }
    }
    if (caseKeys != 1 || payload == nullptr) {
        throw JsonDecodeError("Invalid number of keys found, expected one.");
    }
    // Even cases without an amount need an object: {"fold": null} is refused, while extra members
    // inside the payload are ignored.
    requireObject(*payload);
    if (*found == PokerAction::Kind::raiseTo) {
        return PokerAction::raiseTo(requiredInt64(*payload, "_0"));
    }
    return PokerAction{*found, 0};
}
