/*
 * Builds the opponent of one map node and bends that node's game by its biomes. A roster is rolled
 * straight into the level's own team and rerolled until its lineup hits well enough or the
 * attempts run out. The finished team then goes through the biomes, so talent biomes change the
 * final players and not a roster that is thrown away. Each biome acts either on the game's
 * configuration or on the team's players.
 */
#include "engine/sports/baseball/season/BaseballSessionMap.h"

#include <algorithm>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"

namespace VexoEngine20 {

void BaseballSessionMaps::GenerateFullTeamForLevel(BaseballSessionMap& map, const std::string& nodeId,
                                                   const SessionMapMetadata& metadata,
                                                   const std::vector<std::string>& listLastNames) {
    if (DataContainer::Instance().Type != DataContainer::GameType::Baseball) return;
    const auto level = map.GetLevelByNodeId(nodeId);
    if (!level || !level->Team) return;
    auto& team = *level->Team;
    // A team past 8 batters counts as built: returning here also skips the biomes, so a second
    // call does not add the talent changes twice.
    if (team.listBatters.size() > static_cast<size_t>(FULL_ROSTER_BATTERS)) return;
    // The cap keeps the target within reach: a map asking for 1.1 is held to 0.9.
    const double wanted = std::min(MAX_WANTED_OPS, static_cast<double>(metadata.MinOps));
    // At least one roster, whatever the wanted average: a node never plays with an empty team.
    double average = 0;
    // The loop stops at the first roster that reaches the target. If none does, the last roster
    // rolled stays, not the best one.
    for (int32_t attempt = 0; attempt < MAX_ATTEMPTS && (attempt == 0 || average < wanted); ++attempt) {
        // A random roster reads no prepared players.
        team.generateTeam(listLastNames, nullptr, nullptr, true);
        team.AddNewPlayer(BaseballBatter::GenerateBatter(ListExtensions::Sample(listLastNames), "SS", 3, 1.3), false);
        double sum = 0;
        for (const auto& b : team.BattingLineup()) sum += b->CareerOps();
        // The divisor is a full lineup of nine, so career figures summing to 7.2 give 0.8.
        average = sum / 9;
        team.RotateLineup(true, true);
    }
    ApplyBiomesToLevel(metadata, map, *level, team);
}

void BaseballSessionMaps::ApplyBiomesToLevel(const SessionMapMetadata& metadata, const BaseballSessionMap& map,
                                             BaseballSessionLevel& level, BaseballTeam& baseballTeam) {
    // The map template knows nothing of baseball, so the sport's effect is handed in as a callback
    // that also reaches the team.
    map.ApplyBiomesToLevel(metadata, level,
                           [&](const SessionBiome& b, BaseballGameConfig& config) { ApplyBiome(b, config, baseballTeam); });
}

void BaseballSessionMaps::ApplyBiome(const SessionBiome& biome, BaseballGameConfig& config, BaseballTeam& team) {
    // The mode flags can be set repeatedly without further effect, while the numeric bonuses add
    // up: two contact biomes of 0.1 give 0.2.
    switch (biome.Type) {
    case SessionBiomeType::HardDifficulty: config.IsHardMode = true; break;
    case SessionBiomeType::ExtremeDifficulty: config.IsExtremeMode = true; break;
    case SessionBiomeType::GeneratedContact:
        for (const auto& b : team.listBatters) b->AugmentContactGeneration(biome.BonusValue);
        break;
    case SessionBiomeType::GeneratedPower:
        for (const auto& b : team.listBatters) b->AugmentPowerGeneration(biome.BonusValue);
        break;
    // Fewer hits given up: the pitchers' invented past careers allow less contact.
    case SessionBiomeType::GeneratedPitching:
        for (const auto& p : team.listPitchers) p->AugmentContactGeneration(-biome.BonusValue);
        break;
    case SessionBiomeType::ContactBonus: config.ContactBonus += biome.BonusValue; break;
    case SessionBiomeType::PowerBonus: config.PowerBonus += biome.BonusValue; break;
    case SessionBiomeType::StealBonus: config.StealBonus += biome.BonusValue; break;
    case SessionBiomeType::PitchingBonus: config.PitchingBonus += biome.BonusValue; break;
    case SessionBiomeType::PositionBonus:
        config.PositionBonus = biome.PositionBonus;
        config.PositionBonusValue += biome.BonusValue;
        break;
    }
}

} // namespace VexoEngine20
