#pragma once
#include <cstdint>
#include <memory>

#include "guild/castle/CastleMetadatas.h"

namespace Guild {

class GuildBuildingInstance;
class GuildCastle;
class GuildSeason;
class GuildTeam;

// The castle rules over the castle configuration: new castles, paid constructions, finishing
// them, the day-end production and the castle's part in guild-war contests. Holds nothing but
// the configuration. One per process, reached through Instance().
class CastleEngine {
public:
    static constexpr int32_t RESET_WEEK_DAY = 3; // weekly generators produce when this day begins

    static CastleEngine& Instance();
    // Forgets the configuration (tests).
    static void ResetForTests();

    CastleEngine(const CastleEngine&) = delete;
    CastleEngine& operator=(const CastleEngine&) = delete;

    // Set by the scene or a test; read from the resources on first use when unset.
    std::shared_ptr<const CastleMetadatas> Metadatas;
    const CastleMetadatas& GetMetadatas();

    // A new castle whose first configured building (the castle) is built to level 1 at once.
    std::shared_ptr<GuildCastle> InitCastle();
    // Level of the first kind flagged IsCastle; 0 when not built or none is flagged.
    int32_t GetCastleLevel(const GuildCastle& castle);
    // Charges the next construction of `building` in the chosen currency and starts it; nothing
    // happens when the balance is short (false). `instance` is the castle's instance or none.
    // Levels, workers and running constructions are the caller's checks.
    bool StartBuilding(GuildCastle& castle, const GuildBuilding& building, const GuildBuildingInstance* instance,
                       bool isUsingHardCurrency);
    // The day end's production for every castle of the season, after the day has advanced.
    // Saves nothing.
    void OnSeasonDayFinished(GuildSeason& season);
    // One guild's production; the weekly generators act only when `isResetDay`.
    void ProduceForGuild(GuildTeam& team, GuildCastle& castle, bool isResetDay);
    // Finishes the first construction whose time is over and returns it; none when none is.
    std::shared_ptr<GuildBuildingInstance> CheckForFinishedBuildings(GuildCastle& castle);
    void FinishConstruction(GuildBuildingInstance& buildingInstance);
    // Level of the first kind that strengthens the unit; 0 when none does or it is not built.
    int32_t GetGuildWarBonusForUnit(const GuildCastle& castle, const GuildWarUnit& unit);
    // A guild's score in one contest of the unit: the castle's bonus plus a roll of the unit's die.
    int32_t RollContestScore(const GuildCastle& castle, const GuildWarUnit& unit);

private:
    CastleEngine() = default;
};

} // namespace Guild
