/*
 * Builds the small stadium world that the tests in this folder calculate against: helpers make
 * generators, shops and a full asset, and a fixture puts that asset into the shared engine. SetUp
 * resets global state, then connects the saver, then loads the asset, so a derived fixture has to
 * call it before changing anything. The engine is a singleton that outlives each test, which is
 * why the reset runs at both ends. Expected prices, earnings and food points across the tests
 * follow from the numbers chosen here, so changing one changes many results.
 */
#pragma once
// A small stadium asset and a fresh store on a temporary save folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

namespace StadiumTesting {

using namespace VexoEngine20;

// The next purchase costs cost × coefficient^n with n already owned. With 10 and 2 that is 10, 20,
// 40.
inline std::shared_ptr<IdleGenerator> Generator(int32_t cost, double revenue, double coefficient) {
    auto g = std::make_shared<IdleGenerator>();
    g->initialCost = cost;
    g->initialRevenue = revenue;
    g->coefficient = coefficient;
    return g;
}

// By default a shop is available from size 0 and unlocks no food.
inline std::shared_ptr<StadiumShop> Shop(int32_t id, StadiumShop::ShopType type, int32_t level, int32_t sizeRequired = 0,
                                         std::vector<int32_t> foods = {}) {
    auto s = std::make_shared<StadiumShop>();
    s->Id = id;
    s->Name = "Shop " + std::to_string(id);
    s->Type = type;
    s->Level = level;
    s->SizeRequired = sizeRequired;
    s->ListUnlockedFoods = std::move(foods);
    return s;
}

// Two levels of shops (costs 10 and 100, growing by 2), decorations costing 50 growing by 3;
// food, memorabilia and decorations, a tourists' population and no guest days in reach.
inline std::shared_ptr<StadiumData> SmallAsset() {
    using T = StadiumShop::ShopType;
    auto d = std::make_shared<StadiumData>();
    // A generator's position in this list is the shop level it serves, so level 0 costs 10 and
    // earns 3, and level 1 costs 100 and earns 20. A shop of level 2 or above would have no
    // generator.
    d->ListGenerators = {Generator(10, 3, 2), Generator(100, 20, 2)};
    d->MonumentGenerator = Generator(50, 45, 3);
    // Shop i unlocks food i, so a test can read the available foods straight from the shop ids.
    for (int32_t i = 1; i <= 12; ++i) d->ListShops.push_back(Shop(i, T::TYPE_FOOD, 0, 0, {i}));
    d->ListShops.push_back(Shop(13, T::TYPE_MEMORABILIA, 0));
    d->ListShops.push_back(Shop(14, T::TYPE_MEMORABILIA, 1));
    d->ListShops.push_back(Shop(15, T::TYPE_FOOD, 1, 0, {20, 21}));
    d->ListShops.push_back(Shop(20, T::TYPE_DECORATIONS, 0));
    d->ListShops.push_back(Shop(21, T::TYPE_DECORATIONS, 0));
    for (int32_t i = 1; i <= 21; ++i) {
        auto f = std::make_shared<StadiumFood>();
        f->Id = i;
        // The remainder spreads the 21 foods over categories 0 to 10. Foods 1 and 12, for example,
        // share category 1.
        f->Category = static_cast<FoodCategory>(i % 11);
        f->FansValue = 2;
        f->FamilyValue = 3;
        f->TouristValue = 1;
        d->ListStadiumFood.push_back(f);
    }
    auto tourists = std::make_shared<StadiumPopulationMetadata>();
    tourists->Id = StadiumPopulationMetadata::POPULATION_TOURIST_ID;
    tourists->ShopNeedsPerLevel = 2;
    tourists->MonumentsNeedsPerLevel = 2;
    tourists->FoodNeedPerLevel = 10;
    tourists->EventNeedDecreasePerDay = 5;
    tourists->DaysBeforeEventNeedLapses = 3;
    d->ListStadiumPopulationMetadatas.push_back(tourists);
    d->seasonDayForSpecialGuest = 1000;
    d->seasonDay2ForSpecialGuest = 1001;
    return d;
}

class StadiumFixture : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the save folder exists before
    // the saver is made and is still there when the fixture gives the saver up.
    ScopedSaveRoot root{"vexo-stadium"};
    Platform::ScopedRandomSeed seed{102};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    StadiumEngine& engine = StadiumEngine::GetInstance();
    std::shared_ptr<StadiumData> asset = SmallAsset();

    void SetUp() override {
        // The reset comes first because anything connected before it could be undone by it.
        // Baseball is set explicitly, since some awards and payments depend on the game type.
        Platform::ResetAllForTests();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().Type = DataContainer::GameType::Baseball;
        engine.InitStadiumData(asset);
    }
    // Runs while the members are still alive, so shared state is reset before the temporary save
    // folder goes.
    void TearDown() override { Platform::ResetAllForTests(); }

    // A stadium as the league generator leaves it, with known holders and medium prices.
    static std::shared_ptr<Stadium> NewStadium(const std::string& teamId, int32_t holders = 1000) {
        // The stadium belongs to no store yet. Tests that look it up by team have to save it in a
        // list first.
        auto s = std::make_shared<Stadium>(teamId, "Park " + teamId);
        s->SeasonTicketHolders = holders;
        return s;
    }
};

} // namespace StadiumTesting
