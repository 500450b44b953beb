/*
 * Ties a submission's three members to the member names in its JSON line.
 */
#include "app/system/LeaderboardSubmission.h"
#include "platform/serialization/Archive.h"

namespace GuildApp {

void LeaderboardSubmission::Visit(Platform::Archive& a) {
    a.Field("Time", Time);
    a.Field("Leaderboard", Leaderboard);
    a.Field("Score", Score);
}

} // namespace GuildApp
