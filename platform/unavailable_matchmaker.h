#pragma once

#include "matchmaker.h"

// The match service of this system: there is none. The player is never signed in and may not play
// online, no sheet can be made, every search and every activity query fails at once.
class UnavailableMatchmaker final : public Matchmaker {
public:
    // The description of every failure; it names the service, so it is not shown to the player.
    static const QString unavailableDescription;

    MatchLocalPlayer localPlayer() const override { return {}; }
    void findMatch(const MatchRequest& request, std::function<void(MatchResult)> completion) override;
    void cancel() override {}
    void queryPlayerGroupActivity(std::int64_t playerGroup,
                                  std::function<void(ActivityResult)> completion) override;
    void finishMatchmaking(MatchTransport&) override {}
    std::shared_ptr<MatchmakerSheet> makeSheet(const MatchRequest&) override { return nullptr; }
    std::shared_ptr<MatchmakerSheet> makeSheet(const MatchInvitation&) override { return nullptr; }
};
