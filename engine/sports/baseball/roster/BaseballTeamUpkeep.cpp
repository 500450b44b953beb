// The baseball team's money and year-end operations: extension offers, the expiring-contract mail,
// retirements, the yearly upgrade, season WAR, titles, the preview's projected wins and the money
// a team has left for its offers.
#include <algorithm>
#include <cmath>

#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/catalogue/GameConsts.h"
#include "engine/sports/baseball/game/BaseballGameConsts.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

namespace {

constexpr const char OFFERS_EXTENSION_LOG[] = "offersExtensionToBestPlayers";
constexpr const char OFFERING_EXTENSION_LOG[] = " is offering an extension contract to ";

// Above this rating any regular is worth keeping.
constexpr int WORTHY_OF_EXTENSION_RATING = 84;
// The rotation and the bullpen the team must not fall below.
constexpr size_t MIN_ROTATION = 4;
// The worthiness test adds one to this and to MIN_ROTATION, because the player whose contract is
// ending is still counted in the lists.
constexpr size_t MIN_BULLPEN = 1;
// A rebuilding team lets its veterans go and signs nobody for long.
constexpr int REBUILDING_MAX_AGE = 30;
constexpr int REBUILDING_MAX_YEARS = 3;
constexpr double EXTENSION_BUDGET_SHARE = 0.25;
constexpr double RESTRICTIVE_MAX_OFFER = 32;
constexpr double VERY_RESTRICTIVE_MAX_OFFER = 24;
constexpr double SABERMETRICS_MONEY_PER_WAR = 6;
constexpr double NEGOTIATE_SHARE = 0.8;

constexpr double EXPIRING_MAIL_CHANCE = 0.1;
constexpr int EXPIRING_MAIL_MAX_AGE = 40;
constexpr int EXPIRING_MAIL_MIN_GAMES = 10;
constexpr double EXPIRING_MAIL_MIN_INNINGS = 14;

// The nearest whole number, a half going to the even neighbour.
double RoundHalfToEven(double value) {
    // Since the floor is taken first, diff lies from 0 up to 1 for negative values too. 2.5 gives
    // 2, 3.5 gives 4 and -2.5 gives -2.
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff < 0.5) return floor;
    if (diff > 0.5) return floor + 1;
    return std::fmod(floor, 2) == 0 ? floor : floor + 1;
}

} // namespace

void BaseballTeam::OffersExtensionToBestPlayers() {
    Logger::Log(OFFERS_EXTENSION_LOG);
    OffersExtensionToWorthyPlayers(listBatters);
    OffersExtensionToWorthyPlayers(listPitchers);
}

// The budget is read once per list and does not shrink as offers go out. With a budget of 40 every
// offer may reach 10, however many players get one.
void BaseballTeam::OffersExtensionToWorthyPlayers(const PlayerList& listPlayers) {
    const double budget = moneyForExtension();
    if (budget <= 0) return;
    for (const auto& player : listPlayers) {
        if (!player || !player->IsContractSoonExpiring() || !IsPlayerWorthyOfExtension(*player)) continue;
        if (EconomyIsRebuilding && player->Age >= REBUILDING_MAX_AGE) continue;
        // The trade price is the starting point, and a quarter of the budget is the ceiling that
        // the strategies below can only lower, apart from rounding.
        double money = std::min<double>(player->GetPlayerPriceForTrade(), EXTENSION_BUDGET_SHARE * budget);
        switch (EconomyStrategy) {
        case ECONOMY_STRATEGY_RESTRICTIVE: money = std::min(money, RESTRICTIVE_MAX_OFFER); break;
        case ECONOMY_STRATEGY_VERY_RESTRICTIVE: money = std::min(money, VERY_RESTRICTIVE_MAX_OFFER); break;
        case ECONOMY_STRATEGY_SABERMETRICS:
            // A projected WAR of 2.25 is worth 13.5, rounded to 14. A negative or tiny projection
            // still offers 1, unless the ceiling is lower.
            money = std::min(money, std::max(1.0, RoundHalfToEven(SABERMETRICS_MONEY_PER_WAR * player->GetProjectedWar())));
            break;
        // A price of 12 becomes 9.6 and is offered as 10.
        case ECONOMY_STRATEGY_NEGOTIATE: money = RoundHalfToEven(NEGOTIATE_SHARE * money); break;
        default: break;
        }
        int years = player->GetYearsWantedForContract();
        if (EconomyIsRebuilding) years = std::min(years, REBUILDING_MAX_YEARS);
        // This only puts an offer on the player's list, signed with the team's id; his current
        // contract is not changed here.
        player->ListOfferedContract.push_back(std::make_shared<SportsContract>(years, money, true, false, Id, Popularity()));
        Logger::Log(City + OFFERING_EXTENSION_LOG + player->Name);
    }
}

// A pitcher is worth keeping whatever his rating while the staff is thin: a starter when there are
// at most 4 starters, a reliever when there are at most 2 relievers. Everyone else must be rated
// above 84, so 84 itself is not enough.
bool BaseballTeam::IsPlayerWorthyOfExtension(const BaseballPlayer& player) const {
    if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player)) {
        if (pitcher->IsStarter) {
            if (ListStarters().size() < MIN_ROTATION + 1) return true;
        } else if (ListRelievers().size() <= MIN_BULLPEN + 1) {
            return true;
        }
    }
    return player.GetPlayerRating() > WORTHY_OF_EXTENSION_RATING;
}

// At most one mail goes out per call. Batters are tried first, so pitchers get their turn only
// when no batter was picked.
void BaseballTeam::SendMessagesForExpiringContract(IPostmanEngine& postmanEngine) {
    auto tryMail = [&](BaseballPlayer& player, bool hasPlayedEnough) {
        // Eligibility is tested before the random draw, so players who cannot get the mail use up
        // no random number.
        if (!player.IsContractSoonExpiring() || player.Age >= EXPIRING_MAIL_MAX_AGE || !hasPlayedEnough) return false;
        if (RandomExtension::NextDouble() >= EXPIRING_MAIL_CHANCE) return false;
        postmanEngine.SendContractExpiringMessage(*this, player);
        // The morale loss is tied to the mail: a player who was not drawn keeps his morale.
        player.AddOrRemoveMorale(BaseballGameConsts::CONTRACT_MORALE_MALUS);
        return true;
    };
    for (const auto& batter : listBatters)
        if (batter && tryMail(*batter, batter->SeasonGames > EXPIRING_MAIL_MIN_GAMES)) return;
    for (const auto& pitcher : listPitchers)
        if (pitcher && tryMail(*pitcher, pitcher->SeasonInningsPlayed > EXPIRING_MAIL_MIN_INNINGS)) return;
}

// The age limit depends on whether the user runs the team. The retired players are returned so
// that the caller can still use them after they have left.
BaseballTeam::PlayerList BaseballTeam::RetireOldPlayers(bool isPlayerTeam) {
    const int ageToRetire = isPlayerTeam ? GameConsts::AGE_TO_RETIRE_FOR_GOOD : GameConsts::AGE_TO_RETIRE_FOR_GOOD_AI;
    PlayerList retired;
    for (const auto& batter : listBatters)
        if (batter && batter->ShouldRetireBecauseOfAge(ageToRetire)) retired.push_back(batter);
    for (const auto& pitcher : listPitchers)
        if (pitcher && pitcher->ShouldRetireBecauseOfAge(ageToRetire)) retired.push_back(pitcher);
    // Releasing waits until both lists have been walked, because removing a player during the walk
    // would invalidate the iteration. The shared pointers in retired keep the players alive.
    for (const auto& player : retired) releasePlayer(*player);
    return retired;
}

// With reinitStatsForNewSeason every player goes through the full year-end update; without it he
// only evolves if he needs to.
void BaseballTeam::UpgradeTeamAfterSeason(bool reinitStatsForNewSeason, bool shouldChangeCoach, bool fromPreSeason) {
    for (const auto& player : GetListAllPlayers()) {
        if (!player) continue;
        if (reinitStatsForNewSeason)
            player->UpdatePlayerAfterSeason(fromPreSeason);
        else
            player->EvolvePlayerIfNeeded();
    }
    reinitElo();
    // A new coach brings new draft strategies, drawn separately for batters and pitchers;
    // otherwise both stay as they were.
    if (shouldChangeCoach) {
        draftBattersStrategy = RandomExtension::NextInt(0, MAX_DRAFT_STRATEGY);
        draftPitchersStrategy = RandomExtension::NextInt(0, MAX_DRAFT_STRATEGY);
    }
}

// The two averages are not interchangeable: batters are measured against runs per out, pitchers
// against the league's RA9.
void BaseballTeam::SaveSeasonWar(double averageRunsPerOut, double leagueAverageRa9) {
    for (const auto& batter : listBatters)
        if (batter) batter->SaveSeasonWar(averageRunsPerOut);
    for (const auto& pitcher : listPitchers)
        if (pitcher) pitcher->SaveSeasonWar(leagueAverageRa9);
}

void BaseballTeam::AddChampionTitleToPlayers() {
    for (const auto& player : GetListAllPlayers())
        if (player) player->AddCupTitle();
}

// The total is doubled and its fraction cut off. A player with 3.2 WAR and a level 1 player with
// none give 3.2 + 2 = 5.2, so 10 wins. Only exactly 0 counts as having no record; a negative WAR
// lowers the total.
int BaseballTeam::GetProjectedWins() const {
    double total = 0;
    auto add = [&total](const BaseballPlayer& player) {
        const double war = player.GetProjectedWar();
        // A player without a record yet counts for his level.
        total += war == 0 ? player.PlayerLevel + 1 : war;
    };
    for (const auto& batter : listBatters)
        if (batter) add(*batter);
    for (const auto& pitcher : listPitchers)
        if (pitcher) add(*pitcher);
    return Platform::TruncateToInt<int>(2 * total);
}

// Offers this team has made to its own players and to free agents count as spent before anyone
// accepts. A season without a free agents team counts only the first kind.
double BaseballTeam::getRemainingMoney(const BaseballSeason& season, double baseMoney) const {
    double engaged = getMoneyEngagedInContractsForTeam(*this, *this);
    if (const auto freeAgents = season.GetFreeAgentsTeam()) engaged += getMoneyEngagedInContractsForTeam(*freeAgents, *this);
    return baseMoney - engaged;
}

// The first argument is the team whose players are searched, the second the team whose offers are
// added up. They are the same when a team looks at its own extensions.
double BaseballTeam::getMoneyEngagedInContractsForTeam(const BaseballTeam& team, const SportsTeam& coachTeam) {
    double engaged = 0;
    for (const auto& player : team.GetListAllPlayers()) {
        if (!player || !player->hasAlreadyReceivedOfferFromTeam(coachTeam.Id)) continue;
        if (const auto offer = player->getContractOfferedByTeam(coachTeam.Id)) engaged += offer->money;
    }
    return engaged;
}

} // namespace VexoEngine20
