/*
 * Checks that PokerApp::chooseLocale makes Russian the default QLocale, then puts the former
 * default back so that other tests in the process are unaffected.
 */
#include "poker_app.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(PokerAppLocale, NumbersAndListsFollowRussianRulesWhateverTheDesktopSpeaks) {
    const QLocale previous;
    PokerApp::chooseLocale();
    const QLocale chosen;
    EXPECT_EQ(chosen.language(), QLocale::Russian);
    EXPECT_EQ(chosen.toString(qint64{1000}), QString::fromUtf8("1\u00a0000"));
    EXPECT_EQ(chosen.createSeparatedList({QStringLiteral("Мира"), QStringLiteral("Кира")}),
              QStringLiteral("Мира и Кира"));
    QLocale::setDefault(previous);
}
