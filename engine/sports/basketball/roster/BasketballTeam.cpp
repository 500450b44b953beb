/*
 * Builds a basketball roster and carries it through the seasons as one ordered list, ListPlayers,
 * whose front places are the starters. GenerateTeam drives the set-up: players are copied or
 * generated and given contracts, the payroll then sets the team's money, OrganizePositions orders
 * the list and ChangeStrategy picks the game strategies. The offseason methods offer extensions,
 * release old players, refill with rookies and update the players left. Adding appends at the end
 * and removing closes the gap without any reordering, so the court slots hold again once
 * OrganizePositions has run.
 */
#include "engine/sports/basketball/roster/BasketballTeam.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/catalogue/GameConsts.h"
#include "engine/sports/basketball/game/BasketGameConsts.h"
#include "engine/sports/basketball/roster/BasketballMinorTeam.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/Json.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

namespace {

// A generated player's age by his level: the invented career behind him took years. (The player
// generator leaves him at 0, and the ageing, decline and retirement rules all read the age.)
int32_t GeneratedAge(int32_t level) {
    switch (level) {
    case SportsPlayer::PLAYER_LEVEL_ROOKIE: return RandomExtension::NextInt(19, 22);
    case SportsPlayer::PLAYER_LEVEL_NORMAL: return RandomExtension::NextInt(22, 30);
    case SportsPlayer::PLAYER_LEVEL_ELITE: return RandomExtension::NextInt(24, 31);
    default: return RandomExtension::NextInt(25, 32);
    }
}

// A player with his rating read once, so that sorting and the later comparisons in
// OrganizePositions work from the same number.
struct Rated {
    BasketballTeam::PlayerPtr player;
    int rating;
};

// The roster by position, lowest first, and inside a position by rating, best first; equal
// players keep their roster order.
std::vector<Rated> SortedByPosition(const BasketballTeam::PlayerList& players) {
    std::vector<Rated> sorted;
    sorted.reserve(players.size());
    // Null entries are dropped here, and since OrganizePositions rebuilds the roster from this
    // result, it also clears them from ListPlayers.
    for (const auto& p : players)
        if (p) sorted.push_back({p, p->GetPlayerRating()});
    // The sort has to be stable: equal position and rating leave the roster order as the
    // tie-break, so repeated sorting does not shuffle equal players.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Rated& a, const Rated& b) {
        if (a.player->Position != b.player->Position) return a.player->Position < b.player->Position;
        return a.rating > b.rating;
    });
    return sorted;
}

} // namespace

// The loading constructor in the header makes no draw; there the strategies keep their defaults
// until Visit fills them.
BasketballTeam::BasketballTeam() { DrawStrategies(); }

BasketballTeam::BasketballTeam(const std::string& city, const std::string& teamName, const std::string& color)
    : BasketballTeam() {
    City = city;
    Name = teamName;
    Color = color;
}

// The base record goes first, then this class's own state. A new member that must survive a save
// has to be added here as well.
void BasketballTeam::Visit(Platform::Archive& a) {
    SportsTeam::Visit(a);
    a.Field("ListPlayers", ListPlayers);
    a.Field("PointsScored", PointsScored);
    a.Field("PointsAllowed", PointsAllowed);
    a.Field("MainOffenseStrategy", MainOffenseStrategy);
    a.Field("SecondaryOffenseStrategy", SecondaryOffenseStrategy);
    a.Field("MainDefenseStrategy", MainDefenseStrategy);
    a.Field("SecondaryDefenseStrategy", SecondaryDefenseStrategy);
    a.Field("FirstQuarterRotationStrategy", FirstQuarterRotationStrategy);
    a.Field("SecondQuarterRotationStrategy", SecondQuarterRotationStrategy);
    a.Field("ThirdQuarterRotationStrategy", ThirdQuarterRotationStrategy);
    a.Field("FourthQuarterRotationStrategy", FourthQuarterRotationStrategy);
    a.Field("FirstPickTeamGivenToId", FirstPickTeamGivenToId);
    a.Field("SecondPickTeamGivenToId", SecondPickTeamGivenToId);
}

void BasketballTeam::DrawStrategies() {
    MainOffenseStrategy = RandomExtension::NextInt(1, OFFENSE_STRATEGIES_COUNT);
    SecondaryOffenseStrategy = RandomExtension::NextInt(1, OFFENSE_STRATEGIES_COUNT);
    MainDefenseStrategy = RandomExtension::NextInt(1, DEFENSE_STRATEGIES_COUNT);
    SecondaryDefenseStrategy = RandomExtension::NextInt(1, DEFENSE_STRATEGIES_COUNT);
}

// ---- Roster building ----

void BasketballTeam::GenerateTeam(const std::vector<std::string>& listNames, const ExistingPlayers& listExistingPlayers) {
    // The lookup goes by City, so the city must be set before this runs. A city without authored
    // players falls through to the generated ones below.
    const PlayerList* existing = listExistingPlayers.find(City);
    if (existing && !existing->empty() && Name != FREE_AGENTS_NAME) {
        for (const auto& authored : *existing) {
            if (!authored) continue;
            // Each team gets its own copy of the authored player.
            auto player = Platform::Json::ReadShared<BasketballPlayer>(Platform::Json::Write(*authored), "existing player");
            // Potential is drawn on the copy, so the shared authored record stays unchanged and
            // another league can draw a different one.
            if (player->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE) player->GeneratePotential();
            player->CalculateBaseStats();
            AddContractToPlayerAtTeamGen(*player);
            AddNewPlayer(player, false);
        }
    }
    // Authored players are not cut at this size: a city with 14 keeps all 14 and the loop does not
    // run. With 9 it adds three.
    while (ListPlayers.size() < GENERATED_ROSTER_SIZE) {
        auto player = AddRandomPlayer(listNames, RandomExtension::NextInt(0, 4));
        // A null means the new player was not added. Stopping here avoids looping without
        // progress, at the price of a roster that may stay short.
        if (!player) break;
        // Replaces the one-year contract worth 0 that AddRandomPlayer has just given.
        AddContractToPlayerAtTeamGen(*player);
    }
    // The payroll is summed from the contracts, so this must follow the last of them; earlier, the
    // team would start with too little money for its own players.
    SetTeamMoney(currentPayroll() + GameConsts::GAME_START_PAYROLL_BONUS);
    OriginalTeamMoney = TeamMoney();
    // Ordering comes before the strategy because the best player is the first one on equal
    // ratings, so the roster order can decide whose position sets the main offence.
    OrganizePositions();
    ChangeStrategy();
}

void BasketballTeam::OrganizePositions() {
    const std::vector<Rated> sorted = SortedByPosition(ListPlayers);
    // Runs parallel to sorted: the flag at k tells whether the player at k already has a place in
    // order.
    std::vector<bool> chosen(sorted.size(), false);
    std::vector<Rated> order;
    order.reserve(sorted.size());

    // Moves the first free player whose position fits into order and reports whether there was
    // one. As sorted is best first inside a position, the first match of an exact position is also
    // its best player.
    auto take = [&](auto fits) {
        for (size_t k = 0; k < sorted.size(); ++k) {
            if (!chosen[k] && fits(sorted[k].player->Position)) {
                chosen[k] = true;
                order.push_back(sorted[k]);
                return true;
            }
        }
        return false;
    };
    // Each court slot takes the best player of its position, else the first of a neighbouring
    // one (the position below comes first in the sorted order); else it stays empty.
    for (int slot = 0; slot < BasketGameConsts::STARTERS_COUNT; ++slot) {
        // With no point guard, slot 0 takes the best shooting guard, and slot 1 then gets the
        // second best. With no centre, slot 4 takes a free power forward. The subtraction is done
        // in 64 bits so that a damaged position value cannot overflow it.
        if (!take([slot](int position) { return position == slot; }))
            take([slot](int position) { return std::abs(int64_t{position} - slot) <= 1; });
    }
    // Nothing is pushed for a slot that nobody fits, so this can be below five; the players left
    // over follow from this index on, still sorted by position and rating.
    const size_t starters = order.size();
    for (size_t k = 0; k < sorted.size(); ++k)
        if (!chosen[k]) order.push_back(sorted[k]);

    // A bench star takes the court place just below his position when its starter is weaker.
    for (size_t k = starters; k < order.size(); ++k) {
        // The comparison is strict: a bench player rated 90 does not count as a star here, one
        // rated 91 does.
        if (order[k].rating <= BENCH_STAR_RATING) continue;
        const int position = order[k].player->Position;
        // A small forward (2) rated 93 on the bench is compared with place 1; if the player there
        // has 88, the two change places. A point guard has no place below his own, and the size
        // check keeps a damaged position from indexing past the end.
        if (position >= 1 && static_cast<size_t>(position - 1) < order.size() &&
            order[static_cast<size_t>(position - 1)].rating < order[k].rating)
            std::swap(order[static_cast<size_t>(position - 1)], order[k]);
        // The search ends at the first bench star, whether or not he was moved, so one call makes
        // at most one such swap.
        break;
    }

    PlayerList result;
    result.reserve(order.size());
    for (const auto& r : order) result.push_back(r.player);
    ListPlayers = std::move(result);
}

void BasketballTeam::ChangeStrategy() {
    // An empty roster has no star: its main offence is drawn like any other.
    const PlayerPtr best = GetBestBasketballPlayer();
    // The limit is inclusive here, unlike the bench star's: a best player rated exactly 90 already
    // sets the main offence.
    if (best && best->GetPlayerRating() >= STAR_RATING) {
        switch (best->Position) {
        case BasketballPlayer::POSITION_PG:
        case BasketballPlayer::POSITION_SG: MainOffenseStrategy = STAR_GUARDS_STRATEGY; break;
        case BasketballPlayer::POSITION_SF: MainOffenseStrategy = STAR_SF_STRATEGY; break;
        // Takes power forwards and centres, and also a position value outside the five known ones.
        default: MainOffenseStrategy = STAR_BIG_MEN_STRATEGY; break;
        }
    } else {
        MainOffenseStrategy = RandomExtension::NextInt(1, OFFENSE_STRATEGIES_COUNT);
    }
    // These three are drawn again on each call, star or not, so calling this method discards the
    // earlier choices.
    SecondaryOffenseStrategy = RandomExtension::NextInt(1, OFFENSE_STRATEGIES_COUNT);
    MainDefenseStrategy = RandomExtension::NextInt(1, DEFENSE_STRATEGIES_COUNT);
    SecondaryDefenseStrategy = RandomExtension::NextInt(1, DEFENSE_STRATEGIES_COUNT);
}

BasketballTeam::PlayerList BasketballTeam::GetStarters() const {
    // The starters are simply the front of the list, which is why the result depends on
    // OrganizePositions having run since the last roster change. The returned list is a copy, but
    // it points to the same players.
    const size_t count = std::min(ListPlayers.size(), static_cast<size_t>(BasketGameConsts::STARTERS_COUNT));
    return PlayerList(ListPlayers.begin(), ListPlayers.begin() + static_cast<std::ptrdiff_t>(count));
}

BasketballTeam::RotationStrategy BasketballTeam::GetRotationStrategyForQuarter(int quarter) const {
    switch (quarter) {
    case 2: return SecondQuarterRotationStrategy;
    case 3: return ThirdQuarterRotationStrategy;
    case 4: return FourthQuarterRotationStrategy;
    default: return FirstQuarterRotationStrategy;
    }
}

// ---- Names, money and needs ----

bool BasketballTeam::IsUserTeam() const {
    auto& data = DataContainer::Instance();
    // With no save open there is no profile to load, so no user (a league built beforehand).
    if (!data.Player && !data.DataSaver) return false;
    return data.getPlayerTeamId() == Id;
}

double BasketballTeam::currentPayroll() const {
    double payroll = CurrentContractsOf(ListPlayers);
    if (IsUserTeam())
        if (const auto farm = DataContainer::Instance().FindMinorTeam<BasketballMinorTeam>())
            payroll += farm->GetCurrentPayroll();
    return payroll;
}

double BasketballTeam::nextYearPayroll() const {
    // Same sum as currentPayroll, over next year's contracts; the extension offers are measured
    // against it.
    double payroll = NextYearContractsOf(ListPlayers);
    if (IsUserTeam())
        if (const auto farm = DataContainer::Instance().FindMinorTeam<BasketballMinorTeam>())
            payroll += farm->GetNextYearPayroll();
    return payroll;
}

std::vector<Pair<std::string, double>> BasketballTeam::listTeamNeeds() const {
    // Every court position has its group, in order; a damaged position value gets its own after them.
    std::vector<int> positions{0, 1, 2, 3, 4};
    std::vector<PlayerList> groups(positions.size());
    for (const auto& p : ListPlayers) {
        if (!p) continue;
        auto it = std::find(positions.begin(), positions.end(), p->Position);
        if (it == positions.end()) {
            // Both lists grow together, because an index found in positions is used to reach into
            // groups.
            positions.push_back(p->Position);
            groups.emplace_back();
            // Appending may have moved the storage and invalidated the iterator, so it is set
            // again to the new last element.
            it = positions.end() - 1;
        }
        groups[static_cast<size_t>(it - positions.begin())].push_back(p);
    }
    std::vector<Pair<std::string, double>> needs;
    needs.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i)
        needs.emplace_back(std::to_string(positions[i]), CalculateTeamNeedsForPlayersAtPosition(groups[i], NEED_TOTAL));
    return needs;
}

double BasketballTeam::CalculateTeamNeedsForPlayersAtPosition(const PlayerList& players, double needTotal) {
    // An uncovered position needs 2, the same as a total rating of 0 in the formula below.
    if (players.empty()) return 2;
    double ratings = 0;
    for (const auto& p : players)
        if (p) ratings += p->GetPlayerRating();
    // Players rated 80 and 70 leave (200 - 150) / 100 = 0.5. Three rated 80 give -0.4: a negative
    // need marks a position with more than enough, and it is not raised to 0.
    return std::min(2.5, (needTotal - ratings) / 100);
}

// ---- Look-ups ----

std::shared_ptr<SportsPlayer> BasketballTeam::getPlayerById(const std::string& id) const {
    return getBasketballPlayerById(id);
}

BasketballTeam::PlayerPtr BasketballTeam::getBasketballPlayerById(const std::string& id) const {
    for (const auto& p : ListPlayers)
        if (p && p->Id == id) return p;
    return nullptr;
}

std::shared_ptr<SportsPlayer> BasketballTeam::getPlayerByName(const std::string& playerName) const {
    // Names need not be unique; the first match in roster order wins.
    for (const auto& p : ListPlayers)
        if (p && p->Name == playerName) return p;
    return nullptr;
}

std::shared_ptr<SportsPlayer> BasketballTeam::GetBestPlayer() const { return GetBestBasketballPlayer(); }

BasketballTeam::PlayerPtr BasketballTeam::GetBestBasketballPlayer() const {
    return ListExtensions::FirstMaxBy(ListPlayers, [](const PlayerPtr& p) { return p->GetPlayerRating(); });
}

std::vector<std::shared_ptr<SportsPlayer>> BasketballTeam::GetListAllPlayers() const {
    return std::vector<std::shared_ptr<SportsPlayer>>(ListPlayers.begin(), ListPlayers.end());
}

// ---- Roster changes ----

void BasketballTeam::AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer, bool) {
    // The base interface passes any sport's player, so the cast decides. A null argument is
    // ignored silently, a player of another sport is logged and ignored.
    auto player = std::dynamic_pointer_cast<BasketballPlayer>(newPlayer);
    if (!player) {
        if (newPlayer) Logger::LogWarning("A basketball team takes basketball players only: " + newPlayer->Id);
        return;
    }
    // This check comes before any change, so adding a player twice leaves his number and last team
    // as they were.
    if (getBasketballPlayerById(player->Id)) return;
    player->LastTeamId = Id;

    // The newcomer is not in the list yet, so a number he wore elsewhere plays no part: he draws a
    // new one from those free among 1 to 98.
    std::vector<int> freeNumbers;
    freeNumbers.reserve(MAX_JERSEY_NUMBER);
    for (int number = 1; number <= MAX_JERSEY_NUMBER; ++number) {
        const bool worn = std::any_of(ListPlayers.begin(), ListPlayers.end(),
                                      [number](const PlayerPtr& p) { return p && p->JerseyNumber == number; });
        if (!worn) freeNumbers.push_back(number);
    }
    // 0 stands for no number, given when all 98 are worn; sampling needs a non-empty list.
    player->JerseyNumber = freeNumbers.empty() ? 0 : ListExtensions::Sample(freeNumbers);

    // A field goal percentage of 0 is taken as base stats not calculated yet. GenerateTeam
    // calculates them itself beforehand, because it sets the contract before adding the player.
    if (player->BaseFieldGoalPercentage == 0) player->CalculateBaseStats();
    ListPlayers.push_back(player);
}

BasketballTeam::PlayerPtr BasketballTeam::AddRandomPlayer(const std::vector<std::string>& listNames, int positionIndex) {
    const int level = SportsPlayer::GetRandomPlayerLevel();
    // The 0.0 as last argument selects the overload that takes the position first.
    return AddRandomPlayer(listNames, positionIndex, level, 0.0);
}

BasketballTeam::PlayerPtr BasketballTeam::AddRandomPlayer(const std::vector<std::string>& listNames, int positionIndex,
                                                          int level, double coeff) {
    const std::string name = ListExtensions::Sample(listNames);
    auto player = BasketballPlayer::GeneratePlayer(name, positionIndex, level, coeff);
    // An age already set by the generator is kept; only a missing one is drawn from the level.
    if (player->Age <= 0) player->Age = GeneratedAge(player->PlayerLevel);
    // AddNewPlayer returns nothing, so the roster size before and after shows whether the player
    // was taken.
    const size_t before = ListPlayers.size();
    AddNewPlayer(player, false);
    if (ListPlayers.size() == before) return nullptr; // the same id was already here
    player->CurrentContract = std::make_shared<SportsContract>(1, 0, false, false);
    return player;
}

// This overload and the one above differ in where the double stands: third here, last there.
// Position and level trade places too, and both are plain ints, so check the argument order at
// each call; three ints after the names would not compile, being ambiguous.
BasketballTeam::PlayerPtr BasketballTeam::AddRandomPlayer(const std::vector<std::string>& listNames, int level,
                                                          double coeff, int position) {
    if (position < 0) position = RandomExtension::NextInt(0, 4);
    return AddRandomPlayer(listNames, position, level, coeff);
}

void BasketballTeam::SwapPlayers(const PlayerPtr& playerToReplace, const PlayerPtr& replacementPlayer) {
    // The search compares pointers, not ids, so a copy of a rostered player is not found and
    // nothing is swapped.
    auto a = std::find(ListPlayers.begin(), ListPlayers.end(), playerToReplace);
    auto b = std::find(ListPlayers.begin(), ListPlayers.end(), replacementPlayer);
    if (a == ListPlayers.end() || b == ListPlayers.end()) return;
    std::iter_swap(a, b);
}

void BasketballTeam::RemovePlayerById(const std::string& id) {
    auto it = std::find_if(ListPlayers.begin(), ListPlayers.end(), [&](const PlayerPtr& p) { return p && p->Id == id; });
    // The players behind move up one place: removing a starter brings the sixth player into the
    // first five, whatever his position.
    if (it != ListPlayers.end()) ListPlayers.erase(it);
}

void BasketballTeam::RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listPlayers) {
    // Matching uses the player's Equals instead of the pointer, so the given objects need not be
    // the ones on the roster. The order of those who stay is kept.
    std::erase_if(ListPlayers, [&](const PlayerPtr& p) {
        return std::any_of(listPlayers.begin(), listPlayers.end(),
                           [&](const std::shared_ptr<SportsPlayer>& given) { return given && given->Equals(p.get()); });
    });
}

// The sum is formed in 64 bits and then clamped, so a total at the int32 limit stays there instead
// of wrapping round.
void BasketballTeam::AddPointsScored(int points) { PointsScored = Platform::SaturateToInt32(int64_t{PointsScored} + points); }

void BasketballTeam::AddPointsAllowed(int points) {
    PointsAllowed = Platform::SaturateToInt32(int64_t{PointsAllowed} + points);
}

void BasketballTeam::ApplyStadiumBonus(int bonus) {
    for (const auto& p : ListPlayers) {
        if (!p) continue;
        p->AddOrRemoveMorale(bonus);
        p->addOrRemoveEnergy(bonus);
    }
}

void BasketballTeam::ApplyMoraleBonus(int bonus) {
    for (const auto& p : ListPlayers)
        if (p) p->AddOrRemoveMorale(bonus);
}

void BasketballTeam::ApplyEnergyBonus(int bonus) {
    for (const auto& p : ListPlayers)
        if (p) p->addOrRemoveEnergy(bonus);
}

int BasketballTeam::GetProjectedWins() const {
    int64_t total = 0;
    int64_t count = 0;
    for (const auto& p : ListPlayers) {
        if (!p) continue;
        total += p->GetPlayerRating();
        ++count;
    }
    // Integer division drops the fraction: ratings 80, 75 and 71 sum to 226 and give 75. Null
    // entries count neither in the sum nor in the divisor.
    return count == 0 ? 0 : static_cast<int>(total / count);
}

bool BasketballTeam::IsPlayerWorthyOfExtension(const BasketballPlayer& player) const {
    // Strictly above 84, so it accepts the same whole ratings, 85 and up, as the minimum in
    // OffersExtensionToBestPlayers.
    return player.GetPlayerRating() > WORTHY_OF_EXTENSION_RATING;
}

// ---- Contracts ----

void BasketballTeam::AddContractToPlayerAtTeamGen(BasketballPlayer& player) {
    // Relies on the rookie level being the lowest number: anything above it is paid.
    const double price = player.PlayerLevel > SportsPlayer::PLAYER_LEVEL_ROOKIE ? player.GetPlayerPrice() : 0;
    addContractToPlayerAtTeamGen(player, std::min(price, MAX_GENERATION_PRICE));
}

void BasketballTeam::addContractToPlayerAtTeamGen(BasketballPlayer& player, double price) {
    // A rookie gets 1 year, a normal player 1 or 2, an elite one 2 or 3, an all-star 3 or 4. The
    // extra year is a coin toss that rookies do not take part in.
    int years = 1;
    if (player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ELITE) years = 2;
    if (player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR) years = 3;
    if (player.PlayerLevel > SportsPlayer::PLAYER_LEVEL_ROOKIE && RandomExtension::GetRandomBool()) ++years;
    player.CurrentContract = std::make_shared<SportsContract>(years, price, false, false);
}

void BasketballTeam::OffersExtensionToBestPlayers() {
    // Read once and then lowered by each offer, so that the offers of one call share a single sum.
    // They are served in roster order, not by rating, which favours the front of the rotation.
    double budget = moneyForExtension();
    if (budget <= 0) return;
    for (const auto& p : ListPlayers) {
        if (!p || budget <= 0) continue;
        if (!p->IsContractSoonExpiring() || p->GetPlayerRating() < EXTENSION_MIN_RATING) continue;
        // With 100 left after next year's payroll, an offer is at most 15: a price of 18.4 is cut
        // to 15, while 12.7 stays and is floored to 12 below.
        const double offer = std::min<double>(p->GetPlayerPriceForTrade(), 0.15 * (TeamMoney() - nextYearPayroll()));
        // Skips this player only; a cheaper one further down may still fit the budget.
        if (budget <= offer) continue;
        const double money = std::floor(offer);
        // The offer is added to the player's list and his current contract is left alone.
        p->ListOfferedContract.push_back(
            std::make_shared<SportsContract>(p->GetYearsWantedForContract(), money, true, false, Id, Popularity()));
        Logger::Log(City + OFFERING_CONTRACT_LOG + p->Name);
        budget -= money;
    }
}

BasketballTeam::PlayerList BasketballTeam::RetireOldPlayers(bool isPlayerTeam) {
    const int age = isPlayerTeam ? GameConsts::AGE_TO_RETIRE_FOR_GOOD : GameConsts::AGE_TO_RETIRE_FOR_GOOD_AI;
    // Collected first and released in a second loop, because erasing from ListPlayers while
    // walking it would invalidate the iteration. The list also keeps the retired players alive for
    // the caller.
    PlayerList retired;
    for (const auto& p : ListPlayers)
        if (p && p->ShouldRetireBecauseOfAge(age)) retired.push_back(p);
    for (const auto& p : retired) ReleasePlayer(*p);
    return retired;
}

void BasketballTeam::FillEmptyPlayerSpots(const std::vector<std::string>& listNames) {
    while (ListPlayers.size() < MIN_ROSTER_SIZE) {
        // The -1 asks for a random position. The rookies join at the end of the roster with their
        // one-year contract worth 0, and a player who is not added ends the loop.
        if (!AddRandomPlayer(listNames, SportsPlayer::PLAYER_LEVEL_ROOKIE, SportsPlayer::ROOKIE_LEVEL_COEFF, -1)) break;
    }
}

void BasketballTeam::SendMessagesForExpiringContract(IPostmanEngine& postmanEngine) {
    // The roster may change under a mail's handler; walk a copy.
    const PlayerList players = ListPlayers;
    for (const auto& p : players) {
        if (!p || !p->IsContractSoonExpiring() || p->Age >= EXPIRING_MAIL_MAX_AGE) continue;
        // Nine games are not enough; a player may write from his tenth on.
        if (p->SeasonGames <= EXPIRING_MAIL_MIN_GAMES) continue;
        // The chance is rolled last, so players ruled out above use up no random number.
        if (RandomExtension::NextDouble() >= EXPIRING_MAIL_CHANCE) continue;
        postmanEngine.SendContractExpiringMessage(*this, *p);
        // The morale loss falls on those who wrote, not on all whose contract is ending.
        p->AddOrRemoveMorale(EXPIRING_MAIL_MORALE_MALUS);
    }
}

void BasketballTeam::UpgradeTeamAfterSeason(bool reinitStatsForNewSeason, bool shouldChangeStrategy, bool isPreseason) {
    for (const auto& p : ListPlayers) {
        if (!p) continue;
        // The preseason flag matters in this branch alone; without the reset, players just evolve
        // if they are due.
        if (reinitStatsForNewSeason)
            p->UpdatePlayerAfterSeason(isPreseason);
        else
            p->EvolvePlayerIfNeeded();
    }
    reinitElo();
    // The choice reads the best player's rating, so it has to follow the loop that may change it.
    // The roster order itself is not redone here.
    if (shouldChangeStrategy) ChangeStrategy();
}

} // namespace VexoEngine20
