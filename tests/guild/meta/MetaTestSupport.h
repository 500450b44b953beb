#pragma once
// A small guild game for the meta-feature tests: a temp save root with the file store, a code-built
// configuration (two regions, a release calendar), one guild with the player's member and avatar
// saved and loaded through the guild engine, a fake clock and a seeded generator.
#include <gtest/gtest.h>

#include <memory>

#include "../GuildTestSupport.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "guild/battlepass/BattlePassEngine.h"
#include "guild/bounties/BountyEngine.h"
#include "guild/engine/GuildEngine.h"
#include "guild/events/InGameEventMetadatas.h"
#include "guild/members/GuildHuman.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/sandbox/KnightWorldEngine.h"
#include "guild/season/GuildSeason.h"
#include "guild/triumphs/TriumphEngine.h"
#include "platform/serialization/TypeDesc.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

namespace MetaTest {

inline void ResetEngines() { Platform::ResetAllForTests(); }

inline std::shared_ptr<Guild::GuildRegion> MakeRegion(std::string id) {
    auto r = std::make_shared<Guild::GuildRegion>();
    r->Id = id;
    r->Name = id + " land";
    return r;
}

// The mini configuration with GuildMaster and Craft skills, two bows, regions RGNORTH and RGSOUTH
// and the BattlePass feature released on day 3 of the first season.
inline std::shared_ptr<Guild::GameMasterData> MakeMetaData() {
    using namespace Guild;
    auto data = GuildTest::MakeMiniData();
    data->ListSkills.push_back(GuildTest::MakeSkill("SKCRAFT", SkillType::Craft, 5, 5));
    data->ListSkills.push_back(GuildTest::MakeSkill("SKGUILD", SkillType::GuildMaster, 10, 5));
    data->MaxGuildLevel = 10;
    data->GuildXpInitialCost = 100;
    data->GuildXpLevelUpCoeff = 1.5f;
    data->MainWorld->ListRegions = {MakeRegion("RGNORTH"), MakeRegion("RGSOUTH")};
    // An Epic bow the merchant may not sell, a Rare one he may.
    auto epicBow = GuildTest::MakeWeapon("BOWEPIC", ItemTags::Bow, 10);
    epicBow->Rarity = ItemRarity::Epic;
    epicBow->CanBeSoldByMerchant = false;
    auto rareBow = GuildTest::MakeWeapon("BOWRARE", ItemTags::Bow, 8);
    rareBow->Rarity = ItemRarity::Rare;
    data->InventoryMetadatas->ListWeapons.push_back(epicBow);
    data->InventoryMetadatas->ListWeapons.push_back(rareBow);
    data->InGameEventMetadatas = std::make_shared<InGameEventMetadatas>();
    auto release = std::make_shared<GuildFeature>();
    release->Type = FeatureType::BattlePass;
    release->DayIndex = 3;
    data->InGameEventMetadatas->ListReleasedFeatures.push_back(release);
    return data;
}

class MetaGameTest : public ::testing::Test {
protected:
    static constexpr int64_t START_MS = 1767225600000; // 2026-01-01 UTC

    VexoEngine20::ScopedSaveRoot root{"guild-meta"};
    std::shared_ptr<Guild::GameMasterData> data = MakeMetaData();
    Guild::ScopedGuildConfiguration configuration{GuildTest::MakeConfiguration(data)};
    Platform::FakeClock clock{START_MS};
    Platform::ScopedClock scopedClock{clock};
    Platform::ScopedRandomSeed seed{7};
    std::shared_ptr<VexoEngine20::DataSaver> saver;
    std::shared_ptr<Guild::GuildSeason> season;
    std::shared_ptr<Guild::KnightPlayerProfile> profile;
    std::shared_ptr<Guild::GuildTeam> team;
    std::shared_ptr<Guild::GuildHuman> human;

    void SetUp() override {
        ResetEngines();
        saver = std::make_shared<VexoEngine20::DataSaver>();
        VexoEngine20::DataContainer::Instance().DataSaver = saver;
        saver->Init();

        auto newSeason = std::make_shared<Guild::GuildSeason>();
        newSeason->CurrentDay = 10;
        auto newTeam = std::make_shared<Guild::GuildTeam>();
        newTeam->Name = "Lanterns";
        auto newHuman = std::make_shared<Guild::GuildHuman>();
        newHuman->Character = Guild::GuildCharacter::FromClass(*data->ListClassMetadatas[0], "Tess");
        newTeam->ListPlayers = {newHuman};
        newSeason->ListTeams = {newTeam};
        auto newProfile = std::make_shared<Guild::KnightPlayerProfile>();
        newProfile->CoachTeamId = newTeam->Id;
        newProfile->CoachHumanId = newHuman->Id;
        saver->Save(Guild::GuildEngine::PREFS_SEASON, newSeason, true);
        saver->Save(Guild::GuildEngine::PREFS_PLAYER, newProfile, true);

        auto& engine = Guild::GuildEngine::Instance();
        season = engine.GetSeason();
        profile = engine.GetPlayerProfile();
        ASSERT_TRUE(season && profile);
        team = season->ListTeams.front();
        human = team->ListPlayers.front();
    }

    void TearDown() override {
        ResetEngines();
        Guild::GuildSeason::SetSeasonFinishedHandler(nullptr);
        VexoEngine20::DataContainer::Instance().DataSaver.reset();
    }

    // What the store holds under a key, read back fresh.
    template <class T>
    std::shared_ptr<T> Stored(const std::string& key) {
        return saver->Load<std::shared_ptr<T>>(key, true);
    }
};

} // namespace MetaTest
