#pragma once
// The game's social leaderboards, by id: the hub submits the guild's season experience to both,
// the season screen offers to show them.

namespace GuildApp::Leaderboards {

inline constexpr const char BEST_SEASON[] = "best_season";
inline constexpr const char BEST_INDIVIDUAL_SEASON[] = "best_individual_season";

} // namespace GuildApp::Leaderboards
