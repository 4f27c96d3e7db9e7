/*
 * Checks how JSON becomes head clips for each reaction and mouth landmarks for each character, and
 * how the readers get that JSON from an asset store by name. Two kinds of fault are kept apart: a
 * point, clip or entry with the wrong count of numbers is dropped by itself, while a value of the
 * wrong type under a known key empties the whole result. The readers run on an in-memory store
 * first; the last test checks the bundled assets.
 */
#include "club_image_cache.h"
#include "club_member.h"
#include "poker_guest_data_assets.h"

#include <gtest/gtest.h>

namespace {

// Data assets from a map; named images are never asked for.
class FakeAssets : public ClubAssetStore {
public:
    std::map<QString, QByteArray> data;

    // An absent name gives nullopt, which differs from an asset with no bytes. The explicit
    // optional is needed because the two branches of the conditional share no other type.
    std::optional<QByteArray> dataAsset(const QString& name) const override {
        const auto found = data.find(name);
        return found == data.end() ? std::nullopt : std::optional<QByteArray>(found->second);
    }
    QImage namedImage(const QString&) const override { return {}; }
};

} // namespace

TEST(PokerGuestHeadMotion, DropsShortClipsAndPointsThatAreNotPairs) {
    // The points are filtered before the clip's length is judged: the second clip loses [1], is
    // left with one point and goes the way of the first. Two points are the least a clip can have.
    const auto library = parseHeadMotionLibrary(R"({"joy": [[[0, 0]], [[0, 0], [1]], [[0, 0], [1, 2]]]})");
    ASSERT_EQ(library.size(), 1u);
    const auto& joy = library.at(ClubReaction::joy);
    ASSERT_EQ(joy.size(), 1u);
    EXPECT_EQ(joy[0], (std::vector<PokerGuestPoint>{{0, 0}, {1, 2}}));
}

TEST(PokerGuestHeadMotion, ReadsCaseNamesKeepsOrderAndIgnoresOtherKeys) {
    // Only the case names count as keys, so the displayed name of joy adds nothing. The string
    // under "spin" does no harm, because values of unknown keys are not checked; under a known key
    // it would empty the library.
    const auto library = parseHeadMotionLibrary(R"({
        "calm": [[[0.5, -0.25], [1e-3, 2]], [[1, 1], [2, 2], [3, 3]]],
        "sadness": [[[7]]],
        "Радость": [[[0, 0], [1, 1]]],
        "spin": "anything",
        "attention": []})");
    ASSERT_EQ(library.size(), 3u);
    ASSERT_EQ(library.at(ClubReaction::calm).size(), 2u);
    EXPECT_EQ(library.at(ClubReaction::calm)[0], (std::vector<PokerGuestPoint>{{0.5F, -0.25F}, {1e-3F, 2}}));
    EXPECT_EQ(library.at(ClubReaction::calm)[1].size(), 3u);
    // A present key keeps its list even when every clip was dropped.
    EXPECT_TRUE(library.at(ClubReaction::sadness).empty());
    EXPECT_TRUE(library.at(ClubReaction::attention).empty());
    EXPECT_FALSE(library.contains(ClubReaction::joy));
}

TEST(PokerGuestHeadMotion, DocumentsOfAnotherFormGiveAnEmptyLibrary) {
    // One wrong type spoils everything: in the document with both reactions the calm clip is well
    // formed and is still lost. 1e300 is a valid JSON number but beyond the range of a float,
    // which ends near 3.4e38.
    for (const char* document : {
             "",
             "not json",
             R"([[[[0, 0], [1, 1]]]])",
             R"({"joy": [[[0, 0], [1, 1]]])",
             R"({"joy": {"clip": [[0, 0], [1, 1]]}})",
             R"({"joy": [[[0, 0], ["1", 1]]]})",
             R"({"joy": [[[0, 0], [1, true]]]})",
             R"({"calm": [[[0, 0], [1, 1]]], "joy": [[0, 0]]})",
             R"({"joy": null})",
             R"({"joy": [[[0, 0], [1e300, 1]]]})",
         }) {
        EXPECT_TRUE(parseHeadMotionLibrary(document).empty()) << document;
    }
}

TEST(PokerGuestMouthLandmarks, KeepsEntriesOfExactlyFourNumbers) {
    // Three, five and no numbers drop just that entry, and "mira" stays.
    const auto landmarks = parseMouthLandmarks(
        R"({"mira": [0.5, 0.41, 0.05, 0.02], "oskar": [0.5, 0.4, 0.06], "vera": [1, 2, 3, 4, 5], "kira": []})");
    ASSERT_EQ(landmarks.size(), 1u);
    EXPECT_EQ(landmarks.at("mira"), (std::array<float, 4>{0.5F, 0.41F, 0.05F, 0.02F}));
}

TEST(PokerGuestMouthLandmarks, DocumentsOfAnotherFormGiveAnEmptyMap) {
    // A null among four values is a wrong type, not a wrong count, so nothing is kept.
    for (const char* document : {"", "[]", "{", R"({"mira": "0.5 0.4 0.1 0.1"})",
                                 R"({"mira": [0.5, 0.4, 0.1, null]})", R"({"mira": {"x": 1}})"}) {
        EXPECT_TRUE(parseMouthLandmarks(document).empty()) << document;
    }
}

TEST(PokerGuestDataAssets, MissingOrUnreadableAssetsGiveEmptyMaps) {
    FakeAssets none;
    EXPECT_TRUE(readHeadMotionLibrary(none).empty());
    EXPECT_TRUE(readMouthLandmarks(none).empty());

    FakeAssets garbage;
    // The length is passed explicitly, so the array holds these eight bytes whatever they are. The
    // landmarks below fail differently: readable text whose closing brace is missing.
    garbage.data[QStringLiteral("poker-head-motion")] = QByteArray("\x89PNG\r\n\x1a\n", 8);
    garbage.data[QStringLiteral("poker-mouth-landmarks")] = QByteArray("{\"mira\": [1, 2, 3, 4]");
    EXPECT_TRUE(readHeadMotionLibrary(garbage).empty());
    EXPECT_TRUE(readMouthLandmarks(garbage).empty());

    // Shows that the names used above are the ones the readers ask for; otherwise the empty
    // results would prove nothing.
    FakeAssets good;
    good.data[QStringLiteral("poker-head-motion")] = R"({"bluff": [[[0, 0], [0.01, 0]]]})";
    good.data[QStringLiteral("poker-mouth-landmarks")] = R"({"sever": [0.5, 0.4, 0.05, 0.02]})";
    EXPECT_EQ(readHeadMotionLibrary(good).at(ClubReaction::bluff).size(), 1u);
    EXPECT_EQ(readMouthLandmarks(good).count("sever"), 1u);
}

TEST(PokerGuestDataAssets, BundledAssetsHoldClipsForEveryReactionAndEveryCharactersMouth) {
    const PokerGuestHeadMotionLibrary& library = loadHeadMotionLibrary();
    // The same address twice: the library is kept after the first call, and callers share it by
    // reference.
    EXPECT_EQ(&library, &loadHeadMotionLibrary());
    for (ClubReaction reaction : allClubReactions) {
        // Checked first because at() throws for a missing key.
        ASSERT_TRUE(library.contains(reaction)) << caseName(reaction);
        EXPECT_FALSE(library.at(reaction).empty()) << caseName(reaction);
    }
    const PokerGuestMouthLandmarks& landmarks = loadMouthLandmarks();
    EXPECT_EQ(&landmarks, &loadMouthLandmarks());
    for (const ClubMember& member : ClubMember::roster()) {
        ASSERT_TRUE(landmarks.contains(member.id)) << member.id;
        const auto& [x, y, halfWidth, halfHeight] = landmarks.at(member.id);
        // Loose limits that only fit fractions of a picture; coordinates in pixels would fall
        // outside them.
        EXPECT_GT(x, 0.3F);
        EXPECT_LT(x, 0.7F);
        EXPECT_GT(y, 0.1F);
        EXPECT_LT(y, 0.6F);
        EXPECT_GT(halfWidth, 0);
        EXPECT_GT(halfHeight, 0);
    }
}
