#pragma once
// Player trades between basketball teams: the offers AI teams make each trade step, the money and
// roster test every trade passes, carrying an offer or a user's trade out, and the trade screen's
// helpers. The arithmetic (trade values, payrolls, the second team's verdict) is the league's
// `Trader`; what is basketball here is rosters, positions and needs. Offers made here are one
// player for one player, without picks. Nothing is random.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Pair.h"
#include "engine/league/trades/Trader.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class BasketballPlayer;
class BasketballTeam;
class IAnalyticsSender;
class Season;
class TradeOffer;

class BasketballTrader {
public:
    using PlayerList = Trader::PlayerList;
    using OfferList = Trader::OfferList;
    using TeamList = std::vector<std::shared_ptr<BasketballTeam>>;
    using BasketballPlayerPtr = std::shared_ptr<BasketballPlayer>;
    // Position number as text -> need value.
    using NeedMap = Platform::OrderedMap<std::string, double>;

    // A need above this drives an AI team's offer; the value itself does not.
    static constexpr double PRESSING_NEED = 1.0;
    // Players rated this or higher are never asked for in an AI step, nor given.
    static constexpr int32_t MIN_UNTOUCHABLE_RATING = 85;
    static constexpr int32_t MAX_TRADE_RATING_GAP = 14;
    // A team keeps more players than this.
    static constexpr int32_t MIN_ROSTER_AFTER_TRADE = 9;
    static constexpr int32_t TRADE_ACCEPTANCE_THRESHOLD = 85;
    // MakeItWork gives up on a star of this rating; below the second, it offers a better player.
    static constexpr int32_t MAKE_IT_WORK_STAR_RATING = 90;
    static constexpr int32_t MAKE_IT_WORK_STEP_UP_MAX_RATING = 87;
    static constexpr int32_t MAX_POPULARITY_BONUS = 5;
    static constexpr int32_t TRADE_MORALE_MALUS = 30;
    static constexpr int32_t FIRST_ROUND = 0;

    static constexpr const char CANCELLED_PLAYER_GONE[] = "Cancelling the trade!";
    static constexpr const char CANCELLED_MONEY_OR_ROSTER[] = "Cancelling the trade! A team has not enough money!";

    // ---- AI offers ----
    // The offers of one trade step: each AI team with a pressing need tries the teams of the list
    // in order (the user's among them) and makes at most one offer. The sender is not used.
    static OfferList generateTradeOffersBetweenTeams(const TeamList& listTeams, const std::string& playerTeamId,
                                                     IAnalyticsSender* analyticsSender);
    // Adds at most one offer of `team` to `otherTeam`; true when it did. A trade block is read
    // only for the user's team.
    static bool findPotentialTradeWithTeam(const Trader::TradeBlockMap* tradeBlock, const BasketballTeam& otherTeam,
                                           const BasketballTeam& team, const NeedMap& mapTeamNeeds,
                                           OfferList& listOffers, bool isPlayerTeam);
    // The player `team` would give for `playerInExchange` at the partner's need; none when
    // nobody fits.
    static BasketballPlayerPtr getEligiblePlayerForTrade(const BasketballPlayer& playerInExchange,
                                                         const BasketballTeam& team,
                                                         const Pair<std::string, double>& secondTeamNeed,
                                                         const NeedMap& firstTeamMapTeamNeeds);

    // ---- The tests every trade passes ----
    // Both teams can pay this year and next, and keep at least 10 players.
    static bool isTradeAcceptableWithMoneyAndRoster(const BasketballTeam& firstTeam, const BasketballTeam& secondTeam,
                                                    const PlayerList& playersSentToFirst,
                                                    const PlayerList& playersSentToSecond);
    static bool isTradeAcceptableRegardingRosterSize(const BasketballTeam& team, const PlayerList& listSentPlayers,
                                                     const PlayerList& listReceivedPlayers);
    // The second team's verdict, picks counted when both draft positions are 0 or more: 0 or
    // less accepts.
    static int32_t IsTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers,
                                                  const PlayerList& listSecondTeamPlayers,
                                                  const std::vector<std::string>* secondTeamTradeBlock,
                                                  const std::vector<int32_t>* listFirstTeamPicksGiven,
                                                  const std::vector<int32_t>* listSecondTeamPicksGiven,
                                                  int32_t firstTeamDraftPosition, int32_t secondTeamDraftPosition);

    // ---- Carrying trades out ----
    // Carries out an offer, `firstTeam` proposing; anything but Done moves nobody: every named
    // player must still be on his team and the trade must pass the money and roster test.
    static TradeOutcome AcceptTrade(const TradeOffer& tradeOffer, BasketballTeam& firstTeam, BasketballTeam& secondTeam);
    // Carries out a user trade with its picks: false, changing nothing, when a selected player is
    // not on his team or the trade fails the money and roster test. Each moved player loses 30
    // morale and takes his popularity (5 at most) from the old team to the new. On success the
    // four lists are cleared.
    template <class T>
    static bool ValidateTrade(BasketballTeam& coachTeam, BasketballTeam& secondTeam,
                              std::vector<std::shared_ptr<T>>& listCoachTeamSelectedPlayers,
                              std::vector<std::shared_ptr<T>>& listSecondTeamSelectedPlayers,
                              std::vector<int32_t>& listCoachTeamPicksGiven, std::vector<int32_t>& listSecondTeamPicksGiven) {
        const bool done = ValidateTradeOfPlayers(
            coachTeam, secondTeam, PlayerList(listCoachTeamSelectedPlayers.begin(), listCoachTeamSelectedPlayers.end()),
            PlayerList(listSecondTeamSelectedPlayers.begin(), listSecondTeamSelectedPlayers.end()),
            listCoachTeamPicksGiven, listSecondTeamPicksGiven);
        if (done) {
            listCoachTeamSelectedPlayers.clear();
            listSecondTeamSelectedPlayers.clear();
            listCoachTeamPicksGiven.clear();
            listSecondTeamPicksGiven.clear();
        }
        return done;
    }
    // Round 0 hands over the first-round pick, any other round the second-round pick.
    static void GivePicksFromTrade(BasketballTeam& givingTeam, const BasketballTeam& receivingTeam,
                                   const std::vector<int32_t>& listPicksGiven);

    // ---- The user's trade screen ----
    // The user's offer completed with players of `coachTeam` so that the other team would take
    // it; none when it cannot be done. The inputs are not changed.
    static std::optional<PlayerList> MakeItWork(const BasketballTeam& coachTeam, const PlayerList& listOfferedPlayers,
                                                const PlayerList& listWantedPlayers,
                                                const std::vector<std::string>* secondTeamTradeBlock);

    // ---- Upkeep ----
    // Drops, in place, the offers naming a player who left his team; true when any was dropped.
    static bool CleanTradeOffers(const Season& season, OfferList* listOffers) {
        return Trader::CleanTradeOffers(season, listOffers);
    }

private:
    static bool ValidateTradeOfPlayers(BasketballTeam& coachTeam, BasketballTeam& secondTeam,
                                       const PlayerList& coachTeamPlayers, const PlayerList& secondTeamPlayers,
                                       const std::vector<int32_t>& coachTeamPicks,
                                       const std::vector<int32_t>& secondTeamPicks);
};

} // namespace VexoEngine20
