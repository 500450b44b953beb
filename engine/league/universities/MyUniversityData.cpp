/*
 * Runs the yearly cycle of the managed university: offers of policies and buildings are drawn, one
 * budget decision uses them, and the season end moves the reputation and prepares the next year.
 * The offer getters store only ids and look the items up in UniversityMetadatas on each call, so a
 * drawn offer stays the same until OnSeasonEnd empties it. SetBudget turns the chosen items into
 * budgets, points and reputation by dice rolls. OnSeasonEnd judges the year by the ranking and
 * counts in UniversityData, so these must be final before it runs.
 */
#include "engine/league/universities/MyUniversityData.h"

#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/league/LeagueMessages.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {
namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// The first call of a year draws the offer and later calls return the same one in the same order.
// An empty list means "not drawn yet", so when no policy qualifies each call tries the draw again.
MyUniversityData::Policies MyUniversityData::GetAvailablePolicies(const UniversityData& university,
                                                                  const UniversityMetadatas& metadatas) {
    if (ListAvailablePolicies.empty()) {
        Policies offer;
        for (const auto& p : metadatas.ListPolicies)
            if (p && IsPolicyConditionFilled(university, *p)) offer.push_back(p);
        ListExtensions::Shuffle(offer);
        // The max keeps a negative setting from becoming a huge size_t. With 7 qualifying policies
        // and a setting of 3, the first 3 of the shuffled list stay; with 2 qualifying, both stay.
        if (offer.size() > static_cast<size_t>(std::max(0, metadatas.AvailablePolicies)))
            offer.resize(static_cast<size_t>(std::max(0, metadatas.AvailablePolicies)));
        for (const auto& p : offer) ListAvailablePolicies.push_back(p->Id);
    }
    // Ids unknown to the metadata are skipped, so the result can be shorter than the stored list.
    Policies items;
    for (const auto& id : ListAvailablePolicies)
        if (auto p = metadatas.GetPolicyById(id)) items.push_back(p);
    return items;
}

// The bounds are inclusive: MinRanking 5 with MaxRanking 10 lets rankings 5 to 10 pass.
bool MyUniversityData::IsPolicyConditionFilled(const UniversityData& university, const MyUniversityPolicy& p) const {
    if (!p.HasConditions) return true;
    if (p.MinReputation <= 9 && Reputation < p.MinReputation) return false;
    if (p.MaxReputation > 0 && Reputation > p.MaxReputation) return false;
    if (p.MinRanking <= 19 && university.Ranking < p.MinRanking) return false;
    if (p.MaxRanking > 0 && university.Ranking > p.MaxRanking) return false;
    return true;
}

MyUniversityData::Buildings MyUniversityData::GetAvailableFacilities(const UniversityData& university,
                                                                     const UniversityMetadatas& metadatas) {
    if (ListAvailableFacilities.empty()) {
        Buildings offer;
        // What is already built is left out of the draw, and a building with a prerequisite can
        // enter only once that one is built.
        for (const auto& b : metadatas.ListBuildings)
            if (b && IsBuildingConditionFilled(university, *b) && !Contains(ListBuiltFacilities, b->Id)) offer.push_back(b);
        ListExtensions::Shuffle(offer);
        if (offer.size() > static_cast<size_t>(std::max(0, metadatas.AvailableBuildings)))
            offer.resize(static_cast<size_t>(std::max(0, metadatas.AvailableBuildings)));
        for (const auto& b : offer) ListAvailableFacilities.push_back(b->Id);
    }
    Buildings items;
    for (const auto& id : ListAvailableFacilities)
        if (auto b = metadatas.GetBuildingById(id)) items.push_back(b);
    return items;
}

// With HasConditions off, MaxRanking and the required building are ignored even when they are
// filled in.
bool MyUniversityData::IsBuildingConditionFilled(const UniversityData& university, const MyUniversityBuilding& b) const {
    if (!b.HasConditions) return true;
    if (b.MaxRanking > 0 && university.Ranking > b.MaxRanking) return false;
    if (!b.RequiredBuildingId.empty() && !Contains(ListBuiltFacilities, b.RequiredBuildingId)) return false;
    return true;
}

// Not a plain getter: a won roll also records the id, so a second call for the same policy would
// roll again and could list it twice.
int32_t MyUniversityData::GetPolicyReward(const MyUniversityPolicy& policy) {
    if (RandomExtension::RollD100() < policy.ProbabilityToWork) {
        ListSuccessPolicies.push_back(policy.Id);
        return policy.RewardValue;
    }
    return 0;
}

// A lost roll gives 0, so the caller can add the result without testing it.
int32_t MyUniversityData::GetBuildingReward(const MyUniversityBuilding& building) const {
    return RandomExtension::RollD100() < building.ProbabilityToGenerateBonus ? building.Bonus : 0;
}

// The four amounts serve as running sums, so the stored budgets include what bets and buildings
// added. Marketing 3 with a won bet of 2 and a building bonus of 1 is stored as 6 and gives 7
// college points.
void MyUniversityData::SetBudget(const SportsTeam& coachTeam, const UniversityMetadatas& metadatas, UniversityData& universityData,
                                 int32_t marketing, int32_t hiring, int32_t training, int32_t facilities,
                                 const Policies& selectedPolicies, const Buildings& selectedBuildings,
                                 BasePersonaEngine* personaEngine) {
    using Type = MyUniversityPolicy::PolicyType;
    ListEnactedPolicies.clear();
    for (const auto& p : selectedPolicies)
        if (p) ListEnactedPolicies.push_back(p->Id);
    for (const auto& p : selectedPolicies) {
        if (!p) continue;
        switch (p->Type) {
        case Type::BetMarketing: marketing += GetPolicyReward(*p); break;
        case Type::BetHiring: hiring += GetPolicyReward(*p); break;
        case Type::BetTraining: training += GetPolicyReward(*p); break;
        case Type::BetFacilities: facilities += GetPolicyReward(*p); break;
        case Type::CoachReputation: Reputation += GetPolicyReward(*p); break;
        case Type::FireCoach: {
            const auto metadata = metadatas.GetMetadataById(universityData.Id);
            // Posted before FireCoach replaces CoachName, so the message still sees the departing
            // coach. Without a handler or an engine the coach is fired all the same.
            if (const auto& post = LeagueMessages::Slots().AddMyUniversityCoachFiredMessage; post && personaEngine)
                post(*personaEngine, coachTeam, universityData, metadata.get());
            universityData.FireCoach(ListExtensions::Sample(DataContainer::Instance().GetListLastNames()));
            break;
        }
        }
    }
    using Bonus = MyUniversityBuilding::BonusType;
    for (const auto& b : selectedBuildings) {
        if (!b) continue;
        // Paid before this decision's facilities amount is added, which happens only at the end.
        FacilityPoints -= b->Price;
        ListBuiltFacilities.push_back(b->Id);
        // A reputation building rolls once, in the year it is built, because the loop below passes
        // over this type.
        if (b->Type == Bonus::Reputation && RandomExtension::RollD100() <= b->ProbabilityToGenerateBonus) Reputation += b->Bonus;
    }
    // The purchases above are already in this list, so a new building can pay its bonus in its
    // first year.
    for (const auto& id : ListBuiltFacilities) {
        const auto b = metadatas.GetBuildingById(id);
        if (!b) continue;
        switch (b->Type) {
        case Bonus::Marketing: marketing += GetBuildingReward(*b); break;
        case Bonus::Hiring: hiring += GetBuildingReward(*b); break;
        case Bonus::Training: training += GetBuildingReward(*b); break;
        case Bonus::Facilities: facilities += GetBuildingReward(*b); break;
        default: break;
        }
    }
    BudgetMarketing = marketing;
    BudgetHiring = hiring;
    BudgetTraining = training;
    BudgetFacilities = facilities;
    CollegePoints = marketing + 1;
    // With 990 points left after the purchases and 25 gained, 1015 is cut to 1000.
    FacilityPoints = std::min(FacilityPoints + facilities, MAX_FACILITY_POINTS);
    // Clamped once, after all changes, so gains and losses offset each other first: from 9, +3 and
    // then -2 end at 10, where clamping at each step would give 8.
    Reputation = std::clamp(Reputation, MIN_REPUTATION, MAX_REPUTATION);
    HasDecidedTheBudget = true;
}

// Needs the season's ranking set, and must run before OnListPlayersGenerated zeroes the two player
// counts read here.
void MyUniversityData::OnSeasonEnd(const UniversityData& university) {
    const int32_t r = university.Ranking;
    const int32_t l = university.LastYearRanking;
    // A lower ranking number is better, so r >= l means no progress. Going from 7 to 7 with 4
    // drafted and 3 titled players is bad; with 5 drafted it is not. A LastYearRanking of -1
    // always meets r >= l, which leaves the counts to decide.
    const bool badSeason = r != 0 && r >= l && university.DraftedPlayers <= 4 && university.StatsPlayersWithTitles <= 3;
    if (badSeason) {
        --Reputation;
    } else if (l >= 1 && l <= 10 && r >= 11) {
        // Reached only when the counts kept the season from being bad: falling from 8 to 12 with 6
        // drafted players still costs one point, but the two losses never add up.
        Logger::Log("We got demoted, it was a bad year!");
        --Reputation;
    } else {
        ++Reputation;
    }
    Reputation = std::clamp(Reputation, MIN_REPUTATION, MAX_REPUTATION);
    HasDecidedTheBudget = false;
    BudgetMarketing = 1;
    BudgetHiring = 0;
    BudgetTraining = 0;
    BudgetFacilities = 0;
    ++ScholarYearsSpent;
    // Emptying the offers makes the getters draw anew next year. ListBuiltFacilities is kept, so
    // its buildings go on paying, and so are the college and facility points.
    ListAvailablePolicies.clear();
    ListEnactedPolicies.clear();
    ListSuccessPolicies.clear();
    ListAvailableFacilities.clear();
}

void MyUniversityData::Visit(Platform::Archive& a) {
    a.Field("UniversityId", UniversityId);
    a.Field("Reputation", Reputation);
    a.Field("CollegePoints", CollegePoints);
    a.Field("FacilityPoints", FacilityPoints);
    a.Field("ScholarYearsSpent", ScholarYearsSpent);
    a.Field("HasDecidedTheBudget", HasDecidedTheBudget);
    a.Field("BudgetMarketing", BudgetMarketing);
    a.Field("BudgetHiring", BudgetHiring);
    a.Field("BudgetTraining", BudgetTraining);
    a.Field("BudgetFacilities", BudgetFacilities);
    a.Field("ListAvailableFacilities", ListAvailableFacilities);
    a.Field("ListBuiltFacilities", ListBuiltFacilities);
    a.Field("ListAvailablePolicies", ListAvailablePolicies);
    a.Field("ListEnactedPolicies", ListEnactedPolicies);
    a.Field("ListSuccessPolicies", ListSuccessPolicies);
    a.Field("HasLeft", HasLeft);
}

} // namespace VexoEngine20
