#pragma once
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/personality/WillData.h"
#include "engine/core/personality/WillTrait.h"
#include "engine/core/personality/WillTraitMetadata.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class Npc;
class SportsTeam;

// Named traits of players (a friendship with a teammate, a bond with the coach), granted and
// removed by the sport modes' random events. The map of traits by player id is loaded on first
// use and saved whole, asynchronously, under "PREFS_WILL" after every change.
class WillEngine {
public:
    static constexpr const char PREFS_WILL[] = "PREFS_WILL";
    using TraitList = std::vector<std::shared_ptr<WillTrait>>;
    using TraitMap = Platform::OrderedMap<std::string, TraitList>;
    using Condition = WillTraitMetadata::OtherPlayerCondition;

    // The sport modules' rosters that PLAYER, BATTER and PITCHER traits pick from: the batting
    // lineup and pitchers of a baseball team, the starters of a basketball team. A module fills
    // its lists at start-up; a list left unset has no candidates.
    struct RosterSource {
        std::function<std::vector<std::shared_ptr<Npc>>(const SportsTeam&)> BattingLineup;
        std::function<std::vector<std::shared_ptr<Npc>>(const SportsTeam&)> Pitchers;
        std::function<std::vector<std::shared_ptr<Npc>>(const SportsTeam&)> Starters;
    };
    static void SetRosterSource(RosterSource source) { Roster() = std::move(source); }

    static WillEngine& GetInstance();

    // The trait definitions; set through InitMetadata.
    const std::shared_ptr<const VexoEngine20::WillData>& WillData() const { return willData; }
    void InitMetadata(std::shared_ptr<const VexoEngine20::WillData> data) { willData = std::move(data); }

    // A copy of the player's list (the traits themselves are shared); empty, and nothing stored,
    // for a player without traits.
    TraitList GetTraitsForPlayer(const Npc& player);
    bool HasPlayerTrait(const Npc& player, const std::string& traitId);

    // Nothing happens (and nothing is saved) when the player already holds the trait. The label
    // names the coach (COACH) or a teammate drawn from the sport's roster (PLAYER, BATTER,
    // PITCHER); with nobody to name, "{0}" becomes the empty text. The future ends with the save,
    // or with the error that stopped the operation.
    template <class Team>
    std::shared_future<void> AddTraitToPlayer(const Npc& player, const Team& team, const WillTraitMetadata& traitMetadata) {
        return AddTrait(player, team.CoachName, &team, traitMetadata);
    }
    std::shared_future<void> RemoveTraitFromPlayer(const Npc& player, const WillTraitMetadata& traitMetadata);

    // The map as loaded; none when it was never loaded.
    const std::optional<TraitMap>& ExportTraits() const { return mapPlayerIdAndTraits; }
    // Tests: forget the loaded map.
    void ResetForTests() { mapPlayerIdAndTraits.reset(); }

private:
    WillEngine() = default;
    static RosterSource& Roster() {
        static RosterSource source;
        return source;
    }
    TraitMap& GetMapPlayerIdAndTraits();
    std::shared_future<void> SaveWillTraits();
    std::shared_future<void> AddTrait(const Npc& player, const std::string& coachName, const SportsTeam* team,
                                      const WillTraitMetadata& traitMetadata);
    std::string OtherPlayerName(const Npc& player, const SportsTeam* team, Condition condition);

    std::shared_ptr<const VexoEngine20::WillData> willData;
    std::optional<TraitMap> mapPlayerIdAndTraits;
};

} // namespace VexoEngine20
