/*
 * Lets a test decide when and how a search, an activity query or a sheet ends. Calls are logged in
 * vectors, while callbacks wait in the finds and queries queues until completeFind or
 * completeQuery runs the oldest one. Sheets report through the delegate they were given instead.
 */
#include "scripted_matchmaker.h"

#include <utility>

void ScriptedMatchmakerSheet::cancel() {
    if (delegate != nullptr) {
        delegate->matchmakerSheetCancelled(*this);
    }
}

void ScriptedMatchmakerSheet::fail(const QString& description) {
    if (delegate != nullptr) {
        delegate->matchmakerSheetFailed(*this, description);
    }
}

void ScriptedMatchmakerSheet::find(std::shared_ptr<MatchTransport> match) {
    if (delegate != nullptr) {
        delegate->matchmakerSheetFoundMatch(*this, std::move(match));
    }
}

void ScriptedMatchmaker::findMatch(const MatchRequest& request, std::function<void(MatchResult)> completion) {
    findRequests.push_back(request);
    finds.push_back({request, std::move(completion)});
}

void ScriptedMatchmaker::queryPlayerGroupActivity(std::int64_t playerGroup,
                                                  std::function<void(ActivityResult)> completion) {
    queriedGroups.push_back(playerGroup);
    queries.push_back({playerGroup, std::move(completion)});
}

// The request is recorded before newSheet decides, so a refused call still shows in sheetRequests.
std::shared_ptr<MatchmakerSheet> ScriptedMatchmaker::makeSheet(const MatchRequest& request) {
    sheetRequests.push_back(request);
    return newSheet();
}

std::shared_ptr<MatchmakerSheet> ScriptedMatchmaker::makeSheet(const MatchInvitation& invitation) {
    sheetInvitationGroups.push_back(invitation.playerGroup);
    return newSheet();
}

std::shared_ptr<MatchmakerSheet> ScriptedMatchmaker::newSheet() {
    if (!makesSheets) {
        return nullptr;
    }
    // The sheets vector shares ownership, so the test can still end a sheet after the caller has
    // dropped its pointer.
    auto sheet = std::make_shared<ScriptedMatchmakerSheet>();
    sheets.push_back(sheet);
    return sheet;
}

bool ScriptedMatchmaker::completeFind(MatchResult result) {
    if (finds.empty()) {
        return false;
    }
    // The entry leaves the queue before its callback runs, so a callback that starts another
    // search or completes the next one does not meet the same entry again.
    auto completion = std::move(finds.front().completion);
    finds.pop_front();
    completion(std::move(result));
    return true;
}

bool ScriptedMatchmaker::completeQuery(ActivityResult result) {
    if (queries.empty()) {
        return false;
    }
    auto completion = std::move(queries.front().completion);
    queries.pop_front();
    completion(std::move(result));
    return true;
}

MatchLocalPlayer ScriptedMatchmaker::onlinePlayer(QString id, QString displayName) {
    return {std::move(id), std::move(displayName), true, true};
}
