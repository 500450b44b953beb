#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/SportsTeam.h"
#include "engine/sports/soccer/game/SoccerGameSettings.h"
#include "engine/sports/soccer/roster/SoccerPlayer.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class SoccerBadges;
class SoccerTeamStats;
class SeasonConfig;
class IPostmanEngine;

// The soccer team: the roster, the formation that places eleven players on the 5 x 5 grid, its
// tactics and goal counters. Lineup state lives on the players: a player plays exactly when his
// CurrentLineupWing is not None, in the cell (CurrentLineupPosition, CurrentLineupWing).
class SoccerTeam : public SportsTeam {
    VEXO_RECORD(SoccerTeam)
public:
    using PlayerPtr = std::shared_ptr<SoccerPlayer>;
    using PlayerList = std::vector<PlayerPtr>;
    using Line = SoccerPlayer::PositionType;
    using Wing = SoccerPlayer::WingPosition;

    enum class FormationPattern : int32_t {
        Formation433 = 0, Formation424 = 1, Formation343 = 2, Formation442 = 3, Formation451 = 4, Formation352 = 5
    };
    enum class TeamMentality : int32_t { Balanced = 0, FocusOffense = 1, FocusDefense = 2 };

    PlayerList ListPlayers;
    int32_t MvpCount = 0;
    int32_t RookieYearCount = 0;
    std::string TeamCaptainId;
    double MoneyPayrollToTransferBalance = 0;
    FormationPattern CurrentFormation = FormationPattern::Formation433;
    TeamMentality Mentality = TeamMentality::Balanced;

    SoccerTeam() = default;
    SoccerTeam(const std::string& city, const std::string& teamName, const std::string& color);
    explicit SoccerTeam(Platform::LoadTag t) : SportsTeam(t) {}
    void Visit(Platform::Archive& a) override;

    int32_t PointsAllowed() const { return pointsAllowed; }
    int32_t PointsScored() const { return pointsScored; }
    double TransferMoney() const { return transferMoney; }
    void AddPointsScored(int goals) { pointsScored += goals; }
    void AddPointsAllowed(int goals) { pointsAllowed += goals; }

    double currentPayroll() const override;
    double nextYearPayroll() const override;
    std::vector<Pair<std::string, double>> listTeamNeeds() const override;
    // The table ranks by season points (3 a win, 1 a tie), 20 teams a conference.
    double GetStandingsRankingPoints(const SportsTeamStats& row) const override;
    int32_t GetTeamsPerConference() const override { return 20; }
    std::shared_ptr<SportsPlayer> getPlayerById(const std::string& id) const override { return GetSoccerPlayerById(id); }
    std::shared_ptr<SportsPlayer> getPlayerByName(const std::string& playerName) const override;
    std::shared_ptr<SportsPlayer> GetBestPlayer() const override;
    std::vector<std::shared_ptr<SportsPlayer>> GetListAllPlayers() const override;
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& list) override;
    void AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer, bool reorganize) override;
    void ApplyMoraleBonus(int bonus) override;
    void ApplyEnergyBonus(int bonus) override;
    void ApplyStadiumBonus(int bonus) { ApplyEnergyBonus(bonus); ApplyMoraleBonus(bonus); }

    PlayerPtr GetSoccerPlayerById(const std::string& id) const;
    void RemovePlayerById(const std::string& id);
    void ReleasePlayer(const SportsPlayer& player) { RemovePlayerById(player.Id); }
    void SetListPlayers(PlayerList list) { ListPlayers = std::move(list); }
    PlayerList GetListPlayersAtPosition(Line line) const;
    PlayerList GetListPlayersAtPositionSortedByRating(Line line) const;
    PlayerList GetGoaliePlayers() const { return GetListPlayersAtPosition(Line::Goalkeeper); }
    PlayerList GetListPlayingPlayers() const;
    PlayerList GetListStarters() const { return GetListPlayingPlayers(); }
    // Players whose lineup line matches, the bench included (it keeps its last line).
    PlayerList GetListPlayingPlayersAtPosition(Line line) const;
    PlayerPtr GetPlayerAtCoords(Wing wing, Line line) const;
    // The player in the cell, else one of the nearest on the line at random; none for an empty line.
    PlayerPtr GetPlayerClosestTooCoords(Wing wing, Line line) const;
    PlayerPtr GetPlayingGoalie() const;
    void OrganizePositions();
    void CheckLineupSanity();
    void InsertAtPlayerPosition(const PlayerPtr& from, const PlayerPtr& to);
    SoccerGameStrategies& GetStrategies();
    void SetStrategies(std::shared_ptr<SoccerGameStrategies> s) { strategies = std::move(s); }
    void ChangeStrategy();

    // A full roster for the simulator and tests: 2 keepers, 6 defenders, 6 midfielders, 4 forwards
    // drawn with the player generator around a team level (the mean raw skill), then the lineup.
    void GenerateTeam(const std::vector<std::string>& names, int level, const SoccerBadges* badges = nullptr);
    // Every roster player keeps the season's WAR in his history.
    void SaveSeasonWar();

    // ---- Roster building, contracts and money ----
    using ExistingPlayers = Platform::OrderedMap<std::string, std::vector<std::shared_ptr<SoccerPlayer>>>;
    static constexpr size_t GENERATED_ROSTER_SIZE = 16;
    static constexpr double TOP_UP_COEFF = static_cast<double>(0.85f);
    static constexpr double MIN_TEAM_MONEY = 40;
    static constexpr double MAX_GENERATION_CONTRACT = 25;
    static constexpr int RETIREMENT_AGE_USER = 42;
    static constexpr int RETIREMENT_AGE_AI = 38;
    static constexpr double EXTENSION_SHARE = 0.15;

    // A league team's roster: the city's prepared players (unless random rosters are asked for or
    // the team is the free-agent pool or the special team), random players up to 16, the thin
    // positions topped up; then the money, the rebuilding flag, the transfer purse and the lineup.
    void GenerateTeam(const std::vector<std::string>& lastNames, const ExistingPlayers* existingPlayers, bool useRandomRoster,
                      const SoccerBadges* badges);
    // Copies of the city's prepared players join (the resource itself is never changed).
    void AddExistingPlayersToTeam(const ExistingPlayers* existingPlayers);
    PlayerPtr AddRandomPlayer(const std::vector<std::string>& lastNames, const SoccerBadges* badges);
    PlayerPtr AddRandomPlayer(const std::vector<std::string>& lastNames, Line position, double initialCoeff, const SoccerBadges* badges);
    // At least 2 keepers, 4 defenders, 3 midfielders and 3 forwards, the added ones weak and on
    // 1-year contracts for nothing.
    void FillEmptyPlayerSpots(const std::vector<std::string>& lastNames);
    void AddContractToPlayerAtTeamGen(SoccerPlayer& player);
    void AddContractToPlayerAtTeamGen(SoccerPlayer& player, double contractPrice);
    // The best 3 of 10 generated rookies, and a spare keeper when the best one is rated below 60.
    void AddFakeMinorPlayers(const SeasonConfig* config);
    void UpgradeTeamAfterSeason(bool resetStats, bool changeStrategy, bool isPreseason);
    void AddChampionTitleToPlayers();
    std::vector<std::shared_ptr<SportsPlayer>> RetireOldPlayers(bool isPlayerTeam);
    void OffersExtensionToBestPlayers();
    void SendMessagesForExpiringContract(IPostmanEngine* postmanEngine);
    double GetMoneyForFreeAgents() const { return TeamMoney() - currentPayroll(); }
    double GetMoneyForExtension() const { return TeamMoney() - nextYearPayroll(); }
    void AddTransferMoney(double amount) { transferMoney += amount; }
    // Clears the payroll moved to the purse only; the purse keeps its money.
    void ResetTransferMoney() { MoneyPayrollToTransferBalance = 0; }
    void AddMoneyFromPayrollToTransferMoney(double amount);
    void ConsiderRebuildAtMidSeason(const SoccerTeamStats& row);
    static bool IsPlayerWorthyOfExtension(const SoccerPlayer& player);

    static Wing GetWingFromLineCountAndIndex(int count, int index);
    static int LineCount(FormationPattern formation, Line line);

private:
    void OrganiseLine(Line line);

    int32_t pointsAllowed = 0;
    int32_t pointsScored = 0;
    double transferMoney = 0;
    std::shared_ptr<SoccerGameStrategies> strategies;
};

} // namespace VexoEngine20
