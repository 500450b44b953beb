/*
 * Reads, writes, checks and queries the my-player career's tuning data and its catalogues of
 * items, badges, sponsors and friends. MyPlayerMetadata::Load is the way in: it reads the
 * metadata, fetches the item catalogue separately if the metadata has none, and hands the whole to
 * Validate before returning it. The lookups by id then scan the lists in order and return shared
 * pointers to the catalogue's own records, not copies. Item methods derive price, bonus and label
 * from the record's fields, while the authoring helpers write to those fields or append to the
 * catalogue.
 */
#include "engine/features/myplayer/MyPlayerMetadata.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/JsonConverter.h"
#include "engine/core/Logger.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/features/MyFranchisePlayer.h"
#include "engine/features/MyPlayerFriend.h"
#include "engine/features/randomevents/RandomEvent.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Clipboard.h"

namespace VexoEngine20 {
namespace {

constexpr const char COPY_SUFFIX[] = " - copy";
constexpr const char ID_COPIED[] = "Id copied";

// Each "X" in the text becomes the number, so authored text must keep that letter for the value
// alone: "Score X points" with 30 gives "Score 30 points". The stored text is left as it is, so a
// changed value shows on the next call.
std::string WithValue(const std::string& text, int32_t value) { return TextReplace::ReplaceAll(text, "X", std::to_string(value)); }

} // namespace

// The quoted names are what the archive sees, apart from the C++ names: a renamed member must keep
// its old string here for stored data to match. A new member needs its own line, or it is neither
// stored nor read.
void MyPlayerItem::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Type", Type);
    a.Field("Rarity", Rarity);
    a.Field("Collection", Collection);
    a.Field("Description", Description);
    a.Field("Stat1Bonus", Stat1Bonus);
    a.Field("Stat2Bonus", Stat2Bonus);
    a.Field("Stat3Bonus", Stat3Bonus);
    a.Field("Stat4Bonus", Stat4Bonus);
    a.Field("Stat5Bonus", Stat5Bonus);
    a.Field("FansBonus", FansBonus);
    a.Field("BaseColor", BaseColor);
    a.Field("PrimaryColor", PrimaryColor);
    a.Field("AccentColor", AccentColor);
    a.Field("BaseBottomColor", BaseBottomColor);
    a.Field("Logo", Logo);
    a.Field("OverridePrice", OverridePrice);
}

int32_t MyPlayerItem::GetPrice(bool hasDeal) const {
    // Common has no case of its own: it keeps this starting price, as does a rarity value outside
    // the enum.
    int32_t price = 8000;
    switch (Rarity) {
    case ItemRarity::Uncommon: price = 20000; break;
    case ItemRarity::Rare: price = 80000; break;
    case ItemRarity::Epic: price = 200000; break;
    case ItemRarity::Orvalent: price = 400000; break;
    default: break;
    }
    // The product is taken in single precision, which rounds 8000 x 0.9f to exactly 7200 before
    // the cast drops any fraction. In double, the same 0.9f would give just under 7200 and the
    // cast would yield 7199.
    return hasDeal ? static_cast<int32_t>(static_cast<float>(price) * 0.9f) : price;
}

// Indexes count from 1, to match the field names; loops over the bonuses must run from 1 to 5, as
// GetEffectsLabel does.
int32_t MyPlayerItem::GetStatBonus(int statIndex) const {
    switch (statIndex) {
    case 1: return Stat1Bonus;
    case 2: return Stat2Bonus;
    case 3: return Stat3Bonus;
    case 4: return Stat4Bonus;
    case 5: return Stat5Bonus;
    default: return 0;
    }
}

std::string MyPlayerItem::GetEffectsLabel(const IStringProvider& stringProvider) const {
    // The fourth and fifth bonus share the defence text.
    static constexpr const char* KEYS[] = {"draft_hitting", "draft_power", "draft_speed", "draft_defense", "draft_defense"};
    std::string out;
    for (int i = 1; i <= 5; ++i) {
        const int32_t bonus = GetStatBonus(i);
        // Zero and negative bonuses are both left out, so an item without a positive bonus gives
        // an empty label.
        if (bonus <= 0) continue;
        // The separator goes in front of an entry once the text has begun, so skipped bonuses
        // leave no stray commas.
        if (!out.empty()) out += ", ";
        out += "+" + std::to_string(bonus) + " " + stringProvider.GetString(KEYS[i - 1]);
    }
    return out;
}

// Overwrites whatever FansBonus held. The result is stored, unlike the price, so it must be run
// again after a change of Rarity.
void MyPlayerItem::CalculateFanBonus() {
    switch (Rarity) {
    case ItemRarity::Uncommon: FansBonus = 1; break;
    case ItemRarity::Rare: FansBonus = 3; break;
    case ItemRarity::Epic: FansBonus = 5; break;
    case ItemRarity::Orvalent: FansBonus = 10; break;
    default: FansBonus = 0; break;
    }
}

// Each draw adds one point to one rating, so the five bonuses add up to the number of draws. An
// Epic bat in baseball shares 5 points between the first two, for instance 3 and 2. FansBonus is
// not touched.
void MyPlayerItem::SetRandomStats() {
    int draws = 1;
    switch (Rarity) {
    case ItemRarity::Uncommon: draws = 2; break;
    case ItemRarity::Rare: draws = 3; break;
    case ItemRarity::Epic: draws = 5; break;
    case ItemRarity::Orvalent: draws = 10; break;
    default: break;
    }
    int ratings = 5;
    // The sport is read from the running game's current type, not from the item, so the same bat
    // drawn under another game type spreads over all five ratings.
    if (DataContainer::Instance().Type == DataContainer::GameType::Baseball) ratings = Type == ItemType::Bat ? 2 : 4;
    int32_t* bonuses[] = {&Stat1Bonus, &Stat2Bonus, &Stat3Bonus, &Stat4Bonus, &Stat5Bonus};
    // Clearing first makes a second run replace the old bonuses instead of adding to them.
    for (int32_t* b : bonuses) *b = 0;
    // The draw counts from 1 and the array from 0, hence the minus 1. Ratings beyond the limit
    // keep the zero set above.
    for (int i = 0; i < draws; ++i) ++*bonuses[RandomExtension::NextInt(1, ratings) - 1];
}

// The returned pointer and the catalogue's new last entry are the same object, so later edits
// through one show in the other. The append may move the list's storage, so don't call this while
// iterating over that list.
std::shared_ptr<MyPlayerItem> MyPlayerItem::CopyItem(MyPlayerItems& catalogue) const {
    auto copy = std::make_shared<MyPlayerItem>(JsonConverter::FromJson<MyPlayerItem>(JsonConverter::ToJson(*this)));
    // The JSON carries the original's id over. It must be replaced, because GetItemById stops at
    // the first match and would keep finding the original.
    copy->Id = RandomExtension::GenerateShortId();
    // The suffix is added each time: copying "Cap - copy" gives "Cap - copy - copy".
    copy->Name = Name + COPY_SUFFIX;
    // Each colour gets an object of its own, so recolouring the copy leaves the original alone; a
    // null colour stays null.
    const auto colour = [](const std::shared_ptr<ColorRgba>& c) { return c ? std::make_shared<ColorRgba>(*c) : nullptr; };
    copy->BaseColor = colour(BaseColor);
    copy->PrimaryColor = colour(PrimaryColor);
    copy->AccentColor = colour(AccentColor);
    copy->BaseBottomColor = colour(BaseBottomColor);
    copy->Logo = Logo;
    catalogue.ListItems.push_back(copy);
    return copy;
}

void MyPlayerItem::Copyid() const {
    Platform::GetClipboard().SetText(Id);
    Logger::Log(ID_COPIED);
}

void MyPlayerItems::Visit(Platform::Archive& a) { a.Field("ListItems", ListItems); }

std::shared_ptr<MyPlayerItems> MyPlayerItems::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<MyPlayerItems>(resourcePath);
}

void MyPlayerItems::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    std::unordered_set<std::string> itemIds;
    for (size_t i = 0; i < ListItems.size(); ++i) {
        const auto& item = ListItems[i];
        const std::string at = AssetCheck::At("ListItems", i);
        if (!c.NotNull(item, at)) continue;
        c.Id(item->Id, itemIds, at + ".Id", "item id");
        // 4 and 5 are the sizes of ItemType and ItemRarity, whose values run from 0 without gaps.
        // A value added to either enum needs its number raised here.
        c.InRange(item->Type, 4, at + ".Type", "item type");
        c.InRange(item->Rarity, 5, at + ".Rarity", "rarity");
    }
}

// Null entries are passed over, and the first match in list order wins. An unknown id gives null,
// which callers must test for.
std::shared_ptr<MyPlayerItem> MyPlayerItems::GetItemById(const std::string& id) const {
    for (const auto& item : ListItems)
        if (item && item->Id == id) return item;
    return nullptr;
}

void MyPlayerBadge::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Description", Description);
    a.Field("Icon", Icon);
    a.Field("Difficulty", Difficulty);
    a.Field("Condition", Condition);
    a.Field("UnlockConditionValue", UnlockConditionValue);
}

std::string MyPlayerBadge::GetCompleteDescription() const { return WithValue(Description, UnlockConditionValue); }

void MyPlayerBadgesCategory::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("ListBadges", ListBadges);
    a.Field("RewardFranchisePoints", RewardFranchisePoints);
}

// A null entry counts as unlocked; otherwise it would keep the category from ever being complete.
bool MyPlayerBadgesCategory::HasAllBadgesUnlocked(const MyFranchisePlayer& franchisePlayer) const {
    return std::all_of(ListBadges.begin(), ListBadges.end(),
                       [&](const auto& b) { return !b || franchisePlayer.IsBadgeUnlocked(b->Id); });
}

void MyPlayerBadgesCategories::Visit(Platform::Archive& a) { a.Field("ListCategories", ListCategories); }

// Searches across the categories without saying which one held the badge, which is why Validate
// gathers badge ids in one set for the whole catalogue and not one per category.
std::shared_ptr<MyPlayerBadge> MyPlayerBadgesCategories::GetBadgeById(const std::string& badgeId) const {
    for (const auto& c : ListCategories) {
        if (!c) continue;
        for (const auto& b : c->ListBadges)
            if (b && b->Id == badgeId) return b;
    }
    return nullptr;
}

void MyPlayerSponsorReward::Visit(Platform::Archive& a) {
    a.Field("UnlockCondition", UnlockCondition);
    a.Field("UnlockConditionValue", UnlockConditionValue);
    a.Field("FranchisePointsReward", FranchisePointsReward);
}

void MyPlayerSponsor::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Description", Description);
    a.Field("HeaderImage", HeaderImage);
    a.Field("IsSecret", IsSecret);
    a.Field("SigningNewFriendId", SigningNewFriendId);
    a.Field("UnlockCondition", UnlockCondition);
    a.Field("UnlockConditionValue", UnlockConditionValue);
    a.Field("UnlockConditionLabel", UnlockConditionLabel);
    a.Field("RewardsHint", RewardsHint);
    a.Field("ListRewards", ListRewards);
    a.Field("ListRandomEvents", ListRandomEvents);
}

std::string MyPlayerSponsor::GetUnlockConditionCompleteLabel() const { return WithValue(UnlockConditionLabel, UnlockConditionValue); }

void MyPlayerMetadata::Visit(Platform::Archive& a) {
    a.Field("BaseBonusTpPerGamePerLevel", BaseBonusTpPerGamePerLevel);
    a.Field("GameScoreMultiplierForBonus", GameScoreMultiplierForBonus);
    a.Field("BaseUpgradePrice", BaseUpgradePrice);
    a.Field("UpgradePriceCoefficient", UpgradePriceCoefficient);
    a.Field("LegendaryPlayerPrice", LegendaryPlayerPrice);
    a.Field("ContractRenewalPointsPerRating", ContractRenewalPointsPerRating);
    a.Field("BadgesCategories", BadgesCategories);
    a.Field("MyPlayerItems", MyPlayerItems);
    a.Field("ListSponsors", ListSponsors);
    a.Field("ListAskForTradeLowApproval", ListAskForTradeLowApproval);
    a.Field("ListAskForTradeAverageApproval", ListAskForTradeAverageApproval);
    a.Field("ListAskForTradeHighApproval", ListAskForTradeHighApproval);
    a.Field("ProbabilityToGetFriendAtSeasonEnd", ProbabilityToGetFriendAtSeasonEnd);
    a.Field("ProbabilityToGetFriendWinMessage", ProbabilityToGetFriendWinMessage);
    a.Field("ListFriends", ListFriends);
    a.Field("ListNewFriendGenericMessages", ListNewFriendGenericMessages);
    a.Field("ListPostGameFriendMessages", ListPostGameFriendMessages);
    a.Field("ProbabilityOfRandomEvent", ProbabilityOfRandomEvent);
    a.Field("GenericRandomEvents", GenericRandomEvents);
}

std::shared_ptr<MyPlayerMetadata> MyPlayerMetadata::Load(std::string_view resourcePath, std::string_view itemsPath) {
    auto asset = Platform::Json::LoadAsset<MyPlayerMetadata>(resourcePath);
    // Must come before the check below, since Validate requires an item catalogue. A catalogue
    // held in the metadata itself wins, and itemsPath is then not read. The name before "::" finds
    // the class although a member shares it, because that lookup skips anything that isn't a type
    // or namespace.
    if (!asset.Value->MyPlayerItems) asset.Value->MyPlayerItems = MyPlayerItems::Load(itemsPath);
    ConfigAsset::ThrowIfInvalid(*asset.Value, asset.File);
    // The value is a member of a local object, which a return does not move by itself; the
    // explicit move hands over ownership.
    return std::move(asset.Value);
}

// Findings go to the report, and a null entry is noted and skipped, so one pass covers the rest of
// the lists as well.
void MyPlayerMetadata::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    c.NotNegative(BaseUpgradePrice, "BaseUpgradePrice");
    // Written as a test for being positive, so a NaN fails it too.
    c.Require(UpgradePriceCoefficient > 0, "UpgradePriceCoefficient", "must be positive");
    c.Percent(ProbabilityToGetFriendAtSeasonEnd, "ProbabilityToGetFriendAtSeasonEnd");
    c.Percent(ProbabilityToGetFriendWinMessage, "ProbabilityToGetFriendWinMessage");
    c.Percent(ProbabilityOfRandomEvent, "ProbabilityOfRandomEvent");
    c.NonEmpty(ListNewFriendGenericMessages, "ListNewFriendGenericMessages");
    c.NonEmpty(ListPostGameFriendMessages, "ListPostGameFriendMessages");
    // The friends are walked before the sponsors because a sponsor's signing friend is looked up
    // among the ids gathered here; with the order swapped, that set would still be empty.
    std::unordered_set<std::string> friendIds, badgeIds, sponsorIds;
    for (size_t i = 0; i < ListFriends.size(); ++i)
        if (c.NotNull(ListFriends[i], AssetCheck::At("ListFriends", i)))
            c.Id(ListFriends[i]->Id, friendIds, AssetCheck::At("ListFriends", i) + ".Id", "friend id");
    // The nested catalogue writes to the same report, with its name added to the asset's to show
    // which part a finding belongs to.
    if (c.NotNull(MyPlayerItems, "MyPlayerItems")) MyPlayerItems->Validate(report, std::string(asset) + " (MyPlayerItems)");
    if (c.NotNull(BadgesCategories, "BadgesCategories"))
        for (size_t i = 0; i < BadgesCategories->ListCategories.size(); ++i) {
            const auto& cat = BadgesCategories->ListCategories[i];
            const std::string at = "BadgesCategories." + AssetCheck::At("ListCategories", i);
            if (!c.NotNull(cat, at)) continue;
            for (size_t j = 0; j < cat->ListBadges.size(); ++j) {
                const auto& b = cat->ListBadges[j];
                const std::string bat = at + "." + AssetCheck::At("ListBadges", j);
                if (!c.NotNull(b, bat)) continue;
                c.Id(b->Id, badgeIds, bat + ".Id", "badge id");
                c.InRange(b->Condition, UNLOCK_CONDITIONS, bat + ".Condition", "unlock condition");
            }
        }
    for (size_t i = 0; i < ListSponsors.size(); ++i) {
        const auto& s = ListSponsors[i];
        const std::string at = AssetCheck::At("ListSponsors", i);
        if (!c.NotNull(s, at)) continue;
        c.Id(s->Id, sponsorIds, at + ".Id", "sponsor id");
        // An empty id means that signing brings no friend, so it is not looked up.
        if (!s->SigningNewFriendId.empty()) c.Known(friendIds, s->SigningNewFriendId, at + ".SigningNewFriendId");
        for (size_t j = 0; j < s->ListRewards.size(); ++j)
            if (c.NotNull(s->ListRewards[j], at + "." + AssetCheck::At("ListRewards", j)))
                c.InRange(s->ListRewards[j]->UnlockCondition, UNLOCK_CONDITIONS,
                          at + "." + AssetCheck::At("ListRewards", j) + ".UnlockCondition", "unlock condition");
    }
    // The generic events are optional: null is accepted here without a finding, unlike the items
    // and badge categories above.
    if (GenericRandomEvents) GenericRandomEvents->Validate(report, std::string(asset) + " (GenericRandomEvents)");
}

// Returns the catalogue's shared record, so a change made through the pointer is seen by its other
// holders. Null when no sponsor has the id.
std::shared_ptr<MyPlayerSponsor> MyPlayerMetadata::GetSponsorById(const std::string& sponsorId) const {
    for (const auto& s : ListSponsors)
        if (s && s->Id == sponsorId) return s;
    return nullptr;
}

std::shared_ptr<MyPlayerFriend> MyPlayerMetadata::GetFriendById(const std::string& friendId) const {
    for (const auto& f : ListFriends)
        if (f && f->Id == friendId) return f;
    return nullptr;
}

} // namespace VexoEngine20
