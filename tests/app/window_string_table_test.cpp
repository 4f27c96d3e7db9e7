/*
 * Opens the main window and visits the lobby and its overlays, gathering at each stop the texts
 * that lack the translator's mark. The gathered texts are joined into one string and compared with
 * an empty one, so a failure prints the offending texts themselves. Time is moved by hand through
 * the shared scheduler.
 */
#include "club_text.h"
#include "lobby_controller.h"
#include "main_window.h"
#include "marking_translator.h"
#include "qml_scene.h"
#include "shared_manual_scheduler.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(WindowStringTable, EveryScreenShowsItsRussianTextsThroughTheStringTable) {
    const TemporaryAppStorage storage;
    const TemporaryDataFolder data;
    SharedManualScheduler scheduler;
    // Installed later, the program's own table would answer its few keys ("Raise") before the marker.
    installClubTranslations();
    const MarkingTranslator translator;
    QmlScene scene{QSize{1488, 990}};
    auto* lobby = openMainWindowPastTheSplash(scene, scheduler);
    ASSERT_NE(lobby, nullptr) << scene.errors().toStdString();
    EXPECT_EQ(MarkingTranslator::unmarkedTexts(scene.rootItem()).join(" | ").toStdString(), "") << "lobby";

    // The second of scheduler time after opening lets timed work run before the texts are read;
    // the one after closing does the same before the next screen opens.
    const auto overlay = [&](const char* name, auto open, auto close) {
        open();
        scheduler.advance(1s);
        EXPECT_EQ(MarkingTranslator::unmarkedTexts(scene.rootItem()).join(" | ").toStdString(), "") << name;
        close();
        scheduler.advance(1s);
    };
    overlay(
        "settings", [&] { lobby->setShowDeckSettings(true); }, [&] { lobby->setShowDeckSettings(false); });
    overlay(
        "rules", [&] { lobby->setShowRules(true); }, [&] { lobby->setShowRules(false); });
    overlay(
        "rankings", [&] { lobby->setShowRankings(true); }, [&] { lobby->setShowRankings(false); });
    // Card 1 leads to the table lobby while card 0 opens a table directly, hence the different
    // closing calls.
    overlay(
        "table lobby", [&] { lobby->openModeCard(1); }, [&] { lobby->closeTableLobby(); });
    overlay(
        "beginner table", [&] { lobby->openModeCard(0); }, [&] { lobby->leaveTable(); });
}
