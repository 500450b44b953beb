#pragma once
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VexoEngine20 {

class FootballPlayer;
class FootballSeason;
class FootballTeam;
class IAnalyticsSender;
class SportsPlayer;
class TradeOffer;

// Football player trades: the league makes none of its own; a user's proposal is judged by money,
// squads, picks and the football trade-value rule, and an accepted one is carried out with its picks.
class FootballTrader {
public:
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;
    static inline const std::string NO_TRADE_LOG = "We generate no trade offer for now";
    static constexpr int32_t REFUSAL = 1000;
    static constexpr int MIN_SQUAD_PLAYERS = 12;
    static constexpr int MIN_SPECIAL_PLAYERS = 2;
    static constexpr int MAX_OWNED_PICKS = 6;
    static constexpr int QUICK_ACCEPT_RATING = 84;
    static constexpr int SEARCH_MAX_RATING = 90;
    static constexpr size_t SEARCH_RESULTS = 5;
    static constexpr int TRADED_MORALE = -30;
    static constexpr int MAX_POPULARITY_BONUS = 5;

    // No offers: logged.
    static std::vector<std::shared_ptr<TradeOffer>> generateTradeOffersBetweenTeams(const std::vector<std::shared_ptr<FootballTeam>>& listTeams,
                                                                                   const std::string& playerTeamId,
                                                                                   IAnalyticsSender* analyticsSender);
    // Changes nothing: logged.
    static void acceptTrade(const TradeOffer& tradeOffer, FootballTeam& firstTeam, FootballTeam& secondTeam);

    // The money test of both teams, then the squad test of both, stopping at the first failure.
    static bool IsTradeAcceptableWithMoneyAndRoster(const FootballTeam& firstTeam, const FootballTeam& secondTeam,
                                                    const PlayerList& playersSentToFirst, const PlayerList& playersSentToSecond);
    // The team's money covers this season's and next season's payroll after the trade.
    static bool IsTradeAcceptableRegardingTeamMoney(const FootballTeam& team, const PlayerList& listSentPlayers,
                                                    const PlayerList& listReceivedPlayers);
    // 12 offensive, 12 defensive and 2 special-team players after the trade (international
    // contracts left out of the roster's count, every traded player moving it).
    static bool IsTradeAcceptableRegardingRosterSize(const FootballTeam& team, const PlayerList& listSentPlayers,
                                                     const PlayerList& listReceivedPlayers);
    static std::pair<double, double> getTeamPayrollWithTrade(const FootballTeam& team, const PlayerList& listReceivedPlayers,
                                                             const PlayerList& listSentPlayers);
    // The user's team owns at most 6 picks after the trade.
    static bool IsTradeAcceptableWithPicks(const FootballSeason& season, const FootballTeam& coachTeam, int picksGivenByCoach,
                                           int pickReceivedByCoach);
    // 0 or less: the second team accepts; REFUSAL when a side offers nobody.
    static int IsTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers, const PlayerList& listSecondTeamPlayers,
                                              const std::vector<std::string>* secondTeamTradeBlock);
    // Up to 5 players of the other teams the league would give for the player.
    static std::future<std::vector<std::shared_ptr<FootballPlayer>>> TradeAroundGivenPlayer(const FootballTeam& coachTeam,
                                                                                             const FootballPlayer& playerForSearch,
                                                                                             const FootballSeason& season);
    // Carries out an accepted trade and its picks, then clears the four lists; false, with nothing
    // changed, when a selected player is not on his side's roster.
    static bool ValidateTrade(FootballTeam& coachTeam, FootballTeam& secondTeam, PlayerList& listCoachTeamSelectedPlayers,
                              PlayerList& listSecondTeamSelectedPlayers, std::vector<int>& listCoachTeamPicksGiven,
                              std::vector<int>& listSecondTeamPicksGiven);

    // (0.8 on the block) x (0.0424 r^2 - 0.6182 r - 64.827), truncated.
    static int getPlayerTradeRating(const FootballPlayer& player, bool isOnTradeBlock);
    // r + potential up to 84; above, 0.0794 r^3 - 21.429 r^2 + 1936.6 r - 58429, truncated.
    static int getCoachPlayerTradeRating(const FootballPlayer& player);

private:
    static void GivePicksFromTrade(FootballTeam& givingTeam, const FootballTeam& receivingTeam, const std::vector<int>& rounds);
};

} // namespace VexoEngine20
