// The my-player career record's own rules: training and its price, points within bounds,
// friends, items, sponsors and badges, and the authored catalogue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/LogCapture.h"
#include "common/RecordSweep.h"
#include "engine/core/DataContainer.h"
#include "engine/core/IAnalyticsSender.h"
#include "engine/core/IStringProvider.h"
#include "engine/features/MyFranchisePlayer.h"
#include "engine/features/MyPlayerFriend.h"
#include "engine/features/myplayer/MyPlayerMetadata.h"
#include "platform/system/Clipboard.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using GameType = DataContainer::GameType;

namespace {

// Answers the upgrade price factor with a set value.
class PriceFactorSender final : public IAnalyticsSender {
public:
    // A factor of 1.0 leaves a price as it is; a test may change it between two calls.
    double Factor = 1.0;
    void Init() override {}
    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string&, const AnalyticsBundle&) override {}
    void OnLevelStart(int32_t) override {}
    void OnLevelComplete(bool, int32_t, const AnalyticsBundle&) override {}
    void OnCrash(const std::exception&) override {}
    bool GetRemoteConfigBool(const std::string&, bool d) override { return d; }
    int32_t GetRemoteConfigInt(const std::string&, int32_t d) override { return d; }
    // Answers one key from Factor and hands the caller's default back for the others, as the bool
    // and int getters do, so the price factor is the one setting that can move a result here.
    double GetRemoteConfigDouble(const std::string& key, double d) override {
        return key == MyFranchisePlayer::UPGRADE_PRICE_FACTOR_KEY ? Factor : d;
    }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SendAttributionOnlyEvent(const std::string&, const AnalyticsBundle&) override {}
    void OnActivityDone(const std::string&) override {}
    void ReportActivityScore(const std::string&, int32_t) override {}
    void OnNotificationOpened(const std::string&) override {}
};

// Turns a resource key into a readable word by dropping its first six characters, which lets the
// item label be checked without real texts. A key shorter than six characters would make substr
// throw std::out_of_range. The overloads with format arguments give the key back whole.
class Words final : public IStringProvider {
public:
    std::string GetString(const std::string& res) const override { return res.substr(6); } // "draft_power" -> "power"
    std::string GetString(const std::string& res, const FormatArg&) const override { return res; }
    std::string GetString(const std::string& res, const FormatArg&, const FormatArg&) const override { return res; }
    std::vector<std::string> GetStringArray(const std::string&) const override { return {}; }
};

// Gives each test a new record and metadata with round price figures. The record reads the game
// type and the sender from the DataContainer singleton, which outlives a test, so both ends of the
// fixture reset the shared state.
class MyPlayerModelFixture : public ::testing::Test {
protected:
    MyPlayerMetadata metadata;
    MyFranchisePlayer player{"p1"};
    // Shared with DataContainer, so a test that sets sender->Factor changes what the record is
    // told on its next price request.
    std::shared_ptr<PriceFactorSender> sender = std::make_shared<PriceFactorSender>();

    void SetUp() override {
        // The reset comes before the values below are set, so that nothing left by an earlier test
        // mixes with them.
        Platform::ResetAllForTests();
        metadata.BaseUpgradePrice = 100;
        metadata.UpgradePriceCoefficient = 1.1;
        DataContainer::Instance().Type = GameType::Basketball;
        DataContainer::Instance().AnalyticsSender = sender;
    }
    void TearDown() override {
        DataContainer::Instance().AnalyticsSender.reset();
        Platform::ResetAllForTests();
    }
};

TEST_F(MyPlayerModelFixture, TheUpgradePriceSumsEachLevelAndIsDoubledInAChallengeCareer) {
    // The rating index counts from zero, so index 2 in the calls below is Stat3.
    player.Stat3 = 10;
    // Each level costs 100 x 1.1 to the power of the level reached, cut to a whole number before
    // it is added: 285 for level 11, 313 for 12 and 345 for 13 make 943. Rounding the total
    // instead would give 944.
    EXPECT_EQ(player.GetUpgradePrice(2, 3, metadata), 943);
    EXPECT_EQ(player.GetUpgradePrice(2, 0, metadata), 0);
    player.EnableChallengeMode();
    EXPECT_EQ(player.GetUpgradePrice(2, 3, metadata), 1886);
}

TEST_F(MyPlayerModelFixture, TheBaseballPriceFactorAppliesOnlyInsideItsBounds) {
    player.Stat3 = 10;
    DataContainer::Instance().Type = GameType::Baseball;
    // The factor works on the finished sum and the fraction is dropped: 943 x 1.5 = 1414.5 becomes
    // 1414, and 943 x 0.5 = 471.5 becomes 471. The factors 2.0 and 0.1 are ignored rather than
    // pulled to the nearest bound, so the price stays 943.
    for (const auto& [factor, price] : std::vector<std::pair<double, int32_t>>{{1.5, 1414}, {2.0, 943}, {0.1, 943}, {0.5, 471}}) {
        sender->Factor = factor;
        EXPECT_EQ(player.GetUpgradePrice(2, 3, metadata), price) << factor;
    }
    // A factor of 1.5 was accepted for baseball above; with basketball the same value must change
    // nothing.
    DataContainer::Instance().Type = GameType::Basketball;
    sender->Factor = 1.5;
    EXPECT_EQ(player.GetUpgradePrice(2, 3, metadata), 943);
}

TEST_F(MyPlayerModelFixture, TrainingStopsAt99AndNeedsThePoints) {
    // With the fixture's 1.1, level 99 would cost about 1.25 million, more than the points given
    // below, and the training would be refused. At 1.01 it costs 267.
    metadata.UpgradePriceCoefficient = 1.01;
    player.Stat1 = 98;
    player.FranchisePoints = 1000000;
    const int32_t onePrice = player.GetUpgradePrice(0, 1, metadata);
    // Five levels are asked for but one is left below 99, so the charge is for that one level.
    // Charging for the request would take points for levels the player can't get.
    EXPECT_TRUE(player.TrainPlayer(0, 5, metadata, false));
    EXPECT_EQ(player.Stat1, 99);
    EXPECT_EQ(player.FranchisePoints, 1000000 - onePrice);
    const int32_t points = player.FranchisePoints;
    // At 99 no level is left to buy, yet the call still succeeds.
    EXPECT_TRUE(player.TrainPlayer(0, 7, metadata, false));
    EXPECT_EQ(player.Stat1, 99);
    EXPECT_EQ(player.FranchisePoints, points); // priced at 0
    // Short of points: nothing changes; free training always applies; a negative amount lowers.
    player.Stat2 = 40;
    player.FranchisePoints = 5;
    // Levels 41 and 42 cost 150 + 151 = 301 against 5 points. The refusal must leave both the
    // rating and the points alone, without a partial purchase.
    EXPECT_FALSE(player.TrainPlayer(1, 2, metadata, false));
    EXPECT_EQ(player.Stat2, 40);
    EXPECT_EQ(player.FranchisePoints, 5);
    EXPECT_TRUE(player.TrainPlayer(1, 2, metadata, true));
    EXPECT_EQ(player.Stat2, 42);
    // Lowering a rating isn't paid for and gives no refund: the points are still 5 after the free
    // training and this call.
    EXPECT_TRUE(player.TrainPlayer(1, -10, metadata, false));
    EXPECT_EQ(player.Stat2, 32);
    EXPECT_EQ(player.FranchisePoints, 5);
    EXPECT_EQ(player.GetRatingByIndex(1), 32);
    // Index 9 is beyond the five ratings; the answer is 99 and not an error.
    EXPECT_EQ(player.GetRatingByIndex(9), 99);
}

TEST_F(MyPlayerModelFixture, PointsStayWithinTheirBounds) {
    player.AddTrainingPoints(-5);
    EXPECT_EQ(player.FranchisePoints, 0);
    // 999999 + 2 goes past the cap, and the surplus is lost.
    player.AddTrainingPoints(999999);
    player.AddTrainingPoints(2);
    EXPECT_EQ(player.FranchisePoints, MyFranchisePlayer::MAX_FRANCHISE_POINTS);
    // The points already stand at the cap, so a plain 64-bit addition of INT64_MAX would overflow.
    // The limit has to hold without relying on that sum.
    player.AddTrainingPoints(INT64_MAX);
    EXPECT_EQ(player.FranchisePoints, MyFranchisePlayer::MAX_FRANCHISE_POINTS);
    player.AddTrainingPoints(INT64_MIN);
    EXPECT_EQ(player.FranchisePoints, 0);
}

TEST_F(MyPlayerModelFixture, FriendsItemsSponsorsAndBadges) {
    EXPECT_TRUE(player.AddFriend("f1"));
    EXPECT_FALSE(player.AddFriend("f1"));
    // One more than the list takes: league0 to league19 fill the 20 places and league20 is dropped
    // without an error.
    for (int i = 0; i < 21; ++i) {
        auto f = std::make_shared<MyPlayerFriend>();
        f->PlayerId = "league" + std::to_string(i);
        player.AddCustomFriend(f);
    }
    EXPECT_EQ(player.ListCustomFriends.size(), 20u);
    // The count joins both kinds of friend: "f1" and the 20 custom ones.
    EXPECT_EQ(player.GetFriendsCount(), 21);
    EXPECT_TRUE(player.IsSeasonPlayerAFriend("league19"));
    EXPECT_FALSE(player.IsSeasonPlayerAFriend("league20"));

    MyPlayerItem epic;
    epic.Id = "epic";
    epic.Rarity = MyPlayerItem::ItemRarity::Epic;
    epic.Stat2Bonus = 3;
    epic.Stat4Bonus = 1;
    EXPECT_EQ(epic.GetPrice(false), 200000);
    // The flag takes a tenth off: 200000 - 20000 = 180000.
    EXPECT_EQ(epic.GetPrice(true), 180000);
    EXPECT_EQ(epic.GetEffectsLabel(Words()), "+3 power, +1 defense");
    // One point short of the full price but enough for the reduced one, so the same balance shows
    // a refusal and then a purchase that leaves 199999 - 180000 = 19999.
    player.FranchisePoints = 199999;
    EXPECT_FALSE(player.BuyItem(epic, false, false));
    EXPECT_TRUE(player.ListOwnedItems.empty());
    EXPECT_TRUE(player.BuyItem(epic, false, true));
    EXPECT_EQ(player.FranchisePoints, 19999);
    MyPlayerItem cap;
    cap.Id = "cap";
    EXPECT_TRUE(player.BuyItem(cap, true, false));
    // The second flag makes the purchase free, since 19999 points would not cover an epic item.
    // Owning the item already is no obstacle: the list keeps duplicates in the order bought.
    EXPECT_TRUE(player.BuyItem(epic, true, false));
    EXPECT_EQ(player.ListOwnedItems, (std::vector<std::string>{"epic", "cap", "epic"}));
    EXPECT_EQ(player.CurrentItemId, "epic"); // the first one bought
    player.EquipItem(cap);
    EXPECT_EQ(player.CurrentItemId, "cap");
    // This item was never bought, so equipping it must leave the current one in place.
    MyPlayerItem notOwned;
    player.EquipItem(notOwned);
    EXPECT_EQ(player.CurrentItemId, "cap");

    MyPlayerSponsor sponsor;
    sponsor.Id = "sp";
    EXPECT_TRUE(player.CanSignWithNewSponsor());
    player.SignWithSponsor(sponsor);
    EXPECT_FALSE(player.CanSignWithNewSponsor()); // the first season with it
    // Twelve season ends drive the sponsor level to its maximum, where it stays. They also open
    // the way to another sponsor and ask for a new contract.
    for (int season = 0; season < 12; ++season) player.OnSeasonEnd();
    EXPECT_TRUE(player.CanSignWithNewSponsor());
    EXPECT_EQ(player.SponsorLevel, MyFranchisePlayer::MAX_SPONSOR_LEVEL);
    EXPECT_TRUE(player.HasToNegotiateContract);
    player.OnSponsorRewardUnlocked(2);
    player.OnSponsorRewardUnlocked(4);
    EXPECT_EQ(player.SponsorReward1Count, 1);

    MyPlayerBadgesCategory category;
    // A category without badges counts as complete, so code that pays for completion must expect a
    // yes here.
    EXPECT_TRUE(category.HasAllBadgesUnlocked(player));
    auto badge = std::make_shared<MyPlayerBadge>();
    badge->Description = "Play X games, X times over.";
    badge->UnlockConditionValue = 12;
    category.ListBadges = {badge};
    // Each X in the description is replaced by the condition value, not just the first.
    EXPECT_EQ(badge->GetCompleteDescription(), "Play 12 games, 12 times over.");
    EXPECT_FALSE(category.HasAllBadgesUnlocked(player));
    player.UnlockBadge(badge->Id);
    // Unlocking twice must leave a single entry, as the list is also what completion is judged by.
    player.UnlockBadge(badge->Id);
    EXPECT_EQ(player.ListUnlockedBadges.size(), 1u);
    EXPECT_EQ(player.LastUnlockedBadge, badge->Id);
    EXPECT_TRUE(category.HasAllBadgesUnlocked(player));

    player.DoActivity();
    // Stats are stored by position, and those the game doesn't supply become 0 instead of keeping
    // the previous game's value. Ending a game also clears the mark set by DoActivity.
    player.OnGameEnd({3, 4.5});
    EXPECT_EQ(player.LastGameStats2, 4.5);
    EXPECT_EQ(player.LastGameStats3, 0);
    EXPECT_FALSE(player.HasDoneActivityToday);
}

TEST(MyPlayerCatalogue, TheAuthoredCatalogueLoadsAndTheRecordsRoundTrip) {
    const auto data = MyPlayerMetadata::Load();
    // Stops the test here if there is no catalogue, as the next lines dereference it.
    ASSERT_NE(data->MyPlayerItems, nullptr);
    const auto& first = data->MyPlayerItems->ListItems.front();
    // Compares shared pointers, so the lookup must return the very object in the list, not an
    // equal copy.
    EXPECT_EQ(data->MyPlayerItems->GetItemById(first->Id), first);
    const auto& sponsor = data->ListSponsors.front();
    EXPECT_EQ(data->GetSponsorById(sponsor->Id), sponsor);
    EXPECT_NE(data->GetFriendById(data->ListFriends.front()->Id), nullptr);
    // The last badge of the last category makes the search go through the categories instead of
    // stopping at the first.
    const auto& badge = data->BadgesCategories->ListCategories.back()->ListBadges.back();
    EXPECT_EQ(data->BadgesCategories->GetBadgeById(badge->Id), badge);
    // ADD_FAILURE doesn't end the test, so one run reports the problems of every type listed.
    for (const char* type : {"MyPlayerItem", "MyPlayerItems", "MyPlayerBadge", "MyPlayerBadgesCategory", "MyPlayerBadgesCategories",
                             "MyPlayerSponsorReward", "MyPlayerSponsor", "MyPlayerMetadata"})
        for (const auto& problem : VexoTest::SweepRecordType(type)) ADD_FAILURE() << type << ": " << problem;
}

// The catalogue's authoring helpers: the fans' bonus by rarity, and as many bonus points as the
// rarity gives, on the ratings the game type and item type allow.
TEST(MyPlayerCatalogue, AuthoringHelpersFollowTheRarity) {
    Platform::ResetAllForTests();
    // A fixed seed makes the random draws repeat from run to run.
    Platform::RandomSource::Seed(4);
    using R = MyPlayerItem::ItemRarity;
    struct Case {
        R rarity;
        int fans;
        int points;
    };
    for (const Case& c : {Case{R::Common, 0, 1}, Case{R::Uncommon, 1, 2}, Case{R::Rare, 3, 3}, Case{R::Epic, 5, 5},
                          Case{R::Orvalent, 10, 10}}) {
        MyPlayerItem item;
        item.Rarity = c.rarity;
        // If this were kept, a common item would total 7 + 1 = 8 instead of 1.
        item.Stat5Bonus = 7; // cleared first
        item.CalculateFanBonus();
        EXPECT_EQ(item.FansBonus, c.fans);
        DataContainer::Instance().Type = GameType::Basketball;
        item.SetRandomStats();
        EXPECT_EQ(item.Stat1Bonus + item.Stat2Bonus + item.Stat3Bonus + item.Stat4Bonus + item.Stat5Bonus, c.points);
    }
    MyPlayerItem bat;
    bat.Rarity = R::Orvalent;
    bat.Type = MyPlayerItem::ItemType::Bat;
    DataContainer::Instance().Type = GameType::Baseball;
    // The split is random, so one draw could fit by luck; twenty make a stray point likely to
    // show. A total that stays 10 also proves that each call clears the bonuses of the one before.
    for (int i = 0; i < 20; ++i) {
        bat.SetRandomStats();
        EXPECT_EQ(bat.Stat1Bonus + bat.Stat2Bonus, 10);
    }
    bat.Type = MyPlayerItem::ItemType::Glove;
    for (int i = 0; i < 20; ++i) {
        bat.SetRandomStats();
        EXPECT_EQ(bat.Stat5Bonus, 0);
    }
}

// The editors' copy: a deep copy with its own id, " - copy" after the name and the source's
// colours and logo, appended to the catalogue it is given; the source stays as it was.
TEST(MyPlayerCatalogue, CopyItemAppendsAFreshlyNamedDeepCopy) {
    Platform::ResetAllForTests();
    Platform::RandomSource::Seed(9);
    const auto items = MyPlayerItems::Load();
    ASSERT_FALSE(items->ListItems.empty());
    // Held by value on purpose: CopyItem appends to this vector, and a reference to its front
    // element could dangle once the vector grows.
    const auto source = items->ListItems.front();
    const size_t before = items->ListItems.size();
    const auto copy = source->CopyItem(*items);
    ASSERT_EQ(items->ListItems.size(), before + 1);
    EXPECT_EQ(items->ListItems.back(), copy);
    EXPECT_NE(copy->Id, source->Id);
    EXPECT_FALSE(copy->Id.empty());
    EXPECT_EQ(copy->Name, source->Name + " - copy");
    EXPECT_EQ(copy->Logo, source->Logo);
    EXPECT_EQ(copy->Rarity, source->Rarity);
    EXPECT_EQ(copy->Stat3Bonus, source->Stat3Bonus);
    ASSERT_NE(copy->BaseColor, nullptr);
    EXPECT_NE(copy->BaseColor, source->BaseColor); // its own colours, equal in value
    EXPECT_EQ(copy->BaseColor->R, source->BaseColor->R);
    EXPECT_EQ(copy->AccentColor->B, source->AccentColor->B);
    // Changing the copy shows that the colour object isn't shared. The check below needs an
    // authored first item whose red is not 0.
    copy->BaseColor->R = 0;
    EXPECT_NE(source->BaseColor->R, 0);
    EXPECT_EQ(items->GetItemById(source->Id), source);
    // A copy of the copy is another item again.
    const auto second = copy->CopyItem(*items);
    EXPECT_NE(second->Id, copy->Id);
    EXPECT_EQ(second->Name, source->Name + " - copy - copy");
}

TEST(MyPlayerCatalogue, CopyidPutsTheIdOnTheClipboardAndSaysSo) {
    Platform::MemoryClipboard clipboard;
    // Declared after the clipboard it refers to, so it is destroyed first and the replacement
    // can't outlive its target.
    Platform::ScopedClipboard scoped(clipboard);
    VexoTest::LogCapture log;
    MyPlayerItem item;
    item.Id = "gold_cap";
    item.Copyid();
    EXPECT_EQ(clipboard.GetText(), "gold_cap");
    EXPECT_TRUE(log.Has("Id copied"));
}

// The metadata takes the catalogue from its own file when it holds none, and a broken catalogue
// file fails the metadata's load naming the catalogue.
TEST(MyPlayerCatalogue, TheMetadataReadsTheItemCatalogueFromItsOwnFile) {
    const auto data = MyPlayerMetadata::Load();
    const auto items = MyPlayerItems::Load();
    ASSERT_NE(data->MyPlayerItems, nullptr);
    ASSERT_EQ(data->MyPlayerItems->ListItems.size(), items->ListItems.size());
    EXPECT_EQ(data->MyPlayerItems->ListItems.front()->Id, items->ListItems.front()->Id);
    // The metadata path is the valid one, so the failure can come from the catalogue path alone.
    EXPECT_THROW(MyPlayerMetadata::Load(MyPlayerMetadata::RESOURCE_PATH, "Data/Scriptables/MyPlayer/NoSuchCatalogue"),
                 std::exception);
}

} // namespace
