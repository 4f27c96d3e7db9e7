/*
 * Answers each search and activity query with the same error, running the completion before the
 * call itself returns, so callers must be ready for that.
 */
#include "unavailable_matchmaker.h"

const QString UnavailableMatchmaker::unavailableDescription =
    QStringLiteral("No match service is available on this system.");

void UnavailableMatchmaker::findMatch(const MatchRequest&, std::function<void(MatchResult)> completion) {
    completion(MatchmakingError{unavailableDescription});
}

void UnavailableMatchmaker::queryPlayerGroupActivity(std::int64_t,
                                                     std::function<void(ActivityResult)> completion) {
    completion(MatchmakingError{unavailableDescription});
}
