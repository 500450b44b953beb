/*
 * Loads, caches and writes back three saved states: the stadium list, the souvenir list and the
 * chef challenge. The getters read storage when nothing is cached yet and hand out the cached
 * objects themselves, so a caller changes them in place and then calls the matching save.
 * RestartGame drops the caches but leaves storage alone, so the next getter reads again. All
 * storage access goes through Saver, which throws when no saver is set.
 */
#include "engine/features/stadium/StadiumContainer.h"

#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/persistence/SavedState.h"
#include "engine/features/stadium/Stadium.h"
#include "engine/features/stadium/StadiumChef.h"
#include "engine/features/stadium/StadiumSouvenir.h"

namespace VexoEngine20 {
namespace {

IDataSaver& Saver() {
    auto& saver = DataContainer::Instance().DataSaver;
    if (!saver) throw std::logic_error("StadiumContainer: no saver in the data container");
    return *saver;
}

// Nulls are skipped here although loading erases them, because SaveListStadiums can take a
// caller's list that was not filtered.
std::shared_ptr<Stadium> FindByTeamId(const std::vector<std::shared_ptr<Stadium>>& list, const std::string& teamId) {
    for (const auto& s : list)
        if (s && s->TeamId == teamId) return s;
    return nullptr;
}

} // namespace

std::vector<std::shared_ptr<Stadium>>& StadiumContainer::GetListStadiums() {
    if (!stadiumsLoaded) {
        listStadiums = LoadSavedState<std::vector<std::shared_ptr<Stadium>>>(Saver(), PREFS_STADIUMS, true);
        std::erase(listStadiums, nullptr);
        // An absent key is asked again next time: a league may be generated meanwhile.
        stadiumsLoaded = !listStadiums.empty();
    }
    return listStadiums;
}

void StadiumContainer::SaveListStadiums() { SaveListStadiums(nullptr); }

void StadiumContainer::SaveListStadiums(const std::vector<std::shared_ptr<Stadium>>* list) {
    if (list) {
        listStadiums = *list;
        // An empty list handed in also counts as loaded, so the next getter does not read storage.
        stadiumsLoaded = true;
    }
    Saver().Save(PREFS_STADIUMS, listStadiums, true);
}

void StadiumContainer::DeleteStadiums() { Saver().Delete(PREFS_STADIUMS, true); }

std::shared_ptr<Stadium> StadiumContainer::GetStadiumByTeamId(const std::string& teamId) {
    if (auto found = FindByTeamId(GetListStadiums(), teamId)) return found;
    // A miss drops the cache and searches storage once more; changes made in memory but not saved
    // are lost at this point.
    listStadiums.clear();
    stadiumsLoaded = false;
    auto& list = GetListStadiums();
    if (auto found = FindByTeamId(list, teamId)) return found;
    // A full league whose ids changed (an imported roster): the first stadium is lent.
    if (list.size() == FULL_LEAGUE_SIZE) {
        // The front entry exists and is not null: the size was just checked, and the reload erased
        // nulls.
        list.front()->ResetTeamId(teamId);
        return list.front();
    }
    return nullptr;
}

std::shared_ptr<Stadium> StadiumContainer::GetNullableStadiumByTeamId(const std::string& teamId) {
    return FindByTeamId(GetListStadiums(), teamId);
}

void StadiumContainer::RestartGame() {
    listStadiums.clear();
    stadiumsLoaded = false;
    listSouvenirs.clear();
    souvenirsLoaded = false;
    chefChallenge.reset();
}

std::vector<std::shared_ptr<StadiumSouvenir>>& StadiumContainer::GetListSouvenirs() {
    if (!souvenirsLoaded) {
        listSouvenirs = LoadSavedState<std::vector<std::shared_ptr<StadiumSouvenir>>>(Saver(), PREFS_STADIUM_SOUVENIRS, true);
        std::erase(listSouvenirs, nullptr);
        // Unlike the stadiums, an empty souvenir list is final until RestartGame.
        souvenirsLoaded = true;
    }
    return listSouvenirs;
}

// Saving through the getter loads the list first, so an untouched cache cannot overwrite stored
// souvenirs with nothing.
void StadiumContainer::SaveListSouvenirs() { Saver().Save(PREFS_STADIUM_SOUVENIRS, GetListSouvenirs(), true); }

std::shared_ptr<StadiumChefChallenge> StadiumContainer::GetChefChallenge() {
    if (!chefChallenge)
        chefChallenge = LoadSavedState<std::shared_ptr<StadiumChefChallenge>>(Saver(), PREFS_STADIUM_CHEF_CHALLENGE, true);
    return chefChallenge;
}

void StadiumContainer::SaveChefChallenge(std::shared_ptr<StadiumChefChallenge> challengeToSet) {
    // A null argument keeps the current challenge, which is then saved again.
    if (challengeToSet) chefChallenge = std::move(challengeToSet);
    SaveChefChallenge();
}

void StadiumContainer::SaveChefChallenge() { Saver().Save(PREFS_STADIUM_CHEF_CHALLENGE, chefChallenge, true); }

void StadiumContainer::ResetChefChallenge() {
    Saver().Delete(PREFS_STADIUM_CHEF_CHALLENGE, true);
    chefChallenge.reset();
}

} // namespace VexoEngine20
