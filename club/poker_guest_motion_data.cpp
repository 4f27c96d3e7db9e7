/*
 * Parses the JSON texts of the head clips and mouth landmarks into maps. Errors have two grades,
 * passed up through the helpers: a value of the wrong type makes the whole result empty, while a
 * list of the wrong length costs only its own clip or entry. No parse error leaves as an
 * exception.
 */
#include "poker_guest_motion_data.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace {

using Json = nlohmann::json;

// A JSON number as a finite 32-bit float; none for any other value or a number out of its range.
std::optional<float> floatValue(const Json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double number = value.get<double>();
    // Checked before the cast, since converting a double beyond the float range is undefined
    // behaviour.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

// A list of numbers; none unless the value is an array of numbers only.
std::optional<std::vector<float>> numbers(const Json& value) {
    if (!value.is_array()) {
        return std::nullopt;
    }
    std::vector<float> list;
    list.reserve(value.size());
    for (const Json& element : value) {
        const auto number = floatValue(element);
        if (!number) {
            return std::nullopt;
        }
        list.push_back(*number);
    }
    return list;
}

// One clip: a list of points, or an empty list when it is to be dropped; none when it is malformed.
std::optional<std::vector<PokerGuestPoint>> clip(const Json& value) {
    if (!value.is_array()) {
        return std::nullopt;
    }
    std::vector<PokerGuestPoint> points;
    // A dropped clip is still read to its end, so that a malformed element further on is noticed.
    // [[1,2],[3]] gives an empty list, but [[1,2],["a",2]] gives none and so fails the whole
    // document.
    bool dropped = value.size() < 2;
    for (const Json& element : value) {
        const auto point = numbers(element);
        if (!point) {
            return std::nullopt;
        }
        if (point->size() != 2) {
            dropped = true;
        } else if (!dropped) {
            points.push_back({(*point)[0], (*point)[1]});
        }
    }
    return dropped ? std::vector<PokerGuestPoint>{} : points;
}

std::optional<std::vector<std::vector<PokerGuestPoint>>> clips(const Json& value) {
    if (!value.is_array()) {
        return std::nullopt;
    }
    std::vector<std::vector<PokerGuestPoint>> kept;
    for (const Json& element : value) {
        auto points = clip(element);
        if (!points) {
            return std::nullopt;
        }
        // Empty lists are the dropped clips; skipping them keeps every stored clip at two points
        // or more, though the list itself may end up empty.
        if (!points->empty()) {
            kept.push_back(std::move(*points));
        }
    }
    return kept;
}

Json parsedObject(std::string_view document) {
    // The last argument turns exceptions off: bad text yields a discarded value, which is not an
    // object and so becomes null here.
    Json parsed = Json::parse(document.begin(), document.end(), nullptr, false);
    return parsed.is_object() ? parsed : Json();
}

} // namespace

// These names are the keys looked up in the head motion document, so they must match its spelling
// exactly.
std::string_view caseName(ClubReaction reaction) {
    switch (reaction) {
    case ClubReaction::calm:
        return "calm";
    case ClubReaction::joy:
        return "joy";
    case ClubReaction::sadness:
        return "sadness";
    case ClubReaction::irritation:
        return "irritation";
    case ClubReaction::bluff:
        return "bluff";
    case ClubReaction::attention:
        return "attention";
    }
    return {};
}

PokerGuestHeadMotionLibrary parseHeadMotionLibrary(std::string_view document) {
    const Json parsed = parsedObject(document);
    if (!parsed.is_object()) {
        return {};
    }
    PokerGuestHeadMotionLibrary library;
    // Goes by the known reactions, not by the document's keys: other keys are ignored and a
    // missing reaction gets no entry. A reaction whose clips were all dropped gets an empty list,
    // which PokerGuestGesture::starting allows for.
    for (ClubReaction reaction : allClubReactions) {
        const auto entry = parsed.find(std::string(caseName(reaction)));
        if (entry == parsed.end()) {
            continue;
        }
        auto list = clips(*entry);
        if (!list) {
            // Gives up the reactions already read as well, so a malformed document never yields
            // half a library.
            return {};
        }
        library.emplace(reaction, std::move(*list));
    }
    return library;
}

PokerGuestMouthLandmarks parseMouthLandmarks(std::string_view document) {
    const Json parsed = parsedObject(document);
    if (!parsed.is_object()) {
        return {};
    }
    PokerGuestMouthLandmarks landmarks;
    for (const auto& [id, value] : parsed.items()) {
        const auto list = numbers(value);
        if (!list) {
            return {};
        }
        // A list of three or five numbers leaves out only this id, while a text among the numbers
        // has already emptied the result above.
        if (list->size() == 4) {
            landmarks.emplace(id, std::array<float, 4>{(*list)[0], (*list)[1], (*list)[2], (*list)[3]});
        }
    }
    return landmarks;
}
