/*
 * Loads, checks and searches the authored college data, and keeps the running state of a single
 * university. The constructor and FireCoach draw a coach's specialties, ApplySpecialtiesOnPlayer
 * passes them to the current sport's rules, and OnListPlayersGenerated ranks the university's
 * prospects by their draft rating. Specialties therefore have to be applied before the ranking if
 * they are to count in it. OnListPlayersGenerated also restarts the counts that the season end of
 * the user's university reads.
 */
#include "engine/league/universities/UniversityData.h"

#include "engine/league/DraftClass.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/ValidationReport.h"
#include "engine/league/DraftClass.h"
#include "engine/league/SportLeagueRules.h"
#include "engine/league/SportsPlayer.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

// A new policy gets its generated id at once. The LoadTag constructor generates none and leaves
// the id empty until Visit fills it.
MyUniversityPolicy::MyUniversityPolicy() : Id(RandomExtension::GenerateShortId()) {}

void MyUniversityPolicy::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Type", Type);
    a.Field("Description", Description);
    a.Field("Price", Price);
    a.Field("ProbabilityToWork", ProbabilityToWork);
    a.Field("RewardValue", RewardValue);
    a.Field("HasConditions", HasConditions);
    a.Field("MinRanking", MinRanking);
    a.Field("MaxRanking", MaxRanking);
    a.Field("MinReputation", MinReputation);
    a.Field("MaxReputation", MaxReputation);
}

// As with policies, only a building made from scratch generates an id; a loaded one must keep its
// own, since ListBuiltFacilities and RequiredBuildingId refer to it.
MyUniversityBuilding::MyUniversityBuilding() : Id(RandomExtension::GenerateShortId()) {}

void MyUniversityBuilding::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Type", Type);
    a.Field("Description", Description);
    a.Field("Price", Price);
    a.Field("ProbabilityToGenerateBonus", ProbabilityToGenerateBonus);
    a.Field("Bonus", Bonus);
    a.Field("HasConditions", HasConditions);
    a.Field("RequiredBuildingId", RequiredBuildingId);
    a.Field("MaxRanking", MaxRanking);
}

void UniversityMetadata::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("City", City);
    a.Field("Description", Description);
    a.Field("Motto", Motto);
    a.Field("Color", Color);
    a.Field("PlayerTitleId", PlayerTitleId);
}

// Scans the list from the front, skipping null entries, so the first match wins; an unknown id
// gives null.
std::shared_ptr<UniversityMetadata> UniversityMetadatas::GetMetadataById(int32_t id) const {
    for (const auto& m : ListMetadatas)
        if (m && m->Id == id) return m;
    return nullptr;
}

// Callers must expect null, since a stored id need not match an authored policy;
// GetAvailablePolicies drops such an id.
std::shared_ptr<MyUniversityPolicy> UniversityMetadatas::GetPolicyById(const std::string& id) const {
    for (const auto& p : ListPolicies)
        if (p && p->Id == id) return p;
    return nullptr;
}

// SetBudget relies on the null for an unknown id to pass over a built facility that has no
// authored entry, which then pays no bonus.
std::shared_ptr<MyUniversityBuilding> UniversityMetadatas::GetBuildingById(const std::string& id) const {
    for (const auto& b : ListBuildings)
        if (b && b->Id == id) return b;
    return nullptr;
}

// Goes on after a failed check, so one run can report several problems. A null entry is reported
// and then skipped, because the checks after it dereference the entry.
void UniversityMetadatas::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck check(report, asset);
    check.Require(ListMetadatas.size() >= 20, "ListMetadatas", "needs at least 20 universities, has " + std::to_string(ListMetadatas.size()));
    std::unordered_set<std::string> ids;
    for (size_t i = 0; i < ListMetadatas.size(); ++i) {
        const std::string at = AssetCheck::At("ListMetadatas", i);
        if (!check.NotNull(ListMetadatas[i], at)) continue;
        const auto& m = *ListMetadatas[i];
        check.Id(std::to_string(m.Id), ids, at + ".Id", "university id");
        check.NonEmpty(m.Name, at + ".Name");
        check.NonEmpty(m.City, at + ".City");
        check.NonEmpty(m.Motto, at + ".Motto");
        // The class's own titles (all-star, the extra top prospect) are never a university's.
        const bool titleKnown = m.PlayerTitleId < 0 || m.PlayerTitleId == DraftClass::TITLE_AMERICAN_PLAYER ||
                                m.PlayerTitleId == DraftClass::TITLE_TEXAS_PLAYER ||
                                m.PlayerTitleId == DraftClass::TITLE_CALIFORNIA_PLAYER ||
                                m.PlayerTitleId == DraftClass::TITLE_NY_PLAYER ||
                                m.PlayerTitleId == DraftClass::TITLE_EUROPE_PLAYER;
        // By the numbers in the message, 0 and 3 fail, while any negative number passes as "no
        // title".
        check.Require(titleKnown, at + ".PlayerTitleId",
                      "is " + std::to_string(m.PlayerTitleId) + ", not a university title (1, 2, 4, 5, 6) nor negative");
    }
    // The two offer sizes checked next must not be negative; the getters would treat such a size
    // as 0 and offer nothing.
    check.Percent(ProbabilityToBeFired, "ProbabilityToBeFired");
    check.NotNegative(AvailablePolicies, "AvailablePolicies");
    check.NotNegative(AvailableBuildings, "AvailableBuildings");
    // Each kind has its own id set, so a policy and a building may share an id, but two policies
    // may not.
    std::unordered_set<std::string> policyIds;
    for (size_t i = 0; i < ListPolicies.size(); ++i) {
        const std::string at = AssetCheck::At("ListPolicies", i);
        if (!check.NotNull(ListPolicies[i], at)) continue;
        const auto& p = *ListPolicies[i];
        check.Id(p.Id, policyIds, at + ".Id", "policy id");
        check.NonEmpty(p.Name, at + ".Name");
        // SetBudget switches on this value and passes over a type it does not know, so a wrong
        // number would show only as a policy without effect.
        check.InRange(p.Type, MyUniversityPolicy::TYPE_COUNT, at + ".Type", "policy type");
        check.Percent(p.ProbabilityToWork, at + ".ProbabilityToWork");
    }
    std::unordered_set<std::string> buildingIds;
    for (size_t i = 0; i < ListBuildings.size(); ++i) {
        const std::string at = AssetCheck::At("ListBuildings", i);
        if (!check.NotNull(ListBuildings[i], at)) continue;
        const auto& b = *ListBuildings[i];
        check.Id(b.Id, buildingIds, at + ".Id", "building id");
        check.NonEmpty(b.Name, at + ".Name");
        check.InRange(b.Type, MyUniversityBuilding::TYPE_COUNT, at + ".Type", "bonus type");
        check.Percent(b.ProbabilityToGenerateBonus, at + ".ProbabilityToGenerateBonus");
        // SetBudget subtracts the price from the facility points, so a negative one would add
        // points instead.
        check.NotNegative(b.Price, at + ".Price");
    }
    // A second pass, because a building may require one that stands later in the list: buildingIds
    // is complete only after the loop above. Checked in the first loop, building 0 requiring
    // building 3 would be reported as unknown.
    for (size_t i = 0; i < ListBuildings.size(); ++i)
        if (ListBuildings[i] && !ListBuildings[i]->RequiredBuildingId.empty())
            check.Known(buildingIds, ListBuildings[i]->RequiredBuildingId, AssetCheck::At("ListBuildings", i) + ".RequiredBuildingId");
}

std::shared_ptr<UniversityMetadatas> UniversityMetadatas::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<UniversityMetadatas>(resourcePath);
}

void UniversityMetadatas::Visit(Platform::Archive& a) {
    a.Field("ListMetadatas", ListMetadatas);
    a.Field("ProbabilityToBeFired", ProbabilityToBeFired);
    a.Field("AvailablePolicies", AvailablePolicies);
    a.Field("ListPolicies", ListPolicies);
    a.Field("AvailableBuildings", AvailableBuildings);
    a.Field("ListBuildings", ListBuildings);
}

// Both ends can be drawn. The same number means different things in different sports, such as 0
// for shooting or contact, so a stored specialty can be read only together with the game type.
int32_t UniversityData::DrawSpecialty() {
    const bool baseball = DataContainer::Instance().Type == DataContainer::GameType::Baseball;
    return RandomExtension::NextInt(0, baseball ? 6 : 3);
}

UniversityData::UniversityData(int32_t id, std::string coachName, int32_t ranking, bool isInFirstLeague) {
    CoachYearAtUniversity = RandomExtension::NextInt(1, 5);
    // No earlier season: -1 keeps OnSeasonEnd from seeing a fall out of the top 10, which needs a
    // last ranking of 1 to 10.
    LastYearRanking = -1;
    // Two independent draws, so both specialties can be the same.
    FirstStrategy = DrawSpecialty();
    SecondStrategy = DrawSpecialty();
    Id = id;
    CoachName = std::move(coachName);
    Ranking = ranking;
    IsInFirstLeague = isInFirstLeague;
}

// Out-of-range values are cut, not refused: with a friendship of 3, a bonus of 4 gives 5 and a
// bonus of -6 gives 0.
void UniversityData::SetFriendship(int32_t value) { friendship = std::clamp(value, 0, MAX_FRIENDSHIP); }

// When both specialties are the same, the rules are applied twice with the same number.
void UniversityData::ApplySpecialtiesOnPlayer(SportsPlayer& player) const {
    if (!IsInFirstLeague) return;
    const auto& rules = SportLeagueRules::Current();
    rules.ApplySpecialtyOnPlayer(player, FirstStrategy);
    rules.ApplySpecialtyOnPlayer(player, SecondStrategy);
}

// Rebuilds the ranking from scratch for a new class; players of other universities and null
// entries are left out of it.
void UniversityData::OnListPlayersGenerated(const std::vector<std::shared_ptr<SportsPlayer>>& players) {
    const auto& rules = SportLeagueRules::Current();
    std::vector<std::pair<double, std::string>> ranked;
    // The random factor blurs the order by up to 5 percent: a rating of 80 lands between 76 and 84
    // and one of 78 between 74.1 and 81.9, so the weaker player can come out ahead. It is drawn
    // once per player before the sort, since drawing inside the comparison would make the order
    // inconsistent.
    for (const auto& p : players)
        if (p && p->UniversityId == Id) ranked.emplace_back(rules.GetDraftRating(*p) * RandomExtension::NextDouble(0.95, 1.05), p->Id);
    // Best first; equal scores keep the order of the incoming list.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    listUniversityRankedPlayers.clear();
    for (auto& entry : ranked) listUniversityRankedPlayers.push_back(std::move(entry.second));
    // A new count starts here, so whatever needs last season's figures must read them before this
    // call.
    DraftedPlayers = 0;
    StatsPlayersWithTitles = 0;
    StatsProspects = static_cast<int32_t>(players.size());
}

// Counts from 0, so the best prospect gets 0; a player who is not in the ranking gets -1.
int32_t UniversityData::GetPlayerUniversityRanking(const SportsPlayer& player) const {
    auto at = std::find(listUniversityRankedPlayers.begin(), listUniversityRankedPlayers.end(), player.Id);
    return at == listUniversityRankedPlayers.end() ? -1 : static_cast<int32_t>(at - listUniversityRankedPlayers.begin());
}

// The friendship belonged to the old coach, so it starts over at 0 together with the years of
// service.
void UniversityData::FireCoach(const std::string& newCoachName) {
    CoachName = newCoachName;
    CoachYearAtUniversity = 0;
    friendship = 0;
    // In baseball the specialties outlast the coach; in the other sports the new coach brings his
    // own, which may happen to equal the old ones.
    if (DataContainer::Instance().Type != DataContainer::GameType::Baseball) {
        FirstStrategy = DrawSpecialty();
        SecondStrategy = DrawSpecialty();
    }
}

// Must list each member that is to be saved: one added to the class but not here would be back at
// its default after loading.
void UniversityData::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("CoachName", CoachName);
    a.Field("OverrideName", OverrideName);
    a.Field("OverrideDescription", OverrideDescription);
    a.Field("OverrideMotto", OverrideMotto);
    a.Field("OverrideColor", OverrideColor);
    a.Field("OverrideLogoUrl", OverrideLogoUrl);
    a.Field("ChampionTitles", ChampionTitles);
    a.Field("StatsPlayersWithTitles", StatsPlayersWithTitles);
    a.Field("StatsProspects", StatsProspects);
    a.Field("IsInFirstLeague", IsInFirstLeague);
    a.Field("CoachYearAtUniversity", CoachYearAtUniversity);
    a.Field("friendship", friendship);
    a.Field("RankingPoints", RankingPoints);
    a.Field("Ranking", Ranking);
    a.Field("LastYearRanking", LastYearRanking);
    a.Field("DraftedPlayers", DraftedPlayers);
    a.Field("FirstStrategy", FirstStrategy);
    a.Field("SecondStrategy", SecondStrategy);
    a.Field("listUniversityRankedPlayers", listUniversityRankedPlayers);
}

} // namespace VexoEngine20
