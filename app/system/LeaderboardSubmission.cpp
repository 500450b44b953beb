#include "app/system/LeaderboardSubmission.h"

namespace GuildApp {

void LeaderboardSubmission::Visit(Platform::Archive& a) {
    a.Field("Time", Time);
    a.Field("Leaderboard", Leaderboard);
    a.Field("Score", Score);
}

} // namespace GuildApp
