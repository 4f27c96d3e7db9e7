#include "lobby_controller.h"
#include "marking_translator.h"
#include "qml_scene.h"
#include "shared_manual_scheduler.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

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

// Russian texts on screen that did not come from the string table: with a MarkingTranslator
// installed, every looked-up text stands in brackets. Hidden items are passed over.
QStringList unmarkedTexts(QQuickItem* item) {
    QStringList found;
    if (!item->isVisible()) {
        return found;
    }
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

TEST(WindowStringTable, EveryScreenShowsItsRussianTextsThroughTheStringTable) {
    const TemporaryAppStorage storage;
    const TemporaryDataFolder data;
    SharedManualScheduler scheduler;
    const MarkingTranslator translator;
    QmlScene scene{QSize{1488, 990}};
    ASSERT_TRUE(scene.loadComponent(QStringLiteral("Korvane.App"), QStringLiteral("Main")))
        << scene.errors().toStdString();
    ASSERT_TRUE(scene.show());
    scheduler.advance(580ms + 230ms);
    auto* lobby = scene.root()->findChild<LobbyController*>();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(unmarkedTexts(scene.rootItem()).join(" | ").toStdString(), "") << "lobby";

    const auto overlay = [&](const char* name, auto open, auto close) {
        open();
        scheduler.advance(1s);
        EXPECT_EQ(unmarkedTexts(scene.rootItem()).join(" | ").toStdString(), "") << name;
        close();
        scheduler.advance(1s);
    };
    overlay(
        "settings", [&] { lobby->setShowDeckSettings(true); }, [&] { lobby->setShowDeckSettings(false); });
    overlay(
        "rules", [&] { lobby->setShowRules(true); }, [&] { lobby->setShowRules(false); });
    overlay(
        "rankings", [&] { lobby->setShowRankings(true); }, [&] { lobby->setShowRankings(false); });
    overlay(
        "table lobby", [&] { lobby->openModeCard(1); }, [&] { lobby->closeTableLobby(); });
    overlay(
        "beginner table", [&] { lobby->openModeCard(0); }, [&] { lobby->leaveTable(); });
}
