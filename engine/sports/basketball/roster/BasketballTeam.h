#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/SportsTeam.h"
#include "engine/sports/basketball/roster/BasketballPlayer.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

// The basketball team: the roster in rotation order (the first five are the starters, in court
// slot order point guard .. center), the season's points, the ids of its game strategies, a
// rotation policy per quarter and the owners of its traded draft picks.
class IPostmanEngine;

class BasketballTeam : public SportsTeam {
    VEXO_RECORD(BasketballTeam)
public:
    enum class RotationStrategy : int32_t {
        Classic = 0,
        MakeBenchPlay = 1,
        MakeRookiesPlay = 2,
        KeepStarters = 3,
        ForceKeepStarters = 4,
    };

    using PlayerPtr = std::shared_ptr<BasketballPlayer>;
    using PlayerList = std::vector<PlayerPtr>;
    // Authored players by city.
    using ExistingPlayers = Platform::OrderedMap<std::string, PlayerList>;

    static constexpr int32_t OFFENSE_STRATEGIES_COUNT = 7;
    static constexpr int32_t DEFENSE_STRATEGIES_COUNT = 4;
    // Main offence of a team built around a star (the strategy ids of their types).
    static constexpr int32_t STAR_GUARDS_STRATEGY = 6;
    static constexpr int32_t STAR_SF_STRATEGY = 7;
    static constexpr int32_t STAR_BIG_MEN_STRATEGY = 4;
    static constexpr int32_t STAR_RATING = 90;
    static constexpr int32_t BENCH_STAR_RATING = 90;
    static constexpr size_t GENERATED_ROSTER_SIZE = 12;
    static constexpr size_t MIN_ROSTER_SIZE = 10;
    static constexpr int32_t MAX_JERSEY_NUMBER = 98;
    static constexpr double MAX_GENERATION_PRICE = 25;
    static constexpr int32_t EXTENSION_MIN_RATING = 85;
    static constexpr int32_t WORTHY_OF_EXTENSION_RATING = 84;
    static constexpr double NEED_TOTAL = 200;
    static inline const std::string OFFERING_CONTRACT_LOG = " is offering a contract to ";
    // The expiring-contract mail: players under 40 with more than 9 games, one in ten mails.
    static constexpr int32_t EXPIRING_MAIL_MAX_AGE = 40;
    static constexpr int32_t EXPIRING_MAIL_MIN_GAMES = 9;
    static constexpr double EXPIRING_MAIL_CHANCE = 0.1;
    static constexpr int32_t EXPIRING_MAIL_MORALE_MALUS = -16;

    PlayerList ListPlayers;
    int32_t PointsScored = 0;
    int32_t PointsAllowed = 0;
    int32_t MainOffenseStrategy = 1;
    int32_t SecondaryOffenseStrategy = 1;
    int32_t MainDefenseStrategy = 1;
    int32_t SecondaryDefenseStrategy = 1;
    RotationStrategy FirstQuarterRotationStrategy = RotationStrategy::Classic;
    RotationStrategy SecondQuarterRotationStrategy = RotationStrategy::Classic;
    RotationStrategy ThirdQuarterRotationStrategy = RotationStrategy::Classic;
    RotationStrategy FourthQuarterRotationStrategy = RotationStrategy::KeepStarters;
    std::string FirstPickTeamGivenToId;
    std::string SecondPickTeamGivenToId;

    // Draws the four strategies, then the team's common defaults.
    BasketballTeam();
    BasketballTeam(const std::string& city, const std::string& teamName, const std::string& color);
    explicit BasketballTeam(Platform::LoadTag t) : SportsTeam(t) {}

    void Visit(Platform::Archive& a) override;

    // The roster from the city's authored players (never for the free agents), filled up to 12
    // with generated ones, paid, ordered and given its strategies.
    void GenerateTeam(const std::vector<std::string>& listNames, const ExistingPlayers& listExistingPlayers);
    void OrganizePositions();
    void ChangeStrategy();
    // The first five of the rotation (fewer for a shorter roster).
    PlayerList GetStarters() const;
    // Quarters 2..4 have their own policy; quarter 1 and overtime use the first one.
    RotationStrategy GetRotationStrategyForQuarter(int quarter) const;

    // The user's team pays its farm team's players too.
    bool IsUserTeam() const;
    double currentPayroll() const override;
    double nextYearPayroll() const override;
    double getMoneyForFreeAgents() const { return TeamMoney() - currentPayroll(); }
    double getMoneyForExtension() const { return TeamMoney() - nextYearPayroll(); }
    std::vector<Pair<std::string, double>> listTeamNeeds() const override;
    static double CalculateTeamNeedsForPlayersAtPosition(const PlayerList& players, double needTotal);

    std::shared_ptr<SportsPlayer> getPlayerById(const std::string& id) const override;
    PlayerPtr getBasketballPlayerById(const std::string& id) const;
    std::shared_ptr<SportsPlayer> getPlayerByName(const std::string& playerName) const override;
    // The highest rating, the first on ties; none for an empty roster.
    std::shared_ptr<SportsPlayer> GetBestPlayer() const override;
    PlayerPtr GetBestBasketballPlayer() const;
    std::vector<std::shared_ptr<SportsPlayer>> GetListAllPlayers() const override;

    // A player already on the roster, or of another sport, is ignored; the flag has no effect.
    void AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer, bool flag) override;
    // A player of a random level at the position.
    PlayerPtr AddRandomPlayer(const std::vector<std::string>& listNames, int positionIndex);
    // Generated, added and given a one-year contract worth 0.
    PlayerPtr AddRandomPlayer(const std::vector<std::string>& listNames, int positionIndex, int level, double coeff);
    // A negative position is drawn 0..4.
    PlayerPtr AddRandomPlayer(const std::vector<std::string>& listNames, int level, double coeff, int position);
    // Exchanges the two roster places; nothing unless both are on the roster.
    void SwapPlayers(const PlayerPtr& playerToReplace, const PlayerPtr& replacementPlayer);
    void RemovePlayerById(const std::string& id);
    void ReleasePlayer(const SportsPlayer& player) { RemovePlayerById(player.Id); }
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listPlayers) override;
    void SetListPlayers(PlayerList list) { ListPlayers = std::move(list); }
    void AddPointsScored(int points);
    void AddPointsAllowed(int points);

    void ApplyStadiumBonus(int bonus);
    void ApplyMoraleBonus(int bonus) override;
    void ApplyEnergyBonus(int bonus) override;
    // The roster's average rating; 0 for an empty roster.
    int GetProjectedWins() const;
    bool IsPlayerWorthyOfExtension(const BasketballPlayer& player) const;

    // Contracts of generated rosters: the player's price up to 25 (0 for a rookie).
    void AddContractToPlayerAtTeamGen(BasketballPlayer& player);
    void addContractToPlayerAtTeamGen(BasketballPlayer& player, double price);
    // Offseason: extensions to the best players whose contracts end, within next year's money.
    void OffersExtensionToBestPlayers();
    // Released from the roster and returned for the caller's mails and hall of fame.
    PlayerList RetireOldPlayers(bool isPlayerTeam);
    // Rookies until the roster holds 10.
    void FillEmptyPlayerSpots(const std::vector<std::string>& listNames);
    // Each player whose contract ends soon may write to his coach about it, and sulks.
    void SendMessagesForExpiringContract(IPostmanEngine& postmanEngine);
    void UpgradeTeamAfterSeason(bool reinitStatsForNewSeason, bool shouldChangeStrategy, bool isPreseason);

private:
    void DrawStrategies();
};

} // namespace VexoEngine20
