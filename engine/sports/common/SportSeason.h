#pragma once
// The season frame every sport's season is written on: the league's teams, their standings rows
// and the free-agent pool (saved first, in that order, after the base season), the team look-ups
// on one id-to-team cache, and the calendar on the shared day cache. A sport's season derives
// from SportSeason<its team, its standings row, its game day>, passes its cache size, lists its
// own fields after these in Visit and keeps only its own rules: how a day is paired, its playoffs,
// its awards. Member definitions are in SportSeasonImpl.h, instantiated in the sport's season file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/IGameDayCreator.h"
#include "engine/league/Season.h"
#include "engine/sports/common/GameDayCache.h"
#include "engine/sports/common/SeasonTeamIndex.h"

namespace VexoEngine20 {

// Where a league's playoffs stand; the same steps in every sport that has a bracket.
enum class SeasonPlayoffsStep : int32_t { None = 0, Wildcard = 1, FirstRound = 2, SecondRound = 3, Finale = 4, Finished = 5 };

template <class TeamT, class StatsT, class DayT>
class SportSeason : public Season, public IGameDayCreator<DayT> {
public:
    using PlayoffsStep = SeasonPlayoffsStep;
    using Team = TeamT;
    using TeamStats = StatsT;
    using Day = DayT;
    using TeamPtr = std::shared_ptr<TeamT>;
    using StatsPtr = std::shared_ptr<StatsT>;
    using DayPtr = std::shared_ptr<DayT>;
    using Score = typename DayT::GameScorePtr::element_type;
    using ScorePtr = std::shared_ptr<Score>;

    std::vector<TeamPtr> ListTeams;
    std::vector<StatsPtr> ListTeamsStats;
    TeamPtr freeAgentsTeam;

    // The base season, then the three fields above; the sport lists its own after them.
    void Visit(Platform::Archive& a) override;

    // ---- Teams ----
    // Appends the team and a new standings row for it. A team of another sport is refused
    // (std::invalid_argument naming both), as is no team.
    void AddNewTeam(const std::shared_ptr<SportsTeam>& newTeam) override;
    using Season::GetTeamById;
    using Season::GetTeamStatsById;
    std::shared_ptr<SportsTeam> GetTeamById(const std::string& teamId) const override { return getTeamById(teamId); }
    TeamPtr getTeamById(const std::string& teamId) const { return TeamIndex().Find(teamId); }
    std::shared_ptr<SportsTeamStats> GetTeamStatsById(const std::string& teamId) const override { return TeamStatsById(teamId); }
    StatsPtr TeamStatsById(const std::string& teamId) const;
    // Every league team's id in league order: the teams the calendar pairs, late joiners included.
    const std::vector<std::string>& GetListTeamIds() const { return TeamIndex().Ids(); }
    const std::vector<std::string>& getListTeamIds() const { return GetListTeamIds(); }
    // League teams first, then the free-agent pool, then the hall of fame; none when no one matches.
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    // The league team the player plays for; none.
    TeamPtr GetPlayerTeamById(const std::string& playerId) const;
    // The pool of unsigned players, created empty on first use.
    TeamPtr GetFreeAgentsTeam() const;
    // Every league team's players, team by team (the sports whose teams keep one player list). A
    // member template, so that a season's explicit instantiation for a sport without one list
    // leaves it out (clang 14 instantiates a constrained plain member there all the same).
    template <class T = TeamT>
        requires requires(const T& t) { t.ListPlayers; }
    auto GetAllListPlayers() const {
        std::vector<typename decltype(T::ListPlayers)::value_type> players;
        for (const auto& t : ListTeams)
            if (t) players.insert(players.end(), t->ListPlayers.begin(), t->ListPlayers.end());
        return players;
    }
    // Best first by the sport's standings key; equal keys keep the league order.
    std::vector<StatsPtr> GetSortedListTeamStats() const;

    bool IsSeasonComplete() const override;
    // The base restart, then a random club's city for the legends contest and no playoff rounds.
    void RestartSeason();

    // ---- Calendar: days are 0-based positions in ListGamedaysIds ----
    // None outside the calendar.
    DayPtr GetGameDay(int day) const { return gameDays.GetDay(ListGamedaysIds, day, Rebuilder(), FinishedDays()); }
    DayPtr GetCurrentGameDay() const { return GetGameDay(CurrentDay); }
    DayPtr CurrentGameDay() const { return GetCurrentGameDay(); }
    // The day before the current one; none on day 0.
    DayPtr GetLastGameDay() const { return CurrentDay <= 0 ? nullptr : GetGameDay(CurrentDay - 1); }
    // Cached, else loaded and cached; none (nothing cached) when its key is missing.
    DayPtr GetGameDayById(const std::string& gamedayId) const { return gameDays.GetById(gamedayId, Rebuilder()); }
    // Cached, else loaded without caching.
    DayPtr GetNullableGameDayById(const std::string& gamedayId) const { return gameDays.Peek(gamedayId, Rebuilder()); }
    // A listed day whose stored copy was lost, made again with its games unplayed; none where the
    // sport cannot (the common answer: a day is not made again).
    virtual DayPtr RebuildGameDay(const std::string& gamedayId) const {
        (void)gamedayId;
        return nullptr;
    }
    // Cached, listed and saved at once; no day is an error (std::invalid_argument).
    void AddGameDay(const DayPtr& gameDay) { gameDays.Add(ListGamedaysIds, gameDay); }
    void AddNewGameDay(const DayPtr& gameDay) override { AddGameDay(gameDay); }
    // The calendar of `days` days, written as one save: GenerateGameDayForDay for each day that
    // starts a round of the sport's pairing (every day, or every second one for two-game series).
    void GenerateDaysForSeason(int days);
    // Forgets the cache and deletes every stored day (a failed delete is logged, the rest go on).
    void DeleteAllGameDays() { gameDays.DeleteAll(ListGamedaysIds); }
    // Saves every cached day; past the cache's size they then leave memory.
    // The days held in memory; a finished day already saved finished is not written again.
    void SaveGamedays() override {
        gameDays.SaveAll(FinishedDays());
    }
    // Saves one day now; once finished, the cache's later saves leave it as written.
    void SaveGameDay(const DayPtr& gameDay) { gameDays.Save(gameDay, FinishedDays()); }
    size_t CachedGameDaysCount() const { return gameDays.Count(); }
    size_t CachedDaysCount() const { return gameDays.Count(); }

    // Today's game of the team, at home or away; none.
    ScorePtr GetTodayTeamGameScore(const std::string& teamId) const;
    // Today's game between the same two sides; none.
    ScorePtr GetGameScoreForTeamAndDay(const Score& gameScore) const;
    // A result played elsewhere (a game watched live) copied into today's game of the same sides.
    void UpdateGameScoreForTeamAndDay(const Score& gameScore);

protected:
    explicit SportSeason(size_t cachedDays) : gameDays(cachedDays) {}

    // The sport's hooks, with the common answer.
    // Days one GenerateGameDayForDay adds (2 for a league of two-game series).
    virtual int DaysPerPairing() const { return 1; }
    // A new empty free-agent pool named "Free Agents".
    virtual TeamPtr NewFreeAgentsTeam() const;
    // What the standings sort by: the win percentage.
    virtual double StandingsKey(const StatsT& stats) const { return stats.Percentage(); }
    // The restart empties the sport's playoff round lists.
    virtual void ClearPlayoffRounds() {}
    // A day whose games are all played cannot change any more (a sport that says so saves such
    // a day once). None by default.
    virtual bool IsGameDayFinished(const DayT&) const { return false; }

    // What the day cache calls when a stored day cannot be read.
    typename GameDayCache<DayT>::Finished FinishedDays() const {
        return [this](const DayT& day) { return IsGameDayFinished(day); };
    }
    typename GameDayCache<DayT>::Rebuild Rebuilder() const {
        return [this](const std::string& id) { return RebuildGameDay(id); };
    }
    // A day kept in memory or stored, read without making it again.
    DayPtr PeekGameDay(const std::string& gamedayId) const { return gameDays.Peek(gamedayId); }

    // For GenerateGameDayForDay: the league's team ids, shuffled.
    std::vector<std::string> ShuffledTeamIds() const;
    // A day whose games pair consecutive ids, [0] at home against [1], [2] against [3] and so
    // on; an odd id out has no game that day.
    static DayPtr DayOfPairs(const std::vector<std::string>& ids);
    // The same games added to a day made before (a sport whose day is drawn before its pairings).
    static void AddPairs(DayT& day, const std::vector<std::string>& ids);

private:
    const SeasonTeamIndex<TeamT>& TeamIndex() const;

    mutable SeasonTeamIndex<TeamT> teamIndex;
    // Not saved: the days' own keys hold them.
    mutable GameDayCache<DayT> gameDays;
};

// The frame with the fields that the seasons of the later sports keep after it, in this order: the
// three playoff round lists, the bracket's step, the easy mode, the trade notifications flag and
// the MVP. Hockey and soccer derive from it; a sport lists its further fields after these.
template <class TeamT, class StatsT, class DayT>
class StandardSeason : public SportSeason<TeamT, StatsT, DayT> {
public:
    using typename SportSeason<TeamT, StatsT, DayT>::PlayoffsStep;

    std::vector<std::string> ListPlayoffsWildcardTeamIds;
    std::vector<std::string> ListPlayoffsFirstRoundTeamIds;
    std::vector<std::string> ListPlayoffsSecondRoundTeamIds;
    PlayoffsStep CurrentPlayoffsStep = PlayoffsStep::None;
    bool IsEasyMode = false;
    bool IsAcceptingTradeNotifications = true;
    std::string MvpPlayerId;

    void Visit(Platform::Archive& a) override;

protected:
    using SportSeason<TeamT, StatsT, DayT>::SportSeason;
    void ClearPlayoffRounds() override;
};

} // namespace VexoEngine20
