/*
 * Keeps a fixed league of 20 universities and the record of the one university the user may own.
 * Both are read from the data container's saver on first use, cached in this singleton, changed in
 * place and written back whole. GenerateUniversitiesRanking drives the yearly path: points become
 * rankings, rankings decide who changes league, and messages go out before the league is saved. An
 * unset LeagueMessages slot skips its message but not the change of state. InitMetadata has to
 * come before a league can be generated.
 */
#include "engine/league/universities/UniversityEngine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainerRecords.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/persistence/SavedState.h"
#include "engine/league/LeagueMessages.h"
#include "engine/league/SportsTeam.h"
#include "engine/league/minor/MinorTeam.h"

namespace VexoEngine20 {
namespace {

IDataSaver& Saver() {
    auto& saver = DataContainer::Instance().DataSaver;
    if (!saver) throw std::logic_error("UniversityEngine: no saver in the data container");
    return *saver;
}

std::string Draw(const std::vector<std::string>& names) { return ListExtensions::Sample(names); }

} // namespace

UniversityEngine& UniversityEngine::GetInstance() {
    static UniversityEngine instance;
    return instance;
}

// Drops the cached league as well, so the next read comes from the saver and changes not yet saved
// are lost.
void UniversityEngine::InitMetadata(std::shared_ptr<const VexoEngine20::UniversityMetadatas> metadatas) {
    UniversityMetadatas = std::move(metadatas);
    listUniversities.reset();
}

void UniversityEngine::RestartGame() {
    listUniversities.reset();
    myUniversityData.reset();
    // Without this the next GetMyUniversityData would take the cleared pointer for a known absence
    // and not read the save.
    myUniversityLoaded = false;
}

const UniversityMetadata* UniversityEngine::MetadataOf(const UniversityData& university) const {
    return UniversityMetadatas ? UniversityMetadatas->GetMetadataById(university.Id).get() : nullptr;
}

// Only a usable league is remembered: while none is cached, each call asks the saver again. The
// returned pointer is borrowed, so fetch it again after InitMetadata, RestartGame, a generation or
// an import.
UniversityEngine::UniversityList* UniversityEngine::GetListUniversities() {
    if (!listUniversities) {
        UniversityList loaded;
        if (Saver().LoadOrKeepAside(PREFS_UNIVERSITIES, &loaded, Platform::DescOf<UniversityList>(), true) == LoadOutcome::Loaded) {
            // Nulls go before the count, so a save of 20 entries with one null counts as 19 and is
            // refused. The loops elsewhere rely on this and dereference entries unchecked.
            std::erase(loaded, nullptr);
            if (loaded.size() == UNIVERSITIES_COUNT)
                listUniversities = std::make_shared<UniversityList>(std::move(loaded));
            else
                Logger::LogWarning("UniversityEngine: the saved college league holds " + std::to_string(loaded.size()) +
                                   " universities instead of 20; it is made again");
        }
    }
    return listUniversities.get();
}

// Sorts a copy, so the league keeps its own order, but the entries are shared with the cache. The
// first league comes first, then the lower Ranking.
UniversityEngine::UniversityList UniversityEngine::GetRankedListUniversities() {
    UniversityList ranked = GetListUniversities() ? *listUniversities : UniversityList{};
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        if (a->IsInFirstLeague != b->IsInFirstLeague) return a->IsInFirstLeague;
        return a->Ranking < b->Ranking;
    });
    return ranked;
}

void UniversityEngine::SaveListUniversities() {
    if (listUniversities) Saver().Save(PREFS_UNIVERSITIES, *listUniversities, true);
}

void UniversityEngine::DeleteListUniversities() { Saver().Delete(PREFS_UNIVERSITIES, true); }

std::shared_ptr<UniversityData> UniversityEngine::GetUniversityById(int32_t id) {
    if (auto* list = GetListUniversities())
        for (const auto& u : *list)
            if (u->Id == id) return u;
    return nullptr;
}

void UniversityEngine::GenerateUniversitiesForTeams(const std::vector<std::string>& familyNames) {
    if (!UniversityMetadatas) throw std::logic_error("UniversityEngine: no university metadata (InitMetadata first)");
    const auto& metadatas = UniversityMetadatas->ListMetadatas;
    if (metadatas.size() < UNIVERSITIES_COUNT)
        throw std::logic_error("UniversityEngine: the university asset holds " + std::to_string(metadatas.size()) +
                               " universities, the league needs 20");
    // Built aside and swapped in when complete, so an exception on the way leaves the cached
    // league as it was.
    auto list = std::make_shared<UniversityList>();
    // Takes the first 20 metadata entries in asset order; the last argument is true for positions
    // 0 to 9 and false for 10 to 19. Nothing removes a drawn name, so two universities can share
    // one.
    for (int32_t i = 0; i < UNIVERSITIES_COUNT; ++i)
        list->push_back(std::make_shared<UniversityData>(metadatas[static_cast<size_t>(i)]->Id, Draw(familyNames), i,
                                                         i < FIRST_LEAGUE_COUNT));
    listUniversities = std::move(list);
    SaveListUniversities();
}

void UniversityEngine::UpgradeUniversityDataIfNeeded() {
    if (!GetListUniversities()) GenerateUniversitiesForTeams(DataContainer::Instance().GetListLastNames());
}

void UniversityEngine::ImportGameSave(UniversityList list) {
    std::erase(list, nullptr);
    if (list.size() != UNIVERSITIES_COUNT)
        throw std::invalid_argument("UniversityEngine: an imported college league must hold 20 universities, not " +
                                    std::to_string(list.size()));
    listUniversities = std::make_shared<UniversityList>(std::move(list));
    SaveListUniversities();
}

// Ranks both leagues together. The bonus is given before the sort so that it counts in the order,
// and on equal points the stable sort keeps the order of the list. Positions run from 0 for the
// most points to 19. Nothing is saved here.
void UniversityEngine::CalculateUniversitiesRankings(bool reset) {
    auto* list = GetListUniversities();
    if (!list) return;
    for (const auto& u : *list)
        if (u->IsInFirstLeague) u->AddRankingPoints(FIRST_LEAGUE_BONUS_POINTS);
    UniversityList order = *list;
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a->RankingPoints > b->RankingPoints; });
    int32_t position = 0;
    for (const auto& u : order) {
        u->SetRanking(position++);
        if (reset) u->ReinitRankingPoints();
    }
}

// The steps build on each other: rank, split, treat the friend, move, crown, send, save. Without a
// league it returns at once, and the user's university gets no season end either.
void UniversityEngine::GenerateUniversitiesRanking(const SportsTeam& coachTeam, const std::vector<std::string>& familyNames,
                                                   IPostmanEngine* postmanEngine) {
    auto* list = GetListUniversities();
    if (!list) return;
    CalculateUniversitiesRankings(true);
    UniversityList first, second;
    // The sides are fixed by the flags as they stood during the season. The later moves don't
    // rebuild them, so the ranking messages get the leagues as they were played.
    for (const auto& u : *list) (u->IsInFirstLeague ? first : second).push_back(u);
    auto byRanking = [](const auto& a, const auto& b) { return a->Ranking < b->Ranking; };
    std::stable_sort(first.begin(), first.end(), byRanking);
    std::stable_sort(second.begin(), second.end(), byRanking);
    // The league always holds ten a side (GetListUniversities refuses any other size); a save
    // whose leagues are uneven still moves no more than each side holds.
    auto bestFriend = std::find_if(first.begin(), first.end(), [](const auto& u) { return u->Friendship() > 4; });
    // With ten universities only index 8 or 9 passes, the two about to go down: from index 8 the
    // distance to the end is 2, from index 7 it is 3. This runs before the demotion, which is
    // handed a new name, because CoachName is still needed here.
    if (bestFriend != first.end() && first.end() - bestFriend <= 2) {
        const auto& university = **bestFriend;
        const auto* metadata = MetadataOf(university);
        if (const auto& send = LeagueMessages::Slots().SendUniversityBestFriendFiredMessage; send && postmanEngine)
            send(*postmanEngine, coachTeam, university, metadata);
        if (DataContainer::Instance().Type == DataContainer::GameType::Baseball) {
            auto& container = DataContainer::Instance();
            if (auto minor = container.GetMinorTeam<MinorTeam>())
                if (minor->OnUniversityCoachRetires(university.CoachName, university, GetUniversityName(metadata ? *metadata : UniversityMetadata{}, &university)))
                    container.SaveMinorTeam();
        }
    }
    // The cap keeps the unsigned index below from wrapping when a league holds fewer than two.
    // With ten a side, indexes 9 and 8 go down and second-league indexes 0 and 1 go up.
    const size_t down = std::min<size_t>(2, first.size());
    for (size_t i = 0; i < down; ++i) first[first.size() - 1 - i]->DemoteToSecondLeague(Draw(familyNames));
    for (size_t i = 0; i < std::min<size_t>(2, second.size()); ++i) second[i]->PromoteToNewLeague();
    if (!first.empty()) first.front()->BecomeChampion();
    if (const auto& send = LeagueMessages::Slots().SendUniversityRankingMessages; send && postmanEngine && UniversityMetadatas)
        send(*postmanEngine, *UniversityMetadatas, first, second);
    if (IsManagingUniversity()) {
        // Comes after the moves, so OnSeasonEnd gets the university as promoted or demoted.
        if (auto university = GetUniversityById(myUniversityData->UniversityId)) myUniversityData->OnSeasonEnd(*university);
        SaveMyUniversityData();
    }
    SaveListUniversities();
}

// A non-empty OverrideName wins over the metadata name. A null university is looked up by
// metadata.Id, and found keeps that record alive while the raw pointer is in use.
std::string UniversityEngine::GetUniversityName(const UniversityMetadata& metadata, const UniversityData* university) {
    std::shared_ptr<UniversityData> found;
    if (!university) university = (found = GetUniversityById(metadata.Id)).get();
    return university && !university->OverrideName.empty() ? university->OverrideName : metadata.Name;
}

std::string UniversityEngine::GetUniversityDescription(const UniversityMetadata& metadata, const UniversityData* university) {
    std::shared_ptr<UniversityData> found;
    if (!university) university = (found = GetUniversityById(metadata.Id)).get();
    return university && !university->OverrideDescription.empty() ? university->OverrideDescription : metadata.Description;
}

std::string UniversityEngine::GetUniversityMotto(const UniversityMetadata& metadata, const UniversityData* university) {
    std::shared_ptr<UniversityData> found;
    if (!university) university = (found = GetUniversityById(metadata.Id)).get();
    return university && !university->OverrideMotto.empty() ? university->OverrideMotto : metadata.Motto;
}

std::shared_ptr<ColorRgba> UniversityEngine::GetUniversityColor(
    const UniversityMetadata& metadata, const std::function<std::shared_ptr<ColorRgba>(const std::string&)>& converter,
    const UniversityData* university) {
    std::shared_ptr<UniversityData> found;
    if (!university) university = (found = GetUniversityById(metadata.Id)).get();
    // The converter is tested because calling an empty std::function throws. A null color from it
    // falls back to the metadata color.
    if (university && !university->OverrideColor.empty() && converter)
        if (auto color = converter(university->OverrideColor)) return color;
    return metadata.Color;
}

// --- The user's university ---

std::shared_ptr<MyUniversityData> UniversityEngine::GetMyUniversityData() {
    // The flag notes that the save has been asked, so a slot without a record is not read again on
    // every call.
    if (!myUniversityData && !myUniversityLoaded) {
        myUniversityData = LoadSavedState<std::shared_ptr<MyUniversityData>>(Saver(), PREFS_MY_UNIVERSITY, true);
        myUniversityLoaded = true;
    }
    return myUniversityData;
}

void UniversityEngine::SaveMyUniversityData() {
    if (myUniversityData) Saver().Save(PREFS_MY_UNIVERSITY, myUniversityData, true);
}

bool UniversityEngine::IsManagingUniversity() {
    auto data = GetMyUniversityData();
    return data && !data->HasLeft;
}

// Fewer than 100 wins rule the coach out. After that the coach award or a Ranking above 10 is
// enough; otherwise cup titles decide: Ranking 3 needs two, 8 needs one.
bool UniversityEngine::CanTakeOwnership(const UniversityData& university, const SportsTeam& coachTeam) {
    if (IsManagingUniversity()) return false;
    if (auto data = GetMyUniversityData(); data && data->HasLeft && data->UniversityId == university.Id) return false;
    if (coachTeam.OverallWins < 100) return false;
    if (coachTeam.hasAward(SportsTeam::AWARD_COACH_YEAR) || university.Ranking > 10) return true;
    const auto cups = std::count(coachTeam.ListTeamTitles.begin(), coachTeam.ListTeamTitles.end(), SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
    return university.Ranking <= 5 ? cups >= 2 : cups >= 1;
}

// Replaces any record already held and doesn't ask CanTakeOwnership itself. The save comes before
// the post, so ownership stands even when the id finds no university and no message goes out.
void UniversityEngine::CoachTakesOwnership(const SportsTeam& coachTeam, int32_t universityId, BasePersonaEngine* personaEngine) {
    myUniversityData = std::make_shared<MyUniversityData>(universityId);
    myUniversityLoaded = true;
    SaveMyUniversityData();
    if (const auto& post = LeagueMessages::Slots().AddMyUniversityJoinMessage; post && personaEngine)
        if (auto university = GetUniversityById(universityId))
            post(*personaEngine, coachTeam, *university, MetadataOf(*university));
}

void UniversityEngine::LeaveMyUniversity() {
    if (auto data = GetMyUniversityData()) {
        data->LeaveUniversity();
        SaveMyUniversityData();
    }
}

void UniversityEngine::OnMyUniversityBudgetSet(const SportsTeam& coachTeam, IPostmanEngine* postmanEngine) {
    auto data = GetMyUniversityData();
    if (!data || data->Reputation > 2 || !UniversityMetadatas) return;
    // Fired when the roll is below the probability: with 30, a roll of 29 fires and 30 does not.
    if (!(RandomExtension::RollD100() < UniversityMetadatas->ProbabilityToBeFired)) return;
    if (auto university = GetUniversityById(data->UniversityId))
        if (const auto& send = LeagueMessages::Slots().SendMyUniversityFiredMessage; send && postmanEngine)
            send(*postmanEngine, coachTeam, *university, MetadataOf(*university));
    LeaveMyUniversity();
}

} // namespace VexoEngine20
