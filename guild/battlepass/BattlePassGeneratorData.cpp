/*
 * Loads, checks and summarises the configuration that a battle pass is drawn from. Validate first
 * checks the two paths as a whole and then each step, reporting each problem under the member's
 * name and index. The summary methods only add up typical amounts for the log and change nothing.
 */
#include "guild/battlepass/BattlePassGeneratorData.h"

#include <algorithm>
#include <limits>

#include "engine/core/Logger.h"
#include "guild/config/GameMasterData.h"
#include "guild/config/GuildAsset.h"
#include "guild/items/InventoryMetadatas.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"

namespace Guild {

using VexoEngine20::AssetCheck;

void BattlePassGeneratorData::Visit(Platform::Archive& a) {
    a.Field("XpPerLevel", XpPerLevel);
    a.Field("FreeBattlePass", FreeBattlePass);
    a.Field("PremiumBattlePass", PremiumBattlePass);
}

using Reward = BattlePassStep::RewardType;

std::shared_ptr<const BattlePassGeneratorData> BattlePassGeneratorData::Load(const GameMasterData& data) {
    return GuildAsset::Load<BattlePassGeneratorData>(RESOURCE_PATH, data);
}

void BattlePassGeneratorData::Validate(const GameMasterData& data, const std::string& file,
                                       VexoEngine20::ValidationReport& report) const {
    AssetCheck c(report, file);
    c.Require(XpPerLevel >= 1, "XpPerLevel", "must be at least 1");
    c.NonEmpty(FreeBattlePass, "FreeBattlePass");
    // The screen shows premium step i beside free step i.
    c.Require(PremiumBattlePass.size() >= FreeBattlePass.size(), "PremiumBattlePass",
              "needs at least as many steps as FreeBattlePass");
    // The last step of the longer path has the highest threshold, XpPerLevel times its length.
    // 1000 with 30 steps gives 30000 and passes; 100000000 with 30 steps gives 3000000000, above
    // the int32 maximum of 2147483647. Passing this check means the clamp in CreateNewPassStep
    // never alters a threshold.
    const size_t longest = std::max(FreeBattlePass.size(), PremiumBattlePass.size());
    c.Require(static_cast<long long>(XpPerLevel) * static_cast<long long>(longest) <= std::numeric_limits<int32_t>::max(),
              "XpPerLevel", "the threshold of the last step overflows");

    auto checkPath = [&](const std::vector<std::shared_ptr<BattlePassStepGenerator>>& list, const std::string& name) {
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = AssetCheck::At(name, i);
            const auto& g = list[i];
            // The checks below dereference the generator, so an empty slot is reported and
            // skipped.
            if (!c.NotNull(g, at)) continue;
            c.InRange(g->Type, BattlePassStep::REWARD_TYPE_COUNT, at + ".Type");
            c.NotNegative(g->MinValue, at + ".MinValue");
            c.Ordered(g->MinValue, g->MaxValue, at + ".MinValue");
            // Rarity and tags are used only for item steps, so other kinds may leave them at any
            // value.
            if (g->Type != Reward::Item) continue;
            // A rarity out of range or an empty tag list ends the checks for this step, so the
            // item search below does not run with them.
            if (!c.InRange(g->ItemRarity, ITEM_RARITY_COUNT, at + ".ItemRarity")) continue;
            if (!c.NonEmpty(g->ListItemAllowedMainTags, at + ".ListItemAllowedMainTags")) continue;
            for (size_t j = 0; j < g->ListItemAllowedMainTags.size(); ++j)
                c.InRange(g->ListItemAllowedMainTags[j], ITEM_TAG_COUNT, AssetCheck::At(at + ".ListItemAllowedMainTags", j));
            // Without a sellable kind the step silently turns into gold.
            bool found = false;
            // The same search and merchant condition as in CreateNewPassStep, so a step that
            // passes here has at least one kind to draw.
            if (data.InventoryMetadatas)
                for (const auto& item : data.InventoryMetadatas->FindItemsWithExactRarityAndTags(g->ItemRarity,
                                                                                                  g->ListItemAllowedMainTags))
                    found = found || item->CanBeSoldByMerchant;
            c.Require(found, at + ".ListItemAllowedMainTags", "no item kind the merchant may sell has this rarity and tag");
        }
    };
    checkPath(FreeBattlePass, "FreeBattlePass");
    checkPath(PremiumBattlePass, "PremiumBattlePass");
}

void BattlePassGeneratorData::CalculateRewards() const {
    ShowRewardsForPath(FreeBattlePass, true);
    ShowRewardsForPath(PremiumBattlePass, false);
}

void BattlePassGeneratorData::ShowRewardsForPath(const std::vector<std::shared_ptr<BattlePassStepGenerator>>& listSteps,
                                                 bool isFree) const {
    // A generator's representative amount is the middle of its range.
    int64_t gold = 0, xp = 0, guildXp = 0, skills = 0, shards = 0, items = 0;
    for (const auto& g : listSteps) {
        if (!g) continue;
        // Added in 64 bits and then halved with the fraction dropped: 10 to 15 counts as 12.
        const int64_t middle = (int64_t{g->MinValue} + g->MaxValue) / 2;
        switch (g->Type) {
        case Reward::Gold: gold += middle; break;
        case Reward::Xp: xp += middle; break;
        case Reward::GuildXp: guildXp += middle; break;
        case Reward::SkillPoints: skills += middle; break;
        case Reward::PowerShards: shards += middle; break;
        // An item step counts as one item whatever its value range says.
        case Reward::Item: items += 1; break;
        }
    }
    VexoEngine20::Logger::Log(Platform::Format(SUMMARY_FORMAT, isFree, gold, xp, guildXp, skills, shards, items));
}

} // namespace Guild
