#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "guild/config/CatalogueIndex.h"
#include "guild/monsters/GuildMonsterMetadata.h"
#include "platform/serialization/Record.h"

namespace Guild {

class GameMasterData;
class GuildPlace;

// The monster catalogue.
class GuildMonsterMetadatas : public Platform::Record {
    VEXO_RECORD(GuildMonsterMetadatas)
    static constexpr std::string_view MONSTERS_PATH = "Guild/GuildMonsterMetadatas";

    std::vector<std::shared_ptr<GuildMonsterMetadata>> ListMetadatas;

    void Visit(Platform::Archive& a) override;

    // Reads the catalogue from the resources root and checks it, alone and against the
    // configuration it is used with. A broken catalogue throws Platform::SerializationError
    // naming the file and the member.
    static std::shared_ptr<const GuildMonsterMetadatas> Load(const GameMasterData& data);

    std::shared_ptr<const GuildMonsterMetadata> GetMonsterById(const std::string& id) const;

    // Draws a kind for a quest step at power level P among the kinds of the boss flag whose
    // level lies in [P - minPowerLevelFactor, P + maxPowerLevelFactor] (from 0 at P = 1).
    // In a region the window starts at its level floor, only kinds with one of its monster tags
    // count, and the window widens by one level on each side while nothing fits. The widening
    // stops once the window holds every configured level; the draw then falls back to the rule
    // without a region. Without a region an empty window falls back to every kind of the flag.
    // None only when no kind has that boss flag.
    std::shared_ptr<const GuildMonsterMetadata> DrawMonster(int32_t powerLevel, int32_t minPowerLevelFactor,
                                                            int32_t maxPowerLevelFactor, bool isBoss,
                                                            const GuildPlace* region) const;

private:
    // The places of each boss flag's kinds in the catalogue, by level: a draw's windows are level
    // ranges. Built once by Load, after which the catalogue is read-only; a catalogue made any
    // other way (or a copy) has none, and a draw scans it.
    class LevelIndex {
    public:
        LevelIndex() = default;
        LevelIndex(const LevelIndex&) {}
        LevelIndex& operator=(const LevelIndex&) {
            built = false;
            return *this;
        }
        void Build(const std::vector<std::shared_ptr<GuildMonsterMetadata>>& list);
        bool IsBuilt() const { return built; }
        // The places of the flag's kinds whose level lies in [low, high], in catalogue order.
        void Collect(bool isBoss, int64_t low, int64_t high, std::vector<size_t>& places) const;
        // The lowest and the highest level of the flag's kinds; lowest above highest for none.
        std::pair<int64_t, int64_t> Span(bool isBoss) const;

    private:
        struct Entry {
            int32_t level;
            size_t place;
        };
        std::vector<Entry> byFlag[2]; // [isBoss], by level, then place
        bool built = false;
    };

    CatalogueIndex<GuildMonsterMetadata> index;
    LevelIndex levels;
};

} // namespace Guild
