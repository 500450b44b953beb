#pragma once
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sports/hockey/roster/HockeyTeam.h"

namespace VexoEngine20 {

class HockeySeason;
class IAnalyticsSender;
class Season;
class TradeOffer;

// The hockey league's trades: the computer clubs' offers of a trade day, carrying one out, the
// user's own trade and the clean-up of offers whose players have moved. No value test is made
// between computer clubs: the positions, the rating window, money and rosters are the agreement.
class HockeyTrader {
public:
    using OfferPtr = std::shared_ptr<TradeOffer>;
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;

    static constexpr int MAX_RATING_FOR_TRADE = 85;      // below
    static constexpr int MAX_DIFF_RATING_FOR_TRADE = 15; // below
    static constexpr double NEEDED_ABOVE = 1;
    static constexpr int MIN_ROSTER_AFTER_TRADE = 9;     // above
    static constexpr int USER_TRADE_MORALE = -30;
    static constexpr int MIN_POPULARITY_MOVED = 5;
    static constexpr int MAX_RATING_FOR_MAKE_IT_WORK_TRADE = 90; // never completed from here
    static constexpr int MAKE_IT_WORK_BY_RATING_MAX = 87;        // above: completed by trade values
    static constexpr int QUALITY_LIMIT = 85;
    static constexpr size_t MAX_TRADE_PARTNERS = 5;

    // One offer at most per computer club, to the first club in league order that fits.
    static std::vector<OfferPtr> GenerateTradeOffersBetweenTeams(const std::vector<std::shared_ptr<HockeyTeam>>& listTeams,
                                                                 const std::string& playerTeamId, IAnalyticsSender* analyticsSender);
    // Carries the offer out; a player who has left since, or money or rosters that no longer
    // allow it, cancel it (logged).
    static void AcceptTrade(const TradeOffer& tradeOffer, HockeyTeam& firstTeam, HockeyTeam& secondTeam);
    // The user's trade, players and picks (round 0 the first pick); false, nothing changed, when
    // a selected player is not on his side's roster.
    static bool ValidateTrade(HockeyTeam& coachTeam, HockeyTeam& secondTeam, std::vector<HockeyTeam::PlayerPtr>& coachPlayers,
                              std::vector<HockeyTeam::PlayerPtr>& secondPlayers, std::vector<int>& coachPicks,
                              std::vector<int>& secondPicks);
    static bool IsTradeAcceptableWithMoneyAndRoster(const HockeyTeam& firstTeam, const HockeyTeam& secondTeam,
                                                    const PlayerList& playersSentToFirst, const PlayerList& playersSentToSecond);
    static bool IsTradeAcceptableRegardingRosterSize(const HockeyTeam& team, const PlayerList& sent, const PlayerList& received);
    // The user's players to send for the wanted ones: the offered first, then one or two of his
    // spare players that make the other club accept; none when no completion exists.
    static std::optional<PlayerList> MakeItWork(const HockeyTeam& coachTeam, const PlayerList& listOfferedPlayers,
                                                const PlayerList& listWantedPlayers, const std::vector<std::string>* secondTeamTradeBlock);
    // The value test with the league's quality limit: 0 or less, the second club accepts.
    static int IsTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers, const PlayerList& listSecondTeamPlayers,
                                              const std::vector<std::string>* secondTeamTradeBlock, const std::vector<int>* listFirstTeamPicksGiven,
                                              const std::vector<int>* listSecondTeamPicksGiven, int firstTeamDraftPosition,
                                              int secondTeamDraftPosition);
    // Up to five players of the other clubs whose clubs would give them for `playerForSearch`, in
    // league and roster order, or the five best rated, best first, when more are found. The
    // asynchronous form runs the same search on a worker: the league must not change until it
    // is done.
    static HockeyTeam::PlayerList TradeAroundGivenPlayerSync(const HockeyTeam& coachTeam, const HockeyPlayer& playerForSearch,
                                                             const HockeySeason& season);
    static std::future<HockeyTeam::PlayerList> TradeAroundGivenPlayer(const HockeyTeam& coachTeam, const HockeyPlayer& playerForSearch,
                                                                      const HockeySeason& season);
    // Drops the offers naming a player no longer on his club; true when any was dropped.
    static bool CleanTradeOffers(const Season& season, std::vector<OfferPtr>* listOffers);

private:
    static OfferPtr FindPotentialTradeWithTeam(const HockeyTeam& partner, const HockeyTeam& proposing,
                                               const std::vector<int>& neededPositions);
    static HockeyTeam::PlayerPtr getEligiblePlayerForTrade(const HockeyTeam& proposing, int position, int askedRating,
                                                          const std::vector<int>& neededPositions);
    static void GivePicksFromTrade(HockeyTeam& giving, const HockeyTeam& receiving, const std::vector<int>& rounds);
};

} // namespace VexoEngine20
