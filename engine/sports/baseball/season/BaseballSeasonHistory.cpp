/*
 * Builds the record of a finished baseball year and passes it to the archive. SetSeasonStats
 * drives the fill: it takes over the standings, then SetBatterStats and SetPitcherStats ask
 * BaseballStatsEngine for the leaders and write them in two forms, as champion fields through
 * SetChampion and as typed entries through AddRecord. Both forms look up the player's team in the
 * season at that moment, so the fill has to run while the players are still on their teams.
 * GetRecordByType reads the typed entries back.
 */
#include "engine/sports/baseball/season/BaseballSeasonHistory.h"

#include <algorithm>

#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballStatsEngine.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

namespace {

using E = BaseballStatsEngine;

// Gives an empty id when the season finds no team for the player, so a champion or record can be
// stored without a team.
std::string TeamIdOf(const BaseballSeason& season, const std::string& playerId) {
    auto team = season.GetPlayerTeamById(playerId);
    return team ? team->Id : std::string();
}

// Sets a champion's ids and name; a missing leader leaves them empty.
template <class Ptr>
void SetChampion(const BaseballSeason& season, const Ptr& player, BaseballSeasonHistory::Ids& ids, std::string& name) {
    if (!player) return;
    // Ids and a copy of the name are kept rather than the player himself, so the entry stays
    // readable after he has left the league.
    ids = std::make_shared<BaseballPlayerAndTeamIds>(player->Id, TeamIdOf(season, player->Id));
    name = player->Name;
}

} // namespace

void BaseballPlayerAndTeamIds::Visit(Platform::Archive& a) {
    a.Field("Item1", Item1);
    a.Field("Item2", Item2);
}

// The base class's fields go first, then this class's own. A member added to the class but not
// listed here would not pass through the archive.
void BaseballSeasonHistory::Visit(Platform::Archive& a) {
    SportsSeasonHistory::Visit(a);
    a.Field("HomerunsChampionAndTeamId", HomerunsChampionAndTeamId);
    a.Field("HomerunsChampionName", HomerunsChampionName);
    a.Field("StealsChampionAndTeamId", StealsChampionAndTeamId);
    a.Field("StealsChampionName", StealsChampionName);
    a.Field("OpsChampionAndTeamId", OpsChampionAndTeamId);
    a.Field("OpsChampionName", OpsChampionName);
    a.Field("AvgChampionAndTeamId", AvgChampionAndTeamId);
    a.Field("AvgChampionName", AvgChampionName);
    a.Field("BatterMvpAndTeamId", BatterMvpAndTeamId);
    a.Field("BatterMvpName", BatterMvpName);
    a.Field("EraChampionAndTeamId", EraChampionAndTeamId);
    a.Field("EraChampionName", EraChampionName);
    a.Field("StrikeoutsChampionAndTeamId", StrikeoutsChampionAndTeamId);
    a.Field("StrikeoutsChampionName", StrikeoutsChampionName);
    a.Field("WhipChampionAndTeamId", WhipChampionAndTeamId);
    a.Field("WhipChampionName", WhipChampionName);
    a.Field("Bb9ChampionAndTeamId", Bb9ChampionAndTeamId);
    a.Field("Bb9ChampionName", Bb9ChampionName);
    a.Field("PitcherMvpAndTeamId", PitcherMvpAndTeamId);
    a.Field("PitcherMvpName", PitcherMvpName);
    a.Field("MostHomeruns", MostHomeruns);
    a.Field("MostSteals", MostSteals);
    a.Field("BestOps", BestOps);
    a.Field("BestAvg", BestAvg);
    a.Field("BestEra", BestEra);
    a.Field("MostStrikeouts", MostStrikeouts);
    a.Field("BestWhip", BestWhip);
    a.Field("BestBb9", BestBb9);
    a.Field("AverageOps", AverageOps);
    a.Field("AverageEra", AverageEra);
    a.Field("ListTeamStats", ListTeamStats);
    a.Field("ListHistoryRecords", ListHistoryRecords);
}

// Counts and averages alike are stored as double. The entry is appended without looking for one of
// the same type, so after a second fill GetRecordByType would still return the entry from the
// first.
void BaseballSeasonHistory::AddRecord(const SportsPlayer& player, const BaseballSeason& season, double value,
                                      HistoryType type) {
    ListHistoryRecords.push_back(std::make_shared<HistoryRecord>(player, TeamIdOf(season, player.Id), value, type));
}

std::shared_ptr<HistoryRecord> BaseballSeasonHistory::GetRecordByType(HistoryType type) const {
    for (const auto& r : ListHistoryRecords)
        if (r && r->Type == type) return r;
    return nullptr;
}

void BaseballSeasonHistory::SetSeasonStats(const BaseballSeason& season) {
    // Copies the list of pointers, not the rows: history and season share the same row objects,
    // and a change made inside a row shows in both.
    ListTeamStats = season.ListTeamsStats;
    SetBatterStats(season);
    SetPitcherStats(season);
    if (!season.CoachYearTeamId.empty())
        if (auto team = season.GetTeamById(season.CoachYearTeamId)) SetCoachOfYear(*team);
}

// The leaders are looked up before the first field is written, so a search that throws leaves the
// batters' part as it was. Each get() waits for its result before the next search begins.
void BaseballSeasonHistory::SetBatterStats(const BaseballSeason& season) {
    const auto eligible = E::GetListEligibleBatters(season);
    const auto hr = E::GetBestHrPlayer(season).get();
    const auto ops = E::GetBestOps(season).get();
    const auto steals = E::GetBestStealsPlayer(season).get();
    const auto avg = E::GetBestBattingAveragePlayer(season).get();
    const auto war = E::GetBestBatterWar(season).get();
    // These four searches take the prepared eligible list and return directly. The career leaders
    // are therefore the best among this season's eligible batters, not of the league's whole past.
    const auto doubles = E::GetBestBatterDoubles(eligible);
    const auto triples = E::GetBestBatterTriples(eligible);
    const auto careerHr = E::GetBestBatterCareerHr(eligible);
    const auto careerHits = E::GetBestBatterCareerHits(eligible);

    SetChampion(season, hr, HomerunsChampionAndTeamId, HomerunsChampionName);
    SetChampion(season, steals, StealsChampionAndTeamId, StealsChampionName);
    SetChampion(season, ops, OpsChampionAndTeamId, OpsChampionName);
    SetChampion(season, avg, AvgChampionAndTeamId, AvgChampionName);
    // The value is written only when there is a leader; otherwise the field keeps what it had, 0
    // in a new record.
    if (hr) MostHomeruns = hr->seasonHomeruns;
    if (steals) MostSteals = steals->seasonSteals;
    if (ops) BestOps = ops->SeasonOps();
    if (avg) BestAvg = avg->SeasonAverage();
    // The MVP is not searched for by numbers: the season already holds his id, and only the player
    // object has to be found. An id that matches no team leaves the MVP fields unset.
    if (auto team = season.GetBatterTeamById(season.MvpBatterId))
        for (const auto& b : team->listBatters)
            if (b && b->Id == season.MvpBatterId) SetChampion(season, b, BatterMvpAndTeamId, BatterMvpName);

    // A plain mean over batters with at least one game, not weighted by playing time: 0.900 and
    // 0.700 give 0.800 however often each one batted. Batters without a game enter neither the sum
    // nor the count, and with no one left the average is 0.
    const auto batters = season.AllListBatters();
    double opsSum = 0;
    int played = 0;
    for (const auto& b : batters)
        if (b && b->SeasonGames > 0) {
            opsSum += b->SeasonOps();
            ++played;
        }
    AverageOps = played == 0 ? 0.0 : opsSum / played;
    const auto pitchers = season.AllListPitchers();
    double eraSum = 0;
    for (const auto& p : pitchers)
        if (p) eraSum += p->SeasonEra();
    AverageEra = pitchers.empty() ? 0.0 : eraSum / static_cast<double>(pitchers.size());

    // WAR needs a league baseline: runs per out for batters here, the nine-inning run average for
    // pitchers below.
    if (war) AddRecord(*war, season, war->GetSeasonWar(E::GetAverageRunsPerOut(season)), HistoryType::BatterWar);
    if (doubles) AddRecord(*doubles, season, doubles->seasonDoubleHits, HistoryType::BatterDoubles);
    if (triples) AddRecord(*triples, season, triples->seasonTripleHits, HistoryType::BatterTriples);
    if (careerHr) AddRecord(*careerHr, season, careerHr->Homeruns(), HistoryType::CareerHr);
    if (careerHits) AddRecord(*careerHits, season, careerHits->Hits(), HistoryType::CareerHits);
}

// Works like SetBatterStats, with the searches first and the writing after. It runs second, so a
// failure in here leaves the batters' part filled.
void BaseballSeasonHistory::SetPitcherStats(const BaseballSeason& season) {
    const auto eligible = E::GetListEligiblePitchers(season, true);
    const auto era = E::GetBestEraPlayer(season).get();
    const auto strikeouts = E::GetBestStrikeoutsPlayer(season).get();
    const auto whip = E::GetBestWhipPlayer(season).get();
    const auto bb9 = E::GetBestBb9Player(season).get();
    const auto war = E::GetBestPitcherWar(season).get();
    const auto gameScore = E::GetBestPitcherGamescore(season).get();
    const auto wins = E::GetBestPitcherWins(season).get();
    const auto careerK = E::GetBestPitcherCareerK(eligible);
    const auto careerWins = E::GetBestPitcherCareerWins(eligible);

    SetChampion(season, era, EraChampionAndTeamId, EraChampionName);
    SetChampion(season, strikeouts, StrikeoutsChampionAndTeamId, StrikeoutsChampionName);
    SetChampion(season, whip, WhipChampionAndTeamId, WhipChampionName);
    SetChampion(season, bb9, Bb9ChampionAndTeamId, Bb9ChampionName);
    if (era) BestEra = era->SeasonEra();
    if (strikeouts) MostStrikeouts = strikeouts->seasonStrikeouts;
    if (whip) BestWhip = whip->SeasonWhip();
    if (bb9) BestBb9 = bb9->SeasonBb9();
    if (auto team = season.GetPitcherTeamById(season.MvpPitcherId))
        for (const auto& p : team->listPitchers)
            if (p && p->Id == season.MvpPitcherId) SetChampion(season, p, PitcherMvpAndTeamId, PitcherMvpName);

    if (war) AddRecord(*war, season, war->GetSeasonWar(E::GetAverageRuns9Average(season)), HistoryType::PitcherWar);
    // The list must be tested first, because max_element on an empty range returns the end, which
    // must not be dereferenced. Of the scores 48, 71 and 65, the record keeps 71.
    if (gameScore && !gameScore->ListSeasonGameScores.empty()) {
        const int best = *std::max_element(gameScore->ListSeasonGameScores.begin(), gameScore->ListSeasonGameScores.end());
        if (best > 0) AddRecord(*gameScore, season, best, HistoryType::PitcherGameScore);
    }
    // A leader with a total of 0 is no record, so an entry is added only for a positive value; the
    // two career totals below follow the same rule.
    if (wins && wins->SeasonWins > 0) AddRecord(*wins, season, wins->SeasonWins, HistoryType::Wins);
    if (careerK && careerK->Strikeouts() > 0) AddRecord(*careerK, season, careerK->Strikeouts(), HistoryType::CareerK);
    if (careerWins && careerWins->CareerWins() > 0)
        AddRecord(*careerWins, season, careerWins->CareerWins(), HistoryType::CareerWins);
}

} // namespace VexoEngine20
