/*
 * Checks two ways of cutting a string to its first count units: prefixCharacters counts what a
 * reader sees as one character, prefixUnicodeScalars counts code points. Both suites use the same
 * case type and share some texts, so the different results show the difference between the units.
 */
#include "text_prefix.h"

#include <gtest/gtest.h>

namespace {

struct PrefixCase {
    const char16_t* text;
    qsizetype count;
    const char16_t* expected;
};

// Three emoji and two joiners: 5 scalars in 8 UTF-16 code units, but a single grapheme cluster.
const auto family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467";

class CharacterPrefix : public testing::TestWithParam<PrefixCase> {};

TEST_P(CharacterPrefix, CutsWholeGraphemeClusters) {
    const auto& sample = GetParam();
    // fromUtf16 without a length reads up to the terminating null, so a sample cannot contain one.
    EXPECT_EQ(prefixCharacters(QString::fromUtf16(sample.text), sample.count),
              QString::fromUtf16(sample.expected));
}

// A count beyond the end, such as 10 for four letters, gives the whole text, and 0 gives an empty
// one.
INSTANTIATE_TEST_SUITE_P(
    Texts, CharacterPrefix,
    testing::Values(PrefixCase{u"Анна", 2, u"Ан"}, PrefixCase{u"Анна", 4, u"Анна"},
                    PrefixCase{u"Анна", 10, u"Анна"}, PrefixCase{u"Анна", 0, u""}, PrefixCase{u"", 3, u""},
                    // A letter and its combining accent are one character.
                    PrefixCase{u"e\u0301xy", 1, u"e\u0301"},
                    // An emoji joined with zero-width joiners is one character.
                    PrefixCase{u"\U0001F468\u200D\U0001F469\u200D\U0001F467!", 1, family},
                    // Two regional indicators make one flag.
                    PrefixCase{u"\U0001F1F7\U0001F1FA\U0001F1E9\U0001F1EA", 1, u"\U0001F1F7\U0001F1FA"},
                    PrefixCase{u"\U0001F44D\U0001F3FD\U0001F44D", 1, u"\U0001F44D\U0001F3FD"},
                    PrefixCase{u"\r\nab", 1, u"\r\n"}));

class ScalarPrefix : public testing::TestWithParam<PrefixCase> {};

TEST_P(ScalarPrefix, CountsScalarsNotCodeUnits) {
    const auto& sample = GetParam();
    EXPECT_EQ(prefixUnicodeScalars(QString::fromUtf16(sample.text), sample.count),
              QString::fromUtf16(sample.expected));
}

// Here a cut may fall inside a cluster: 2 scalars of family leave the first emoji with a dangling
// joiner, and only 5 give it whole. Two of the three equal emoji are 4 code units, so counting
// code units would return just one.
INSTANTIATE_TEST_SUITE_P(
    Texts, ScalarPrefix,
    testing::Values(PrefixCase{u"Анна", 2, u"Ан"}, PrefixCase{u"Анна", 9, u"Анна"},
                    PrefixCase{u"Анна", 0, u""}, PrefixCase{u"e\u0301xy", 1, u"e"},
                    PrefixCase{u"\U0001F600\U0001F600\U0001F600", 2, u"\U0001F600\U0001F600"},
                    PrefixCase{family, 2, u"\U0001F468\u200D"}, PrefixCase{family, 5, family}));

} // namespace
