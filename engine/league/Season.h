#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/SeasonConfig.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsTeam.h"
#include "engine/league/SportsTeamStats.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class IPostmanEngine; // the inbox of the current game type (text library)
class PlayerProfile;

// The abstract league season: calendar state, draft and trade block, hall of fame, cup
// countdowns, difficulty level and mode settings. Each sport (and the guild game) supplies the
// calendar constants, teams, game days, lookups and its own day loop.
//
// Lookups that the sports ask for "as their own type" are the virtuals returning the base type
// plus typed templates of the same name; a subclass that overrides a virtual brings the
// templates back into scope with `using Season::GetTeamById;` (and likewise for the others).
class Season : public Platform::Record {
    VEXO_ABSTRACT_RECORD(Season)
public:
    static constexpr int32_t FANS_TREND_NEUTRAL = 0;
    static constexpr int32_t FANS_TREND_OFFENSE = 1;
    static constexpr int32_t FANS_TREND_DEFENSE = 2;
    static constexpr int32_t SEASON_TYPE_LEAGUE = 0;
    static constexpr int32_t SEASON_TYPE_PLAYOFFS = 1;

    static constexpr int32_t DDA_MIN = -5;
    static constexpr int32_t DDA_MAX = 10;
    static constexpr int32_t DRAFT_OPEN_DAYS = 4;
    static constexpr int32_t LAST_TRADE_DAY = 44;
    static constexpr int32_t OFFSEASON_TRADES_CLOSED_DAYS = 3;
    static constexpr int32_t SEASONS_BETWEEN_CUPS = 4;

    // Written only through the operations below: Id, DdaLevel, HasDraftedPlayers, SeasonConfig,
    // the two cup countdowns and CoachYearTeamId. The rest is the subclasses' to write.
    std::string Id;
    int32_t CurrentDay = 0;
    int32_t seasonType = SEASON_TYPE_LEAGUE;
    bool HasToFinishDay = false;
    int32_t PlayoffsDay = 1;
    int32_t currentPlayoffsStep = 1;
    bool arePlayoffsFinished = false;
    std::string PlayoffsChampionTeamId;
    std::vector<std::string> ListPlayoffsTeamIds;
    std::vector<std::string> ListPlayoffsFinaleTeamIds;
    // Team id -> ids of that team's players on the trade block.
    Platform::OrderedMap<std::string, std::vector<std::string>> TradeBlock;
    int32_t DdaLevel = 0;
    std::vector<std::string> ListGamedaysIds;
    bool HasDraftedPlayers = false;
    bool IsOffseason = false;
    int32_t OffseasonDay = 0;
    bool IsPreseason = false;
    bool AreInjuriesEnabled = false;
    std::string LegendsContestCity = "New York";
    // Team id -> players inducted into that team's hall, in induction order.
    Platform::OrderedMap<std::string, std::vector<std::shared_ptr<SportsPlayer>>> MapHallOfFame;
    std::shared_ptr<VexoEngine20::SeasonConfig> SeasonConfig;
    int32_t SeasonsBeforeWorldCup = 0;
    int32_t SeasonsBeforeAlumniCup = 3;
    // Keys of the trade offers already made this season, so that none is made twice.
    std::vector<std::string> listMadeTradeOffers;
    int32_t FansTrend = FANS_TREND_NEUTRAL;
    std::string CoachYearTeamId;

    void Visit(Platform::Archive& a) override;

    bool IsInPlayoffs() const { return seasonType == SEASON_TYPE_PLAYOFFS; }
    bool IsDraftOpen() const;
    // The mode flags; a season without its config reads as a default league.
    bool IsWomenLeague() const { return SeasonConfig && SeasonConfig->IsWomenLeague; }
    bool IsUsingRandomRosters() const { return SeasonConfig && SeasonConfig->IsUsingRandomRosters; }
    bool IsChallengeMode() const { return SeasonConfig && SeasonConfig->IsChallengeMode; }
    bool IsHardMode() const { return SeasonConfig && SeasonConfig->IsHardMode; }
    bool IsExtremeMode() const { return SeasonConfig && SeasonConfig->IsExtremeMode; }

    // The sport's part.
    virtual int DraftDay() const = 0;
    virtual int DaysInSeason() const = 0;
    virtual int DraftRoundsNumber() const = 0;
    virtual void AddNewTeam(const std::shared_ptr<SportsTeam>& newTeam) = 0;
    virtual void GenerateGameDayForDay(int day) = 0;
    virtual void SaveGamedays() = 0;
    virtual bool IsSeasonComplete() const = 0;
    virtual std::shared_ptr<SportsTeam> GetTeamById(const std::string& teamId) const = 0;
    virtual std::shared_ptr<SportsTeamStats> GetTeamStatsById(const std::string& teamId) const = 0;
    virtual std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const = 0;
    // Shared defaults.
    virtual bool AreTradesOpen() const;
    virtual int GetTeamPlayoffsRanking(const std::string& teamId) const;
    virtual void TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam);
    virtual void AddPlayerToHallOfFame(const SportsTeam& team, const std::shared_ptr<SportsPlayer>& player,
                                       IPostmanEngine* postmanEngine, bool sendMessage);
    virtual bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) const = 0;

    // Typed views of the lookups: null when absent or of another class.
    template <class T>
    std::shared_ptr<T> GetTeamById(const std::string& teamId) const {
        return std::dynamic_pointer_cast<T>(GetTeamById(teamId));
    }
    template <class T>
    std::shared_ptr<T> GetTeamStatsById(const std::string& teamId) const {
        return std::dynamic_pointer_cast<T>(GetTeamStatsById(teamId));
    }

    void StartSeason();
    void RestartSeason();
    void SetHasDraftedPlayers(bool hasDrafted) { HasDraftedPlayers = hasDrafted; }
    void SetConfig(std::shared_ptr<VexoEngine20::SeasonConfig> config) { SeasonConfig = std::move(config); }
    void SetCoachYearForHistory(const SportsTeam& team) { CoachYearTeamId = team.Id; }
    void PrepareToFinishDay() { HasToFinishDay = true; }
    void ChangeDdaLevel(int bonus);
    bool CanKeepTeamInCareerMode(const PlayerProfile& player) const;
    // As the virtual one, with no message.
    void AddPlayerToHallOfFame(const std::string& teamId, const std::shared_ptr<SportsPlayer>& player);
    bool IsWorldCupAvailable() const { return SeasonsBeforeWorldCup <= 0 && IsPreseason && !IsOffseason; }
    void OnWorldCupPlayed();
    bool IsAlumniCupAvailable() const { return SeasonsBeforeAlumniCup <= 0 && IsPreseason && !IsOffseason; }
    void OnAlumniCupPlayed() { SeasonsBeforeAlumniCup = SEASONS_BETWEEN_CUPS; }

    // The inbox library registers at start-up how a hall-of-fame mail is sent (this layer cannot
    // see the inbox). Unset: no mail.
    using HofMessageSender = void (*)(IPostmanEngine& postmanEngine, const SportsTeam& team, SportsPlayer& player);
    static void SetHofMessageSender(HofMessageSender sender);

protected:
    Season() = default;
};

} // namespace VexoEngine20
