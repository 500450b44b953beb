#pragma once
// A my-player career on fresh engines for a sport's rules suite: a temporary save root, the
// sport's rules chosen by the game type, and metadata with one badge category.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

namespace VexoTest {

class MyPlayerCareerFixture : public ::testing::Test {
protected:
    struct BadgeRow {
        std::string Id;
        VexoEngine20::UnlockCondition Condition;
        int32_t Value;
    };

    explicit MyPlayerCareerFixture(const std::string& saveRootName) : root{saveRootName} {}

    // Resets every engine, seeds the random source, then installs the metadata: the level's pay per
    // game, the game-score multiplier and the category's badges, made in the order given.
    void StartCareer(VexoEngine20::DataContainer::GameType type, uint64_t seed, int32_t basePerGame,
                     int32_t multiplier, std::initializer_list<BadgeRow> badges) {
        using namespace VexoEngine20;
        Platform::ResetAllForTests();
        Platform::RandomSource::Seed(seed);
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().Type = type;
        engine.ChooseSportRules();
        meta->BaseBonusTpPerGamePerLevel = basePerGame;
        meta->GameScoreMultiplierForBonus = multiplier;
        for (const auto& row : badges) {
            auto b = std::make_shared<MyPlayerBadge>();
            b->Id = row.Id;
            b->Condition = row.Condition;
            b->UnlockConditionValue = row.Value;
            category->ListBadges.push_back(b);
        }
        meta->BadgesCategories = std::make_shared<MyPlayerBadgesCategories>();
        meta->BadgesCategories->ListCategories = {category};
        engine.MyPlayerMetadata = meta;
    }

    // The engines let go of this case's saver before its folder goes: a later case that makes a
    // season without a saver of its own must not write into a folder that no longer exists.
    void TearDown() override { Platform::ResetAllForTests(); }

    VexoEngine20::ScopedSaveRoot root;
    std::shared_ptr<VexoEngine20::DataSaver> saver = std::make_shared<VexoEngine20::DataSaver>();
    VexoEngine20::MyPlayerEngine& engine = VexoEngine20::MyPlayerEngine::GetInstance();
    std::shared_ptr<VexoEngine20::MyPlayerBadgesCategory> category =
        std::make_shared<VexoEngine20::MyPlayerBadgesCategory>();
    std::shared_ptr<VexoEngine20::MyPlayerMetadata> meta = std::make_shared<VexoEngine20::MyPlayerMetadata>();
};

} // namespace VexoTest
