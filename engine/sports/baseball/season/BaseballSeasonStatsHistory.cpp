/*
 * Freezes a season's player counters into separate records and derives the usual rates from them.
 * The season history walks every team, builds one line per player and files it under the player's
 * id. Since the lines hold copied numbers, they must be taken before the players' season counters
 * are reset, and they stay unchanged afterwards. Rates are computed on demand from the counters
 * and are not stored.
 */
#include "engine/sports/baseball/season/BaseballSeasonStatsHistory.h"

#include <utility>

#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

// Counters common to both kinds of player are copied in the initializer list; the body adds those
// of the actual type. For a pitcher, hits, runs, walks and strikeouts feed the pitching rates
// below.
BaseballPlayerHistory::BaseballPlayerHistory(const BaseballPlayer& player, std::string teamId)
    : PlayerId(player.Id), TeamId(std::move(teamId)), SeasonGames(player.SeasonGames), SeasonHits(player.seasonHits),
      SeasonRuns(player.seasonRuns), SeasonHomeruns(player.seasonHomeruns), SeasonWalks(player.seasonWalks),
      SeasonStrikeouts(player.seasonStrikeouts), SeasonErrors(player.SeasonErrors) {
    // The argument is only known as a BaseballPlayer, so the cast finds out which extra counters
    // exist. A player of neither type keeps just the common ones.
    if (const auto* batter = dynamic_cast<const BaseballBatter*>(&player)) {
        SeasonAtBat = batter->seasonAtBat;
        SeasonDoubles = batter->seasonDoubleHits;
        SeasonTriples = batter->seasonTripleHits;
        SeasonStealAttempts = batter->seasonStealsAttempts;
        SeasonStealMades = batter->seasonSteals;
        SeasonRbis = batter->seasonRbi;
    } else if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player)) {
        SeasonInnings = pitcher->SeasonInningsPlayed;
        SeasonWins = pitcher->SeasonWins;
        SeasonLoses = pitcher->SeasonLoses;
        SeasonSaves = pitcher->SeasonSaves;
        SeasonSaveAttempts = pitcher->SeasonSavesAttempts;
        SeasonNotEarnedRuns = pitcher->SeasonNotEarnedRuns;
        SeasonQualityStarts = pitcher->SeasonQualityStartsCount;
    }
}

// A counter added to the class must be listed here too, or it will be missing from the save.
void BaseballPlayerHistory::Visit(Platform::Archive& a) {
    a.Field("PlayerId", PlayerId);
    a.Field("TeamId", TeamId);
    a.Field("SeasonGames", SeasonGames);
    a.Field("SeasonHits", SeasonHits);
    a.Field("SeasonRuns", SeasonRuns);
    a.Field("SeasonHomeruns", SeasonHomeruns);
    a.Field("SeasonWalks", SeasonWalks);
    a.Field("SeasonStrikeouts", SeasonStrikeouts);
    a.Field("SeasonErrors", SeasonErrors);
    a.Field("SeasonAtBat", SeasonAtBat);
    a.Field("SeasonDoubles", SeasonDoubles);
    a.Field("SeasonTriples", SeasonTriples);
    a.Field("SeasonStealAttempts", SeasonStealAttempts);
    a.Field("SeasonStealMades", SeasonStealMades);
    a.Field("SeasonRbis", SeasonRbis);
    a.Field("SeasonInnings", SeasonInnings);
    a.Field("SeasonWins", SeasonWins);
    a.Field("SeasonLoses", SeasonLoses);
    a.Field("SeasonSaves", SeasonSaves);
    a.Field("SeasonSaveAttempts", SeasonSaveAttempts);
    a.Field("SeasonNotEarnedRuns", SeasonNotEarnedRuns);
    a.Field("SeasonQualityStarts", SeasonQualityStarts);
}

double BaseballPlayerHistory::SeasonAverage() const { return Platform::Ratio(SeasonHits, SeasonAtBat); }

// Walks count both as times on base and as chances: 30 hits and 10 walks in 90 at-bats give 40 /
// 100 = 0.400. The check looks at at-bats alone, so a line with walks but no at-bat yields 0.
double BaseballPlayerHistory::SeasonObp() const {
    if (SeasonAtBat == 0) return 0;
    return Platform::Ratio(static_cast<double>(SeasonHits) + SeasonWalks, static_cast<double>(SeasonAtBat) + SeasonWalks);
}

double BaseballPlayerHistory::SeasonSluggingAverage() const {
    // SeasonHits already counts every hit once, so a double adds 1 more base, a triple 2 and a
    // home run 3. Ten hits with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17 bases;
    // over 40 at-bats that is 0.425.
    const double bases = static_cast<double>(SeasonHits) + SeasonDoubles + 2.0 * SeasonTriples + 3.0 * SeasonHomeruns;
    return Platform::Ratio(bases, SeasonAtBat);
}

int BaseballPlayerHistory::SeasonStealsPercentage() const {
    // A whole percentage with the fraction cut off: 2 steals in 3 attempts give 66.
    return static_cast<int>(Platform::Ratio(100.0 * SeasonStealMades, SeasonStealAttempts));
}

double BaseballPlayerHistory::SeasonWhip() const {
    return Platform::Ratio(static_cast<double>(SeasonWalks) + SeasonHits, SeasonInnings);
}
double BaseballPlayerHistory::SeasonEra() const { return Platform::Ratio(9.0 * SeasonRuns, SeasonInnings); }
// Scaled to nine innings: 50 strikeouts in 45 innings give 10.0.
double BaseballPlayerHistory::SeasonK9() const { return Platform::Ratio(9.0 * SeasonStrikeouts, SeasonInnings); }
double BaseballPlayerHistory::SeasonBb9() const { return Platform::Ratio(9.0 * SeasonWalks, SeasonInnings); }

std::string BaseballPlayerHistory::ToString() const {
    return Platform::Format("History for {0} playing for {1} in {2} games", PlayerId, TeamId, SeasonGames);
}

// League rosters are read team by team, and the user's minor leaguers are added right after his
// own roster. If no team matches userTeamId, the minor leaguers are left out.
BaseballSeasonStatsHistory::BaseballSeasonStatsHistory(const BaseballSeason& season, int year, const std::string& userTeamId,
                                                       const std::vector<std::shared_ptr<BaseballBatter>>& userMinorBatters,
                                                       const std::vector<std::shared_ptr<BaseballPitcher>>& userMinorPitchers)
    : Year(year) {
    for (const auto& team : season.ListTeams) {
        if (!team) continue;
        for (const auto& b : team->listBatters) AddLine(b, team->Id);
        for (const auto& p : team->listPitchers) AddLine(p, team->Id);
        if (team->Id == userTeamId) {
            for (const auto& b : userMinorBatters) AddLine(b, team->Id);
            for (const auto& p : userMinorPitchers) AddLine(p, team->Id);
        }
    }
}

// Batters and pitchers both come through here as base pointers. A player met a second time keeps
// his first line, so one listed in both the main and the minor roster is recorded once, from the
// main one.
void BaseballSeasonStatsHistory::AddLine(const std::shared_ptr<BaseballPlayer>& player, const std::string& teamId) {
    if (!player || MapPlayerIdAndHistory.contains(player->Id)) return;
    MapPlayerIdAndHistory.set(player->Id, std::make_shared<BaseballPlayerHistory>(*player, teamId));
}

void BaseballSeasonStatsHistory::Visit(Platform::Archive& a) {
    a.Field("Year", Year);
    a.Field("MapPlayerIdAndHistory", MapPlayerIdAndHistory);
}

} // namespace VexoEngine20
