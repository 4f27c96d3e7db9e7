/*
 * Checks that width and height are settled separately: each is the available length, capped at
 * 1488 by 990, then raised to the minimum. With 1024 by 400 available, the width stays 1024 and
 * the height rises to 480.
 */
#include "window_opening_size.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowOpeningSizeTest, TheDesignedSizeWhereItFitsElseTheLargestThatFitsButNeverBelowTheMinimum) {
    const QSize minimum{640, 480};
    const struct {
        QSize available;
        QSize opening;
    } cases[] = {
        {{1920, 1080}, {1488, 990}}, {{1488, 990}, {1488, 990}}, {{1600, 1000}, {1488, 990}},
        {{1400, 900}, {1400, 900}},  {{1920, 900}, {1488, 900}}, {{1280, 1024}, {1280, 990}},
        {{800, 600}, {800, 600}},    {{600, 400}, {640, 480}},   {{1024, 400}, {1024, 480}},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(WindowOpeningSize::within(item.available, minimum), item.opening)
            << item.available.width() << " × " << item.available.height();
    }
}

} // namespace
