/*
 * Checks that installing the guild layers is repeatable and that one reset call restores the
 * engines. Both tests work on process-wide singletons and registries, so the order inside them
 * carries the meaning: the first takes a snapshot between two installs, and the second dirties the
 * state, resets it and then compares.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveNotices.h"
#include "guild/Install.h"
#include "guild/battlepass/BattlePassEngine.h"
#include "guild/bounties/Bounty.h"
#include "guild/bounties/BountyEngine.h"
#include "guild/castle/CastleEngine.h"
#include "guild/castle/CastleMetadatas.h"
#include "guild/engine/GuildEngine.h"
#include "guild/events/InGameEventInstance.h"
#include "guild/sandbox/KnightWorld.h"
#include "guild/sandbox/KnightWorldEngine.h"
#include "guild/triumphs/TriumphEngine.h"
#include "guild/triumphs/Triumphes.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/ResetRegistry.h"

namespace {

// The guild's root installs every layer below it: a record of each library loads by name.
TEST(GuildInstall, EveryLayersRecordsAreRegisteredAndASecondCallChangesNothing) {
    Guild::Install();
    // The snapshot is taken after the first install, so the test does not care whether something
    // earlier in the process had already installed the layers.
    const auto before = Platform::TypeRegistry::Instance().Names();
    const auto resets = Platform::RegisteredResets();
    Guild::Install();
    EXPECT_EQ(Platform::TypeRegistry::Instance().Names(), before);
    EXPECT_EQ(Platform::RegisteredResets(), resets);
    // Records are created from a string name, so a forgotten registration would not stop the
    // build; it shows up here as a null pointer, and the streamed name tells which one.
    for (const char* name : {"CustomColor", "SessionMapState", "SportsContract", "Chronicle",
                             "MyFranchisePlayer", "GuildTeam", "GuildSeason"})
        EXPECT_NE(Platform::TypeRegistry::Instance().Create(name), nullptr) << name;
}

// One call puts every engine back, whichever fixture touched it.
TEST(GuildInstall, OneResetPutsEveryEngineBack) {
    // This reference is used again after the reset, so the reset has to restore the singleton in
    // place and not replace it.
    auto& container = VexoEngine20::DataContainer::Instance();
    // The values set from here on differ from those expected after the reset. Choosing the same
    // value, such as Guild here or 100 for the quest bonus, would let the check pass without any
    // reset.
    container.Type = VexoEngine20::DataContainer::GameType::Hockey;
    container.DataSaver = std::make_shared<VexoEngine20::DataSaver>();
    Guild::GuildEngine::Instance().ListCurrentInGameEvents.push_back(
        std::make_shared<Guild::InGameEventInstance>());
    Guild::CastleEngine::Instance().Metadatas = std::make_shared<Guild::CastleMetadatas>();
    Guild::BattlePassEngine::Instance().BattlePassXpBonusQuest = 1;
    Guild::BountyEngine::Instance().ListBounties.push_back(std::make_shared<Guild::Bounty>());
    Guild::TriumphEngine::Instance().Triumphes = std::make_shared<Guild::Triumphes>();
    Guild::KnightWorldEngine::Instance().World = std::make_shared<Guild::KnightWorld>();
    VexoEngine20::SaveNotices::Report({"PREFS_SEASON", {}, "truncated", {}});

    Platform::ResetAllForTests();

    EXPECT_EQ(container.Type, VexoEngine20::DataContainer::GameType::Guild);
    EXPECT_EQ(container.DataSaver, nullptr);
    EXPECT_TRUE(Guild::GuildEngine::Instance().ListCurrentInGameEvents.empty());
    EXPECT_EQ(Guild::CastleEngine::Instance().Metadatas, nullptr);
    EXPECT_EQ(Guild::BattlePassEngine::Instance().BattlePassXpBonusQuest, 100);
    EXPECT_TRUE(Guild::BountyEngine::Instance().ListBounties.empty());
    EXPECT_EQ(Guild::TriumphEngine::Instance().Triumphes, nullptr);
    EXPECT_EQ(Guild::KnightWorldEngine::Instance().World, nullptr);
    // The notice reported above must be gone too, although it is held outside the engines and is
    // read through a call.
    EXPECT_TRUE(VexoEngine20::SaveNotices::Take().empty());
}

} // namespace
