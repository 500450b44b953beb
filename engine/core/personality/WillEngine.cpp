/*
 * Grants, looks up and removes players' traits in one lazily loaded map, and saves that map after
 * a change. Reads and writes all go through GetMapPlayerIdAndTraits, so the saved state is loaded
 * before anything is changed or written back. Granting builds the final label first, drawing a
 * teammate from the sport's roster if the condition asks for one. Exceptions raised while granting
 * or removing reach the caller through the returned future.
 */
#include "engine/core/personality/WillEngine.h"

#include <exception>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/persistence/SavedState.h"
#include "engine/core/persons/Npc.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {
namespace {
// The future is ready at once; its shared state outlives the local promise.
std::shared_future<void> Done() {
    std::promise<void> p;
    p.set_value();
    return p.get_future().share();
}
std::shared_future<void> Failed(std::exception_ptr e) {
    std::promise<void> p;
    p.set_exception(std::move(e));
    return p.get_future().share();
}
} // namespace

WillEngine& WillEngine::GetInstance() {
    static WillEngine instance;
    return instance;
}

WillEngine::TraitMap& WillEngine::GetMapPlayerIdAndTraits() {
    // An unset optional means not loaded yet, which differs from loaded but empty. The map is
    // assigned last, so a load that throws leaves it unset and the next call tries again.
    if (!mapPlayerIdAndTraits) {
        TraitMap loaded;
        if (auto saver = DataContainer::Instance().DataSaver) loaded = LoadSavedState<TraitMap>(*saver, PREFS_WILL, true);
        // Traits without a record (a damaged save) are dropped, so callers never meet a null.
        for (auto& entry : loaded) std::erase(entry.second, nullptr);
        mapPlayerIdAndTraits = std::move(loaded);
    }
    return *mapPlayerIdAndTraits;
}

WillEngine::TraitList WillEngine::GetTraitsForPlayer(const Npc& player) {
    // Looked up with find, so asking about a player adds no entry to the map that gets saved.
    const TraitList* list = GetMapPlayerIdAndTraits().find(player.Id);
    return list ? *list : TraitList{};
}

bool WillEngine::HasPlayerTrait(const Npc& player, const std::string& traitId) {
    const TraitList* list = GetMapPlayerIdAndTraits().find(player.Id);
    if (!list) return false;
    for (const auto& t : *list)
        if (t && t->MetadataId == traitId) return true;
    return false;
}

std::shared_future<void> WillEngine::SaveWillTraits() {
    auto saver = DataContainer::Instance().DataSaver;
    // Thrown directly rather than through a future; AddTrait and RemoveTraitFromPlayer catch it
    // and return a failed future.
    if (!saver) throw std::logic_error("WillEngine: no saver in the data container");
    return SaveAsyncWithBatch(*saver, PREFS_WILL, GetMapPlayerIdAndTraits(), true);
}

std::string WillEngine::OtherPlayerName(const Npc& player, const SportsTeam* team, Condition condition) {
    if (!team) return {};
    const RosterSource& roster = Roster();
    // Collects the candidates of one roster list, leaving out the player, who must not be named in
    // their own trait. An unset list gives none.
    auto others = [&](const std::function<std::vector<std::shared_ptr<Npc>>(const SportsTeam&)>& list) {
        std::vector<std::shared_ptr<Npc>> out;
        if (!list) return out;
        for (auto& p : list(*team))
            if (p && p->Id != player.Id) out.push_back(p);
        return out;
    };
    std::shared_ptr<Npc> chosen;
    using GameType = DataContainer::GameType;
    GameType type = DataContainer::Instance().Type;
    if (type == GameType::Baseball) {
        bool batter = condition == Condition::BATTER;
        // PLAYER accepts either side, so a roll decides between lineup and pitchers; BATTER and
        // PITCHER are fixed by the line above.
        if (condition == Condition::PLAYER) batter = RandomExtension::RollD100() < 50;
        chosen = ListExtensions::Sample(others(batter ? roster.BattingLineup : roster.Pitchers));
    } else if (type == GameType::Basketball) {
        // Basketball ignores the condition and draws from the starters. For other game types
        // nobody is chosen and the name is empty.
        chosen = ListExtensions::Sample(others(roster.Starters));
    }
    return chosen ? chosen->Name : std::string();
}

std::shared_future<void> WillEngine::AddTrait(const Npc& player, const std::string& coachName, const SportsTeam* team,
                                              const WillTraitMetadata& traitMetadata) {
    try {
        // Checked before a teammate is drawn, so a repeated grant keeps the label and the name it
        // already has.
        if (HasPlayerTrait(player, traitMetadata.Id)) return Done();
        std::string label = traitMetadata.Name;
        switch (traitMetadata.Condition) {
        case Condition::NONE:
            // The pattern is used as it stands, without formatting.
            break;
        case Condition::COACH:
            label = Platform::Format(traitMetadata.Name, coachName);
            break;
        default:
            label = Platform::Format(traitMetadata.Name, OtherPlayerName(player, team, traitMetadata.Condition));
            break;
        }
        // The label is stored as finished text: "Friend of {0}" with "Sam" is kept as "Friend of
        // Sam", and later roster changes do not alter it.
        GetMapPlayerIdAndTraits()[player.Id].push_back(std::make_shared<WillTrait>(traitMetadata.Id, label));
        return SaveWillTraits();
    } catch (...) {
        return Failed(std::current_exception());
    }
}

std::shared_future<void> WillEngine::RemoveTraitFromPlayer(const Npc& player, const WillTraitMetadata& traitMetadata) {
    try {
        // Removes every entry with this id. The save below runs even if nothing matched.
        if (TraitList* list = GetMapPlayerIdAndTraits().find(player.Id))
            std::erase_if(*list, [&](const auto& t) { return !t || t->MetadataId == traitMetadata.Id; });
        return SaveWillTraits();
    } catch (...) {
        return Failed(std::current_exception());
    }
}

} // namespace VexoEngine20
