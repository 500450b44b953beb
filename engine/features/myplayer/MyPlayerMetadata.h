#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/RandomExtension.h"
#include "engine/core/ValidationReport.h"
#include "engine/core/catalogue/ColorRgba.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

class IStringProvider;
class MyFranchisePlayer;
class MyPlayerFriend;
class RandomEvent;
class RandomEvents;

// Shared by badges and sponsors. The values are authored: never renumber them.
enum class UnlockCondition : int32_t {
    PointsScoredInGame = 0, ReboundsInGame = 1, AssistsInGame = 2, StealsInGame = 3, BlocksInGame = 4,
    SeasonGames = 5, Train = 6, SeasonTotalPoints = 7, SeasonTotalRebounds = 8, SeasonTotalAssists = 9,
    CareerGames = 10, CareerTotalPoints = 11, CareerTotalRebounds = 12, CareerTotalAssists = 13,
    AverageRating = 14, LegendsContest = 15, Rings = 16, Mvp = 17, PlayerOfWeek = 18, PlayerOfMonth = 19,
    PlayerOfYear = 20, BestDefender = 21, ScoringTitle = 22, OwnedItemsCount = 23, BuyEpicItem = 24,
    BuyOrvalentItem = 25, TotalFriendsCount = 26, SponsorFriendsCount = 27, CustomFriendsCount = 28,
    RushYardsGame = 29, Hits = 30, Homeruns = 31, Steals = 32, SeasonHits = 33, SeasonHomeRuns = 34,
    SeasonSteals = 35, CareerHits = 36, CareerHomeRuns = 37, CareerSteals = 38,
};
constexpr int32_t UNLOCK_CONDITIONS = 39;

// A piece of equipment: bonuses to the base ratings and the fans while equipped.
class MyPlayerItems;

class MyPlayerItem : public Platform::Record {
    VEXO_RECORD(MyPlayerItem)
public:
    enum class ItemType : int32_t { Shoes = 0, Bat = 1, Cap = 2, Glove = 3 };
    enum class ItemRarity : int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Orvalent = 4 };
    enum class ItemCollection : int32_t {
        Frostwell = 0, Ascendra = 1, Corbel = 2, Vantrel = 3, Lumeo = 4,
        Nightcrown = 5, Blankframe = 6, Halcyra = 7, Zentri = 8, Ombrix = 9,
    };

    std::string Id = RandomExtension::GenerateShortId();
    std::string Name;
    ItemType Type = ItemType::Shoes;
    ItemRarity Rarity = ItemRarity::Common;
    ItemCollection Collection = ItemCollection::Frostwell;
    std::string Description;
    int32_t Stat1Bonus = 0;
    int32_t Stat2Bonus = 0;
    int32_t Stat3Bonus = 0;
    int32_t Stat4Bonus = 0;
    int32_t Stat5Bonus = 0;
    int32_t FansBonus = 0;
    std::shared_ptr<ColorRgba> BaseColor = std::make_shared<ColorRgba>();
    std::shared_ptr<ColorRgba> PrimaryColor = std::make_shared<ColorRgba>();
    std::shared_ptr<ColorRgba> AccentColor = std::make_shared<ColorRgba>();
    std::shared_ptr<ColorRgba> BaseBottomColor = std::make_shared<ColorRgba>();
    std::string Logo;
    // Not read by the price rule.
    int32_t OverridePrice = 0;

    MyPlayerItem() = default;
    explicit MyPlayerItem(Platform::LoadTag) : Id() {}

    void Visit(Platform::Archive& a) override;

    // The rarity's price, a tenth off with a deal.
    int32_t GetPrice(bool hasDeal) const;
    // The bonus of a rating (1..5); 0 for another index.
    int32_t GetStatBonus(int statIndex) const;
    // "+2 hitting, +1 speed": the positive bonuses in order.
    std::string GetEffectsLabel(const IStringProvider& stringProvider) const;

    // Authoring helpers for the catalogue's editors (the game never calls them): the fans' bonus
    // of the rarity, and bonuses drawn one point at a time, more for a rarer item. A baseball
    // bat's points go to the first two ratings, another baseball item's to the first four.
    void CalculateFanBonus();
    void SetRandomStats();
    // A copy through JSON with a fresh id and " - copy" after the name, appended to `catalogue`
    // (the editors pass the catalogue file's own records).
    std::shared_ptr<MyPlayerItem> CopyItem(MyPlayerItems& catalogue) const;
    // The id to the clipboard, for pasting into another asset.
    void Copyid() const;
};

class MyPlayerItems : public Platform::Record {
    VEXO_RECORD(MyPlayerItems)
public:
    static constexpr const char RESOURCE_PATH[] = "Data/Scriptables/MyPlayer/MyPlayerItems";

    std::vector<std::shared_ptr<MyPlayerItem>> ListItems;

    void Visit(Platform::Archive& a) override;
    static std::shared_ptr<MyPlayerItems> Load(std::string_view resourcePath = RESOURCE_PATH);
    void Validate(ValidationReport& report, std::string_view asset) const;
    std::shared_ptr<MyPlayerItem> GetItemById(const std::string& id) const;
};

class MyPlayerBadge : public Platform::Record {
    VEXO_RECORD(MyPlayerBadge)
public:
    enum class DifficultyRate : int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3 };

    std::string Id = RandomExtension::GenerateShortId();
    std::string Name;
    // "X" stands for the condition's value.
    std::string Description;
    std::string Icon;
    DifficultyRate Difficulty = DifficultyRate::Common;
    UnlockCondition Condition = UnlockCondition::PointsScoredInGame;
    int32_t UnlockConditionValue = 0;

    MyPlayerBadge() = default;
    explicit MyPlayerBadge(Platform::LoadTag) : Id() {}

    void Visit(Platform::Archive& a) override;
    std::string GetCompleteDescription() const;
};

class MyPlayerBadgesCategory : public Platform::Record {
    VEXO_RECORD(MyPlayerBadgesCategory)
public:
    std::string Id = RandomExtension::GenerateShortId();
    std::string Name;
    std::vector<std::shared_ptr<MyPlayerBadge>> ListBadges;
    // Paid once, when the category becomes complete.
    int32_t RewardFranchisePoints = 0;

    MyPlayerBadgesCategory() = default;
    explicit MyPlayerBadgesCategory(Platform::LoadTag) : Id() {}

    void Visit(Platform::Archive& a) override;
    // A category without badges counts as complete.
    bool HasAllBadgesUnlocked(const MyFranchisePlayer& franchisePlayer) const;
};

class MyPlayerBadgesCategories : public Platform::Record {
    VEXO_RECORD(MyPlayerBadgesCategories)
public:
    std::vector<std::shared_ptr<MyPlayerBadgesCategory>> ListCategories;

    void Visit(Platform::Archive& a) override;
    std::shared_ptr<MyPlayerBadge> GetBadgeById(const std::string& badgeId) const;
};

// The n-th reward of a sponsor's list (from 1) is active from sponsor level n on.
class MyPlayerSponsorReward : public Platform::Record {
    VEXO_RECORD(MyPlayerSponsorReward)
public:
    VexoEngine20::UnlockCondition UnlockCondition = VexoEngine20::UnlockCondition::PointsScoredInGame;
    int32_t UnlockConditionValue = 0;
    int32_t FranchisePointsReward = 0;

    void Visit(Platform::Archive& a) override;
};

class MyPlayerSponsor : public Platform::Record {
    VEXO_RECORD(MyPlayerSponsor)
public:
    std::string Id = RandomExtension::GenerateShortId();
    std::string Name;
    std::string Description;
    std::string HeaderImage;
    bool IsSecret = false;
    // A catalogue friend added on signing; may be empty.
    std::string SigningNewFriendId;
    VexoEngine20::UnlockCondition UnlockCondition = VexoEngine20::UnlockCondition::PointsScoredInGame;
    int32_t UnlockConditionValue = 0;
    // "X" stands for the value.
    std::string UnlockConditionLabel;
    std::string RewardsHint;
    std::vector<std::shared_ptr<MyPlayerSponsorReward>> ListRewards;
    std::vector<std::shared_ptr<RandomEvent>> ListRandomEvents;

    MyPlayerSponsor() = default;
    explicit MyPlayerSponsor(Platform::LoadTag) : Id() {}

    void Visit(Platform::Archive& a) override;
    std::string GetUnlockConditionCompleteLabel() const;
};

// The career's tuning and catalogues, handed to the career engine at start-up.
class MyPlayerMetadata : public Platform::Record {
    VEXO_RECORD(MyPlayerMetadata)
public:
    static constexpr const char RESOURCE_PATH[] = "Data/Scriptables/MyPlayer/MyPlayerMetadata";

    int32_t BaseBonusTpPerGamePerLevel = 0;
    int32_t GameScoreMultiplierForBonus = 0;
    int32_t BaseUpgradePrice = 0;
    double UpgradePriceCoefficient = 1.0;
    int32_t LegendaryPlayerPrice = 0;
    int32_t ContractRenewalPointsPerRating = 0;
    std::shared_ptr<VexoEngine20::MyPlayerBadgesCategories> BadgesCategories;
    std::shared_ptr<VexoEngine20::MyPlayerItems> MyPlayerItems;
    std::vector<std::shared_ptr<MyPlayerSponsor>> ListSponsors;
    std::vector<std::string> ListAskForTradeLowApproval;
    std::vector<std::string> ListAskForTradeAverageApproval;
    std::vector<std::string> ListAskForTradeHighApproval;
    int32_t ProbabilityToGetFriendAtSeasonEnd = 0;
    int32_t ProbabilityToGetFriendWinMessage = 0;
    std::vector<std::shared_ptr<MyPlayerFriend>> ListFriends;
    std::vector<std::string> ListNewFriendGenericMessages;
    std::vector<std::string> ListPostGameFriendMessages;
    int32_t ProbabilityOfRandomEvent = 0;
    std::shared_ptr<RandomEvents> GenericRandomEvents;

    void Visit(Platform::Archive& a) override;
    // The item catalogue is its own asset: read from `itemsPath` when the metadata holds none.
    static std::shared_ptr<MyPlayerMetadata> Load(std::string_view resourcePath = RESOURCE_PATH,
                                                  std::string_view itemsPath = MyPlayerItems::RESOURCE_PATH);
    void Validate(ValidationReport& report, std::string_view asset) const;

    std::shared_ptr<MyPlayerSponsor> GetSponsorById(const std::string& sponsorId) const;
    std::shared_ptr<MyPlayerFriend> GetFriendById(const std::string& friendId) const;
};

} // namespace VexoEngine20
