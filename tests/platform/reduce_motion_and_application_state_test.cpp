/*
 * Checks the two sources behind ReduceMotion, an override and KDE's animation setting, and the
 * phases of ApplicationState, first as plain objects and then from QML. Signal spies count the
 * announcements, so that setting a value again is seen to stay silent. The KDE cases write a
 * settings file into a temporary home, while the QML test changes the shared objects and reads the
 * bound properties back.
 */
#include "application_state.h"
#include "qml_scene.h"
#include "reduce_motion.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A home of its own, so the desktop settings read are the test's.
class TemporaryHome {
public:
    // The old HOME is read in the initialiser, before the body replaces it.
    TemporaryHome()
        : previous(qgetenv("HOME")) {
        qputenv("HOME", folder.path().toUtf8());
    }
    // Runs before the members are destroyed, so HOME points back to the old place before the
    // temporary folder is removed.
    ~TemporaryHome() { qputenv("HOME", previous); }
    void writeKdeGlobals(const QByteArray& text) const {
        const auto configFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        // The home starts out empty, and opening a file for writing does not create the folders
        // above it.
        QDir{}.mkpath(configFolder);
        QFile file{configFolder + QStringLiteral("/kdeglobals")};
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

private:
    QTemporaryDir folder;
    QByteArray previous;
};

} // namespace

TEST(ReduceMotionTest, OverrideWinsAndEveryChangeIsAnnounced) {
    ReduceMotion reduceMotion;
    QSignalSpy changed{&reduceMotion, &ReduceMotion::enabledChanged};
    EXPECT_FALSE(reduceMotion.isEnabled());
    reduceMotion.setOverride(true);
    EXPECT_TRUE(reduceMotion.isEnabled());
    reduceMotion.setOverride(true);
    // Drops the override, and the value falls back to false. With the repeated true above being no
    // change, that makes two signals: on and off.
    reduceMotion.setOverride(std::nullopt);
    EXPECT_FALSE(reduceMotion.isEnabled());
    EXPECT_EQ(changed.count(), 2);
}

TEST(ReduceMotionTest, KdeAnimationSpeedZeroTurnsItOn) {
    // answered tells whether the file held the setting at all, expected what it means. A factor of
    // 0.5 is an answer but does not reduce motion; a file without the key gives no answer.
    struct Case {
        std::optional<QByteArray> kdeGlobals;
        bool answered;
        bool expected;
    };
    for (const auto& [kdeGlobals, answered, expected] :
         {Case{"[KDE]\nAnimationDurationFactor=0\n", true, true},
          Case{"[KDE]\nAnimationDurationFactor=0.5\n", true, false},
          Case{"[General]\nColorScheme=Breeze\n", false, false}, Case{std::nullopt, false, false}}) {
        // A new home for each case, so that no file is left over from the one before and the last
        // case really has none.
        const TemporaryHome home;
        if (kdeGlobals) {
            home.writeKdeGlobals(*kdeGlobals);
        }
        ReduceMotion reduceMotion;
        EXPECT_EQ(reduceMotion.readKdeSetting(), answered) << kdeGlobals.value_or("no file").toStdString();
        EXPECT_EQ(reduceMotion.isEnabled(), expected) << kdeGlobals.value_or("no file").toStdString();
    }
}

TEST(ApplicationStateTest, OverrideSetsThePhaseAndAnnouncesChanges) {
    ApplicationState state;
    // Set before the spy exists, so the count starts from a known phase, whatever the platform
    // reported.
    state.setOverride(ApplicationState::Phase::active);
    QSignalSpy changed{&state, &ApplicationState::phaseChanged};
    state.setOverride(ApplicationState::Phase::inactive);
    EXPECT_FALSE(state.isActive());
    EXPECT_FALSE(state.isInBackground());
    state.setOverride(ApplicationState::Phase::background);
    EXPECT_TRUE(state.isInBackground());
    state.setOverride(ApplicationState::Phase::background);
    state.setOverride(ApplicationState::Phase::active);
    EXPECT_TRUE(state.isActive());
    // Inactive, background and active; the repeated background adds nothing.
    EXPECT_EQ(changed.count(), 3);
}

TEST(PlatformSingletonsTest, QmlSeesTheSharedObjects) {
    QmlScene scene{QSize{10, 10}};
    ASSERT_TRUE(scene.loadData("import QtQuick\nimport Korvane.Platform\n"
                               "Item { property bool reduced: ReduceMotion.enabled;"
                               " property bool active: ApplicationState.active }",
                               QUrl{QStringLiteral("qrc:/singletons.qml")}))
        << scene.errors().toStdString();
    // Changed after the scene has loaded, so the properties follow only if the change signals
    // reach the QML bindings.
    ReduceMotion::shared().setOverride(true);
    ApplicationState::shared().setOverride(ApplicationState::Phase::inactive);
    EXPECT_TRUE(scene.root()->property("reduced").toBool());
    EXPECT_FALSE(scene.root()->property("active").toBool());
    ReduceMotion::shared().setOverride(false);
    ApplicationState::shared().setOverride(ApplicationState::Phase::active);
    EXPECT_FALSE(scene.root()->property("reduced").toBool());
    EXPECT_TRUE(scene.root()->property("active").toBool());
}
