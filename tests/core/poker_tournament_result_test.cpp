/*
 * Pins down how a tournament result is written to JSON and read back, in its text and its numeric
 * date form, and how its winner and equality work. The tests start from one sample value and its
 * exact text, then change a copy or feed in altered JSON. Writing is checked to the byte, whereas
 * reading tolerates reordered and unknown members but no wrong types. A caller must read with the
 * same date form it wrote with.
 */
#include "poker_tournament_result.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

const char* const sampleID = "3F2504E0-4F89-41D3-9A0C-0305E82C3301";

// 2026-05-01T18:30:00Z
const SystemTime sampleTime = SystemTime{seconds{1777660200}};

// Builds a new value on each call, so a test may change its copy without affecting another
// comparison.
PokerTournamentResult sampleResult() {
    return {
        .id = *Uuid::parse(sampleID),
        .finishedAt = sampleTime,
        .hands = 12,
        .standings = {{"bot:mira", "Мира", true, 1, 1500, 1200, 200},
                      {"7D0B5F3A-1C2E-4B6A-9F10-2A3B4C5D6E7F", "Анна", false, 2, 0, 300, 800}},
        .tableNumber = 120,
    };
}

// The pieces join into one line without white space. The comparison covers the order of the
// members and the names, which are written as plain UTF-8 and not as escapes.
const char* const sampleISOText =
    R"({"id":"3F2504E0-4F89-41D3-9A0C-0305E82C3301","finishedAt":"2026-05-01T18:30:00Z","hands":12,)"
    R"("standings":[{"id":"bot:mira","name":"Мира","isComputer":true,"place":1,"stack":1500,"chipsWon":1200,)"
    R"("chipsLost":200},{"id":"7D0B5F3A-1C2E-4B6A-9F10-2A3B4C5D6E7F","name":"Анна","isComputer":false,)"
    R"("place":2,"stack":0,"chipsWon":300,"chipsLost":800}],"tableNumber":120})";

// The refused texts in this file are well-formed JSON, so their errors come from the decoding step
// and not from the parser.
PokerTournamentResult decoded(const std::string& text, JsonDateForm form = JsonDateForm::iso8601) {
    return tournamentResultFromJson(parseJson(text), form);
}

} // namespace

TEST(PokerTournamentResult, HistoryFormIsCompactInFieldOrder) {
    EXPECT_EQ(jsonText(toJson(sampleResult(), JsonDateForm::iso8601)), sampleISOText);
    EXPECT_EQ(decoded(sampleISOText), sampleResult());

    auto withoutTable = sampleResult();
    withoutTable.tableNumber.reset();
    // Three quarters of a second would round up to 18:30:01. The expected text still says
    // 18:30:00, so the fraction is dropped and not rounded.
    withoutTable.finishedAt += milliseconds{750};
    const std::string text = jsonText(toJson(withoutTable, JsonDateForm::iso8601));
    EXPECT_EQ(text.find("tableNumber"), std::string::npos);
    EXPECT_NE(text.find(R"("finishedAt":"2026-05-01T18:30:00Z")"), std::string::npos);
    // The fraction of a second is cut, so the stored result is a different instant.
    const auto readBack = decoded(text);
    EXPECT_EQ(readBack.finishedAt, sampleTime);
    EXPECT_NE(readBack, withoutTable);
}

TEST(PokerTournamentResult, SecondsSince2001FormKeepsTheFraction) {
    auto result = sampleResult();
    // The first number is the Unix time at which 2001 begins, and the sum is 1777660200, the
    // sample time again. A quarter of a second is exact in binary, so the doubles below can be
    // compared for equality.
    result.finishedAt = SystemTime{seconds{978307200 + 799353000}} + milliseconds{250};
    const JsonValue json = toJson(result, JsonDateForm::secondsSince2001);
    ASSERT_TRUE(json["finishedAt"].is_number_float());
    EXPECT_EQ(json["finishedAt"].get<double>(), 799353000.25);
    EXPECT_EQ(tournamentResultFromJson(json, JsonDateForm::secondsSince2001), result);
    EXPECT_EQ(toJson(result), json) << "the saved game's form is the default";
    EXPECT_EQ(fromJson<PokerTournamentResult>(json), result);
    const auto results = readArray<PokerTournamentResult>(JsonValue::array({json, json}));
    EXPECT_EQ(results.size(), 2u);
    // The two date forms do not stand in for one another: a text is refused where a number is
    // expected, and a number where a text is expected.
    EXPECT_THROW(decoded(sampleISOText, JsonDateForm::secondsSince2001), JsonDecodeError);
    EXPECT_THROW(tournamentResultFromJson(json, JsonDateForm::iso8601), JsonDecodeError);
}

TEST(PokerTournamentResult, ReadingIsLenientInOrderAndStrictInTypes) {
    // Unknown members are skipped at both levels, a null table number counts as absent, and a
    // lower-case id is read and then printed in upper case.
    const std::string reordered =
        R"({"zzz":[1,2],"tableNumber":null,"standings":[{"chipsLost":0,"chipsWon":0,"stack":9,"place":1,)"
        R"("isComputer":false,"name":"Я","id":"x","extra":{}}],"hands":3,"finishedAt":"2026-05-01T18:30:00Z",)"
        R"("id":"3f2504e0-4f89-41d3-9a0c-0305e82c3301"})";
    const auto result = decoded(reordered);
    EXPECT_EQ(result.id.text(), sampleID);
    EXPECT_FALSE(result.tableNumber.has_value());
    ASSERT_EQ(result.standings.size(), 1u);
    EXPECT_EQ(result.standings[0].stack, 9);

    // Each text has one fault: a missing or malformed id, a fraction in the time or the hand
    // count, a null or a text in place of a number, a number in place of a boolean, a missing
    // member, or an array at the top. Null is accepted for the optional table number but not for
    // the hand count.
    const std::string refused[] = {
        R"({"finishedAt":"2026-05-01T18:30:00Z","hands":3,"standings":[]})",
        R"({"id":"not-a-uuid","finishedAt":"2026-05-01T18:30:00Z","hands":3,"standings":[]})",
        R"({"id":"3F2504E0-4F89-41D3-9A0C-0305E82C3301","finishedAt":"2026-05-01T18:30:00.5Z","hands":3,)"
        R"("standings":[]})",
        R"({"id":"3F2504E0-4F89-41D3-9A0C-0305E82C3301","finishedAt":"2026-05-01T18:30:00Z","hands":3.5,)"
        R"("standings":[]})",
        R"({"id":"3F2504E0-4F89-41D3-9A0C-0305E82C3301","finishedAt":"2026-05-01T18:30:00Z","hands":null,)"
        R"("standings":[]})",
        R"({"id":"3F2504E0-4F89-41D3-9A0C-0305E82C3301","finishedAt":"2026-05-01T18:30:00Z","hands":3,)"
        R"("standings":[],"tableNumber":"120"})",
        R"({"id":"3F2504E0-4F89-41D3-9A0C-0305E82C3301","finishedAt":"2026-05-01T18:30:00Z","hands":3,)"
        R"("standings":[{"id":"x","name":"Я","isComputer":1,"place":1,"stack":0,"chipsWon":0,"chipsLost":0}]})",
        R"({"id":"3F2504E0-4F89-41D3-9A0C-0305E82C3301","finishedAt":"2026-05-01T18:30:00Z","hands":3,)"
        R"("standings":[{"id":"x","name":"Я","isComputer":true,"place":1,"stack":0,"chipsWon":0}]})",
        R"([1,2,3])",
    };
    for (const std::string& text : refused) {
        EXPECT_THROW(decoded(text), JsonDecodeError) << text;
    }
}

TEST(PokerTournamentResult, WinnerIsTheFirstStandingWithPlaceOne) {
    auto result = sampleResult();
    EXPECT_EQ(result.winner()->id, "bot:mira");
    // The list order decides between b and c, which share place 1. Being listed first does not
    // help a, whose place is 2.
    result.standings = {
        {"a", "A", false, 2, 0, 0, 0}, {"b", "B", false, 1, 5, 0, 0}, {"c", "C", true, 1, 5, 0, 0}};
    EXPECT_EQ(result.winner()->id, "b");
    result.standings = {{"a", "A", false, 2, 0, 0, 0}, {"b", "B", false, 3, 0, 0, 0}};
    EXPECT_FALSE(result.winner().has_value());
    result.standings.clear();
    EXPECT_FALSE(result.winner().has_value());
}

TEST(PokerTournamentResult, EqualityTakesEveryFieldAndTheExactInstant) {
    const auto base = sampleResult();
    auto later = base;
    // A tenth of a millisecond is enough to make two results differ, although the text form would
    // store both alike.
    later.finishedAt += nanoseconds{100000};
    auto noTable = base;
    noTable.tableNumber.reset();
    auto renamed = base;
    renamed.standings[1].name = "Анна К.";
    auto shorter = base;
    shorter.standings.pop_back();
    EXPECT_EQ(base, sampleResult());
    for (const auto& different : {later, noTable, renamed, shorter}) {
        EXPECT_NE(base, different);
    }
    // Two empty optionals are equal, and an empty one differs from one with a value, so optional
    // results can be compared without unwrapping them first.
    EXPECT_EQ(std::optional<PokerTournamentResult>{}, std::optional<PokerTournamentResult>{});
    EXPECT_NE(std::optional<PokerTournamentResult>{}, std::optional(base));
}
