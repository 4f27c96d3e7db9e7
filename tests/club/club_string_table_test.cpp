#include "club_scene.h"
#include "marking_translator.h"
#include "poker_tournament_standings_model.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

bool holdsCyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar character) {
        return character.unicode() >= 0x0400 && character.unicode() <= 0x04FF;
    });
}

// The text with every bracketed piece taken out, the innermost first, as lookups may nest.
QString withoutLookedUpTexts(QString text) {
    static const QRegularExpression innermost(QStringLiteral("\\[[^\\[\\]]*\\]"));
    qsizetype before = -1;
    while (before != text.size()) {
        before = text.size();
        text.remove(innermost);
    }
    return text;
}

// Russian texts of the scene's text items that did not come from the string table: with a
// MarkingTranslator installed, every looked-up text stands in brackets.
QStringList unmarkedTexts(QQuickItem* item) {
    QStringList found;
    const QString text = item->property("text").toString();
    if (holdsCyrillic(withoutLookedUpTexts(text))) {
        found.append(text);
    }
    for (QQuickItem* child : item->childItems()) {
        found.append(unmarkedTexts(child));
    }
    return found;
}

} // namespace

TEST(ClubStringTable, SharedViewsShowTheirTextsThroughTheStringTable) {
    const MarkingTranslator translator;
    PokerTournamentResult result;
    result.id = *Uuid::parse("3F2504E0-4F89-41D3-9A0C-0305E82C3301");
    result.hands = 12;
    result.standings = {{"bot:sofia", "Sofia", true, 1, 2000, 1500, 0},
                        {"7D444840-9DC0-11D1-B245-5FFDCE74FAD2", "Anna", false, 2, 0, 0, 1500}};
    PokerTournamentStandingsModel model;
    model.setPlayerID(QStringLiteral("7D444840-9DC0-11D1-B245-5FFDCE74FAD2"));
    model.setStorageError(true);
    model.setResult(result);

    const char* scenes[] = {
        R"(PokerDeckSettingsView {})",
        R"(PokerChipLegend {})",
        R"(PokerTournamentStandings { model: standingsModel })",
    };
    for (const char* body : scenes) {
        ClubScene scene({900, 700}, QString::fromUtf8(body),
                        {{QStringLiteral("standingsModel"), QVariant::fromValue<QObject*>(&model)}});
        ASSERT_TRUE(scene.loaded) << scene.errors().toStdString();
        EXPECT_EQ(unmarkedTexts(scene.root()), QStringList()) << body;
    }
}
