/*
 * Feeds the converters that turn a QVariant into chip moves, a motion layout or seat stacks, once
 * with JavaScript values from a QJSEngine and once with C++ values. Malformed entries are treated
 * differently: a move that is not an object is dropped, while an odd stack becomes zero and keeps
 * its place.
 */
#include "club_view_inputs.h"

#include <QJSEngine>
#include <gtest/gtest.h>

namespace {

TEST(ClubViewInputs, MovesFromJavaScriptObjectsAndFromValues) {
    QJSEngine engine;
    const QJSValue moves = engine.evaluate(QStringLiteral(
        "[{id: 7, seat: 2, seatCount: 5, amount: 37, isPayout: false, isAllIn: true},"
        " {id: 8, seat: 0, seatCount: 5, amount: 1000000000000, isPayout: true}, 'not a move', 12]"));
    // Four entries give two moves, as the string and the number are skipped. The second object has
    // no isAllIn, which reads as false, and its amount needs more than 32 bits.
    const auto converted = chipMovesFromVariant(QVariant::fromValue(moves));
    ASSERT_EQ(converted.size(), 2u);
    EXPECT_EQ(converted[0], (PokerChipMove{7, 2, 5, 37, false, true}));
    EXPECT_EQ(converted[1], (PokerChipMove{8, 0, 5, 1'000'000'000'000, true, false}));

    const PokerChipMove bet{3, 1, 4, 25, false, false};
    EXPECT_EQ(chipMovesFromVariant(QVariant::fromValue(QList<PokerChipMove>{bet})),
              std::vector<PokerChipMove>{bet});
    EXPECT_EQ(chipMovesFromVariant(QVariantList{QVariant::fromValue(bet)}), std::vector<PokerChipMove>{bet});
    EXPECT_TRUE(chipMovesFromVariant(QVariant()).empty());
}

TEST(ClubViewInputs, LayoutFromAnObjectOrAValueAndNoneForNull) {
    QJSEngine engine;
    // The parentheses make JavaScript read the braces as an object; at the start of a statement
    // they would open a block.
    const QJSValue layout = engine.evaluate(
        QStringLiteral("({bank: {x: 0.5, y: 0.4}, seats: [{x: 0.5, y: 0.9}, {x: 0.1, y: 0.3}],"
                       " dealer: {x: 0.8, y: 0.2}, board: [{x: 0.3, y: 0.45}]})"));
    const auto converted = motionLayoutFromVariant(QVariant::fromValue(layout));
    ASSERT_TRUE(converted.has_value());
    EXPECT_EQ(converted->bank, QPointF(0.5, 0.4));
    EXPECT_EQ(converted->seats, (QList<QPointF>{{0.5, 0.9}, {0.1, 0.3}}));
    EXPECT_EQ(converted->dealer, QPointF(0.8, 0.2));
    EXPECT_EQ(converted->board, QList<QPointF>{QPointF(0.3, 0.45)});

    EXPECT_EQ(motionLayoutFromVariant(QVariant::fromValue(*converted)), converted);
    EXPECT_FALSE(motionLayoutFromVariant(QVariant()).has_value());
    // A null pointer held in a valid QVariant and JavaScript's null both have to count as no
    // layout, just like the empty QVariant.
    EXPECT_FALSE(motionLayoutFromVariant(QVariant::fromValue(nullptr)).has_value());
    EXPECT_FALSE(
        motionLayoutFromVariant(QVariant::fromValue(engine.evaluate(QStringLiteral("null")))).has_value());
}

TEST(ClubViewInputs, LayoutsCompareExactly) {
    PokerClubMotionLayout first{{0.5, 0.5}, {{0.1, 0.2}}, {0.9, 0.1}, {}};
    PokerClubMotionLayout second = first;
    EXPECT_EQ(first, second);
    // QPointF's own == tolerates a relative difference of about 1e-12, which at 0.1 is this very
    // shift, so layouts cannot rely on it. Writing through seats[0] detaches the shared list and
    // leaves first unchanged.
    second.seats[0].setX(0.1 + 1e-13);
    EXPECT_NE(first, second);
    second = first;
    second.board.append({0.2, 0.2});
    EXPECT_NE(first, second);
}

TEST(ClubViewInputs, StacksKeepLargeAmountsAndCountOddEntriesAsZero) {
    QJSEngine engine;
    const QJSValue stacks = engine.evaluate(QStringLiteral("[1000, 0, 'x', 1000000000]"));
    // The zero for 'x' holds the third place, so the amount after it keeps its index.
    EXPECT_EQ(seatStacksFromVariant(QVariant::fromValue(stacks)),
              (std::vector<std::int64_t>{1000, 0, 0, 1'000'000'000}));
    EXPECT_EQ(seatStacksFromVariant(QVariant::fromValue(QList<qint64>{5, 7})),
              (std::vector<std::int64_t>{5, 7}));
}

} // namespace
