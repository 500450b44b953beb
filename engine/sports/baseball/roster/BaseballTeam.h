#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/league/SportsTeam.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballExistingPlayers.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/game/TeamStrategyLearner.h"

namespace VexoEngine20 {

class BaseballSeason;
class IPostmanEngine;

// The baseball club: its batters in batting order (the first nine are the lineup, the rest the
// bench) and its pitching staff (the rotation first, the next game's starter in front, then the
// bullpen in the order relievers come in), its game strategies, and what the season, the game,
// the trader and the screens ask of a roster.
//
// A player id occurs at most once on the team. The roster sizes (12 to 16 batters, at least 4
// starters and 2 relievers, at most 10 pitchers) are kept by the roster operations and the trader,
// not checked on every change.
class BaseballTeam : public SportsTeam {
    VEXO_RECORD(BaseballTeam)
public:
    using BatterPtr = std::shared_ptr<BaseballBatter>;
    using PitcherPtr = std::shared_ptr<BaseballPitcher>;
    using BatterList = std::vector<BatterPtr>;
    using PitcherList = std::vector<PitcherPtr>;
    using PlayerList = std::vector<std::shared_ptr<BaseballPlayer>>;
    using ExistingBatters = BaseballExistingPlayers::BattersByTeam;
    using ExistingPitchers = BaseballExistingPlayers::PitchersByTeam;

    static constexpr int32_t COACHING_FOCUS_BATTERS = 1;
    static constexpr int32_t COACHING_FOCUS_PITCHERS = 2;
    static constexpr int32_t COACHING_FOCUS_DEFENSE = 3;
    static constexpr int32_t COACHING_FOCUS_HR = 4;
    static constexpr int32_t PITCHING_STRATEGY_REGULAR = 0;
    static constexpr int32_t PITCHING_STRATEGY_QUICK_REPLACE = 1;
    static constexpr int32_t PITCHING_STRATEGY_KEEP_LONGER = 2;
    static constexpr int32_t PITCHING_STRATEGY_GO_COMPLETE_GAMES = 3;

    static constexpr int32_t INITIAL_STEAL_STRATEGY = 2;
    static constexpr int32_t MAX_DRAFT_STRATEGY = 5;
    static constexpr int32_t MAX_JERSEY_NUMBER = 98;
    static constexpr double BATTER_NEED_TOTAL = 200;
    static constexpr double PITCHER_NEED_TOTAL = 350;
    static constexpr double MAX_NEED = 2.5;
    static constexpr double NO_PLAYER_NEED = 2;
    static constexpr double MAX_GENERATION_PRICE = 25;
    static constexpr int32_t GENERATED_BATTERS_COUNT = 14;
    static constexpr int32_t GENERATED_PITCHERS_COUNT = 9;
    static constexpr int32_t GENERATED_STARTERS_COUNT = 5;
    static constexpr double FILL_IN_COEFF = 0.85;
    static constexpr int32_t FILL_IN_MAX_POSITION_INDEX = 9;
    static constexpr double FILL_IN_MAX_ERA = 4.5;
    static constexpr double GENERATION_MONEY_BONUS = 5;

    BatterList listBatters;
    PitcherList listPitchers;
    // 1 (rarely) to 5 (often): how readily the team's runners steal; 0 would mean never.
    int32_t stealStrategy = INITIAL_STEAL_STRATEGY;
    int32_t pitchingStrategy = PITCHING_STRATEGY_REGULAR;
    int32_t draftBattersStrategy = 0;
    int32_t draftPitchersStrategy = 0;
    std::shared_ptr<TeamStrategyLearner> teamStrategyLearner;
    int32_t MvpBattersCount = 0;
    int32_t MvpPitchersCount = 0;
    int32_t CloserYearCount = 0;
    int32_t RookieYearCount = 0;

    // Both draw the two draft preferences, then the learner's four scores.
    BaseballTeam();
    BaseballTeam(const std::string& city, const std::string& teamName, const std::string& color);
    explicit BaseballTeam(Platform::LoadTag t) : SportsTeam(t) {}

    void Visit(Platform::Archive& a) override;

    // ---- The roster (fresh lists, in staff or batting order) ----
    // The rotation: starters not moved to the bullpen.
    PitcherList ListStarters() const;
    // The bullpen: true relievers and starters moved to the bullpen.
    PitcherList ListRelievers() const;
    // The first nine batters (fewer on a short roster).
    BatterList BattingLineup() const;


    // Look-ups: none when absent.
    BatterPtr getBatterById(const std::string& playerId) const;
    BatterPtr getBatterByName(const std::string& playerName) const;
    // The first batter placed at the position, ignoring case.
    BatterPtr getBatterByPosition(const std::string& position) const;
    PitcherPtr getPitcherById(const std::string& playerId) const;
    PitcherPtr getPitcherByName(const std::string& playerName) const;
    std::shared_ptr<SportsPlayer> getPlayerById(const std::string& id) const override;
    std::shared_ptr<SportsPlayer> getPlayerByName(const std::string& playerName) const override;
    // The batter with the best career wOBA, the earlier one on ties; pitchers are not considered.
    std::shared_ptr<SportsPlayer> GetBestPlayer() const override;
    std::vector<std::shared_ptr<SportsPlayer>> GetListAllPlayers() const override;

    // ---- Roster changes ----
    // A batter is appended, a pitcher goes through AddNewPitcher; either then draws a jersey
    // number no teammate wears (0 when none is free), even when his id was already on the team.
    void AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer, bool reorganizePitchingStaff) override;
    void addNewPitcher(const PitcherPtr& pitcher) { AddNewPitcher(pitcher, true); }
    // Not a closer any more; a starter joins the rotation right behind its starters, anyone else
    // the end of the staff; with `reorganize` the rotation is then put back in front.
    void AddNewPitcher(const PitcherPtr& pitcher, bool reorganize);
    // `from` takes the place of `to` in their list; nothing unless both are there.
    void InsertAtPlayerPosition(const std::shared_ptr<BaseballPlayer>& from, const std::shared_ptr<BaseballPlayer>& to);
    void RemovePlayerById(const std::string& playerId);
    void releasePlayer(const SportsPlayer& player);
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listFreeAgentPlayers) override;
    void UpdatePlayers(BatterList batters, PitcherList pitchers);

    // ---- Money and needs ----
    // The contracts of the roster; the user's team adds its farm team's.
    double currentPayroll() const override;
    double nextYearPayroll() const override;
    // 11 pairs: the nine batting positions, then "SP" and "RP". Above 1 a need drives AI trades.
    std::vector<Pair<std::string, double>> listTeamNeeds() const override;
    double CalculateTeamNeedsForPlayersAtPosition(const PlayerList& listPlayers, double needTotal,
                                                  const std::string& position) const;
    // The mean real defence of the fielders of the lineup (not the designated hitter); 0 for a
    // roster of fewer than nine batters.
    int TeamDefenseRating() const;

    // The user's farm team, as far as the team needs it. By default the farm team already loaded
    // or stored (a payroll query never makes one: that would draw random numbers); none resets to
    // that default. While it answers nothing there is no farm team.
    struct MinorTeamPayroll {
        double current = 0;
        double nextYear = 0;
    };
    using MinorTeamPayrollSource = std::function<std::optional<MinorTeamPayroll>()>;
    static void SetMinorTeamPayrollSource(MinorTeamPayrollSource source);

    // ---- Morale, energy, training ----
    void ApplyMoraleBonus(int bonus) override;
    void ApplyEnergyBonus(int bonus) override;
    // A team-building coach cheers everybody up after a game.
    void applyCoachingTeamBuildingBonus();
    // Baseball has no stadium bonus.
    void ApplyStadiumBonus(int) {}
    // Paid with training points, only when they exceed the price and the position is new to him.
    void ChangeBatterPosition(BaseballBatter& batter, const std::string& newPosition);

    // ---- Lineup and rotation, between games ----
    // The AI team's reorder: rotation first, then batting order; `optimized` is not read.
    void RotateLineup(bool optimized, bool forPlayoffs);
    // Healthy batters first, then by the learner's statistic, best first; then the fielding.
    void RotateBattersLineup();
    // Rotation in front, the freshest healthy starter first (in the playoffs the best season ERA).
    void RotatePitchersLineup(bool forPlayoffs);
    // The user's team: the first starter goes behind the others.
    void rotateStarters();
    // The user's team: rotation kept in front, relievers freshest first.
    void rotateBullpen();
    // Six starters or more: the worst ERA joins the bullpen; four or fewer with a bullpen of four
    // or more: the best-ERA reliever is put back in the rotation (a true reliever stays one).
    void organizeBullpen();
    // The rotation in front, every other order kept.
    void ReorganizePitchers();
    // Gives each of the first nine batters a slot of his own; true when any changed. A team with
    // a catcher fields him behind the plate: the lineup's first catcher takes "C" before anyone
    // keeps a slot, and a lineup without one takes in the first healthy catcher of the bench in
    // place of its ninth batter.
    bool OrganizePositions();
    // From the season's steal success: 80% or more 5, 75% 4, 65% 3, 60% 2, else 1; 3 before any try.
    void UpdateStealsStrategy();

    // ---- Roster generation ----
    // The city's prepared players (unless the team is the free agents or the special team, or the
    // roster is to be random), then invented ones up to 14 batters and 9 pitchers (5 starters),
    // the money, the fill-in, the rotation and the positions. Either map may be absent.
    void generateTeam(const std::vector<std::string>& listLastNames, const ExistingBatters* listExistingBatters,
                      const ExistingPitchers* listExistingPitchers, bool useRandomRoster);
    // Copies of the city's templates (the templates stay untouched), each with a contract.
    void AddExistingPlayersToTeam(const ExistingBatters* listExistingBatters, const ExistingPitchers* listExistingPitchers);
    // An invented batter at POSITIONS[positionIndex] ("SS" past either end), with a contract.
    BatterPtr AddRandombatter(const std::vector<std::string>& listLastNames, int positionIndex, int level, double coeff);
    BatterPtr AddRandomBatter(const std::vector<std::string>& listLastNames, int positionIndex);
    PitcherPtr AddRandomPitcher(const std::vector<std::string>& listLastNames, bool isStarter, int level, double coeff);
    PitcherPtr AddRandomPitcher(const std::vector<std::string>& listLastNames, bool isStarter);
    // The player's price up to 25 (free for a rookie) for 1 to 4 years by level.
    void AddContractToPlayerAtTeamGen(BaseballPlayer& player);
    void AddContractToPlayerAtTeamGen(BaseballPlayer& player, double contractPrice);
    // Free, weak rookies until the team has 12 batters, 4 starters and 2 relievers.
    void FillEmptyPlayerSpots(const std::vector<std::string>& listLastNames);
    // A team without a catcher (none prefers "C") signs a free rookie catcher, who goes behind
    // the plate, while it has fewer than 16 batters. Nothing otherwise, and no draw.
    void SignFillInCatcherIfNone(const std::vector<std::string>& listLastNames);

    // ---- Contracts and the turn of the year (BaseballTeamUpkeep.cpp) ----
    // An AI front office offers extensions to its expiring regulars it cannot do without.
    void OffersExtensionToBestPlayers();
    void OffersExtensionToWorthyPlayers(const PlayerList& listPlayers);
    template <class List>
    void OffersExtensionToWorthyPlayers(const List& listPlayers) {
        OffersExtensionToWorthyPlayers(PlayerList(listPlayers.begin(), listPlayers.end()));
    }
    bool IsPlayerWorthyOfExtension(const BaseballPlayer& player) const;
    // At most one mail per call, about a regular whose contract runs out.
    void SendMessagesForExpiringContract(IPostmanEngine& postmanEngine);
    // Released from the roster and returned for the season's retirement mails and hall of fame.
    PlayerList RetireOldPlayers(bool isPlayerTeam);
    void UpgradeTeamAfterSeason(bool reinitStatsForNewSeason, bool shouldChangeCoach, bool fromPreSeason);
    void SaveSeasonWar(double averageRunsPerOut, double leagueAverageRa9);
    void AddChampionTitleToPlayers();
    // The season preview's estimate: twice the roster's projected WAR.
    int GetProjectedWins() const;
    // What is left of `baseMoney` once the open offers of this team are paid, to its own players
    // and to the free agents.
    double getRemainingMoney(const BaseballSeason& season, double baseMoney) const;
    static double getMoneyEngagedInContractsForTeam(const BaseballTeam& team, const SportsTeam& coachTeam);

private:
    void DrawStrategies();
    void GiveJerseyNumber(SportsPlayer& player) const;
    bool IsUserTeam() const;
};

} // namespace VexoEngine20
