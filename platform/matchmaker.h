#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>

class MatchTransport;

// What a match is sought for: the players it needs and may take, the group that only players asking for
// the same group are matched within, and the message an invited player reads.
struct MatchRequest {
    int minimumPlayers = 2;
    int maximumPlayers = 4;
    std::int64_t playerGroup = 0;
    QString inviteMessage;

    friend bool operator==(const MatchRequest&, const MatchRequest&) = default;
};

// A failure of the match service, with the service's own description. cancelled: the search was stopped
// on request.
struct MatchmakingError {
    QString description;
    bool cancelled = false;

    friend bool operator==(const MatchmakingError&, const MatchmakingError&) = default;
};

// An invitation the local player accepted: the group of the match it invites to.
struct MatchInvitation {
    std::int64_t playerGroup = 0;
};

// The local player as the match service knows it. The service assigns the id.
struct MatchLocalPlayer {
    QString id;
    QString displayName;
    bool signedIn = false;
    bool multiplayerAllowed = false;
};

// The service's own matchmaking sheet: an opaque object that the app's sheet host shows as it is, and
// that tells its delegate how it ended. Objects are told apart by identity. The delegate may let go of
// the sheet during a call, so a sheet keeps itself alive while it calls.
class MatchmakerSheet : public QObject {
    Q_OBJECT

public:
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void matchmakerSheetCancelled(MatchmakerSheet& sheet) = 0;
        virtual void matchmakerSheetFailed(MatchmakerSheet& sheet, const QString& description) = 0;
        virtual void matchmakerSheetFoundMatch(MatchmakerSheet& sheet,
                                               std::shared_ptr<MatchTransport> match) = 0;
    };

    using QObject::QObject;

    // Lets the players start once the request's minimum has joined, without waiting for the maximum.
    virtual void setCanStartWithMinimumPlayers(bool value) = 0;
    // The one delegate; nullptr detaches. Calls arrive on the main thread.
    virtual void setDelegate(Delegate* delegate) = 0;
};

// The platform's matchmaker and local player. Every completion runs once, on the main thread, and may
// run before the call that started it returns.
class Matchmaker {
public:
    using MatchResult = std::variant<std::shared_ptr<MatchTransport>, MatchmakingError>;
    using ActivityResult = std::variant<int, MatchmakingError>;

    Matchmaker() = default;
    Matchmaker(const Matchmaker&) = delete;
    Matchmaker& operator=(const Matchmaker&) = delete;
    virtual ~Matchmaker() = default;

    virtual MatchLocalPlayer localPlayer() const = 0;

    // Automatic matchmaking: a match with players of the request's group, or an error.
    virtual void findMatch(const MatchRequest& request, std::function<void(MatchResult)> completion) = 0;
    // Stops every running search; their completions may still come, with a match or an error.
    virtual void cancel() = 0;
    // How many players asked for this group recently.
    virtual void queryPlayerGroupActivity(std::int64_t playerGroup,
                                          std::function<void(ActivityResult)> completion) = 0;
    // The match needs no more players.
    virtual void finishMatchmaking(MatchTransport& match) = 0;

    // A sheet for inviting players to a new match, or for joining the match of an invitation; none when
    // the service cannot make one.
    virtual std::shared_ptr<MatchmakerSheet> makeSheet(const MatchRequest& request) = 0;
    virtual std::shared_ptr<MatchmakerSheet> makeSheet(const MatchInvitation& invitation) = 0;
};
