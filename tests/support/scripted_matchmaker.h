#pragma once

#include "matchmaker.h"

#include <deque>
#include <vector>

// A matchmaking sheet that the test ends: as the player's cancel, a failure, or a found match.
class ScriptedMatchmakerSheet final : public MatchmakerSheet {
    Q_OBJECT

public:
    using MatchmakerSheet::MatchmakerSheet;

    void setCanStartWithMinimumPlayers(bool value) override { canStartWithMinimumPlayers = value; }
    void setDelegate(Delegate* value) override { delegate = value; }

    // Each reports to the delegate, if there is one.
    void cancel();
    void fail(const QString& description);
    void find(std::shared_ptr<MatchTransport> match);

    bool canStartWithMinimumPlayers = false;
    Delegate* delegate = nullptr;
};

// A matchmaker whose searches, activity queries and sheets wait until the test completes them, and that
// records every call.
class ScriptedMatchmaker final : public Matchmaker {
public:
    struct Find {
        MatchRequest request;
        std::function<void(MatchResult)> completion;
    };
    struct Query {
        std::int64_t playerGroup = 0;
        std::function<void(ActivityResult)> completion;
    };

    MatchLocalPlayer localPlayer() const override { return player; }
    void findMatch(const MatchRequest& request, std::function<void(MatchResult)> completion) override;
    void cancel() override { ++cancelCount; }
    void queryPlayerGroupActivity(std::int64_t playerGroup,
                                  std::function<void(ActivityResult)> completion) override;
    void finishMatchmaking(MatchTransport& match) override { finished.push_back(&match); }
    std::shared_ptr<MatchmakerSheet> makeSheet(const MatchRequest& request) override;
    std::shared_ptr<MatchmakerSheet> makeSheet(const MatchInvitation& invitation) override;

    // Completes the oldest waiting search or query; false when none waits.
    bool completeFind(MatchResult result);
    bool completeQuery(ActivityResult result);

    // A signed-in player who may play online.
    static MatchLocalPlayer onlinePlayer(QString id = QStringLiteral("G:1"),
                                         QString displayName = QStringLiteral("Ника"));

    MatchLocalPlayer player;
    // False: the next makeSheet calls give none.
    bool makesSheets = true;

    std::deque<Find> finds;
    std::deque<Query> queries;
    std::vector<MatchRequest> findRequests;
    std::vector<std::int64_t> queriedGroups;
    std::vector<MatchRequest> sheetRequests;
    std::vector<std::int64_t> sheetInvitationGroups;
    std::vector<std::shared_ptr<ScriptedMatchmakerSheet>> sheets;
    std::vector<MatchTransport*> finished;
    int cancelCount = 0;

private:
    std::shared_ptr<MatchmakerSheet> newSheet();
};
