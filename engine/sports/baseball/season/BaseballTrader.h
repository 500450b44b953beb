#pragma once
// Player trades between baseball teams: the offers AI teams make to each other and to the user,
// the money and roster test every trade passes, carrying a trade out, the trade block, and the
// helpers of the user's trade screen. The arithmetic (trade values, payrolls, the second team's
// verdict) is the league's `Trader`; what is baseball here is rosters, positions and needs.
//
// Offers made here are one player for one player, without picks. Nothing is random.
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Pair.h"
#include "engine/league/trades/Trader.h"
#include "engine/sports/baseball/game/BaseballGameConsts.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class BaseballPlayer;
class BaseballSeason;
class BaseballTeam;
class Season;
class SportsPlayer;
class SportsTeam;
class TradeOffer;

class BaseballTrader {
public:
    using PlayerList = Trader::PlayerList;
    using OfferList = Trader::OfferList;
    using TradeBlockMap = Trader::TradeBlockMap;
    using TeamList = std::vector<std::shared_ptr<BaseballTeam>>;
    using BaseballPlayerPtr = std::shared_ptr<BaseballPlayer>;
    // Position letter -> need value, the most pressing first.
    using NeedMap = Platform::OrderedMap<std::string, double>;

    // A need above this drives an AI team's offer; the value itself does not.
    static constexpr double PRESSING_NEED = 1.0;
    // Players rated this or higher are never asked for outside the user's block, nor given.
    static constexpr int32_t MIN_UNTOUCHABLE_RATING = 85;
    static constexpr int32_t MAX_TRADE_RATING_GAP = 14;
    // Players rated this or higher go on no block and come out of no search.
    static constexpr int32_t STAR_RATING = 90;
    static constexpr int32_t MAX_BLOCK_BATTER_MORALE = 9;
    static constexpr int32_t MIN_USER_POPULARITY_BONUS = 5;
    static constexpr size_t MAX_TRADES_AROUND_PLAYER = 5;

    static constexpr const char CANCELLED_PLAYER_GONE[] = "Cancelling the trade!";
    static constexpr const char CANCELLED_MONEY_OR_ROSTER[] = "Cancelling the trade! A team has not enough money!";

    // ---- AI offers ----
    // The offers of one trade step: each AI team with a pressing need tries the teams of the
    // list in order (the user's among them) and makes at most one offer.
    static OfferList GenerateTradeOffersBetweenTeams(const TeamList& listTeams, const TradeBlockMap* tradeBlock,
                                                     const std::string& playerTeamId);
    // Adds at most one offer of `team` to `otherTeam`; true when it did.
    static bool FindPotentialTradeWithTeam(const TradeBlockMap* tradeBlock, const BaseballTeam& otherTeam,
                                           const BaseballTeam& team, const NeedMap& mapTeamNeeds, OfferList& listOffers,
                                           bool isPlayerTeam);
    // The player `team` would give for `playerInExchange` to fill `secondTeamNeed`; none when
    // nobody fits.
    static BaseballPlayerPtr GetEligiblePlayerForTrade(const BaseballPlayer& playerInExchange, const BaseballTeam& team,
                                                       const Pair<std::string, double>& secondTeamNeed,
                                                       const NeedMap& firstTeamMapTeamNeeds);
    static std::shared_ptr<TradeOffer> GenerateTradeOffer(const SportsPlayer& playerTradedFromFirstTeam,
                                                          const SportsPlayer& playerToSendToFirstTeam,
                                                          const BaseballTeam& firstTeam, const BaseballTeam& secondTeam);

    // ---- The tests every trade passes ----
    // Both teams can pay for it and keep enough batters, starters and relievers.
    static bool IsTradeAcceptableWithMoneyAndRoster(const BaseballTeam& firstTeam, const BaseballTeam& secondTeam,
                                                    const PlayerList& playersSentToFirst, const PlayerList& playersSentToSecond);
    static bool IsTradeAcceptableRegardingRosterSize(const BaseballTeam& team, const PlayerList& listSentPlayers,
                                                     const PlayerList& listReceivedPlayers);
    // The second team's verdict on a proposal: 0 or less accepts. Picks play no part.
    template <class T>
    static int32_t IsTradeAcceptableForSecondTeam(const std::vector<std::shared_ptr<T>>& listFirstTeamPlayers,
                                                  const std::vector<std::shared_ptr<T>>& listSecondTeamPlayers,
                                                  const std::vector<std::string>* secondTeamTradeBlock) {
        return Rule(ToSportsPlayers(listFirstTeamPlayers), ToSportsPlayers(listSecondTeamPlayers), secondTeamTradeBlock);
    }

    // ---- Carrying trades out ----
    // Carries out an offer, `firstTeam` proposing; anything but Done moves nobody. The whole
    // trade is checked before the first player moves. `fromAi` is not read.
    static TradeOutcome AcceptTrade(const TradeOffer& tradeOffer, BaseballTeam& firstTeam, BaseballTeam& secondTeam,
                                    bool fromAi);
    // Carries out a trade the user's screen has judged: every selected player must be on his team
    // and the trade must pass the money and roster test, or nothing changes. Each moved player
    // loses morale and takes his popularity (at least 5) from the old team to the new. On Done
    // both selections are cleared.
    template <class T>
    static TradeOutcome ValidateTrade(BaseballTeam& coachTeam, BaseballTeam& secondTeam,
                                      std::vector<std::shared_ptr<T>>& listCoachTeamSelectedPlayers,
                                      std::vector<std::shared_ptr<T>>& listSecondTeamSelectedPlayers) {
        const auto outcome = ValidateTradeOfPlayers(coachTeam, secondTeam, ToSportsPlayers(listCoachTeamSelectedPlayers),
                                                    ToSportsPlayers(listSecondTeamSelectedPlayers));
        if (outcome == TradeOutcome::Done) {
            listCoachTeamSelectedPlayers.clear();
            listSecondTeamSelectedPlayers.clear();
        }
        return outcome;
    }
    static bool CleanTradeOffers(const Season& season, OfferList* listOffers) {
        return Trader::CleanTradeOffers(season, listOffers);
    }

    // ---- The trade block ----
    // Unhappy AI players rated below 90 go on their team's block; the user's team is left alone.
    static void AddBadPlayersToTeamBlock(BaseballSeason& season, const TeamList& listTeams, const std::string& playerTeamId);
    static void AddPlayerToTradeBlock(BaseballSeason& season, const SportsTeam& team, const SportsPlayer& player);
    static bool IsPlayerInTradeBlock(const BaseballSeason& season, const SportsTeam& team, const SportsPlayer& player);
    static void RemovePlayerToTradeBlock(BaseballSeason& season, const SportsTeam& team, const SportsPlayer& player);

    // ---- The user's trade screen ----
    // The user's offer completed with players of `coachTeam` so that the other team would take
    // it; none when it cannot be done. The inputs are not changed.
    static std::optional<PlayerList> MakeItWork(const BaseballTeam& coachTeam, const PlayerList& listOfferedPlayers,
                                                const PlayerList& listWantedPlayers,
                                                const std::vector<std::string>* secondTeamTradeBlock);
    // Up to five players of other teams whose teams would give them for `playerForSearch`, best
    // first when there are more. The asynchronous form runs the same search on a worker; the
    // teams must not change until it is done.
    static std::vector<BaseballPlayerPtr> TradeAroundGivenPlayerSync(const BaseballTeam& coachTeam,
                                                                     const BaseballPlayerPtr& playerForSearch,
                                                                     const BaseballSeason& season);
    static std::future<std::vector<BaseballPlayerPtr>> TradeAroundGivenPlayer(const BaseballTeam& coachTeam,
                                                                              const BaseballPlayerPtr& playerForSearch,
                                                                              const BaseballSeason& season);

private:
    template <class T>
    static PlayerList ToSportsPlayers(const std::vector<std::shared_ptr<T>>& players) {
        return PlayerList(players.begin(), players.end());
    }
    static int32_t Rule(const PlayerList& firstTeamPlayers, const PlayerList& secondTeamPlayers,
                        const std::vector<std::string>* secondTeamTradeBlock);
    static TradeOutcome ValidateTradeOfPlayers(BaseballTeam& coachTeam, BaseballTeam& secondTeam,
                                               const PlayerList& coachTeamPlayers, const PlayerList& secondTeamPlayers);
};

} // namespace VexoEngine20
