#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/persons/Npc.h"
#include "engine/league/SportsContract.h"

namespace VexoEngine20 {

class IFranchisePlayerRatings;
class SeasonConfig;

// The abstract league player: level, morale and energy, potential and training, game counts,
// contract state, titles, popularity, draft origin and injuries. Ratings, prices, positions and
// game results belong to the sport's subclass.
//
// The fields stay public for every format and reader; ListOfferedContract is replaced only by
// this class, the others are written by subclasses (UniversityId by anyone).
class SportsPlayer : public Npc {
    VEXO_ABSTRACT_RECORD(SportsPlayer)
public:
    static constexpr int32_t PLAYER_LEVEL_ROOKIE = 0;
    static constexpr int32_t PLAYER_LEVEL_NORMAL = 1;
    static constexpr int32_t PLAYER_LEVEL_ELITE = 2;
    static constexpr int32_t PLAYER_LEVEL_ALL_STAR = 3;
    static constexpr float ROOKIE_LEVEL_COEFF = 0.85f;
    static constexpr float ELITE_LEVEL_COEFF = 1.1f;
    static constexpr float ALL_STAR_LEVEL_COEFF = 1.3f;

    static constexpr int32_t MAX_TRADE_PRICE = 40;
    static constexpr int32_t MAX_POPULARITY = 20;

    int32_t PlayerLevel = PLAYER_LEVEL_NORMAL;
    // Set only for legendary players; empty otherwise.
    std::string UniqueId;
    bool IsShiny = false;
    std::string EventId;
    int32_t Morale = 50;
    int32_t Energy = 100;
    int32_t Potential = 0;
    int32_t TrainingBonus = 0;
    double InitialGames = 0;
    int32_t SeasonGames = 0;
    int32_t SeasonsCount = 1;
    double Greedyness = 1.0;
    // The price asked after refusing offers; 0 when none.
    double MinAskedPriceForContract = 0;
    std::shared_ptr<SportsContract> CurrentContract;
    // A signed extension that starts when the current contract ends.
    std::shared_ptr<SportsContract> NextContract;
    // Offers not yet answered, in order of arrival.
    std::vector<std::shared_ptr<SportsContract>> ListOfferedContract;
    std::vector<int32_t> ListTitles;
    int32_t DraftRound = -1;
    std::string DraftTeamId;
    int32_t UniversityId = 0;
    std::string LastTeamId;
    int32_t Popularity = 0;
    int32_t JerseyNumber = 1;
    int32_t InjuryDays = 0;
    int32_t CupTitles = 0;
    int32_t ContinentId = -1;
    bool IsQelCoverAthlete = false;
    bool IsBestPlayerOfAllTime = false;
    bool IsNeter = false;

    void Visit(Platform::Archive& a) override;

    double PlayedGames() const { return InitialGames + SeasonGames; }
    double ContractFormatted() const { return CurrentContract ? CurrentContract->money : 0.0; }

    // Object identity: the same object, or the same concrete class with the same Id.
    virtual bool Equals(const SportsPlayer* other) const;
    virtual size_t GetHashCode() const;
    virtual std::string ToString() const;

    // The sport's part.
    virtual int GetPlayerPrice() = 0;
    virtual bool IsReadyForRetirement() = 0;
    virtual bool IsMvp() = 0;
    virtual int GetPlayerRating() const = 0;
    virtual void EvolvePlayerIfNeeded() = 0;
    virtual void CheckForTitles() = 0;
    virtual bool IsPlayingAtPosition(const std::string& position) const = 0;
    virtual void FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore) = 0;
    virtual bool IsHot() const = 0;
    virtual bool IsCold() const = 0;

    // Shared defaults.
    virtual double GetCoeffByLevel();
protected:
    virtual float GetBasePrice() const;
public:
    virtual void UpdatePlayerAfterSeason(bool fromPreSeason);
    virtual void AddTitle(int title);
    virtual void BecomesAllStar();
    virtual int GetYearsWantedForContract() const;
    virtual void GoesToFreeAgency();
    virtual void TrainPlayer();
    virtual int GetNextTrainingLevelPrice() const;
    virtual void GeneratePotential();
    virtual int GetPlayerRatingForTrade() const;
    virtual void GetAnInjury(int days);
    virtual void BecomesQelCoverAthlete();
    virtual void UpdateFromFranchisePlayer(const IFranchisePlayerRatings& franchisePlayer);
    virtual void UpdateFromFranchisePlayer(int stat1, int stat2, int stat3, int stat4, int stat5);

    // A D100 roll: 1-4 all-star, 5-19 rookie, 20-29 elite, 30-100 normal.
    static int GetRandomPlayerLevel();
    // Highest price first; for std::stable_sort.
    static bool PRICE_COMPARATOR(const std::shared_ptr<SportsPlayer>& a, const std::shared_ptr<SportsPlayer>& b);

    void GenerateNewId();
    void changeMorale(int newMoral);
    void AddOrRemoveMorale(int moralBonus);
    void changeEnergy(int newEnergy);
    void addOrRemoveEnergy(int bonus);
    void upgradePlayerLevel(int newLevel);
    void setPlayerPotential(int potential);
    void AddPopularity(int bonus);
    void BecomesBestPlayerOfAllTime();
    void AddCupTitle() { ++CupTitles; }
    int GetPlayerPriceForTrade();

    bool IsLegendary() const { return !UniqueId.empty(); }
    bool ShouldRetireBecauseOfAge(int ageToRetire) const;
    bool WillSoonRetireBecauseOfAge() const;
    bool IsInjured() const { return InjuryDays > 0; }
    // A player trying to play while injured skips the day's recovery on a D100 roll below 50.
    void RestForInjury(bool isTrying);
    // The label of the highest title (ids count from 1 in the array); empty when the player has no
    // title or the array has no entry for it.
    std::string GetTitleLabel(const std::vector<std::string>& titles) const;

    bool IsContractSoonExpiring() const;
    bool isEligibleForExtension() const;
    double getNextYearMoneyContract() const;
    bool hasAlreadyReceivedOfferFromTeam(const std::string& teamId) const;
    std::shared_ptr<SportsContract> getContractOfferedByTeam(const std::string& teamId) const;

    // The yearly contract step.
    void addOneYearToContract();
    // The offer the player signs, or null. A null config reads as a regular league.
    std::shared_ptr<SportsContract> EvaluateListOffers(bool isFreeAgent, bool isOffseason,
                                                       const std::shared_ptr<SeasonConfig>& seasonConfig);
    bool EvaluateContractOffer(const SportsContract& contract, bool isFreeAgent, bool isOffseason,
                               const std::shared_ptr<SeasonConfig>& seasonConfig);
    void AcceptContract(const std::shared_ptr<SportsContract>& contract, bool isFreeAgent);

protected:
    // Draws the greed first, then the person's gender and archetype, then the university.
    SportsPlayer();
    explicit SportsPlayer(Platform::LoadTag t) : Npc(t) {}

private:
    explicit SportsPlayer(double greedRoll);
};

} // namespace VexoEngine20
