/*
 * Defines the authored side of the college league, which is the universities, policies and
 * buildings with their settings, and the saved side, one UniversityData per university. The two
 * are joined by id: UniversityData carries no authored name or city, and GetMetadataById finds the
 * entry that does. The saved record changes through small event methods for awards, rankings,
 * league moves and coach changes, and several of them reset or shift values that others read
 * later.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/catalogue/ColorRgba.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class SportsPlayer;
class ValidationReport;

// The user's own managed university: its policies and buildings are authored items of the
// university asset.
class MyUniversityPolicy : public Platform::Record {
    VEXO_RECORD(MyUniversityPolicy)
public:
    // Authored values: never renumber them.
    enum class PolicyType : int32_t { BetMarketing = 0, BetHiring = 1, BetTraining = 2, BetFacilities = 3, FireCoach = 4, CoachReputation = 5 };
    // One more than the highest PolicyType; Validate uses it as the range of Type, so it must grow
    // with the enum.
    static constexpr int32_t TYPE_COUNT = 6;

    std::string Id;
    std::string Name;
    PolicyType Type = PolicyType::BetMarketing;
    std::string Description;
    int32_t Price = 0;
    int32_t ProbabilityToWork = 50;
    int32_t RewardValue = 0;
    // While false, the four limits below are not tested at all.
    bool HasConditions = false;
    // 20 = no minimum, -1 = no maximum.
    int32_t MinRanking = 20;
    // Tested only when above 0, so 0 also means no maximum.
    int32_t MaxRanking = -1;
    // 10 = no minimum, -1 = no maximum.
    int32_t MinReputation = 10;
    int32_t MaxReputation = -1;

    MyUniversityPolicy();
    explicit MyUniversityPolicy(Platform::LoadTag) {}
    void Visit(Platform::Archive& a) override;
};

class MyUniversityBuilding : public Platform::Record {
    VEXO_RECORD(MyUniversityBuilding)
public:
    // None and Reputation pay nothing in the yearly bonus loop of SetBudget; Reputation is rolled
    // at purchase instead.
    enum class BonusType : int32_t { None = 0, Marketing = 1, Hiring = 2, Training = 3, Facilities = 4, Reputation = 5 };
    static constexpr int32_t TYPE_COUNT = 6;

    std::string Id;
    std::string Name;
    BonusType Type = BonusType::None;
    std::string Description;
    // Facility points.
    int32_t Price = 0;
    // At the default of 100 a reputation building pays on any roll up to 100.
    int32_t ProbabilityToGenerateBonus = 100;
    int32_t Bonus = 0;
    bool HasConditions = false;
    // Empty for none.
    std::string RequiredBuildingId;
    // The worst ranking at which the building is offered: with 8, a university ranked 9 does not
    // get it.
    int32_t MaxRanking = -1;

    MyUniversityBuilding();
    explicit MyUniversityBuilding(Platform::LoadTag) {}
    void Visit(Platform::Archive& a) override;
};

// One authored university.
class UniversityMetadata : public Platform::Record {
    VEXO_RECORD(UniversityMetadata)
public:
    int32_t Id = 0;
    std::string Name;
    std::string City;
    std::string Description;
    std::string Motto;
    std::shared_ptr<ColorRgba> Color;
    // The draft title its best prospect may receive; negative for none.
    int32_t PlayerTitleId = -1;

    void Visit(Platform::Archive& a) override;
};

// The authored college league: at least 20 universities (the first 20 are the league) and the
// settings of the user's university.
class UniversityMetadatas : public Platform::Record {
    VEXO_RECORD(UniversityMetadatas)
public:
    static constexpr const char RESOURCE_PATH[] = "Data/Scriptables/Universities/UniversityMetadatas";

    std::vector<std::shared_ptr<UniversityMetadata>> ListMetadatas;
    int32_t ProbabilityToBeFired = 0;
    // The most policies offered in one year; fewer appear when fewer meet their conditions.
    int32_t AvailablePolicies = 0;
    std::vector<std::shared_ptr<MyUniversityPolicy>> ListPolicies;
    int32_t AvailableBuildings = 0;
    std::vector<std::shared_ptr<MyUniversityBuilding>> ListBuildings;

    std::shared_ptr<UniversityMetadata> GetMetadataById(int32_t id) const;
    std::shared_ptr<MyUniversityPolicy> GetPolicyById(const std::string& id) const;
    std::shared_ptr<MyUniversityBuilding> GetBuildingById(const std::string& id) const;

    void Validate(ValidationReport& report, std::string_view asset) const;
    static std::shared_ptr<UniversityMetadatas> Load(std::string_view resourcePath = RESOURCE_PATH);

    void Visit(Platform::Archive& a) override;
};

// One university's saved state in the college league.
class UniversityData : public Platform::Record {
    VEXO_RECORD(UniversityData)
public:
    // Two numberings share the values 0 to 2, first the one with shooting and then the baseball
    // one, so never compare a strategy without knowing the sport.
    static constexpr int32_t STRATEGY_SHOOTING = 0;
    static constexpr int32_t STRATEGY_REBOUNDS = 1;
    static constexpr int32_t STRATEGY_ASSISTS = 2;
    static constexpr int32_t STRATEGY_DEFENSE = 3;
    static constexpr int32_t STRATEGY_CONTACT = 0;
    static constexpr int32_t STRATEGY_POWER = 1;
    static constexpr int32_t STRATEGY_SPEED = 2;
    // The baseball numbers go from 2 to 4 because 3 is STRATEGY_DEFENSE, which the draw can give
    // in either case.
    static constexpr int32_t STRATEGY_PITCHING = 4;
    static constexpr int32_t STRATEGY_COMMAND = 5;
    static constexpr int32_t STRATEGY_STRIKEOUTS = 6;
    static constexpr int32_t MAX_FRIENDSHIP = 5;

    int32_t Id = 0;
    std::string CoachName;
    std::string OverrideName;
    std::string OverrideDescription;
    std::string OverrideMotto;
    std::string OverrideColor;
    std::string OverrideLogoUrl;
    int32_t ChampionTitles = 0;
    // Raised by OnPlayerAwarded and zeroed for each new class; above 3 it keeps OnSeasonEnd from
    // calling the season bad.
    int32_t StatsPlayersWithTitles = 0;
    int32_t StatsProspects = 0;
    bool IsInFirstLeague = false;
    int32_t CoachYearAtUniversity = 0;

private:
    // Private so that other code changes it through SetFriendship, which keeps it within 0 to
    // MAX_FRIENDSHIP.
    int32_t friendship = 0;

public:
    int32_t RankingPoints = 0;
    int32_t Ranking = 0;
    int32_t LastYearRanking = -1;
    int32_t DraftedPlayers = 0;
    int32_t FirstStrategy = 0;
    int32_t SecondStrategy = 0;
    // Player ids, best prospect first; the position is what GetPlayerUniversityRanking returns.
    std::vector<std::string> listUniversityRankedPlayers;

    // Coach years 1..5 and both specialties drawn (0..6 in baseball, 0..3 elsewhere), then the
    // given values.
    UniversityData(int32_t id, std::string coachName, int32_t ranking, bool isInFirstLeague);
    explicit UniversityData(Platform::LoadTag) {}

    int32_t Friendship() const { return friendship; }
    void SetFriendship(int32_t value);

    // A first-league university's two specialties on a new prospect; the second league changes nothing.
    void ApplySpecialtiesOnPlayer(SportsPlayer& player) const;
    void OnListPlayersGenerated(const std::vector<std::shared_ptr<SportsPlayer>>& players);
    int32_t GetPlayerUniversityRanking(const SportsPlayer& player) const;
    void AddFrienship(int32_t bonus) { SetFriendship(friendship + bonus); }
    void AddRankingPoints(int32_t bonus) { RankingPoints += bonus; }
    void ReinitRankingPoints() { RankingPoints = 0; }
    // The two counters part ways later: ReinitRankingPoints clears only the points, and
    // OnListPlayersGenerated only the titled players.
    void OnPlayerAwarded() {
        ++RankingPoints;
        ++StatsPlayersWithTitles;
    }
    void FireCoach(const std::string& newCoachName);
    // Writes Ranking directly and leaves LastYearRanking as it was, unlike SetRanking.
    void PromoteToNewLeague() {
        IsInFirstLeague = true;
        Ranking = 10;
    }
    // Leaving the first league also ends the effect of the specialties on prospects, and it costs
    // the coach his post; Ranking is left unchanged.
    void DemoteToSecondLeague(const std::string& newCoachName) {
        IsInFirstLeague = false;
        FireCoach(newCoachName);
    }
    void BecomeChampion() { ++ChampionTitles; }
    // Call it once per season, since each call shifts the old value: from 8, setting 5 leaves 8 as
    // last year's ranking, but setting 5 again would make last year's 5 too.
    void SetRanking(int32_t ranking) {
        LastYearRanking = Ranking;
        Ranking = ranking;
    }

    void Visit(Platform::Archive& a) override;

private:
    static int32_t DrawSpecialty();
};

} // namespace VexoEngine20
