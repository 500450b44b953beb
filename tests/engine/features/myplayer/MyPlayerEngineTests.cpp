// The my-player engine: the record on its key, points after games, badges with their category
// reward, sponsor rewards by level, and the contract renewal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/league/TestLeague.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;

namespace {

// The smallest game line the engine template can be run with; its one number serves as pay, as a
// recorded stat and as the value a badge is tested on.
struct TestLine {
    int32_t Points = 0;
};

// A sport that pays its points and answers PointsScoredInGame from the game's line.
class TestRules final : public IMyPlayerSportsEngine<TestLine> {
public:
    // The career and approval scores play no part in these tests, so they are fixed at 0.
    int32_t GetCareerScore(const std::shared_ptr<Season>&, const std::shared_ptr<SportsPlayer>&,
                           const std::shared_ptr<MyFranchisePlayer>&) override {
        return 0;
    }
    // Writes the line into the record and returns the sport's own pay, to which the engine adds
    // its bonus per level. The line must not be null here.
    int32_t OnGameEnd(const std::shared_ptr<MyFranchisePlayer>& record, const std::shared_ptr<SportsPlayer>&,
                      const std::shared_ptr<TestLine>& line, const std::shared_ptr<MyPlayerMetadata>&) override {
        record->OnGameEnd({static_cast<double>(line->Points)});
        return line->Points;
    }
    // Knows a single condition and takes a null line as not unlocked. SeasonGames gets false from
    // here, yet the "regular" badge and the sponsor rewards still unlock on it, so the engine
    // judges that condition itself.
    bool CheckIfConditionIsUnlocked(const std::shared_ptr<MyFranchisePlayer>&, const std::shared_ptr<SportsPlayer>&,
                                    UnlockCondition condition, int32_t value, const std::shared_ptr<TestLine>& line) override {
        return condition == UnlockCondition::PointsScoredInGame && line && line->Points >= value;
    }
    int32_t GetApprovalCoachScore(const std::shared_ptr<SportsPlayer>&) override { return 0; }
    int32_t GetApprovalFansScore(const std::shared_ptr<SportsPlayer>&, const std::shared_ptr<MyFranchisePlayer>&) override { return 0; }
    int32_t GetApprovalTeammatesScore(const std::shared_ptr<SportsPlayer>&) override { return 0; }
};

std::shared_ptr<MyPlayerBadge> Badge(std::string id, UnlockCondition condition, int32_t value) {
    auto b = std::make_shared<MyPlayerBadge>();
    b->Id = std::move(id);
    b->Condition = condition;
    b->UnlockConditionValue = value;
    return b;
}

// Runs the real engine singleton and a real DataSaver on a save folder of their own, with small
// hand-made metadata whose sums can be followed by head. The engine keeps its record between
// calls, so the state is reset before and after each test.
class MyPlayerEngineFixture : public ::testing::Test {
protected:
    // Declared before the saver, so the folder is set up first and is released after this
    // fixture's hold on the saver ends.
    ScopedSaveRoot root{"vexo-my-player"};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    MyPlayerEngine& engine = MyPlayerEngine::GetInstance();
    std::shared_ptr<TestPlayer> player = std::make_shared<TestPlayer>();
    TestRules rules;

    void SetUp() override {
        Platform::ResetAllForTests();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().Type = DataContainer::GameType::Basketball;
        auto meta = std::make_shared<MyPlayerMetadata>();
        // A normal player counts as two levels, which makes 40 x 2 = 80 points the base pay of
        // most games below.
        meta->BaseBonusTpPerGamePerLevel = 40;
        meta->BaseUpgradePrice = 10;
        meta->UpgradePriceCoefficient = 1.0;
        meta->ContractRenewalPointsPerRating = 100;
        meta->BadgesCategories = std::make_shared<MyPlayerBadgesCategories>();
        auto category = std::make_shared<MyPlayerBadgesCategory>();
        category->RewardFranchisePoints = 1000;
        // The two badges fall in different games, 30 points in one game and three games in a
        // season, so an incomplete category can be told from a complete one.
        category->ListBadges = {Badge("scorer", UnlockCondition::PointsScoredInGame, 30), Badge("regular", UnlockCondition::SeasonGames, 3)};
        auto items = std::make_shared<MyPlayerBadgesCategory>();
        // A category of one badge: unlocking it completes the category and pays the 500 at once.
        items->ListBadges = {Badge("epic", UnlockCondition::BuyEpicItem, 0)};
        items->RewardFranchisePoints = 500;
        meta->BadgesCategories->ListCategories = {category, items};
        auto sponsor = std::make_shared<MyPlayerSponsor>();
        sponsor->Id = "sp";
        // Reward 1 needs one season game and pays 100; reward 2 needs two and pays 200. Different
        // sums show which of them was paid.
        for (int32_t v : {1, 2}) {
            auto r = std::make_shared<MyPlayerSponsorReward>();
            r->UnlockCondition = UnlockCondition::SeasonGames;
            r->UnlockConditionValue = v;
            r->FranchisePointsReward = 100 * v;
            sponsor->ListRewards.push_back(r);
        }
        meta->ListSponsors = {sponsor};
        meta->MyPlayerItems = std::make_shared<MyPlayerItems>();
        engine.MyPlayerMetadata = meta;
        player->Id = "me";
        player->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    }
    void TearDown() override { Platform::ResetAllForTests(); }

    // Counts the game before reporting it, because the SeasonGames conditions must already include
    // the game just played.
    void Play(int32_t points) {
        ++player->SeasonGames;
        engine.OnGameEnd<TestLine>(player, std::make_shared<TestLine>(TestLine{points}), &rules);
    }
    // Reads the record back through the saver, so a test can tell what was saved from what the
    // engine holds in memory.
    std::shared_ptr<MyFranchisePlayer> Stored() { return saver->Load<std::shared_ptr<MyFranchisePlayer>>(MyPlayerEngine::PREFS_MY_FRANCHISE, true); }
};

TEST_F(MyPlayerEngineFixture, TheRecordIsCreatedSavedAndLoadedAgain) {
    // Before a career is created there is no record, and the answer is null, not a new one.
    EXPECT_EQ(engine.GetPlayer(), nullptr);
    engine.CreateFranchisePlayer(*player, true, false);
    // A new career starts with each rating at 1, copied to the league player as well as kept in
    // the record.
    EXPECT_EQ(player->FranchiseStats, (std::vector<int32_t>{1, 1, 1, 1, 1}));
    ASSERT_NE(Stored(), nullptr);
    EXPECT_EQ(Stored()->FranchisePoints, MyPlayerEngine::STARTING_FRANCHISE_POINTS);
    EXPECT_TRUE(Stored()->IsChallengeMode);
    // Makes the engine forget its record, so the next GetPlayer has to load it from the save.
    engine.RestartGame();
    ASSERT_NE(engine.GetPlayer(), nullptr);
    EXPECT_EQ(engine.GetPlayer()->PlayerId, "me");
}

TEST_F(MyPlayerEngineFixture, AnUnreadableRecordIsKeptAsideAndTheCareerStartsAfresh) {
    engine.CreateFranchisePlayer(*player, false, false);
    // Saves may still be under way; a late write would replace the damaged file prepared below.
    saver->WaitForWrites();
    engine.RestartGame();
    const auto file = root.KeyFile(MyPlayerEngine::PREFS_MY_FRANCHISE);
    ASSERT_TRUE(std::filesystem::exists(file));
    // The temporary stream closes at the end of this statement, so the bad content is on disk
    // before the engine reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a save";
    std::filesystem::remove(root.SaveFolder() / "keys.manifest");
    EXPECT_EQ(engine.GetPlayer(), nullptr);
    bool keptAside = false;
    // Searches the whole host folder by file name, so the test doesn't depend on where the file is
    // put.
    for (const auto& e : std::filesystem::recursive_directory_iterator(root.HostFolder()))
        keptAside = keptAside || e.path().filename().string().find("unreadable") != std::string::npos;
    EXPECT_TRUE(keptAside);
}

TEST_F(MyPlayerEngineFixture, GamesPayPointsUnlockBadgesOnceAndPaySponsorRewardsByLevel) {
    engine.CreateFranchisePlayer(*player, false, false);
    const auto record = engine.GetPlayer();
    // This is the engine's own record, not a copy, so setting it to 0 here leaves just the games'
    // pay in the sums.
    record->FranchisePoints = 0;
    Play(12); // 40 x 2 levels + 12 from the game
    EXPECT_EQ(record->FranchisePoints, 92);
    EXPECT_EQ(record->LastGameStats1, 12);
    EXPECT_TRUE(record->ListUnlockedBadges.empty());
    // 31 reaches the badge's 30, but "regular" still needs a third game, so the total is 92 + 80 +
    // 31 = 203 without the 1000.
    Play(31); // the scorer badge; the category is not complete yet
    EXPECT_EQ(record->ListUnlockedBadges, std::vector<std::string>{"scorer"});
    EXPECT_EQ(record->FranchisePoints, 92 + 80 + 31);
    Play(0); // the third game of the season completes it: the reward is paid once
    EXPECT_EQ(record->FranchisePoints, 92 + 80 + 31 + 80 + 1000);
    // Both badge conditions may hold again, but no second reward follows: 1283 + 80 = 1363.
    Play(0);
    EXPECT_EQ(record->FranchisePoints, 92 + 80 + 31 + 80 + 1000 + 80);
    EXPECT_EQ(Stored()->FranchisePoints, record->FranchisePoints);

    // A rookie's early games pay half a level less.
    player->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    record->FranchisePoints = 0;
    // Half a level is left to pay for: 40 x 0.5 = 20.
    Play(0);
    EXPECT_EQ(record->FranchisePoints, 20);

    // Sponsor level 1 pays the first reward only; after a season end the second too.
    player->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    engine.SignWithSponsor(*engine.MyPlayerMetadata->ListSponsors[0]);
    record->FranchisePoints = 0;
    // This is the sixth game, so the conditions of both rewards are met and the sponsor level
    // alone holds back the second.
    Play(0);
    EXPECT_EQ(record->FranchisePoints, 80 + 100);
    EXPECT_EQ(record->SponsorReward0Count, 1);
    engine.OnSeasonEnd();
    record->FranchisePoints = 0;
    // Unlike a badge, a sponsor reward is paid again while its condition holds: 80 + 100 + 200 =
    // 380.
    Play(0);
    EXPECT_EQ(record->FranchisePoints, 80 + 100 + 200);
    EXPECT_EQ(record->SponsorReward1Count, 1);

    // An overflowing reward saturates the points and the count, and the save holds the same.
    engine.MyPlayerMetadata->ListSponsors[0]->ListRewards[0]->FranchisePointsReward = INT32_MAX;
    // One point below the cap, with a reward of INT32_MAX: a 32-bit sum would overflow before it
    // could be limited.
    record->FranchisePoints = MyFranchisePlayer::MAX_FRANCHISE_POINTS - 1;
    record->SponsorReward0Count = INT32_MAX;
    Play(0);
    EXPECT_EQ(record->FranchisePoints, MyFranchisePlayer::MAX_FRANCHISE_POINTS);
    EXPECT_EQ(record->SponsorReward0Count, INT32_MAX);
    EXPECT_EQ(Stored()->FranchisePoints, MyFranchisePlayer::MAX_FRANCHISE_POINTS);
    EXPECT_EQ(Stored()->SponsorReward0Count, INT32_MAX);
}

TEST_F(MyPlayerEngineFixture, BuyingAnEpicItemUnlocksItsBadgeAndTrainingReachesThePlayer) {
    engine.CreateFranchisePlayer(*player, false, false);
    const auto record = engine.GetPlayer();
    MyPlayerItem epic;
    epic.Rarity = MyPlayerItem::ItemRarity::Epic;
    EXPECT_FALSE(engine.BuyItem(player.get(), epic, false, false)); // too dear, but the badge is for buying
    EXPECT_FALSE(record->IsBadgeUnlocked("epic"));
    // The free purchase costs nothing and unlocks "epic", which completes its category, hence the
    // starting points plus 500.
    EXPECT_TRUE(engine.BuyItem(player.get(), epic, true, false));
    EXPECT_TRUE(record->IsBadgeUnlocked("epic"));
    EXPECT_EQ(record->FranchisePoints, MyPlayerEngine::STARTING_FRANCHISE_POINTS + 500);
    engine.LevelUpToAllStat(player.get(), 60);
    EXPECT_EQ(player->FranchiseStats, (std::vector<int32_t>{60, 60, 60, 60, 60}));
    // The target is limited to 99 for each rating.
    engine.LevelUpToAllStat(player.get(), 120);
    EXPECT_EQ(record->Stat5, 99);
    EXPECT_EQ(Stored()->Stat3, 99);
}

TEST_F(MyPlayerEngineFixture, TheContractRenewal) {
    engine.CreateFranchisePlayer(*player, false, false);
    const auto record = engine.GetPlayer();
    // Five ratings of 50 average 50, and 50 x 100 points per rating gives the 5000 proposed.
    record->Stat1 = record->Stat2 = record->Stat3 = record->Stat4 = record->Stat5 = 50;
    record->FranchisePoints = 0;
    EXPECT_EQ(engine.GetProposedContractAmount(), 5000);
    EXPECT_NEAR(engine.GetRaiseRequestFactor(), 0.175, 1e-6);
    EXPECT_EQ(engine.OnContractNegotiated(false, false), 5000);
    // With the raise granted the amount is 5000 x 1.175 = 5875.
    EXPECT_EQ(engine.OnContractNegotiated(true, true), 5875);
    // The factor isn't applied a second time, which would give about 6903.
    EXPECT_EQ(engine.OnContractNegotiated(true, false), 5875); // the last amount again
    // Each negotiation pays its amount into the points, 16750 in total, and settles the request
    // for a new contract.
    EXPECT_EQ(record->FranchisePoints, 5000 + 5875 + 5875);
    EXPECT_FALSE(record->HasToNegotiateContract);
}

} // namespace
