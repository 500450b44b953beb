/*
 * Makes the guild game's process-wide registrations behind a single entry point, Install. The
 * first call installs the engine's core, league, text and feature layers, then adds the guild's
 * record types to the shared TypeRegistry, registers its text generators and adds a reset callback
 * for six engines. Once a run has succeeded, later calls do nothing. Call it before loading guild
 * data or configuration, as the fuzz targets do in their initializers.
 */
#include "guild/Install.h"

#include <mutex>

#include "engine/core/Install.h"
#include "engine/features/Install.h"
#include "engine/league/Install.h"
#include "engine/text/Install.h"
#include "guild/battlepass/BattlePassEngine.h"
#include "guild/battlepass/BattlePassGeneratorData.h"
#include "guild/battlepass/BattlePassMetadatas.h"
#include "guild/battlepass/BattlePassPath.h"
#include "guild/battlepass/BattlePassStep.h"
#include "guild/battlepass/BattlePassStepGenerator.h"
#include "guild/bounties/Bounty.h"
#include "guild/bounties/BountyEngine.h"
#include "guild/bounties/BountyTemplate.h"
#include "guild/bounties/BountyTemplates.h"
#include "guild/castle/CastleEngine.h"
#include "guild/castle/CastleMetadatas.h"
#include "guild/castle/GuildBuilding.h"
#include "guild/castle/GuildBuildingGenerator.h"
#include "guild/castle/GuildBuildingInstance.h"
#include "guild/castle/GuildCastle.h"
#include "guild/castle/GuildWar.h"
#include "guild/castle/GuildWarUnit.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/characters/GuildCharacterStats.h"
#include "guild/characters/GuildNpc.h"
#include "guild/combat/GuildCombatTemporaryBonus.h"
#include "guild/config/CharacterClassMetadata.h"
#include "guild/config/GameMasterData.h"
#include "guild/config/GuildFeature.h"
#include "guild/config/GuildReward.h"
#include "guild/config/GuildSkill.h"
#include "guild/config/RgbaColor.h"
#include "guild/engine/GuildEngine.h"
#include "guild/events/InGameEvent.h"
#include "guild/events/InGameEventEffect.h"
#include "guild/events/InGameEventInstance.h"
#include "guild/events/InGameEventMetadatas.h"
#include "guild/items/ArmorMetadata.h"
#include "guild/items/InventoryItem.h"
#include "guild/items/InventoryItemMetadata.h"
#include "guild/items/InventoryMetadatas.h"
#include "guild/items/WeaponMetadata.h"
#include "guild/members/GuildHuman.h"
#include "guild/monsters/GuildMonsterMetadata.h"
#include "guild/monsters/GuildMonsterMetadatas.h"
#include "guild/monsters/QuestMonsterModifier.h"
#include "guild/powers/GuildPower.h"
#include "guild/powers/GuildPowerAffinity.h"
#include "guild/powers/GuildPowerMetadatas.h"
#include "guild/powers/GuildPowersTree.h"
#include "guild/powers/GuildPowersTreeContainer.h"
#include "guild/powers/PowerEffect.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/quests/DropTable.h"
#include "guild/quests/Quest.h"
#include "guild/quests/QuestAdventure.h"
#include "guild/quests/QuestDungeons.h"
#include "guild/quests/QuestGeneratorMetadatas.h"
#include "guild/quests/QuestPlot.h"
#include "guild/quests/QuestStep.h"
#include "guild/quests/QuestTemplate.h"
#include "guild/quests/QuestsStats.h"
#include "guild/sandbox/Area.h"
#include "guild/sandbox/AreaService.h"
#include "guild/sandbox/Kingdom.h"
#include "guild/sandbox/KnightHero.h"
#include "guild/sandbox/KnightPlace.h"
#include "guild/sandbox/KnightWorld.h"
#include "guild/sandbox/KnightWorldEngine.h"
#include "guild/sandbox/NpcAiProfile.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "guild/text/GuildPersonaData.h"
#include "guild/text/GuildPostmanData.h"
#include "guild/text/GuildTextGenerators.h"
#include "guild/triumphs/Triumph.h"
#include "guild/triumphs/TriumphCategory.h"
#include "guild/triumphs/TriumphCharacterProfile.h"
#include "guild/triumphs/TriumphEngine.h"
#include "guild/triumphs/Triumphes.h"
#include "guild/tutorial/HelpMessage.h"
#include "guild/tutorial/HelpMessages.h"
#include "guild/tutorial/TutorialStep.h"
#include "guild/tutorial/TutorialSteps.h"
#include "guild/world/GuildPlace.h"
#include "guild/world/GuildRegion.h"
#include "guild/world/GuildWorld.h"
#include "guild/world/KnightWorldMetadatas.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/ResetRegistry.h"

namespace Guild {
namespace {

// The list is kept by hand, so a new guild record class needs both its header above and a Register
// line here. The engines whose headers are included, such as CastleEngine, are not registered as
// records; RegisterResets deals with them.
void RegisterRecords() {
    // The reference matters: a plain auto would ask for a copy, and types registered on a copy
    // would not reach the shared registry.
    auto& types = Platform::TypeRegistry::Instance();
    // The lines follow the order of the guild folders in the includes, from battlepass to world,
    // so the two lists can be compared side by side when a type is added.
    types.Register<BattlePassGeneratorData>();
    types.Register<BattlePassMetadatas>();
    types.Register<BattlePassPath>();
    types.Register<BattlePassStep>();
    types.Register<BattlePassStepGenerator>();
    types.Register<Bounty>();
    types.Register<BountyTemplate>();
    types.Register<BountyTemplates>();
    types.Register<CastleMetadatas>();
    types.Register<GuildBuilding>();
    types.Register<GuildBuildingGenerator>();
    types.Register<GuildBuildingInstance>();
    types.Register<GuildCastle>();
    types.Register<GuildWar>();
    types.Register<GuildWarUnit>();
    types.Register<GuildCharacter>();
    types.Register<GuildCharacterStats>();
    types.Register<GuildNpc>();
    types.Register<GuildCombatTemporaryBonus>();
    types.Register<CharacterClassMetadata>();
    types.Register<GameMasterData>();
    types.Register<GuildFeature>();
    types.Register<GuildReward>();
    types.Register<GuildSkill>();
    types.Register<RgbaColor>();
    types.Register<InGameEvent>();
    types.Register<InGameEventEffect>();
    types.Register<InGameEventInstance>();
    types.Register<InGameEventMetadatas>();
    types.Register<ArmorMetadata>();
    types.Register<InventoryItem>();
    types.Register<InventoryItemMetadata>();
    types.Register<InventoryMetadatas>();
    types.Register<WeaponMetadata>();
    types.Register<GuildHuman>();
    types.Register<GuildMonsterMetadata>();
    types.Register<GuildMonsterMetadatas>();
    types.Register<QuestMonsterModifier>();
    types.Register<GuildPower>();
    types.Register<GuildPowerAffinity>();
    types.Register<GuildPowerMetadatas>();
    types.Register<GuildPowersTree>();
    types.Register<GuildPowersTreeContainer>();
    types.Register<PowerEffect>();
    types.Register<KnightPlayerProfile>();
    // LootDrop has no include of its own name, and neither do QuestDungeon, the trap types, the
    // template step types and the two Sample types. Checking this list against the include names
    // alone would miss them.
    types.Register<LootDrop>();
    types.Register<DropTable>();
    types.Register<Quest>();
    types.Register<QuestAdventure>();
    types.Register<QuestDungeon>();
    types.Register<QuestDungeons>();
    types.Register<QuestGeneratorMetadatas>();
    types.Register<QuestPlot>();
    types.Register<QuestTrapChoice>();
    types.Register<QuestTrap>();
    types.Register<QuestStep>();
    types.Register<QuestTemplateStepType>();
    types.Register<QuestTemplatePossibleStep>();
    types.Register<QuestTemplate>();
    types.Register<QuestsStats>();
    types.Register<Area>();
    // AreaService is registered as a record despite its name, while KnightWorldEngine from the
    // same folder gets only a reset.
    types.Register<AreaService>();
    types.Register<Kingdom>();
    types.Register<KnightHero>();
    types.Register<KnightPlace>();
    types.Register<KnightWorld>();
    types.Register<NpcAiProfile>();
    types.Register<GuildSeason>();
    types.Register<GuildTeam>();
    types.Register<GuildPersonaSample>();
    types.Register<GuildPersonaData>();
    types.Register<GuildPostmanSample>();
    types.Register<GuildPostmanData>();
    types.Register<Triumph>();
    types.Register<TriumphCategory>();
    types.Register<TriumphCharacterProfile>();
    types.Register<Triumphes>();
    types.Register<HelpMessage>();
    types.Register<HelpMessages>();
    types.Register<TutorialStep>();
    types.Register<TutorialSteps>();
    types.Register<GuildPlace>();
    types.Register<GuildRegion>();
    types.Register<GuildWorld>();
    types.Register<KnightWorldMetadatas>();
}

// Passes callables, so this function does not itself call ResetForTests. The lambdas capture
// nothing and call static functions, so they hold no pointer to an engine that could go stale. A
// new guild engine with state to reset needs its own line here.
void RegisterResets() {
    // The text repeats the class name by hand, so renaming an engine does not update it.
    Platform::RegisterReset("KnightWorldEngine", [] { KnightWorldEngine::ResetForTests(); });
    Platform::RegisterReset("TriumphEngine", [] { TriumphEngine::ResetForTests(); });
    Platform::RegisterReset("BountyEngine", [] { BountyEngine::ResetForTests(); });
    Platform::RegisterReset("BattlePassEngine", [] { BattlePassEngine::ResetForTests(); });
    Platform::RegisterReset("CastleEngine", [] { CastleEngine::ResetForTests(); });
    Platform::RegisterReset("GuildEngine", [] { GuildEngine::ResetForTests(); });
}

} // namespace

// Can be called from several places or threads: callers that arrive during the first run wait for
// it to finish, so they return with the registrations in place.
void Install() {
    static std::once_flag once;
    // If a step throws, the exception reaches the caller and the flag stays unset, so the next
    // call runs the whole sequence again from InstallCore, including steps that had already
    // finished. No step may call Guild::Install itself, because entering call_once again on the
    // same flag from inside it can deadlock.
    std::call_once(once, [] {
        // The engine layers come first, so the guild's own registrations are made on top of an
        // installed engine.
        VexoEngine20::InstallCore();
        VexoEngine20::InstallLeague();
        VexoEngine20::InstallText();
        VexoEngine20::InstallFeatures();
        RegisterRecords();
        GuildTextGenerators::Register(); // the container's inbox and feed row for the guild game
        // Reached only when the steps above returned without throwing, so a first run that fails
        // earlier leaves no guild resets registered.
        RegisterResets();
    });
}

} // namespace Guild
