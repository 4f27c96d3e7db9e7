/*
 * Checks what happens to a player's name before viewers get it: it is trimmed, composed, cut to
 * length and refused if it holds certain characters. One table of cases feeds the sanitizer, a
 * second one feeds the character check on its own. The last test starts from the stored name and
 * the sharing switch and follows both to the name that is given out. An empty optional means that
 * no name is shown.
 */
#include "poker_live_table.h"
#include "temporary_app_storage.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

struct NameCase {
    std::optional<QString> name;
    std::optional<QString> expected;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print a failing case.
// A missing name gets its own marker, so it can be told from an empty one.
void PrintTo(const NameCase& sample, std::ostream* stream) {
    *stream << (sample.name ? sample.name->toStdString() : std::string("<none>"));
}

QString repeated(const QString& text, qsizetype times) {
    return text.repeated(times);
}

// 30 characters, six more than the 24 that a name may keep.
const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123");

class SanitizedName : public testing::TestWithParam<NameCase> {};

TEST_P(SanitizedName, IsTrimmedComposedCutAndChecked) {
    EXPECT_EQ(PokerLiveTable::sanitizedDisplayName(GetParam().name), GetParam().expected);
}

// Two limits apply, 64 scalars and then 24 characters, and composing has to come before both. In
// the accent case e and 80 accents are 81 scalars; composing gives one letter and 79 accents, and
// the cut leaves 1 + 63. Cutting first would leave e and 63 accents, which compose to a letter
// with only 62. The 25 flags are 50 scalars, so there only the character limit cuts.
INSTANTIATE_TEST_SUITE_P(
    Names, SanitizedName,
    testing::Values(
        NameCase{std::nullopt, std::nullopt}, NameCase{u"Анна"_s, u"Анна"_s},
        NameCase{u"  Анна  "_s, u"Анна"_s}, NameCase{u"   "_s, std::nullopt}, NameCase{u""_s, std::nullopt},
        // Wide, no-break and ideographic spaces and every line end go at both ends; inner spaces stay.
        NameCase{u"\u3000\u2003Иван Петров\u00A0"_s, u"Иван Петров"_s},
        NameCase{u"\t\n\u000B\u000C\r\u0085Вера\u2028\u2029"_s, u"Вера"_s},
        NameCase{alphabet, alphabet.first(24)},
        // Trimming comes before the cut, so a space at the cut stays.
        NameCase{u"abcdefghijklmnopqrstuvw xyz"_s, u"abcdefghijklmnopqrstuvw "_s},
        NameCase{u"Ann\u202Ea"_s, std::nullopt}, NameCase{u"Ann\tBee"_s, std::nullopt},
        NameCase{u"Ann\u2028Bee"_s, std::nullopt},
        // An unsafe character beyond the cut is cut away with the rest.
        NameCase{alphabet.first(24) + u"\u202E"_s, alphabet.first(24)},
        // Decomposed letters are sent composed.
        NameCase{u"Jose\u0301"_s, u"Jos\u00E9"_s}, NameCase{u"Е\u0308жик"_s, u"Ёжик"_s},
        // 64 scalars first: a letter drowned in accents keeps the composed letter and 63 accents.
        NameCase{u"e"_s + repeated(u"\u0300"_s, 80), u"\u00E8"_s + repeated(u"\u0300"_s, 63)},
        // 24 characters of 2 scalars each fit into 64 scalars.
        NameCase{repeated(u"\U0001F1F7\U0001F1FA"_s, 25), repeated(u"\U0001F1F7\U0001F1FA"_s, 24)},
        NameCase{u"\U0001F468\u200D\U0001F469\u200D\U0001F467 Семья"_s,
                 u"\U0001F468\u200D\U0001F469\u200D\U0001F467 Семья"_s}));

struct UnsafeCase {
    QString text;
    bool unsafe;
};

void PrintTo(const UnsafeCase& sample, std::ostream* stream) {
    *stream << sample.text.toStdString();
}

class UnsafeCharacters : public testing::TestWithParam<UnsafeCase> {};

TEST_P(UnsafeCharacters, AreControlsDirectionChangesAndSeparators) {
    EXPECT_EQ(PokerLiveTable::hasUnsafeNameCharacters(GetParam().text), GetParam().unsafe);
}

// Puts the character between plain letters, so it is neither first nor last. The explicit length
// of 1 lets U+0000 through instead of ending the string there, and char32_t holds characters such
// as U+1F600 that take two QChars.
UnsafeCase inside(char32_t character, bool unsafe) {
    return {u"ab"_s + QString::fromUcs4(&character, 1) + u"cd"_s, unsafe};
}

// Several of the allowed characters sit right beside a refused range: U+00A0 follows U+009F,
// U+2027 precedes U+2028, and U+2065 and U+206A enclose U+2066 to U+2069. A range that is one too
// wide fails on them.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnsafeCharacters,
    testing::Values(UnsafeCase{u""_s, false}, UnsafeCase{u"Анна"_s, false}, inside(U'\u0000', true),
                    inside(U'\u0007', true), inside(U'\u001B', true), inside(U'\u007F', true),
                    inside(U'\u0085', true), inside(U'\u009F', true), inside(U'\u061C', true),
                    inside(U'\u200E', true), inside(U'\u200F', true), inside(U'\u2028', true),
                    inside(U'\u2029', true), inside(U'\u202A', true), inside(U'\u202B', true),
                    inside(U'\u202C', true), inside(U'\u202D', true), inside(U'\u202E', true),
                    inside(U'\u2066', true), inside(U'\u2067', true), inside(U'\u2068', true),
                    inside(U'\u2069', true),
                    // Other invisible format characters are allowed: they change no direction.
                    inside(U'\u200B', false), inside(U'\u200D', false), inside(U'\u00AD', false),
                    inside(U'\u2065', false), inside(U'\u206A', false), inside(U'\u2027', false),
                    inside(U'\u00A0', false), inside(U'\U0001F600', false),
                    // A lone surrogate encodes no character at all.
                    UnsafeCase{u"ab"_s + QChar(0xD83D) + u"cd"_s, true}));

TEST(LocalDisplayName, IsGivenOnlyWhileSharingIsOn) {
    const TemporaryAppStorage temporary;
    auto& storage = temporary.storage();
    storage.setPlayerName(u"  Анна  "_s);
    // Nothing has switched sharing on in the fresh storage, so even a valid name is held back.
    EXPECT_EQ(PokerLiveTable::localDisplayName(), std::nullopt);

    storage.setShareNameInLiveBroadcast(true);
    EXPECT_EQ(PokerLiveTable::localDisplayName(), u"Анна"_s);

    // Sharing is still on, so the missing name comes from the direction override U+202E alone.
    storage.setPlayerName(u"\u202Eанна"_s);
    EXPECT_EQ(PokerLiveTable::localDisplayName(), std::nullopt);

    // Covers a name that is not stored at all, as opposed to one that is stored and refused.
    storage.remove(QString::fromLatin1(AppStorage::playerNameKey));
    EXPECT_EQ(PokerLiveTable::localDisplayName(), std::nullopt);

    // A valid name is put back first, so only the switch can explain why none is given.
    storage.setPlayerName(u"Анна"_s);
    storage.setShareNameInLiveBroadcast(false);
    EXPECT_EQ(PokerLiveTable::localDisplayName(), std::nullopt);
}

} // namespace
