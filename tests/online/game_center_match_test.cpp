/*
 * Runs two PokerGameCenter facades against one in-memory network, from joining a table to the
 * start of the game and leaving. Each facade has its own scripted matchmaker, which is handed that
 * player's transport, while the network and the virtual clock are shared. Packets move when
 * deliverAll is called, so a step that one side must learn from the other needs a delivery before
 * it is checked.
 */
#include "game_center_fixture.h"
#include "in_memory_match_network.h"

namespace {

// Two players each find the same match through their own facade and play it: each facade hands its
// match the service's local player and the service's end of matchmaking.
class TwoFacades : public ::testing::Test {
protected:
    struct Player {
        std::shared_ptr<ScriptedMatchmaker> matchmaker = std::make_shared<ScriptedMatchmaker>();
        std::unique_ptr<PokerGameCenter> center;
    };

    Player join(const QString& id, const QString& avatar) {
        Player player;
        // The local player is set before the facade exists, since the facade hands it on to the
        // match it makes.
        player.matchmaker->player = ScriptedMatchmaker::onlinePlayer(id, QStringLiteral("Игрок ") + id);
        player.center =
            std::make_unique<PokerGameCenter>(player.matchmaker, [this](const MatchPlayer& local) {
                return quietEnvironment(local, scheduler);
            });
        player.center->setAvatar(avatar);
        network.addPeer({id, QStringLiteral("Игрок ") + id});
        return player;
    }

    SharedManualScheduler scheduler;
    InMemoryMatchNetwork network;
};

TEST_F(TwoFacades, TheHostsStartFinishesMatchmakingWithItsOwnService) {
    Player first = join(QStringLiteral("A"), QStringLiteral("vera"));
    Player second = join(QStringLiteral("B"), QStringLiteral("mira"));
    network.formMatch({QStringLiteral("A"), QStringLiteral("B")});
    const PokerOnlineTable table = *PokerOnlineTable::withNumber(131);
    for (Player* player : {&first, &second}) {
        player->center->joinTable(table);
    }
    first.matchmaker->completeFind(network.transport(QStringLiteral("A")));
    second.matchmaker->completeFind(network.transport(QStringLiteral("B")));
    network.deliverAll();

    PokerOnlineMatch* host = first.center->onlineMatch();
    PokerOnlineMatch* guest = second.center->onlineMatch();
    ASSERT_NE(host, nullptr);
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(host->localPlayer().id, QStringLiteral("A"));
    EXPECT_EQ(guest->localPlayer().id, QStringLiteral("B"));
    EXPECT_EQ(guest->members().at(0).avatar, QStringLiteral("vera"));
    EXPECT_TRUE(host->isHost());

    host->toggleReady();
    guest->toggleReady();
    // The guest's ready mark has to reach the host before canStart is asked.
    network.deliverAll();
    ASSERT_TRUE(host->canStart());
    host->startGame();
    network.deliverAll();
    // Only the side that starts the game ends matchmaking: the host's service gets its own
    // transport once, the guest's gets nothing although the guest has a snapshot of the game.
    EXPECT_EQ(first.matchmaker->finished,
              std::vector<MatchTransport*>{network.transport(QStringLiteral("A")).get()});
    EXPECT_TRUE(second.matchmaker->finished.empty());
    EXPECT_TRUE(guest->snapshot().has_value());

    second.center->leaveOnlineMatch();
    EXPECT_EQ(network.disconnectCalls(QStringLiteral("B")), 1);
}

} // namespace
