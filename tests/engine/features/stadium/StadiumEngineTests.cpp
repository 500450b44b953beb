// The stadium's home games (attendance, earnings, food points), prices and building, awards,
// the season end, the store and the asset's checks.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>

#include "common/RecordSweep.h"
#include "engine/core/IDataSaver.h"
#include "engine/league/TestLeague.h"
#include "engine/text/inbox/BasePostmanEngine.h"
#include "StadiumTestSupport.h"

using namespace VexoEngine20;
using namespace StadiumTesting;
using namespace VexoEngine20::Testing;
using StadiumTesting::StadiumFixture;
using T = StadiumShop::ShopType;

namespace {

// One home game as a table row: the inputs first, then the attendance and earnings they must give.
// The shops are ids from the small asset.
struct HomeGameCase {
    const char* name;
    int32_t size, holders, homeFans, visitorFans, streak;
    bool rivalry;
    std::vector<int32_t> shops;
    // Zero means that no event is attached to the stadium, not that an event with no bonus is.
    int32_t eventBonus;
    int32_t attendance;
    double earned;
};

TEST_F(StadiumFixture, AHomeGameBooksTheAttendanceAndEarningsItsInputsGive) {
    // Level-0 shops earn 3, decorations 45; attendance adds 100 per level-0 shop.
    const std::vector<HomeGameCase> cases = {
        {"35 % floor over a base of 5800", 0, 1000, 30, 20, 0, false, {}, 0, 7000, 1},
        {"base above the floor", 0, 1000, 50, 50, 0, false, {}, 0, 9800, 1},
        {"a streak of +9 counts as +5", 0, 1000, 50, 50, 9, false, {}, 0, 14800, 1},
        {"a streak of -7 counts as -5", 0, 1000, 50, 50, -7, false, {}, 0, 7000, 1},
        {"rivalry at size 4 adds 12000", 4, 1000, 100, 100, 0, true, {}, 0, 30800, 1},
        {"capacity caps the crowd", 0, 20000, 100, 100, 5, false, {}, 0, 20000, 1},
        {"shops add people and money", 0, 1000, 50, 50, 0, false, {1, 2, 20}, 0, 10000, 51},
        {"the size and the streak raise earnings", 2, 1000, 50, 50, 3, false, {1, 2}, 0, 14000, 6 * 1.23},
        {"an event adds its thousands", 0, 1000, 50, 50, 0, false, {1}, 3, 12900, 3 * 1.03},
    };
    for (const auto& k : cases) {
        // A new stadium for each row keeps the season lists at one entry and the money free of
        // earlier games.
        auto s = NewStadium("home", k.holders);
        s->Size = k.size;
        s->ListShops = k.shops;
        if (k.eventBonus) {
            StadiumEvent e;
            e.Bonus = k.eventBonus;
            s->UpcomingEvent = std::make_shared<StadiumEvent>(e);
        }
        const double money = s->Money;
        const double earned = engine.OnGameEnded(*s, 1, k.homeFans, k.visitorFans, k.streak, false, "day", "game",
                                                 k.rivalry, 0, nullptr, nullptr);
        EXPECT_NEAR(earned, k.earned, 1e-9) << k.name;
        ASSERT_EQ(s->ListSeasonAttendances.size(), 1u) << k.name;
        EXPECT_EQ(s->ListSeasonAttendances[0], k.attendance) << k.name;
        EXPECT_NEAR(s->Money, money + earned, 1e-9) << k.name;
        // The exact comparison holds because the booked value is the very one returned, not a
        // second calculation.
        EXPECT_EQ(s->ListSeasonEarnings, std::vector<double>{earned}) << k.name;
        EXPECT_EQ(s->LastGameGamescoreId, "game") << k.name;
        // The event is used up by the game, so its bonus can't count twice.
        EXPECT_EQ(s->UpcomingEvent, nullptr) << k.name;
    }
}

TEST_F(StadiumFixture, CheapPricesDrawAnAttendanceBoostAndCostAPercentOfEarnings) {
    auto s = NewStadium("home");
    s->ListShops = {1};
    s->TicketsPrice = Stadium::StadiumPrice::LOW; // sum 2: cheap
    Platform::RandomSource::ScriptDoubles({0.5}); // factor 1.01 + 0.5 × 0.09 = 1.055
    const double earned = engine.OnGameEnded(*s, 1, 50, 50, 0, false, "d", "g", false, 0, nullptr, nullptr);
    // The price factor applies to the crowd before the shop's 100 people are added: 9800 × 1.055 =
    // 10339, then 10439. The tolerance of 1 covers the rounding to whole people.
    EXPECT_NEAR(s->ListSeasonAttendances[0], 9800 * 1.055 + 100, 1.0);
    // The single level-0 shop earns 3, and cheap prices take one percent of it, leaving 2.97.
    EXPECT_NEAR(earned, 3 * 0.99, 1e-9);
    EXPECT_EQ(s->GetAveragePrice(), Stadium::StadiumPrice::LOW);
    // One price of each kind balances out to a medium average, whereas one low price beside two
    // medium ones gave a low average above.
    s->TicketsPrice = Stadium::StadiumPrice::HIGH;
    s->FoodPrice = Stadium::StadiumPrice::LOW;
    s->ShoppingPrice = Stadium::StadiumPrice::MEDIUM;
    EXPECT_EQ(s->GetAveragePrice(), Stadium::StadiumPrice::MEDIUM);
}

TEST_F(StadiumFixture, AMenuOfSixEarnsNoFoodPointsAtAll) {
    auto s = NewStadium("home");
    // Six foods are one more than a menu may hold. The whole menu then stops counting, not just
    // the sixth item.
    s->ListFoodItems = {1, 2, 3, 4, 5, 6};
    engine.OnGameEnded(*s, 1, 50, 50, 0, false, "d", "g", false, 0, nullptr, nullptr);
    EXPECT_EQ(s->FoodFansPoints, 0);
    EXPECT_EQ(s->FoodFamilyPoints, 0);
    EXPECT_EQ(s->TouristsValuePoints, 0);
    // Going back to two foods shows the points return once the menu is within its limit. Each food
    // is worth 2 to fans and 3 to families, hence 4 and 6 below.
    s->ListFoodItems = {1, 2};
    // Food 1 is in category 1, food 2 in category 2; neither trendy (Burger) nor untrendy (Sandwiches).
    engine.AddFoodPoints(*s, asset->GetPopulationMetaById(0).get());
    EXPECT_EQ(s->FoodFansPoints, 4);
    EXPECT_EQ(s->FoodFamilyPoints, 6);
    EXPECT_GT(s->TouristsValuePoints, 0);
}

TEST_F(StadiumFixture, TheFoodFactorFollowsTrendsLassitudeSpecialtyAndChef) {
    auto s = NewStadium("home");
    StadiumFood food;
    food.Id = 7;
    food.Category = FoodCategory::Burger;
    // The super category matches the dessert skill given to the chef further down, which is how
    // that skill comes to count for this food.
    food.SuperCategory = StadiumFood::FoodSuperCategory::Dessert;
    EXPECT_FLOAT_EQ(engine.GetFoodFactor(*s, food, -1), 1.25f); // trendy
    food.Category = FoodCategory::Sandwiches;
    EXPECT_FLOAT_EQ(engine.GetFoodFactor(*s, food, -1), 0.75f);
    // The factor starts from 1. An untrendy category takes 0.25 and a food the public has tired of
    // another 0.1, which leaves 0.65.
    s->ListLassitudeFoodItems = {7};
    EXPECT_FLOAT_EQ(engine.GetFoodFactor(*s, food, -1), 0.65f);
    // Cleared so that the last sum contains bonuses only, on top of the untrendy 0.75.
    s->ListLassitudeFoodItems.clear();
    s->SpecialtyFoodItem = 7;
    auto chef = std::make_shared<StadiumChef>(Platform::LoadTag{});
    chef->DessertSkill = 80;
    chef->ListSpecialties = {FoodCategory::Sandwiches};
    s->RecruitChef(chef);
    // The stadium's specialty and the chef's matching category add 0.15 together, and his skill of
    // 80 adds 0.08, for a total of 0.98.
    EXPECT_FLOAT_EQ(engine.GetFoodFactor(*s, food, -1), 0.75f + 0.1f + 0.05f + 0.08f);
}

TEST_F(StadiumFixture, APriceGrowsByTheGeneratorsPowerAndSaturatesWhereItOverflows) {
    auto s = NewStadium("home");
    // This is shop 1, which the stadium never owns in this test. The price therefore moves with
    // the number of other level-0 shops: 10 × 2^n.
    const StadiumShop& levelZero = *asset->ListShops[0];
    EXPECT_DOUBLE_EQ(engine.GetShopPrice(*s, levelZero), 10);   // n = 0
    s->ListShops = {2};
    EXPECT_DOUBLE_EQ(engine.GetShopPrice(*s, levelZero), 20);   // n = 1
    s->ListShops = {2, 3};
    EXPECT_DOUBLE_EQ(engine.GetShopPrice(*s, levelZero), 40);   // the third costs cost × coefficient²
    EXPECT_EQ(engine.GetShopExtraSpotPrice(*s), 20);            // half of the next level-0 shop
    // The stadium owns no decoration, so the monument generator's exponent is 0 and its plain cost
    // of 50 comes back.
    EXPECT_DOUBLE_EQ(engine.GetMonumentPrice(*s), 50);

    // A coefficient whose square leaves the doubles: the price stops at the ceiling.
    asset->ListGenerators[0]->coefficient = 1e300;
    // Two level-0 shops are still owned, so the price needs 1e300 squared. That is beyond the
    // largest double, about 1.8e308, and would be infinite without the ceiling.
    EXPECT_DOUBLE_EQ(engine.GetShopPrice(*s, levelZero), StadiumEngine::MAX_PRICE);
    // This price is returned as a 32-bit integer, so it stops at that type's maximum instead of
    // being converted out of range.
    EXPECT_EQ(engine.GetShopExtraSpotPrice(*s), static_cast<int32_t>(std::numeric_limits<int32_t>::max()));
    // A trillion is far above the largest 32-bit integer, about 2.1 billion. If the purchase
    // compared the cash with the integer price, it would go through.
    s->Money = 1e12;
    EXPECT_FALSE(engine.BuyExtraSpot(*s)) << "the cash is below the real price, whatever the int says";
    // Entries 13 and 14 are shops 14 and 15, whose level-1 price of 100 is easily affordable.
    // Requiring size 3 takes them away from this size-0 stadium, so a purchase can't succeed
    // through them.
    asset->ListShops[13]->SizeRequired = 3; // the level-1 shops out of reach
    asset->ListShops[14]->SizeRequired = 3;
    engine.AddNewShop(*s, s->Money);
    EXPECT_EQ(s->ListShops, (std::vector<int32_t>{2, 3})) << "nothing bought at a saturated price";
    EXPECT_DOUBLE_EQ(s->Money, 1e12);
    // A shop whose level has no generator (a damaged asset) cannot be bought either.
    EXPECT_DOUBLE_EQ(engine.GetShopPrice(*s, *Shop(99, T::TYPE_FOOD, 7)), StadiumEngine::MAX_PRICE);
}

TEST_F(StadiumFixture, AFullStadiumBuysASpotThenItsExtension) {
    auto s = NewStadium("home");
    s->ListShops = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    s->Money = 50000;
    engine.AddNewShop(*s, s->Money); // 10 shops at size 0, no spot bought: a spot instead
    EXPECT_EQ(s->UnlockedShopsSpots, 1);
    EXPECT_EQ(s->ListShops.size(), 10u) << "the drawn shop is not built";
    // With ten level-0 shops the next costs 10 × 2^10 = 10240, and a spot costs half of that,
    // 5120. That leaves 44880.
    EXPECT_DOUBLE_EQ(s->Money, 50000 - 10 * 1024 / 2);

    asset->ListShops.push_back(Shop(16, T::TYPE_FOOD, 0)); // one shop left to draw
    // Sixteen ids are listed, but decoration 20 takes no shop spot. The remaining fifteen fill the
    // ten basic spots and the five bought ones exactly.
    s->ListShops = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20};
    s->UnlockedShopsSpots = 5; // 15 allowed and 15 owned, every spot bought: the extension
    s->ListFoodItems = {1, 2};
    s->Money = 100000;
    engine.AddNewShop(*s, s->Money);
    EXPECT_EQ(s->Size, 1);
    // An extension clears the ordinary shops and, with them, the menu they supplied and the spots
    // bought at the old size. Its price at size 0 is 700.
    EXPECT_EQ(s->ListShops, std::vector<int32_t>{20}) << "decorations stay";
    EXPECT_TRUE(s->ListFoodItems.empty());
    EXPECT_EQ(s->UnlockedShopsSpots, 0);
    EXPECT_DOUBLE_EQ(s->Money, 100000 - 700);
}

TEST_F(StadiumFixture, TheMenuKeepsFiveDrawnAmongTheTenHighestIds) {
    auto s = NewStadium("home");
    s->ListShops = {1, 2, 3};
    engine.ReorganizeStadiumMenu(*s);
    std::vector<int32_t> menu = s->ListFoodItems;
    // The menu is drawn in no fixed order, so a copy is sorted for the comparison. Three foods are
    // fewer than five, so all of them are on it.
    std::sort(menu.begin(), menu.end());
    EXPECT_EQ(menu, (std::vector<int32_t>{1, 2, 3}));
    // Shops 1 to 12 unlock foods 1 to 12, and shop 15 unlocks 20 and 21. The ten highest ids are
    // then 5 to 12, 20 and 21, so nothing below 5 may be drawn.
    s->ListShops = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15}; // 14 foods
    engine.ReorganizeStadiumMenu(*s);
    ASSERT_EQ(s->ListFoodItems.size(), 5u);
    for (int32_t id : s->ListFoodItems) EXPECT_GE(id, 5) << "only the ten highest ids";
}

TEST_F(StadiumFixture, AwardsGoToTheFirstListedOnTiesAndPayOnlyInBaseball) {
    TestSeason season;
    for (const char* id : {"a", "b"}) {
        auto team = std::make_shared<TestTeam>("City", id);
        team->Id = id;
        team->TrainingPoints = 0;
        season.AddNewTeam(team);
    }
    std::vector<std::shared_ptr<Stadium>> list{NewStadium("a"), NewStadium("b")};
    // Equal attendances make the two stadiums tie on everything that depends on the crowd. The
    // five food points on the next line are the one difference set up by hand.
    for (auto& s : list) s->ListSeasonAttendances = {10000};
    list[1]->FoodFansPoints = 5;
    engine.GetStadiumContainer().SaveListStadiums(&list);
    engine.GiveAwards(season, "a", nullptr, nullptr, nullptr);
    // Ballpark and family tie: the first one; food to the second.
    EXPECT_EQ(list[0]->ListAwards, (std::vector<int32_t>{Stadium::AWARD_BEST_TOURIST_ATTRACTION, Stadium::AWARD_BEST_BALLPARK,
                                                         Stadium::AWARD_BEST_SHOPPING, Stadium::AWARD_BEST_FAMILY_VALUE}))
        << "the museum of the user's stadium is 0, the other's at least 1";
    EXPECT_EQ(list[1]->ListAwards, (std::vector<int32_t>{Stadium::AWARD_BEST_MUSEUM, Stadium::AWARD_BEST_FOOD}));
    // Four awards at 250 training points each make 1000. Each also pays 50 in cash, added to the 7
    // a stadium starts with, for 207.
    EXPECT_EQ(season.GetTeamById("a")->TrainingPoints, 4 * 250);
    EXPECT_DOUBLE_EQ(list[0]->Money, 7 + 4 * 50);

    DataContainer::Instance().Type = DataContainer::GameType::Basketball;
    // The six awards from the first round have to go, or they would be counted with the four
    // expected here.
    for (auto& s : list) s->ListAwards.clear();
    engine.GiveAwards(season, "a", nullptr, nullptr, nullptr);
    EXPECT_EQ(list[0]->ListAwards.size() + list[1]->ListAwards.size(), 4u) << "no tourist or museum award";
    EXPECT_EQ(season.GetTeamById("a")->TrainingPoints, 4 * 250) << "no training points outside baseball";
}

TEST_F(StadiumFixture, AtSeasonEndABusyAiStadiumGrowsAndTheUsersOnlyResets) {
    auto ai = NewStadium("ai");
    ai->Size = 1;
    // The AI stadium has the money and the crowds for an extension costing 10000, which leaves
    // 5000. The user's has the same cash and attendance but mustn't be extended for him.
    ai->Money = 15000;
    ai->ListSeasonAttendances = {20000};
    ai->ListShops = {1, 2, 20};
    auto user = NewStadium("user");
    user->Money = 15000;
    user->ListSeasonAttendances = {20000};
    user->ListFoodItems = {4};
    user->FoodFansPoints = 9;
    // The id passed here is what marks one of the two stadiums as the user's.
    engine.OnSeasonEnded({ai, user}, "user", nullptr);
    EXPECT_EQ(ai->Size, 2);
    EXPECT_DOUBLE_EQ(ai->Money, 5000);
    EXPECT_EQ(ai->ListShops, std::vector<int32_t>{20});
    EXPECT_EQ(user->Size, 0);
    EXPECT_TRUE(user->ListSeasonAttendances.empty());
    EXPECT_EQ(user->FoodFansPoints, 0);
    // What was on the menu this season becomes what the public is tired of, which lowers its food
    // factor next season.
    EXPECT_EQ(user->ListLassitudeFoodItems, std::vector<int32_t>{4});
    EXPECT_EQ(ai->TrendyFood, user->TrendyFood) << "one trend for the league";
}

TEST_F(StadiumFixture, AnAiStadiumBuildsFromItsOwnCash) {
    auto s = NewStadium("ai");
    s->Strategy = Stadium::StadiumStrategy::BUILD_SHOPS;
    s->Money = 100;
    // Shop roll 1 (< 90), the candidate draw, then the decoration roll 50 (not below 10).
    Platform::RandomSource::ScriptInts({1, 0, 50});
    engine.BuildSomethingIfNeeded(*s);
    // The scripted draw of 0 takes the first candidate, shop 1, for 10 of the 100 in cash. The
    // decoration roll fails, so nothing else is spent. Food 1 is on the menu at once, without a
    // separate call to reorganise it.
    EXPECT_EQ(s->ListShops, std::vector<int32_t>{1});
    EXPECT_DOUBLE_EQ(s->Money, 90);
    EXPECT_TRUE(s->IsBuilding);
    EXPECT_EQ(s->ListFoodItems, std::vector<int32_t>{1});
}

TEST_F(StadiumFixture, GeneratedStadiumsAreSavedAndFoundByTeam) {
    std::vector<std::shared_ptr<TestTeam>> teams;
    for (int i = 0; i < 30; ++i) {
        auto t = std::make_shared<TestTeam>("City", "Team" + std::to_string(i));
        t->Id = "t" + std::to_string(i);
        teams.push_back(t);
    }
    // There is one director and one name pattern to draw from, so those two results are certain.
    // The pattern's placeholder takes the team's name.
    const auto list = engine.GenerateStadiumsForTeams(teams, {"Ada Brook"}, {"{0} Field"});
    ASSERT_EQ(list.size(), 30u);
    EXPECT_EQ(list[3]->Name, "Team3 Field");
    EXPECT_EQ(list[3]->DirectorName, "Ada Brook");
    // The holders are drawn at random around 1000, so the test checks the range and not a value.
    EXPECT_GE(list[3]->SeasonTicketHolders, 900);
    EXPECT_LE(list[3]->SeasonTicketHolders, 1099);
    EXPECT_DOUBLE_EQ(list[3]->Money, 7.0);

    // Restarting drops the list in memory, so the lookups that follow depend on what generation
    // saved.
    engine.GetStadiumContainer().RestartGame();
    EXPECT_EQ(engine.GetStadiumContainer().GetStadiumByTeamId("t7")->Name, "Team7 Field");
    // A team id no stadium has, in a league of exactly 30: the first stadium is lent to it.
    EXPECT_EQ(engine.GetStadiumContainer().GetStadiumByTeamId("new")->Name, "Team0 Field");
    // A reference to the container's own list: removing an entry here changes what the next call,
    // which takes no argument, saves. Thirty stadiums become 29, one short of the size at which a
    // stadium is lent.
    auto& stored = engine.GetStadiumContainer().GetListStadiums();
    stored.pop_back();
    engine.GetStadiumContainer().SaveListStadiums();
    engine.GetStadiumContainer().RestartGame();
    EXPECT_EQ(engine.GetStadiumContainer().GetStadiumByTeamId("other"), nullptr) << "29 stadiums lend nothing";
}

TEST_F(StadiumFixture, AnUnreadableStadiumFileIsKeptAsideAndReadsAsNoLeague) {
    std::vector<std::shared_ptr<Stadium>> list{NewStadium("a")};
    engine.GetStadiumContainer().SaveListStadiums(&list);
    const auto file = root.KeyFile(StadiumContainer::PREFS_STADIUMS);
    // The stream is a temporary, so it is closed and its bytes are written by the end of this
    // statement, before the restart reads the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a save";
    // Without the restart the container could answer from memory and never meet the damaged file.
    engine.GetStadiumContainer().RestartGame();
    EXPECT_TRUE(engine.GetStadiumContainer().GetListStadiums().empty());
    size_t aside = 0;
    // Counts the files whose name contains the save key, apart from the save itself. Exactly one
    // means that the damaged content was set aside once and not lost.
    for (const auto& entry : std::filesystem::directory_iterator(root.SaveFolder()))
        if (entry.path().filename().string().find(StadiumContainer::PREFS_STADIUMS) != std::string::npos &&
            entry.path() != file)
            ++aside;
    EXPECT_EQ(aside, 1u) << "the damaged file is kept beside the save";
}

TEST(StadiumDataTest, ADamagedAssetNamesEveryMemberAtFault) {
    // The small asset has 12 + 3 + 2 = 17 shops, so the one added next gets index 17, the index
    // the expected messages name. It is given three faults at once to show that validation goes on
    // after the first.
    auto d = SmallAsset();
    d->ListShops.push_back(Shop(1, T::TYPE_FOOD, 5, 0, {404})); // duplicate id, no generator, unknown food
    d->ListStadiumPopulationMetadatas.clear();
    d->ListGenerators[1]->coefficient = std::nan("");
    ValidationReport report;
    d->Validate(report, "StadiumData.json");
    const std::string text = report.Text();
    for (const char* expected : {"ListShops[17].Id: duplicate shop id", "ListShops[17].Level: names no revenue generator",
                                 "ListShops[17].ListUnlockedFoods[0]: unknown id", "no tourists' population",
                                 "ListGenerators[1].coefficient"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

TEST(StadiumRecordsTest, EveryMemberSurvivesEveryFormat) {
    Platform::ScopedRandomSeed seed(101);
    // Each problem is reported as a non-fatal failure, so one bad record type doesn't hide
    // problems in the types after it.
    for (const char* type : {"Stadium", "StadiumPopulationData", "StadiumShop", "StadiumFood", "StadiumEvent", "StadiumGuest",
                             "StadiumPopulationMetadata", "StadiumData", "StadiumChef", "StadiumMeal", "StadiumChefData",
                             "StadiumChefChallenge", "Souvenir", "StadiumSouvenir", "SouvenirMetadata",
                             "SouvenirTextMetadata", "IdleGenerator"})
        for (const auto& problem : VexoTest::SweepRecordType(type)) ADD_FAILURE() << type << ": " << problem;
}

} // namespace

namespace {

TEST_F(StadiumFixture, TheAuthoredAssetPlaysASeasonOfHomeGames) {
    const auto authored = StadiumData::Load();
    // Replaces the small asset from SetUp, so the season runs on the authored prices, foods and
    // generators.
    engine.InitStadiumData(authored);
    std::vector<std::shared_ptr<Stadium>> list;
    for (int i = 0; i < 4; ++i) list.push_back(NewStadium("t" + std::to_string(i)));
    engine.GetStadiumContainer().SaveListStadiums(&list);
    // Team t0 plays the user here. Its stadium is skipped in both loops below, which start at 1,
    // so the chefs and shops checked belong to the AI stadiums.
    engine.FillEmptyChefsSpot("t0");
    // A season of 162 days with a home game each day gives every AI stadium enough income to build
    // something.
    for (int day = 0; day < 162; ++day)
        for (size_t i = 1; i < list.size(); ++i)
            engine.OnGameEnded(*list[i], day, 50, 40, 0, true, "d", "g", false, 0, nullptr, nullptr);
    for (size_t i = 1; i < list.size(); ++i) {
        EXPECT_FALSE(list[i]->ListShops.empty()) << "an AI stadium builds from its earnings";
        EXPECT_NE(list[i]->Chef, nullptr);
        EXPECT_LE(list[i]->ListFoodItems.size(), static_cast<size_t>(StadiumFood::MAX_FOOD_ON_MENU));
    }
    EXPECT_TRUE(authored->StadiumChefData->CheckIngredientData().empty()) << "every theme has three meals or more";
}

} // namespace

namespace {

// Notes the stadium mails it is handed, with the facts they carry.
class StadiumInbox final : public BasePostmanEngine {
public:
    // Each mail is stored as one line of text in order of arrival, so a test can compare the whole
    // inbox and notice an unwanted mail as well as a missing one.
    std::vector<std::string> mails;
    void Init() override {}
    void SendSpecialGuestMessage(const StadiumMailFacts& stadium, const Npc& guest) override {
        mails.push_back("guest " + guest.GetCompleteName() + " at " + stadium.Name);
    }
    void SendChefRetiringMessage(const StadiumChefMailFacts& chef) override {
        mails.push_back("chef " + chef.CompleteName + " of " + chef.RestaurantName);
    }
};

TEST_F(StadiumFixture, OnlyTheUsersStadiumMailsItsGuestAndItsRetiringChef) {
    StadiumInbox inbox;
    auto guest = std::make_shared<StadiumGuest>();
    guest->Id = "g1";
    guest->FirstName = "Sable";
    guest->Name = "Marlowe";
    for (bool isAi : {true, false}) {
        auto stadium = NewStadium(isAi ? "ai" : "user");
        stadium->Size = 4;
        // The scripted roll brings the guest to both stadiums. The mail is then the one difference
        // between the AI's visit and the user's.
        Platform::RandomSource::ScriptInts({1});
        stadium->ManageSpecialGuests({guest}, false, isAi, nullptr, &inbox);
        EXPECT_EQ(stadium->StadiumGuestId, "g1");
    }
    EXPECT_EQ(inbox.mails, std::vector<std::string>{"guest Sable Marlowe at Park user"});

    // The guest mail is removed so that the next comparison concerns the season end alone.
    inbox.mails.clear();
    auto ai = NewStadium("ai");
    auto user = NewStadium("user");
    for (const auto& s : {ai, user}) {
        s->Chef = std::make_shared<StadiumChef>();
        s->Chef->FirstName = "Mara";
        s->Chef->Name = "Quince " + s->TeamId;
        s->Chef->RestaurantName = "The Salt Cellar";
        s->Chef->Age = 64;
        // He is one year short of retirement, so the season end brings him to 65 and he leaves.
        // Both chefs have the same ages, and the one mail expected names the user's.
        s->Chef->RetirementAge = 65;
    }
    engine.OnSeasonEnded({ai, user}, "user", &inbox);
    EXPECT_EQ(inbox.mails, std::vector<std::string>{"chef Mara Quince user of The Salt Cellar"});
    EXPECT_EQ(user->Chef, nullptr);
}

} // namespace
