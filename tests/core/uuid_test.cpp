/*
 * Pins down the text form of Uuid, its random creation and its reading from JSON. Parsing answers
 * bad text with an empty optional while readUuid throws, and the scripted words make the random
 * bits predictable enough to compare the whole text.
 */
#include "scripted_random_source.h"
#include "uuid.h"

#include <gtest/gtest.h>
#include <set>

TEST(Uuid, ParsesEitherCaseAndWritesUpperCase) {
    const auto upper = Uuid::parse("3F2504E0-4F89-41D3-9A0C-0305E82C3301");
    const auto lower = Uuid::parse("3f2504e0-4f89-41d3-9a0c-0305e82c3301");
    ASSERT_TRUE(upper && lower);
    EXPECT_EQ(*upper, *lower);
    EXPECT_EQ(lower->text(), "3F2504E0-4F89-41D3-9A0C-0305E82C3301");
    EXPECT_EQ(upper->bytes[0], 0x3F);
    EXPECT_EQ(upper->bytes[15], 0x01);
}

TEST(Uuid, RefusesEveryOtherForm) {
    // Several of these have the right 36 characters, so it is the place and kind of each character
    // that must refuse them.
    for (const char* text :
         {"", "3F2504E0-4F89-41D3-9A0C-0305E82C330", "3F2504E0-4F89-41D3-9A0C-0305E82C33011",
          "3F2504E04F89-41D3-9A0C-0305E82C3301-", "3F2504E0 4F89 41D3 9A0C 0305E82C3301",
          "{3F2504E0-4F89-41D3-9A0C-0305E82C33}", "3G2504E0-4F89-41D3-9A0C-0305E82C3301",
          "3F2504E0-4F89-41D3-9A0C+0305E82C3301", "3F2504E04F8941D39A0C0305E82C3301"}) {
        EXPECT_FALSE(Uuid::parse(text).has_value()) << text;
    }
}

TEST(Uuid, RandomIsVersionFourFromTheSource) {
    // Two words fill the 16 bytes, zeros first and ones after. The fixed version digit turns 0000
    // into 4000 and the two variant bits turn FFFF into BFFF.
    ScriptedRandomSource source({0, ~std::uint64_t{0}});
    const Uuid uuid = Uuid::random(source);
    EXPECT_EQ(source.draws(), 2u);
    EXPECT_EQ(uuid.text(), "00000000-0000-4000-BFFF-FFFFFFFFFFFF");
    std::set<std::string> texts;
    for (int index = 0; index < 100; ++index) {
        const std::string text = Uuid::random().text();
        EXPECT_EQ(text[14], '4');
        EXPECT_NE(std::string("89AB").find(text[19]), std::string::npos);
        EXPECT_EQ(Uuid::parse(text)->text(), text);
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), 100u);
}

TEST(Uuid, JsonMemberValue) {
    EXPECT_EQ(readUuid(parseJson("\"3f2504e0-4f89-41d3-9a0c-0305e82c3301\"")).text(),
              "3F2504E0-4F89-41D3-9A0C-0305E82C3301");
    EXPECT_THROW(readUuid(parseJson("\"not a uuid\"")), JsonDecodeError);
    EXPECT_THROW(readUuid(parseJson("5")), JsonDecodeError);
}
