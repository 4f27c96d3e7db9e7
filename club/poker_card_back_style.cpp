/*
 * Keeps the look of the card backs in one table and answers each question about a style from it. A
 * style finds its row by its enum value, while stored text finds its style by a search through the
 * same rows. The saved setting goes through that search and falls back to the default.
 */
#include "poker_card_back_style.h"

#include "club_text.h"

namespace {

struct BackStyleEntry {
    PokerCardBackStyle style;
    std::string_view rawValue;
    const char* title;
    char32_t emblem;
    std::uint32_t accent;
    std::uint32_t ground;
};

// Rows must stand in the enum's order, because entry() uses the enum value as the index: sapphire
// is 2, so it has to be the third row.
constexpr std::array<BackStyleEntry, 10> backStyleEntries{{
    {PokerCardBackStyle::burgundy, "burgundy", "Бордовая гравюра", U'\u2660', 0xE8BD84, 0x66213B},
    {PokerCardBackStyle::evergreen, "evergreen", "Хвойная корона", U'\u265A', 0xD2DAB1, 0x235448},
    {PokerCardBackStyle::sapphire, "sapphire", "Сапфировые звёзды", U'\u2605', 0xB6D6F0, 0x203F6A},
    {PokerCardBackStyle::violet, "violet", "Аметистовый веер", U'\u2726', 0xEAC3E9, 0x523B66},
    {PokerCardBackStyle::ivory, "ivory", "Слоновая кость", U'\u2666', 0x745A3B, 0xEFE4CB},
    {PokerCardBackStyle::copper, "copper", "Медная решётка", U'\u2663', 0xF0BB86, 0x743821},
    {PokerCardBackStyle::charcoal, "charcoal", "Чёрный оникс", U'\u2727', 0xBABDC2, 0x242B30},
    {PokerCardBackStyle::ocean, "ocean", "Морские волны", U'\u2733', 0xADF0E2, 0x205669},
    {PokerCardBackStyle::rosewood, "rosewood", "Розовое дерево", U'\u2665', 0xF4C4C4, 0x713E50},
    {PokerCardBackStyle::cobalt, "cobalt", "Синий компас", U'\u2735', 0xCED9F7, 0x243D88},
}};

// at() throws std::out_of_range for a value cast from outside 0 to 9 instead of reading past the
// table.
const BackStyleEntry& entry(PokerCardBackStyle style) {
    return backStyleEntries.at(static_cast<std::size_t>(style));
}

} // namespace

std::string_view rawValue(PokerCardBackStyle style) {
    return entry(style).rawValue;
}

template <>
std::optional<PokerCardBackStyle> fromRawValue<PokerCardBackStyle>(std::string_view text) {
    for (const BackStyleEntry& candidate : backStyleEntries) {
        // The match is exact, so "Ivory" or an empty text finds nothing.
        if (candidate.rawValue == text) {
            return candidate.style;
        }
    }
    return std::nullopt;
}

QString title(PokerCardBackStyle style) {
    return clubText(QString::fromUtf8(entry(style).title));
}

char32_t emblemGlyph(PokerCardBackStyle style) {
    return entry(style).emblem;
}

std::uint32_t accentRGB(PokerCardBackStyle style) {
    return entry(style).accent;
}

std::uint32_t groundRGB(PokerCardBackStyle style) {
    return entry(style).ground;
}

QColor colorFromRGB(std::uint32_t rgb) {
    // The shifts pick out one byte each and the masks drop any bits above the lower 24. 0xE8BD84
    // splits into 232, 189 and 132, about 0.91, 0.74 and 0.52.
    return QColor::fromRgbF(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f);
}

PokerCardBackStyle storedPokerCardBackStyle(const QString& stored) {
    // The temporary std::string lives until the end of this statement, and the search returns an
    // enum rather than a view, so nothing refers to the string afterwards.
    return fromRawValue<PokerCardBackStyle>(stored.toStdString()).value_or(defaultPokerCardBackStyle);
}
