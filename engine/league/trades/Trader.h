#pragma once
// The sport-independent arithmetic of trades: what a player or a pick is worth, whether the
// second team accepts, whether a contract is fair and whether a team can pay after a trade. The
// first team proposes and gives the offered players, valued with the coach curves; the second
// team would give the wanted players, valued with the market curves.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class Season;
class SportsPlayer;
class SportsTeam;
class TradeOffer;

// Why a trade was or was not carried out; anything but Done moved nobody.
enum class TradeOutcome : int32_t {
    Done = 0,
    // A named player is not (or no longer) on his team, or is named twice.
    PlayerNotOnTeam = 1,
    // Both sides are the same team.
    SameTeam = 2,
    // A team could not pay for the trade or would be left short of players.
    NotEnoughMoneyOrRoster = 3,
};

class Trader {
public:
    using PlayerList = std::vector<std::shared_ptr<SportsPlayer>>;
    // Team id -> ids of the players that team is willing to release.
    using TradeBlockMap = Platform::OrderedMap<std::string, std::vector<std::string>>;
    using OfferList = std::vector<std::shared_ptr<TradeOffer>>;

    // The balance of a hard refusal (any value above 0 refuses).
    static constexpr int32_t HARD_REFUSAL = 1000;
    // The small-deal shortcut's threshold of every sport's searches, and of the baseball
    // acceptance test.
    static constexpr int32_t AUTO_TRADE_QUALITY_THRESHOLD = 85;
    static constexpr int32_t BASEBALL_AUTO_TRADE_QUALITY_THRESHOLD = 88;
    static constexpr double TRADE_BLOCK_FACTOR = 0.8;
    static constexpr double FAIR_CONTRACT_MAX_MONEY = 32;
    static constexpr double FAIR_CONTRACT_PRICE_FACTOR = 1.3;

    static int32_t GetTradeValueFromRating(int32_t rating, bool isOnTradeBlock);
    static int32_t GetPlayerTradeRating(const SportsPlayer& player, bool isOnTradeBlock);
    static int32_t GetDraftPickValue(int32_t position, int32_t round);
    static int32_t GetCoachTradeValueFromRating(double rating, int32_t potential);
    static int32_t GetCoachPlayerTradeRating(const SportsPlayer& player);
    static int32_t GetCoachDraftPickValue(int32_t position, int32_t round);

    // This year's and next year's payroll after the trade, never below 0 (a team cannot send
    // away more salary than it pays).
    static std::pair<double, double> getTeamPayrollWithTrade(const SportsTeam& team, const PlayerList& receivedPlayers,
                                                             const PlayerList& sentPlayers);
    static bool IsTradeAcceptableRegardingTeamMoney(const SportsTeam& team, const PlayerList& sentPlayers,
                                                    const PlayerList& receivedPlayers);

    // The second team's balance: 0 or less accepts, above 0 refuses, HARD_REFUSAL refuses at
    // once. Picks are lists of rounds (none counts as empty); a draft position below 0 on either
    // side leaves the picks out.
    static int32_t IsTradeAcceptableForSecondTeam(const PlayerList& firstTeamPlayers, const PlayerList& secondTeamPlayers,
                                                  const std::vector<std::string>* secondTeamTradeBlock,
                                                  const std::vector<int32_t>* firstTeamPicks,
                                                  const std::vector<int32_t>* secondTeamPicks, int32_t firstTeamDraftPosition,
                                                  int32_t secondTeamDraftPosition, int32_t maxAutoTradeQualityTreshold);

    static bool IsContractFair(SportsPlayer& player);

    // The players of `team` an offer names, in the offer's order; none when an id is not on the
    // team (the offer is stale or malformed, and nothing must be traded).
    static std::optional<PlayerList> GetPlayersOfTeam(const SportsTeam& team, const std::vector<std::string>& playerIds);

    // ---- The trade block (a team without an entry has an empty block) ----
    // The team's block; none when it has no entry or there is no map.
    static const std::vector<std::string>* GetTeamTradeBlock(const TradeBlockMap* tradeBlock, const std::string& teamId);
    // Appends without a duplicate check: a player added twice is listed twice.
    static void AddPlayerToTradeBlock(TradeBlockMap& tradeBlock, const std::string& teamId, const std::string& playerId);
    static bool IsPlayerInTradeBlock(const TradeBlockMap& tradeBlock, const std::string& teamId, const std::string& playerId);
    // Removes the first entry of the player, when there is one.
    static void RemovePlayerToTradeBlock(TradeBlockMap& tradeBlock, const std::string& teamId, const std::string& playerId);

    // Drops, in place, the offers naming a player no longer on his team (or a team no longer in
    // the season); true when any was dropped. No list: false.
    static bool CleanTradeOffers(const Season& season, OfferList* listOffers);
};

} // namespace VexoEngine20
