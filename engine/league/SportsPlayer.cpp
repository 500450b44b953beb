/*
 * Carries the sport-independent life of a player: creation, season rollover, training, injuries,
 * popularity and contracts. Prices, ratings and yearly evolution come from virtual methods of the
 * sport's subclass, and the shared steps here build on them. Offers wait in ListOfferedContract
 * until EvaluateListOffers picks one and AcceptContract files it as the current or the next
 * contract; addOneYearToContract later moves the next one into place. Most random outcomes draw
 * from RandomExtension, so the number and order of draws affect what follows.
 */
#include "engine/league/SportsPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "engine/core/DataContainer.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/catalogue/GameConsts.h"
#include "engine/league/IFranchisePlayerRatings.h"
#include "engine/league/SeasonConfig.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

namespace {

// Sums of a value and a bonus are taken in 64 bits so that a huge bonus cannot wrap past a clamp.
int ClampedSum(int value, int bonus, int lo, int hi) {
    // A morale of 95 with a bonus of 25 sums to 120 and comes back as 100.
    return static_cast<int>(std::clamp<int64_t>(int64_t{value} + bonus, lo, hi));
}

bool IsSoccerGame() { return DataContainer::Instance().Type == DataContainer::GameType::Soccer; }

} // namespace

SportsPlayer::SportsPlayer() : SportsPlayer(RandomExtension::NextDouble()) {}

// The greed roll is taken by the delegating constructor, before the person's own draws.
SportsPlayer::SportsPlayer(double greedRoll) : Npc() {
    // A roll of 0 gives 0.8 and a roll of 0.5 gives 1.0; a higher greed makes offers score worse
    // in EvaluateContractOffer.
    Greedyness = 0.8 + 0.4 * greedRoll;
    Id = RandomExtension::GenerateId();
    UniversityId = RandomExtension::NextInt(0, 15);
}

void SportsPlayer::Visit(Platform::Archive& a) {
    // The person's own fields go first, then those of the player.
    Npc::Visit(a);
    a.Field("PlayerLevel", PlayerLevel);
    a.Field("UniqueId", UniqueId);
    a.Field("IsShiny", IsShiny);
    a.Field("EventId", EventId);
    a.Field("Morale", Morale);
    a.Field("Energy", Energy);
    a.Field("Potential", Potential);
    a.Field("TrainingBonus", TrainingBonus);
    a.Field("InitialGames", InitialGames);
    a.Field("SeasonGames", SeasonGames);
    a.Field("SeasonsCount", SeasonsCount);
    a.Field("Greedyness", Greedyness);
    a.Field("MinAskedPriceForContract", MinAskedPriceForContract);
    a.Field("CurrentContract", CurrentContract);
    a.Field("NextContract", NextContract);
    a.Field("ListOfferedContract", ListOfferedContract);
    a.Field("ListTitles", ListTitles);
    a.Field("DraftRound", DraftRound);
    a.Field("DraftTeamId", DraftTeamId);
    a.Field("UniversityId", UniversityId);
    a.Field("LastTeamId", LastTeamId);
    a.Field("Popularity", Popularity);
    a.Field("JerseyNumber", JerseyNumber);
    a.Field("InjuryDays", InjuryDays);
    a.Field("CupTitles", CupTitles);
    a.Field("ContinentId", ContinentId);
    a.Field("IsQelCoverAthlete", IsQelCoverAthlete);
    a.Field("IsBestPlayerOfAllTime", IsBestPlayerOfAllTime);
    a.Field("IsNeter", IsNeter);
}

bool SportsPlayer::Equals(const SportsPlayer* other) const {
    if (other == this) return true;
    // Comparing typeid keeps players of two different subclasses unequal even when their ids
    // match.
    if (!other || typeid(*other) != typeid(*this)) return false;
    return Id == other->Id;
}

// Hashes the Id alone, which agrees with Equals. GenerateNewId therefore changes the hash too, so
// a player stored by hash must be taken out before he gets a new id.
size_t SportsPlayer::GetHashCode() const { return std::hash<std::string>{}(Id); }

std::string SportsPlayer::ToString() const {
    return "SportsPlayer{id='" + Id + "', name='" + Name + "', rating='" + std::to_string(GetPlayerRating()) + "'}";
}

double SportsPlayer::GetCoeffByLevel() {
    switch (PlayerLevel) {
    case PLAYER_LEVEL_ELITE: return ELITE_LEVEL_COEFF;
    case PLAYER_LEVEL_ALL_STAR: return ALL_STAR_LEVEL_COEFF;
    case PLAYER_LEVEL_ROOKIE: {
        // A rookie's coefficient is rolled anew on each call, so a caller that needs one steady
        // value must keep the result. It can fall anywhere from the rookie to the all-star
        // coefficient.
        int r = RandomExtension::NextInt(0, 100);
        if (r < 20) return ROOKIE_LEVEL_COEFF;
        if (r < 40) return RandomExtension::NextDouble(ROOKIE_LEVEL_COEFF, ELITE_LEVEL_COEFF);
        if (r < 70) return 1.0;
        if (r < 95) return ELITE_LEVEL_COEFF;
        return ALL_STAR_LEVEL_COEFF;
    }
    default: return 1.0;
    }
}

float SportsPlayer::GetBasePrice() const {
    if (PlayerLevel != PLAYER_LEVEL_ROOKIE) return 1.5f;
    // For a rookie the potential itself is the base price, so a potential of 3 gives 3.0; the cap
    // covers values written straight to the public field.
    return static_cast<float>(std::min(5, Potential));
}

void SportsPlayer::UpdatePlayerAfterSeason(bool fromPreSeason) {
    Morale = 80;
    Energy = 100;
    if (!fromPreSeason) {
        ++SeasonsCount;
        ++Age;
        // Runs after the age has gone up but before SeasonGames is cleared, so the subclass
        // evolves the player at his new age with the finished season's games still readable.
        EvolvePlayerIfNeeded();
    }
    // Moves the season's games into the career total before the reset; PlayedGames gives the same
    // sum before and after.
    InitialGames += SeasonGames;
    SeasonGames = 0;
    InjuryDays = 0;
}

void SportsPlayer::AddTitle(int title) {
    if (title >= 0) ListTitles.push_back(title);
}

void SportsPlayer::BecomesAllStar() {
    // A rookie stays a rookie here and gains only the popularity.
    if (PlayerLevel == PLAYER_LEVEL_NORMAL || PlayerLevel == PLAYER_LEVEL_ELITE) PlayerLevel = PLAYER_LEVEL_ALL_STAR;
    AddPopularity(1);
}

int SportsPlayer::GetYearsWantedForContract() const {
    if (Age < 26) return 1;
    if (Age <= 28) return 2;
    if (Age <= 30) return 3;
    if (Age <= 32) return 4;
    if (Age <= 36) return 5;
    return 1;
}

void SportsPlayer::GoesToFreeAgency() {
    AddPopularity(-2);
    // Offers made before he entered free agency are dropped, so a later evaluation cannot pick one
    // of them.
    ListOfferedContract.clear();
}

void SportsPlayer::TrainPlayer() { ++TrainingBonus; }

// Taken in 64 bits and kept within int: a stored level or bonus far out of range cannot wrap the price.
int SportsPlayer::GetNextTrainingLevelPrice() const {
    // Level 1 with a bonus of 3 costs 50 * 4 + 50 = 250. A negative bonus costs as much as a
    // positive one of the same size.
    const int64_t price = 50 * (int64_t{PlayerLevel} + std::llabs(int64_t{TrainingBonus})) + 50;
    return static_cast<int>(std::clamp<int64_t>(price, INT32_MIN, INT32_MAX));
}

void SportsPlayer::GeneratePotential() {
    int roll = RandomExtension::RollD100();
    if (roll < 15)
        Potential = 1;
    else if (roll < 30)
        Potential = 2;
    else if (roll < 60)
        Potential = 3;
    else if (roll < 90)
        Potential = 4;
    else
        Potential = 5;
}

int SportsPlayer::GetPlayerRatingForTrade() const { return GetPlayerRating(); }

void SportsPlayer::GetAnInjury(int days) {
    if (days <= 0) days = RandomExtension::NextInt(1, 7);
    // A new injury never shortens the present one: 5 days left and a new one of 3 stay 5.
    InjuryDays = std::max(InjuryDays, days);
}

void SportsPlayer::BecomesQelCoverAthlete() {
    IsQelCoverAthlete = true;
    AddPopularity(1);
}

void SportsPlayer::UpdateFromFranchisePlayer(const IFranchisePlayerRatings& franchisePlayer) {
    // Reads the five totals and forwards them, so a sport only has to override the overload that
    // takes plain numbers; the default of that one does nothing.
    UpdateFromFranchisePlayer(franchisePlayer.GetTotalStat1Rating(), franchisePlayer.GetTotalStat2Rating(),
                              franchisePlayer.GetTotalStat3Rating(), franchisePlayer.GetTotalStat4Rating(),
                              franchisePlayer.GetTotalStat5Rating());
}

void SportsPlayer::UpdateFromFranchisePlayer(int, int, int, int, int) {}

int SportsPlayer::GetRandomPlayerLevel() {
    int roll = RandomExtension::RollD100();
    if (roll <= 4) return PLAYER_LEVEL_ALL_STAR;
    if (roll <= 19) return PLAYER_LEVEL_ROOKIE;
    if (roll <= 29) return PLAYER_LEVEL_ELITE;
    return PLAYER_LEVEL_NORMAL;
}

bool SportsPlayer::PRICE_COMPARATOR(const std::shared_ptr<SportsPlayer>& a, const std::shared_ptr<SportsPlayer>& b) {
    // The strict comparison leaves equal prices unordered, as a sort requires. Neither pointer may
    // be null.
    return a->GetPlayerPrice() > b->GetPlayerPrice();
}

void SportsPlayer::GenerateNewId() { Id = RandomExtension::GenerateId(); }

void SportsPlayer::changeMorale(int newMoral) { Morale = std::clamp(newMoral, 0, 100); }

void SportsPlayer::AddOrRemoveMorale(int moralBonus) { Morale = ClampedSum(Morale, moralBonus, 0, 100); }

void SportsPlayer::changeEnergy(int newEnergy) { Energy = std::clamp(newEnergy, 0, 100); }

void SportsPlayer::addOrRemoveEnergy(int bonus) { Energy = ClampedSum(Energy, bonus, 0, 100); }

void SportsPlayer::upgradePlayerLevel(int newLevel) {
    if (newLevel > PlayerLevel) PlayerLevel = newLevel;
}

void SportsPlayer::setPlayerPotential(int potential) { Potential = std::clamp(potential, 0, 5); }

void SportsPlayer::AddPopularity(int bonus) { Popularity = ClampedSum(Popularity, bonus, 0, MAX_POPULARITY); }

void SportsPlayer::BecomesBestPlayerOfAllTime() {
    IsBestPlayerOfAllTime = true;
    AddPopularity(3);
}

int SportsPlayer::GetPlayerPriceForTrade() {
    double price = GetPlayerPrice();
    if (PlayerLevel == PLAYER_LEVEL_ALL_STAR) price *= 1.2;
    // The all-star markup comes before truncation and the cap: 21 becomes 25.2 and then 25, while
    // 35 becomes 42 and is held at 40.
    return std::min(Platform::TruncateToInt(price), MAX_TRADE_PRICE);
}

bool SportsPlayer::ShouldRetireBecauseOfAge(int ageToRetire) const {
    if (!IsLegendary()) return Age >= ageToRetire;
    // A legendary player ignores the age passed in and uses his own limit.
    return Age >= GameConsts::AGE_TO_RETIRE_FOR_GOOD_LEGENDARY;
}

bool SportsPlayer::WillSoonRetireBecauseOfAge() const {
    int nextAge = Age + 1;
    return nextAge >= (IsLegendary() ? GameConsts::AGE_TO_RETIRE_FOR_GOOD_LEGENDARY : GameConsts::AGE_TO_RETIRE_FOR_GOOD);
}

void SportsPlayer::RestForInjury(bool isTrying) {
    if (isTrying && RandomExtension::RollD100() < 50) return;
    InjuryDays = std::max(0, InjuryDays - 1);
}

std::string SportsPlayer::GetTitleLabel(const std::vector<std::string>& titles) const {
    if (ListTitles.empty()) return {};
    // Widened before the subtraction so that even the smallest int cannot overflow. A highest
    // title of 3 reads entry 2, and a title of 0 gives -1, which the next check turns into an
    // empty label.
    int64_t index = int64_t{*std::max_element(ListTitles.begin(), ListTitles.end())} - 1;
    if (index < 0 || index >= static_cast<int64_t>(titles.size())) return {};
    return titles[static_cast<size_t>(index)];
}

bool SportsPlayer::IsContractSoonExpiring() const {
    // Minor-team contracts are left out because their years do not count down;
    // isEligibleForExtension accepts them.
    return !NextContract && CurrentContract && !CurrentContract->isMinorTeam && CurrentContract->remainingDuration == 1;
}

bool SportsPlayer::isEligibleForExtension() const {
    return !NextContract && CurrentContract && CurrentContract->remainingDuration == 1;
}

double SportsPlayer::getNextYearMoneyContract() const {
    if (!CurrentContract) return 0;
    // In the last year next season's pay comes from the signed extension, or is 0 without one.
    if (CurrentContract->remainingDuration == 1) return NextContract ? NextContract->money : 0;
    return CurrentContract->money;
}

bool SportsPlayer::hasAlreadyReceivedOfferFromTeam(const std::string& teamId) const {
    return getContractOfferedByTeam(teamId) != nullptr;
}

std::shared_ptr<SportsContract> SportsPlayer::getContractOfferedByTeam(const std::string& teamId) const {
    for (const auto& offer : ListOfferedContract)
        if (offer && offer->teamId == teamId) return offer;
    return nullptr;
}

void SportsPlayer::addOneYearToContract() {
    if (CurrentContract) {
        // The first yearly step on a minor-team contract only turns it into a regular one. No year
        // is taken off, so one with 3 years left still has 3 and starts counting at the next step.
        if (CurrentContract->isMinorTeam) {
            CurrentContract->isMinorTeam = false;
            return;
        }
        CurrentContract->addOneYear();
        if (!CurrentContract->isExpired()) return;
    }
    // Reached when the contract has just run out or there was none. The extension flag is cleared
    // because the contract is now the current one.
    if (NextContract) {
        NextContract->isExtension = false;
        CurrentContract = std::move(NextContract);
        NextContract = nullptr;
    } else {
        CurrentContract = nullptr;
    }
}

bool SportsPlayer::EvaluateContractOffer(const SportsContract& contract, bool isFreeAgent, bool isOffseason,
                                         const std::shared_ptr<SeasonConfig>& seasonConfig) {
    // Also guards the division by money below.
    if (contract.money <= 0) return false;
    bool isHardLeague = seasonConfig && seasonConfig->IsHardOrExtreme();
    double price = GetPlayerPriceForTrade();
    // An extension gets no discount from a player whose greed is below 1.0.
    double greed = contract.isExtension ? std::max(1.0, Greedyness) : Greedyness;
    // The score counts against the offer: paying exactly the price costs 25 points at a greed of
    // 1.0, and paying half costs 50.
    double score = (price * 25.0 / contract.money) * greed;
    // Each year away from the wanted length costs 24 points, except that a duration of 10 is never
    // penalised.
    if (contract.duration != 10) score += 24.0 * std::abs(GetYearsWantedForContract() - contract.duration);
    if (contract.isExtension && !isHardLeague) score *= RandomExtension::NextDouble(1.0, 1.1);
    int chance = Platform::TruncateToInt(100.0 - score + std::min(25, contract.fanFactor - 2));
    if (isFreeAgent && !isOffseason && !isHardLeague) chance += 5;
    if (isHardLeague) chance -= 35;
    double underpaidRatio = IsSoccerGame() ? 0.8 : 0.6;
    int underpaidMalus = isHardLeague ? 100 : (IsSoccerGame() ? 75 : 50);
    // In a regular league outside soccer, with price 10, money 5, greed 1.0, the wanted length and
    // fan factor 50, a signed player's non-extension offer starts at 100 - 50 + 25 = 75. Since 5
    // is below 0.6 * 10, it loses 50 and ends at 25.
    if (contract.money < underpaidRatio * price) chance -= underpaidMalus;
    chance = std::clamp(chance, 0, 100);
    return RandomExtension::NextInt(0, 100) < chance;
}

std::shared_ptr<SportsContract> SportsPlayer::EvaluateListOffers(bool isFreeAgent, bool isOffseason,
                                                                 const std::shared_ptr<SeasonConfig>& seasonConfig) {
    std::shared_ptr<SportsContract> chosen;
    std::shared_ptr<SportsContract> first;
    size_t offers = 0;
    for (const auto& offer : ListOfferedContract) {
        if (!offer) continue;
        if (++offers == 1) first = offer;
        // An offer that meets the price is taken without a roll, and of equal ones the later wins.
        if (offer->money > 0 && offer->money >= GetPlayerPriceForTrade()) {
            if (!chosen || offer->money >= chosen->money) chosen = offer;
        } else if (chosen) {
            // Once an offer is held, a lower-priced one replaces it only by paying more, again
            // without a roll. Rolls therefore happen only while nothing is chosen, and the order
            // of arrival matters.
            if (offer->money > chosen->money) chosen = offer;
        } else if (EvaluateContractOffer(*offer, isFreeAgent, isOffseason, seasonConfig)) {
            chosen = offer;
        }
    }
    // Only a player who turned down at least two offers names a price: greed 1.1 and a price of 15
    // give 16.5, floored to 16. The offer count also guarantees that first is not null.
    if (offers >= 2 && !chosen && !first->isExtension)
        MinAskedPriceForContract = std::floor(Greedyness * GetPlayerPriceForTrade());
    return chosen;
}

void SportsPlayer::AcceptContract(const std::shared_ptr<SportsContract>& contract, bool isFreeAgent) {
    ListOfferedContract.clear();
    // A null contract still clears the offers, which amounts to refusing them all; the contracts
    // and morale stay as they were.
    if (!contract) return;
    if (contract->isExtension) {
        // An extension waits beside the current contract, whereas any other contract replaces it
        // and discards a waiting extension.
        NextContract = contract;
    } else {
        contract->IsRestrictedByFa = isFreeAgent;
        CurrentContract = contract;
        NextContract = nullptr;
    }
    if (MinAskedPriceForContract > 0) MinAskedPriceForContract = 0;
    AddOrRemoveMorale(25);
}

} // namespace VexoEngine20
