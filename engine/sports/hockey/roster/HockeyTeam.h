#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/SportsTeam.h"
#include "engine/sports/hockey/roster/HockeyPlayer.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class IPostmanEngine;

// The hockey club. Its roster list is the lineup: all forwards (four lines of three, in order),
// then all defencemen (three pairs), then the goalies (the first one plays); each player's Order
// is his index. One tactic per forward line and per defence pair.
class HockeyTeam : public SportsTeam {
    VEXO_RECORD(HockeyTeam)
public:
    using PlayerPtr = std::shared_ptr<HockeyPlayer>;
    using PlayerList = std::vector<PlayerPtr>;
    using ExistingPlayers = Platform::OrderedMap<std::string, PlayerList>;

    PlayerList ListPlayers;
    int32_t PointsAllowed = 0;
    int32_t PointsScored = 0;
    std::string FirstPickTeamGivenToId;
    std::string SecondPickTeamGivenToId;
    int32_t MvpCount = 0;
    int32_t RookieYearCount = 0;
    std::vector<int32_t> listOffenseStrategies;
    std::vector<int32_t> listDefenseStrategies;

    HockeyTeam() = default;
    explicit HockeyTeam(Platform::LoadTag t) : SportsTeam(t) {}
    HockeyTeam(const std::string& city, const std::string& name, const std::string& color);

    void Visit(Platform::Archive& a) override;

    // The user's club counts his farm team's payroll in its own.
    double currentPayroll() const override;
    double nextYearPayroll() const override;
    // The club of the save's coach; none without a save or a profile.
    bool IsUserTeam() const;
    std::vector<Pair<std::string, double>> listTeamNeeds() const override;
    // The standings rank by season points (2 a win, 1 an overtime loss), 16 teams a conference.
    double GetStandingsRankingPoints(const SportsTeamStats& row) const override;
    int32_t GetTeamsPerConference() const override { return 16; }
    static double CalculateTeamNeedsForPlayersAtPosition(const PlayerList& players, int position, double target);

    void GenerateTeam(const std::vector<std::string>& lastNames, const ExistingPlayers& existingPlayers);
    void AddExistingPlayersToTeam(const ExistingPlayers& existingPlayers);
    PlayerPtr AddRandomPlayer(const std::vector<std::string>& lastNames, int position, int level);
    // The age a generated player of that level starts at: 19-22 for a rookie, 22-31, 24-32 and
    // 25-33 for the normal, elite and all-star levels.
    static int32_t GeneratedAge(int level);
    void FillEmptyPlayerSpots(const std::vector<std::string>& lastNames);
    void AddContractToPlayerAtTeamGen(HockeyPlayer& player);
    void AddContractToPlayerAtTeamGen(HockeyPlayer& player, double price);

    void AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer, bool reorganize) override;
    void RemovePlayerById(const std::string& id);
    void ReleasePlayer(const SportsPlayer& player) { RemovePlayerById(player.Id); }
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& players) override;
    void SetListPlayers(PlayerList list) { ListPlayers = std::move(list); }
    std::shared_ptr<SportsPlayer> getPlayerById(const std::string& id) const override;
    PlayerPtr GetHockeyPlayerById(const std::string& id) const;
    std::shared_ptr<SportsPlayer> getPlayerByName(const std::string& name) const override;
    std::vector<std::shared_ptr<SportsPlayer>> GetListAllPlayers() const override;
    std::shared_ptr<SportsPlayer> GetBestPlayer() const override;

    PlayerList GetOffensePlayers() const;
    PlayerList GetDefensePlayers() const;
    PlayerList GetGoaliePlayers() const;
    // Up to three forwards of line 0..3 and up to two defencemen of pair 0..2.
    PlayerList GetCurrentOffensiveLine(int line) const;
    PlayerList GetCurrentDefensiveLine(int pair) const;
    PlayerPtr GetCurrentGoalie() const;

    void OrganizePositions(bool sort, bool optimized);
    bool SetLineupOrder();
    void ResortByOrder();
    void InsertAtPlayerPosition(int from, int to);

    int GetStrategyForLine(int line, bool offense) const;
    void SetStrategyForLine(int line, bool offense, int strategy);
    void ChangeStrategy();

    double GetMoneyForFreeAgents() const { return TeamMoney() - currentPayroll(); }
    double GetMoneyForExtension() const { return TeamMoney() - nextYearPayroll(); }
    bool IsPlayerWorthyOfExtension(const HockeyPlayer& player) const { return player.GetPlayerRating() > 84; }
    void OffersExtensionToBestPlayers();
    // Now and then one player of the roster whose contract ends soon complains (at most one a call).
    void SendMessagesForExpiringContract(IPostmanEngine& postmanEngine);
    PlayerList RetireOldPlayers(bool isPlayerTeam);
    void UpgradeTeamAfterSeason(bool reinitStats, bool changeStrategy, bool isPreseason);
    void SaveSeasonWar();
    void AddChampionTitleToPlayers();
    void ApplyStadiumBonus(int bonus);
    void ApplyMoraleBonus(int bonus) override;
    void ApplyEnergyBonus(int bonus) override;
    void AddPointsScored(int points) { PointsScored += points; }
    void AddPointsAllowed(int points) { PointsAllowed += points; }
    int GetProjectedWins() const;
};

} // namespace VexoEngine20
