/*
 * Loads the coaching staff lazily, caches it and writes it back after changes to its pool or
 * training. GetCoaches is the entry point for the other methods that need the staff, so the stored
 * record is read at most once until the cache is dropped. Generated coaches join the pool without
 * a save of their own; the calling method saves once the pool is complete. Without a DataSaver
 * everything works in memory only.
 */
#include "engine/features/frontoffice/FrontOfficeEngine.h"

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/persistence/SavedState.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "engine/league/SportsTeam.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/league/universities/UniversityData.h"

namespace VexoEngine20 {

FrontOfficeEngine& FrontOfficeEngine::GetInstance() {
    static FrontOfficeEngine instance;
    return instance;
}

// The reference stays valid only while the cached staff is kept: replacing or dropping it can
// destroy the object.
BaseballCoaches& FrontOfficeEngine::GetCoaches() {
    if (!baseballCoaches) {
        if (auto& saver = DataContainer::Instance().DataSaver)
            baseballCoaches = LoadSavedState<std::shared_ptr<BaseballCoaches>>(*saver, PREFS_FRONT_OFFICE, true);
        if (!baseballCoaches) baseballCoaches = std::make_shared<BaseballCoaches>();
    }
    return *baseballCoaches;
}

void FrontOfficeEngine::Save() {
    if (auto& saver = DataContainer::Instance().DataSaver) saver->Save(PREFS_FRONT_OFFICE, baseballCoaches, true);
}

void FrontOfficeEngine::SaveCoaches() {
    // Fills the cache first; otherwise saving before first use would write a null staff over the
    // stored one.
    GetCoaches();
    Save();
}

void FrontOfficeEngine::SaveCoaches(std::shared_ptr<BaseballCoaches> overridingCoaches) {
    baseballCoaches = std::move(overridingCoaches);
    // A null override becomes an empty staff, so the cache is never null when it is saved here.
    if (!baseballCoaches) baseballCoaches = std::make_shared<BaseballCoaches>();
    Save();
}

std::vector<BaseballCoaches::CoachPtr>& FrontOfficeEngine::GetListAvailableCoaches(const std::vector<std::string>& listNames,
                                                                                   bool force) {
    auto& staff = GetCoaches();
    // A partly used pool is left alone: after eight hires from twelve, the four remaining are
    // returned without a refill.
    if (force || staff.ListAvailableCoaches.empty()) {
        std::vector<BaseballCoaches::CoachPtr> pool;
        for (int i = 0; i < IDEAL_COACHES_COUNT; ++i) GenerateCoach(listNames, pool);
        // Replaces the whole pool, so a forced refresh discards the candidates nobody hired.
        staff.ListAvailableCoaches = std::move(pool);
        Save();
    }
    return staff.ListAvailableCoaches;
}

void FrontOfficeEngine::GenerateCoach(const std::vector<std::string>& listNames,
                                      std::vector<BaseballCoaches::CoachPtr>& listCoaches) {
    auto& scouting = ScoutingEngine::GetInstance();
    const std::string name = ListExtensions::Sample(listNames);
    if (!scouting.ScoutingMetadata) scouting.InitMetadata(ScoutingMetadata::Load());
    const std::string bio = ListExtensions::Sample(scouting.ScoutingMetadata->ListCoachBios);
    const auto universities = UniversityMetadatas::Load();
    auto coach = MinorCoach::GenerateMinorCoach(name, bio, static_cast<int32_t>(universities->ListMetadatas.size()));
    // The coach is built with the raw bio first because GenerateCoachBio needs the finished coach
    // to fill it.
    coach->Bio = scouting.GenerateCoachBio(*coach, bio);
    listCoaches.push_back(std::move(coach));
}

// Empty posts are skipped, and the staff is not written here, unlike at the season end.
void FrontOfficeEngine::OnGameEnd(bool isWin) {
    auto& staff = GetCoaches();
    for (const auto* post : {&staff.LeaderCoach, &staff.PitchingCoach, &staff.BattingCoach, &staff.DefenseCoach})
        if (*post) (*post)->OnGameEnd(isWin);
}

void FrontOfficeEngine::OnSeasonEnds(const std::vector<std::string>& listLastNames, IPostmanEngine& postmanEngine) {
    auto& staff = GetCoaches();
    staff.OnSeasonEnds(postmanEngine);
    // Tops up rather than replaces: nine candidates stay and three are added, while a pool already
    // at twelve or more is untouched.
    while (staff.ListAvailableCoaches.size() < static_cast<size_t>(IDEAL_COACHES_COUNT))
        GenerateCoach(listLastNames, staff.ListAvailableCoaches);
    Save();
}

void FrontOfficeEngine::TrainCoach(SportsTeam& coachTeam, MinorCoach& coach) {
    // Read before LevelUp, so the team pays for the level being gained and not the one after it.
    const int price = coach.GetNextTrainingLevelPrice();
    coach.LevelUp();
    coachTeam.AddTrainingPoints(-price);
    ChallengesEngine::GetInstance().AddProgressToChallengesOfType(ChallengeType::TRAIN_COACHES, 1, true);
    SaveCoaches();
}

void FrontOfficeEngine::ChangeTeamInCareerMode() {
    baseballCoaches.reset();
    // Overwrites the stored staff with null; clearing the cache alone would let the next
    // GetCoaches load the former team's coaches.
    if (auto& saver = DataContainer::Instance().DataSaver)
        saver->Save(PREFS_FRONT_OFFICE, std::shared_ptr<BaseballCoaches>(), true);
}

void FrontOfficeEngine::RestartGame() { baseballCoaches.reset(); }

} // namespace VexoEngine20
