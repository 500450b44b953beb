#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/league/trades/TradeOffer.h"

namespace VexoEngine20 {

class IAnalyticsSender;
class Season;
class SoccerTeam;
class SportsPlayer;

// The soccer league's transfers: the AI's offers of transfer money for one player of another
// team, carrying out an accepted offer, the user's trade, and the tests a trade must pass
// (payrolls, the transfer purses, a roster of at least 13 with its lines). Stateless.
class SoccerTrader {
public:
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;
    using OfferList = std::vector<std::shared_ptr<TradeOffer>>;
    static constexpr int MAX_RATING_FOR_TRADE = 85;
    static constexpr int MAX_RATING_FOR_MAKE_IT_WORK_TRADE = 90;
    static constexpr int MAKE_IT_WORK_BY_RATINGS = 87;
    static constexpr double NEEDED_POSITION = 0.5;
    static constexpr size_t CANDIDATES = 5;
    static constexpr int REBUILDING_KEEPS_AGE = 26;
    static constexpr int SELLER_KEEPS_RATING = 60;
    static constexpr int MOVED_PLAYER_MORALE = -30;
    static constexpr int MIN_POPULARITY_CARRIED = 5;

    // The offers of one trade day: each AI team that needs a position offers for at most one player.
    static OfferList GenerateTradeOffersBetweenTeams(const std::vector<std::shared_ptr<SoccerTeam>>& listTeams, const std::string& playerTeamId,
                                                     IAnalyticsSender* analyticsSender);
    // An accepted AI offer, unless a check or the seller refuses it (logged); no money moves.
    static void AcceptTrade(const TradeOffer& tradeOffer, SoccerTeam& firstTeam, SoccerTeam& secondTeam);
    // The user's trade: players and transfer money both ways. False, with nothing changed, when a
    // player is not on his side or a purse is short.
    static bool ValidateTrade(SoccerTeam& coachTeam, SoccerTeam& secondTeam, PlayerList& listCoachTeamSelectedPlayers,
                              PlayerList& listSecondTeamSelectedPlayers, double coachTeamGivingMoney, double secondTeamGivingMoney);
    static bool IsTradeAcceptableWithMoneyAndRoster(const SoccerTeam& firstTeam, const SoccerTeam& secondTeam, const PlayerList& playersSentToFirst,
                                                    const PlayerList& playersSentToSecond, double coachTeamGivingMoney, double secondTeamGivingMoney);
    static bool IsTradeAcceptableWithTransferMoney(const SoccerTeam& firstTeam, const SoccerTeam& secondTeam, const PlayerList& playersSentToFirst,
                                                   const PlayerList& playersSentToSecond, double coachTeamGivingMoney, double secondTeamGivingMoney);
    static bool IsTradeAcceptableRegardingTeamTransferMoney(const SoccerTeam& firstTeam, const PlayerList& playersSentToSecond,
                                                            const PlayerList& playersSentToFirst, double transferSentMoney);
    static bool IsTradeAcceptableRegardingRosterSize(const SoccerTeam& team, const PlayerList& sentPlayers, const PlayerList& receivedPlayers);
    // 0 or less: the second team accepts; above: what is missing; 1000: refused outright.
    static int IsTradeAcceptableForSecondTeam(const PlayerList& listFirstTeamPlayers, const PlayerList& listSecondTeamPlayers,
                                              const std::vector<std::string>* secondTeamTradeBlock, double firstTeamGivingMoney,
                                              double secondTeamGivingMoney, const SoccerTeam& secondTeam);
    // The user's offer completed from his spare players (lowest rated first) until the other team
    // accepts: the players to send, the offered ones first; none when no completion exists.
    static std::optional<PlayerList> MakeItWork(const SoccerTeam& coachTeam, const PlayerList& listOfferedPlayers,
                                                const PlayerList& listWantedPlayers, const std::vector<std::string>* secondTeamTradeBlock);
    // Drops the offers naming a player who has moved; true when any was dropped.
    static bool CleanTradeOffers(const Season& season, OfferList* listOffers);
    // Received transfer prices less sent ones.
    static double GetRegularTransferPrice(const PlayerList& received, const PlayerList& sent);
};

} // namespace VexoEngine20
