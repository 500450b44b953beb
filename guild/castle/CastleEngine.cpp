/*
 * Applies the castle configuration to the guilds' castles: it sets up a new castle, takes payment
 * for constructions, hands out what buildings produce when a season day ends and scores war
 * contests. The configuration is loaded on first use and kept in the one shared engine, while
 * levels, currencies and building instances belong to the castle passed in. A construction takes
 * two calls: StartBuilding pays and hands it to the castle, and a later CheckForFinishedBuildings
 * completes it once its time is over.
 */
#include "guild/castle/CastleEngine.h"

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "guild/castle/GuildCastle.h"
#include "guild/config/GameMasterData.h"
#include "guild/config/GuildSkill.h"
#include "guild/engine/GuildEngine.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"

namespace Guild {

using GeneratorType = GuildBuildingGenerator::GeneratorType;
using GeneratorFrequency = GuildBuildingGenerator::GeneratorFrequency;
using VexoEngine20::RandomExtension;

CastleEngine& CastleEngine::Instance() {
    static CastleEngine engine;
    return engine;
}

void CastleEngine::ResetForTests() {
    // The next GetMetadatas loads the configuration again, so references it returned earlier must
    // not be kept across this call.
    Instance().Metadatas.reset();
}

const CastleMetadatas& CastleEngine::GetMetadatas() {
    if (!Metadatas)
        Metadatas = CastleMetadatas::Load();
    return *Metadatas;
}

std::shared_ptr<GuildCastle> CastleEngine::InitCastle() {
    auto castle = std::make_shared<GuildCastle>();
    // Relies on the validated rule that the castle is the first building. Without a usable first
    // entry the new castle is returned with no building finished, not as null.
    const auto& buildings = GetMetadatas().ListBuildings;
    if (!buildings.empty() && buildings.front())
        castle->InstaFinishBuilding(*buildings.front());
    return castle;
}

int32_t CastleEngine::GetCastleLevel(const GuildCastle& castle) {
    for (const auto& building : GetMetadatas().ListBuildings)
        if (building && building->IsCastle)
            return castle.GetBuildingLevel(building->Id);
    return 0;
}

bool CastleEngine::StartBuilding(GuildCastle& castle, const GuildBuilding& building,
                                 const GuildBuildingInstance* instance, bool isUsingHardCurrency) {
    // No instance means the building does not stand yet and is priced from level 0. The price goes
    // by the level before the upgrade, so going from 2 to 3 costs the price for level 2. In either
    // currency a balance equal to the price is enough, and a refusal comes before anything is
    // spent.
    const int32_t level = instance ? instance->Level : 0;
    if (isUsingHardCurrency) {
        const int32_t price = building.GetUpgradeHardPrice(level);
        if (castle.HardCurrency < price)
            return false;
        castle.SpendHardCurrency(price);
    } else {
        const int32_t price = building.GetUpgradePrice(level);
        if (castle.SoftCurrency < price)
            return false;
        castle.SpendSoftCurrency(price);
    }
    castle.StartBuilding(GetMetadatas(), building);
    return true;
}

void CastleEngine::OnSeasonDayFinished(GuildSeason& season) {
    // Nothing here records that a day was handled, so a second call for the same day would pay out
    // again.
    const bool isResetDay = season.CurrentWeekDay == RESET_WEEK_DAY;
    for (const auto& team : season.ListTeams)
        if (team && team->GuildCastle)
            ProduceForGuild(*team, *team->GuildCastle, isResetDay);
}

void CastleEngine::ProduceForGuild(GuildTeam& team, GuildCastle& castle, bool isResetDay) {
    const auto& metadatas = GetMetadatas();
    for (const auto& instance : castle.ListBuildingInstances) {
        if (!instance)
            continue;
        auto building = metadatas.GetBuildingById(instance->BuildingId);
        if (!building)
            continue;
        for (const auto& generator : building->ListGenerators) {
            // Skips only this generator: a building can have daily and weekly ones side by side,
            // and the daily ones still produce on the reset day.
            if (!generator || (generator->Frequency == GeneratorFrequency::Weekly && !isResetDay))
                continue;
            const int32_t amount = generator->GetAmount(instance->Level);
            switch (generator->Type) {
            case GeneratorType::GuildTeamGold:
                team.AddGold(amount);
                break;
            case GeneratorType::CastleSoftCurrency:
                castle.AddSoftCurrency(amount);
                break;
            case GeneratorType::CastleHardCurrency:
                // The level raises the amount but not the chance: with a probability of 30, a roll
                // of 30 or less pays at any level.
                if (RandomExtension::RollD100() <= generator->ProbabilityToGenerateHardCurrency)
                    castle.AddHardCurrency(amount);
                break;
            case GeneratorType::GuildXp:
                team.AddXp(GuildEngine::Instance().GameMasterData(), amount, true, nullptr);
                break;
            case GeneratorType::Skill: {
                // Here the level raises the chance and the amount is not used: 5 per level at
                // level 4 succeeds on a roll of 20 or less. The break leaves only the switch, so
                // the next generator still gets its turn.
                if (RandomExtension::RollD100() > int64_t{generator->ProbabilityToGenerateSkillPoint} * instance->Level)
                    break;
                auto human = VexoEngine20::ListExtensions::Sample(team.ListPlayers);
                auto skill = GuildEngine::Instance().GetSkillByType(generator->SkillType);
                // When the drawn player, their character or the skill is missing, the successful
                // roll has no effect and no other player is tried.
                if (human && human->Character && skill)
                    human->Character->OnSkillTrained(*skill);
                break;
            }
            case GeneratorType::BuildingSpeed: // acts through the construction time factor
            case GeneratorType::Expedition:
            case GeneratorType::Research:
            case GeneratorType::GuildWarUnit: // acts through the contest bonus
                break;
            }
        }
    }
}

std::shared_ptr<GuildBuildingInstance> CastleEngine::CheckForFinishedBuildings(GuildCastle& castle) {
    // Finishes at most one construction per call, the first in list order that is over. Others
    // that are over wait for later calls, and null means none was found.
    for (const auto& instance : castle.ListBuildingInstances) {
        if (instance && instance->IsConstructionOver()) {
            FinishConstruction(*instance);
            return instance;
        }
    }
    return nullptr;
}

void CastleEngine::FinishConstruction(GuildBuildingInstance& buildingInstance) {
    buildingInstance.FinishBuilding();
}

int32_t CastleEngine::GetGuildWarBonusForUnit(const GuildCastle& castle, const GuildWarUnit& unit) {
    // The first building with a generator for this unit decides, and its level is the whole bonus;
    // ValuePerLevel plays no part and further buildings are not added.
    for (const auto& building : GetMetadatas().ListBuildings) {
        if (!building)
            continue;
        for (const auto& generator : building->ListGenerators)
            if (generator && generator->Type == GeneratorType::GuildWarUnit && generator->UnitId == unit.Id)
                return castle.GetBuildingLevel(building->Id);
    }
    return 0;
}

int32_t CastleEngine::RollContestScore(const GuildCastle& castle, const GuildWarUnit& unit) {
    // A building at level 3 and a six-sided die give a score from 4 to 9.
    return GetGuildWarBonusForUnit(castle, unit) + RandomExtension::RollDie(unit.ContestDice);
}

} // namespace Guild
