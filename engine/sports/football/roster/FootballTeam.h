#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/SportsTeam.h"
#include "engine/sports/football/game/FootballGameStrategy.h"
#include "engine/sports/football/game/FootballStrategyLearner.h"
#include "engine/sports/football/roster/FootballPlayer.h"
#include "platform/serialization/OrderedMap.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

class IPostmanEngine;

// The football team: the roster in squad order (offence, defence, special team; the game fields
// the first eleven of offence and of defence), the coach's preferred kinds of play, custom plays,
// the season's points, the owners of its traded picks and its own strategy learner. The team
// with the ball chooses both plays of every snap.
class FootballTeam : public SportsTeam {
    VEXO_RECORD(FootballTeam)
public:
    using PlayerPtr = std::shared_ptr<FootballPlayer>;
    using PlayerList = std::vector<PlayerPtr>;
    using StrategyPtr = std::shared_ptr<FootballGameStrategy>;
    using StrategyList = std::vector<StrategyPtr>;
    // Authored players by city.
    using ExistingPlayers = Platform::OrderedMap<std::string, PlayerList>;

    static constexpr int32_t DEFAULT_FIELD_POSITION = 100;
    static constexpr int32_t PLAYERS_PER_SQUAD = 11;
    static constexpr int32_t COACHING_OFFENSE_RUNNING = 0;
    static constexpr int32_t COACHING_OFFENSE_PASSING_SHORT = 1;
    static constexpr int32_t COACHING_OFFENSE_PASSING_MEDIUM = 2;
    static constexpr int32_t COACHING_DEFENSE_RUNNING = 0;
    static constexpr int32_t COACHING_DEFENSE_PASSING_SHORT = 1;
    static constexpr int32_t COACHING_DEFENSE_PASSING_MEDIUM = 2;
    static constexpr size_t MAX_EXISTING_PLAYERS = 25;
    static constexpr int32_t MAX_JERSEY_NUMBER = 98;
    static constexpr double MAX_GENERATION_PRICE = 25;
    static inline const std::string OFFERING_CONTRACT_LOG = " is offering a contract to ";

    PlayerList ListPlayers;
    StrategyList ListCustomStrategies;
    int32_t PointsScored = 0;
    int32_t PointsAllowed = 0;
    int32_t CoachingOffenseStrategy = COACHING_OFFENSE_RUNNING;
    int32_t CoachingDefenseStrategy = COACHING_DEFENSE_RUNNING;
    std::string FirstPickTeamGivenToId;
    std::string SecondPickTeamGivenToId;
    std::string ThirdPickTeamGivenToId;
    std::string FourthPickTeamGivenToId;
    std::shared_ptr<FootballStrategyLearner> StrategyLearner;

    FootballTeam();
    FootballTeam(const std::string& city, const std::string& teamName, const std::string& color);
    explicit FootballTeam(Platform::LoadTag t) : SportsTeam(t) {}

    void Visit(Platform::Archive& a) override;

    // SportsTeam, in the order of its slots.
    double currentPayroll() const override;
    double nextYearPayroll() const override;
    std::vector<Pair<std::string, double>> listTeamNeeds() const override;
    // Ranked by win percentage like the base, 16 teams a conference.
    int32_t GetTeamsPerConference() const override { return 16; }
    std::shared_ptr<SportsPlayer> getPlayerById(const std::string& id) const override;
    std::shared_ptr<SportsPlayer> getPlayerByName(const std::string& playerName) const override;
    std::shared_ptr<SportsPlayer> GetBestPlayer() const override;
    std::vector<std::shared_ptr<SportsPlayer>> GetListAllPlayers() const override;
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& list) override;
    // A player of another sport, or one already here, is left out.
    void AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer, bool reorganize) override;
    void ApplyMoraleBonus(int bonus) override;
    void ApplyEnergyBonus(int bonus) override;

    // Roster.
    const PlayerList& GetListPlayers() const { return ListPlayers; }
    void setListPlayers(PlayerList list) { ListPlayers = std::move(list); }
    void onTeamOrganized(PlayerList list) { ListPlayers = std::move(list); }
    // In roster order; onField keeps the first eleven.
    PlayerList GetListPlayersOnOffense(bool onField) const;
    PlayerList GetListPlayersOnDefense(bool onField) const;
    PlayerList GetListPlayersOnSpecialTeam() const;
    PlayerPtr getFootballPlayerById(const std::string& id) const;
    void removePlayerById(const std::string& id);
    void releasePlayer(const SportsPlayer& player) { removePlayerById(player.Id); }
    void removeGivenPlayers(const PlayerList& list);
    PlayerList getPotentialReplacementPlayers(const FootballPlayer& player, int position) const;
    void swapPlayers(const PlayerPtr& a, const PlayerPtr& b);
    PlayerPtr getBatterForTrade() const;
    void AddChampionTitleToPlayers();
    void ApplyStadiumBonus(int bonus);
    void ApplyCoachingTeamBuildingBonus();
    void AddPointsScored(int points) { PointsScored = Platform::SaturateToInt32(int64_t{PointsScored} + points); }
    void AddPointsAllowed(int points) { PointsAllowed = Platform::SaturateToInt32(int64_t{PointsAllowed} + points); }
    void OrganizePositions();
    // Feeds the learner (created when missing) with the results filed for this team.
    void UpdateTeamStrategy(const std::vector<std::shared_ptr<FootballStrategyContext>>& gameResults);
    bool IsPlayerWorthyOfExtension(const FootballPlayer& player) const { return player.GetPlayerRating() > 84; }
    int countPlayersAtPosition(int position) const;
    bool doesItHaveEnoughPlayersAtPosition(int position) const;
    static int getRequireNumberOfPlayersAtPosition(int position);
    double getMoneyForExtension() const { return TeamMoney() - nextYearPayroll(); }
    double getMoneyForFreeAgents() const { return TeamMoney() - currentPayroll(); }
    static double calculateTeamNeedsForPlayersAtPosition(const PlayerList& players, double total);

    // Plays of the snap, chosen by the team with the ball. driveNumber is the down 0..3,
    // driveDistance the yards to go. None only when the lists hold no play at all.
    StrategyPtr GetOffensiveStrategy(int driveNumber, int driveDistance, int distanceToGoal,
                                     const StrategyList& listOffenseStrategies, bool isOvertime) const;
    StrategyPtr GetDefensiveStrategy(int driveNumber, int driveDistance, int distanceToGoal,
                                     const StrategyList& listDefenseStrategies) const;
    // The same with the learner's advice for the situation given (none: it knows no play).
    StrategyPtr GetOffensiveStrategy(int driveNumber, int distanceToGoal, const StrategyList& listOffenseStrategies,
                                     bool isOvertime, const std::string* advised) const;
    StrategyPtr GetDefensiveStrategy(const StrategyList& listDefenseStrategies, const std::string* advised) const;

    // Custom plays.
    // The catalogue's plays of one side followed by this team's custom plays of that side: what
    // the choice of a snap picks from. The catalogue itself, untouched, when the team has none;
    // else the joined list, written into `joined`.
    const StrategyList& PlaysWithCustom(const StrategyList& catalogue, bool isOffense, StrategyList& joined) const;
    void AddNewCustomStrategy(StrategyPtr strategy);
    const StrategyList& GetListCustomStrategies() const { return ListCustomStrategies; }
    void RemoveCustomStrategyById(const std::string& id);

    // Generation.
    void GenerateTeam(const std::vector<std::string>& listLastNames, const ExistingPlayers* listExistingPlayers,
                      bool useRandomRosters);
    PlayerPtr AddRandomPlayer(const std::vector<std::string>& names, int positionIndex);
    PlayerPtr AddRandomPlayer(const std::vector<std::string>& names, int positionIndex, int level, double coeff);
    // A position of -1 is drawn 0..14.
    PlayerPtr AddRandomPlayer(const std::vector<std::string>& names, int level, double coeff, int position);
    void fillEmptyPlayerSpots(const std::vector<std::string>& listLastNames);
    static void AddContractToPlayerAtTeamGen(FootballPlayer& player);

    // Offseason.
    void offersExtensionToBestPlayers();
    // Each player whose contract soon expires may write to the inbox about it, and minds.
    void sendMessagesForExpiringContract(IPostmanEngine& postmanEngine);
    PlayerList RetireOldPlayers(bool isPlayerTeam);
    void upgradeTeamAfterSeason(bool shouldChangeStrategy, bool isPreseason);
};

// Orders a football roster into its squads.
class FootballTeamHelper {
public:
    static void OrganizeTeam(FootballTeam& team);
    // The players that fill the slot codes come first, ordered by code; the rest follow in order.
    static FootballTeam::PlayerList ReorganizeOffense(const FootballTeam::PlayerList& players);
    static FootballTeam::PlayerList OrganizeDefenseTeam(const FootballTeam::PlayerList& players);
    static FootballTeam::PlayerList OrganizeSpecialTeam(const FootballTeam::PlayerList& players);
};

} // namespace VexoEngine20
