#include "accessible_tree.h"
#include "lobby_controller.h"
#include "main_window.h"
#include "poker_saved_game.h"
#include "qml_scene.h"
#include "shared_manual_scheduler.h"
#include "table_view.h"
#include "temporary_app_storage.h"
#include "temporary_data_folder.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace std::chrono_literals;

namespace {

// Waits for answers over the bus: generous, since the test machine is shared and busy.
constexpr int busTimeout = 30'000;

// One object of the accessibility bus: the program that serves it and its path there.
struct AtSpiNode {
    QString service;
    QDBusObjectPath path;
};

// A screen reader's side of the accessibility bus, as Orca or pyatspi use it: it finds programs through the
// registry, walks their trees and calls their actions. Calls wait while the event loop runs, so the program
// in this same process answers them.
class ScreenReaderClient {
public:
    explicit ScreenReaderClient(const QString& address)
        : bus(QDBusConnection::connectToBus(address, QStringLiteral("screen reader"))) {}
    ~ScreenReaderClient() { QDBusConnection::disconnectFromBus(QStringLiteral("screen reader")); }

    bool connected() const { return bus.isConnected(); }

    // The programs the registry lists on the desktop.
    QList<AtSpiNode> applications() const {
        return children({QStringLiteral("org.a11y.atspi.Registry"),
                         QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))});
    }

    // The first showing node named `name` under `node`, passing over what is not showing, as a screen reader
    // lists a window.
    std::optional<AtSpiNode> find(const AtSpiNode& node, const QString& name) const {
        if (!showing(node)) {
            return std::nullopt;
        }
        if (this->name(node) == name) {
            return node;
        }
        for (const AtSpiNode& child : children(node)) {
            if (auto found = find(child, name)) {
                return found;
            }
        }
        return std::nullopt;
    }

    // Carries out the node's action "Press"; false when it has none or the program refuses it.
    bool press(const AtSpiNode& node) const {
        const QDBusMessage reply = call(node, action, QStringLiteral("GetActions"));
        if (reply.type() != QDBusMessage::ReplyMessage) {
            return false;
        }
        // Each action is its name, its description and its key binding.
        const QDBusArgument actions = reply.arguments().value(0).value<QDBusArgument>();
        int index = 0;
        std::optional<int> pressIndex;
        actions.beginArray();
        while (!actions.atEnd()) {
            QString name;
            QString description;
            QString keyBinding;
            actions.beginStructure();
            actions >> name >> description >> keyBinding;
            actions.endStructure();
            if (!pressIndex && name == QStringLiteral("Press")) {
                pressIndex = index;
            }
            ++index;
        }
        actions.endArray();
        return pressIndex &&
               call(node, action, QStringLiteral("DoAction"), {*pressIndex}).arguments().value(0).toBool();
    }

private:
    static constexpr auto accessible = "org.a11y.atspi.Accessible";
    static constexpr auto action = "org.a11y.atspi.Action";

    QDBusMessage call(const AtSpiNode& node, const char* interface, const QString& method,
                      const QVariantList& arguments = {}) const {
        QDBusMessage message = QDBusMessage::createMethodCall(node.service, node.path.path(),
                                                              QString::fromLatin1(interface), method);
        message.setArguments(arguments);
        return bus.call(message, QDBus::BlockWithGui, busTimeout);
    }

    QString name(const AtSpiNode& node) const {
        const QDBusMessage reply = call(node, "org.freedesktop.DBus.Properties", QStringLiteral("Get"),
                                        {QString::fromLatin1(accessible), QStringLiteral("Name")});
        return reply.arguments().value(0).value<QDBusVariant>().variant().toString();
    }

    // What a screen reader reads as showing: the state set's bit 25.
    bool showing(const AtSpiNode& node) const {
        const QDBusMessage reply = call(node, accessible, QStringLiteral("GetState"));
        const QDBusArgument states = reply.arguments().value(0).value<QDBusArgument>();
        QList<uint> words;
        states >> words;
        return !words.isEmpty() && (words.front() & (1U << 25)) != 0;
    }

    QList<AtSpiNode> children(const AtSpiNode& node) const {
        const QDBusMessage reply = call(node, accessible, QStringLiteral("GetChildren"));
        QList<AtSpiNode> found;
        if (reply.type() != QDBusMessage::ReplyMessage) {
            return found;
        }
        const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            AtSpiNode child;
            list.beginStructure();
            list >> child.service >> child.path;
            list.endStructure();
            found.append(child);
        }
        list.endArray();
        return found;
    }

    QDBusConnection bus;
};

// The accessibility bus of this session, started by asking for its address as a screen reader does;
// empty when the session has none.
QString accessibilityBusAddress() {
    QDBusMessage request =
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(request, QDBus::Block, busTimeout);
    return reply.arguments().value(0).toString();
}

class ScreenReaderBus : public testing::Test {
protected:
    ~ScreenReaderBus() override { PokerSavedGame::clear(PokerSavedGame::fileURL()); }

    TemporaryAppStorage storage;
    TemporaryDataFolder data;
    SharedManualScheduler scheduler;
    QmlScene scene{QSize{1488, 990}};
};

TEST_F(ScreenReaderBus, PressingTheBeginnersCardOpensTheTableAndPressingFoldThereFolds) {
    const QString address = accessibilityBusAddress();
    ASSERT_FALSE(address.isEmpty()) << "no accessibility bus: run under dbus-run-session with at-spi2-core";
    LobbyController* lobby = openMainWindowPastTheSplash(scene, scheduler);
    ASSERT_NE(lobby, nullptr) << scene.errors().toStdString();
    // The program's bridge joins the bus once it hears of it, and turns accessibility on.
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, busTimeout));

    const ScreenReaderClient reader(address);
    ASSERT_TRUE(reader.connected());
    QList<AtSpiNode> programs;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(programs = reader.applications()).isEmpty(); }, busTimeout))
        << "the program registers on the desktop";
    const AtSpiNode program = programs.front();

    const std::optional<AtSpiNode> beginner = reader.find(program, QStringLiteral("Новичок"));
    ASSERT_TRUE(beginner.has_value());
    ASSERT_TRUE(reader.press(*beginner));
    TableView* table = lobby->table();
    ASSERT_NE(table, nullptr) << "the beginner's table opens";

    // The bots play on virtual time until the player is to act.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(scene.window());
    for (int step = 0; step < 600 && findAccessibleNamed(window, QStringLiteral("Пас")) == nullptr; ++step) {
        scheduler.advance(100ms);
    }
    const std::optional<AtSpiNode> fold = reader.find(program, QStringLiteral("Пас"));
    ASSERT_TRUE(fold.has_value());
    ASSERT_TRUE(reader.press(*fold));
    ASSERT_FALSE(table->hand().seats.empty());
    EXPECT_TRUE(table->hand().seats.front().folded) << "the player folded";
}

} // namespace
