/*
 * Collects souvenirs in one cached list and writes it through the data container's saver. The
 * overloads that take a type go through Make to the pointer overload, which appends, trims and
 * saves. The cache is filled on first access by GetListSouvenirs, so other methods must reach the
 * list through it, and RestartGame drops it.
 */
#include "engine/features/stadium/SouvenirEngine.h"

#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/persistence/SavedState.h"
#include "engine/core/profiles/PlayerProfile.h"

namespace VexoEngine20 {
namespace {

// Looked up on every call rather than kept, so a saver replaced in the container is used from then
// on.
IDataSaver& Saver() {
    auto& saver = DataContainer::Instance().DataSaver;
    if (!saver) throw std::logic_error("SouvenirEngine: no saver in the data container");
    return *saver;
}

} // namespace

SouvenirEngine& SouvenirEngine::GetInstance() {
    static SouvenirEngine instance;
    return instance;
}

// The returned souvenir is the very object in the list; a later change to it reaches the save only
// with the next SaveSouvenirs.
std::shared_ptr<Souvenir> SouvenirEngine::Make(int32_t year, Souvenir::SouvenirType type, const std::string& label,
                                               const std::string& playerName) {
    auto souvenir = std::make_shared<Souvenir>();
    souvenir->Type = type;
    souvenir->Label = label;
    souvenir->PlayerName = playerName;
    souvenir->Year = year;
    AddSouvenir(souvenir);
    return souvenir;
}

std::shared_ptr<Souvenir> SouvenirEngine::AddSouvenir(Souvenir::SouvenirType type, const std::string& labelOrPlayerId,
                                                      const std::string& playerName) {
    const auto profile = DataContainer::Instance().GetPlayer();
    return Make(profile ? profile->SeasonsCount : 1, type, labelOrPlayerId, playerName);
}

std::shared_ptr<Souvenir> SouvenirEngine::AddSouvenir(const PlayerProfile& playerProfile, Souvenir::SouvenirType type,
                                                      const std::string& labelOrPlayerId, const std::string& playerName) {
    return Make(playerProfile.SeasonsCount, type, labelOrPlayerId, playerName);
}

void SouvenirEngine::AddSouvenir(std::shared_ptr<Souvenir> souvenir) {
    if (!souvenir) return;
    // Loads the saved list first if needed, so the new souvenir joins the old ones instead of
    // replacing them.
    auto& list = GetListSouvenirs();
    list.push_back(std::move(souvenir));
    while (list.size() > MAX_SOUVENIRS) list.erase(list.begin());
    SaveSouvenirs();
}

std::vector<std::shared_ptr<Souvenir>>& SouvenirEngine::GetListSouvenirs() {
    if (!loaded) {
        listSouvenirs = LoadSavedState<std::vector<std::shared_ptr<Souvenir>>>(Saver(), PREFS_SOUVENIRS, true);
        // Removes null entries of the save, so the loaded list starts without them.
        std::erase(listSouvenirs, nullptr);
        // Set only after the load: if that throws, the next call tries again.
        loaded = true;
    }
    return listSouvenirs;
}

void SouvenirEngine::SaveSouvenirs() { Saver().Save(PREFS_SOUVENIRS, GetListSouvenirs(), true); }

// Writes nothing to the saver; the next access reads the list afresh.
void SouvenirEngine::RestartGame() {
    listSouvenirs.clear();
    loaded = false;
}

} // namespace VexoEngine20
