/*
 * Generates the solo battle pass from the configured step generators, caches and saves it, and
 * turns earned experience into claimed rewards. The pass holds only thresholds and rewards; the
 * experience and the last claimed step of each path live in the player's progression, so every
 * question about a step joins the two. Experience comes in through OnQuestFinished. A claim checks
 * the step, records it, saves the profile, grants the reward and saves the season. The tenth
 * finished season resets the progression and draws a new pass in place of the cached one.
 */
#include "guild/battlepass/BattlePassEngine.h"

#include <algorithm>
#include <limits>

#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/persistence/SavedState.h"
#include "engine/core/profiles/BattlePassProgression.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/GameMasterData.h"
#include "guild/config/GuildSaves.h"
#include "guild/config/GuildSkill.h"
#include "guild/engine/GuildEngine.h"
#include "guild/items/InventoryMetadatas.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace Guild {

using VexoEngine20::Logger;
using Reward = BattlePassStep::RewardType;

namespace {

// Indexed by the numeric value of the rarity, so the order of the names must follow the enum.
constexpr const char* RARITY_NAMES[] = {"Common", "Uncommon", "Rare", "Epic", "Orvalent"};
constexpr const char* TAG_NAMES[] = {"Weapon",     "Armor",      "MagicItem",      "Shield",      "Sword",   "Axe",
                                     "LightArmor", "MediumArmor", "HeavyArmor",    "Bow",         "Ranger",  "Warrior",
                                     "Wizard",     "Thief",       "Staff",         "SmallWeapon", "TwoHandedSword",
                                     "TwoHandedAxe"};

// A value outside the table is printed as its number instead of being used as an index. With the
// five rarity names, 1 gives "Uncommon" and 7 gives "7".
template <size_t N, class E>
std::string NameOf(const char* const (&names)[N], E value) {
    const auto i = static_cast<long long>(value);
    return i >= 0 && i < static_cast<long long>(N) ? names[i] : std::to_string(i);
}

// A missing season, a missing team and a team of another class all end as null, so callers need a
// single check.
std::shared_ptr<GuildTeam> CoachTeam(GuildEngine& engine, const KnightPlayerProfile& profile) {
    auto season = engine.GetSeason();
    return season ? std::dynamic_pointer_cast<GuildTeam>(season->GetTeamById(profile.CoachTeamId)) : nullptr;
}

} // namespace

BattlePassEngine& BattlePassEngine::Instance() {
    static BattlePassEngine engine;
    return engine;
}

void BattlePassEngine::ResetForTests() {
    auto& e = Instance();
    e.GeneratorData.reset();
    // These two amounts repeat the defaults in the class declaration; change both places together.
    e.BattlePassXpBonusQuest = 100;
    e.BattlePassXpBonusDungeon = 400;
    e.soloBattlePass.reset();
}

// The generator data and the experience bonuses stay, since they are configuration and not part of
// one game.
void BattlePassEngine::ForgetGame() { soloBattlePass.reset(); }

void BattlePassEngine::ConnectToSeason() {
    GuildSeason::SetSeasonFinishedHandler([] { Instance().OnSeasonFinished(); });
}

// Data assigned to GeneratorData beforehand is used as it is; otherwise the first call loads it.
// The reference holds only until GeneratorData is reset or replaced.
const BattlePassGeneratorData& BattlePassEngine::Generator() {
    if (!GeneratorData) GeneratorData = BattlePassGeneratorData::Load(GuildEngine::Instance().GameMasterData());
    return *GeneratorData;
}

std::shared_ptr<BattlePassMetadatas> BattlePassEngine::GetSoloBattlePass() {
    if (soloBattlePass) return soloBattlePass;
    soloBattlePass =
        VexoEngine20::LoadSavedState<std::shared_ptr<BattlePassMetadatas>>(GuildSaves::Saver(), PREFS_BATTLE_PASS_SOLO, true);
    // A newly drawn pass is saved at once, so the next start loads the same rewards instead of
    // rolling others.
    if (!soloBattlePass) GenerateSoloBattlePass();
    return soloBattlePass;
}

void BattlePassEngine::GenerateSoloBattlePass() {
    const auto& generator = Generator();
    auto pass = std::make_shared<BattlePassMetadatas>();
    pass->Type = BattlePassType::SOLO;
    auto buildPath = [&](const std::vector<std::shared_ptr<BattlePassStepGenerator>>& list, bool isPremium) {
        auto path = std::make_shared<BattlePassPath>();
        path->Type = BattlePassType::SOLO;
        path->IsPremium = isPremium;
        int32_t id = 0;
        for (const auto& stepGenerator : list) {
            // An empty slot gives no step but still uses up its id, so ids keep matching positions
            // in the generator list. Validate rejects empty slots in an asset.
            if (stepGenerator) CreateNewPassStep(*stepGenerator, *path, id);
            ++id;
        }
        return path;
    };
    auto freePath = buildPath(generator.FreeBattlePass, false);
    auto premiumPath = buildPath(generator.PremiumBattlePass, true);
    pass->ListBattlePasses = {freePath, premiumPath};
    // Callers that still hold the previous pass keep a valid but outdated object.
    soloBattlePass = pass;
    GuildSaves::Saver().Save(PREFS_BATTLE_PASS_SOLO, soloBattlePass, true);
}

void BattlePassEngine::CreateNewPassStep(const BattlePassStepGenerator& generator, BattlePassPath& path, int32_t id) {
    auto step = std::make_shared<BattlePassStep>();
    step->Id = id;
    step->Type = generator.Type;
    // Thresholds are running totals, not costs per step: with XpPerLevel 1000, id 0 needs 1000 and
    // id 4 needs 5000. The product is taken in 64 bits and clamped, so an excessive value becomes
    // the int32 maximum instead of wrapping.
    step->XpNeeded = static_cast<int32_t>(std::clamp<int64_t>(int64_t{Generator().XpPerLevel} * (int64_t{id} + 1), 0,
                                                              std::numeric_limits<int32_t>::max()));
    step->RewardValue = generator.GetValue();

    if (step->Type == Reward::Item) {
        // Only kinds the merchant may sell are candidates. Without an inventory table the list
        // stays empty, which ends in the same gold fallback as finding no match.
        std::vector<InventoryMetadatas::ItemPtr> sellable;
        if (const auto& inventory = GuildEngine::Instance().GameMasterData().InventoryMetadatas)
            for (const auto& item :
                 inventory->FindItemsWithExactRarityAndTags(generator.ItemRarity, generator.ListItemAllowedMainTags))
                if (item->CanBeSoldByMerchant) sellable.push_back(item);
        if (auto item = VexoEngine20::ListExtensions::Sample(sellable)) {
            step->ItemId = item->Id;
            step->CustomLabel = item->Name;
            step->IsFeatured = true;
        } else {
            const std::string tag =
                generator.ListItemAllowedMainTags.empty() ? "" : NameOf(TAG_NAMES, generator.ListItemAllowedMainTags.front());
            Logger::Log(Platform::Format(MISSING_ITEM_LOG, NameOf(RARITY_NAMES, generator.ItemRarity), tag));
            // The step itself is rewritten, so the saved pass and a later claim see an ordinary
            // gold step: 1000 on the free path, 2500 on the premium one.
            step->Type = Reward::Gold;
            step->RewardValue = path.IsPremium ? FALLBACK_GOLD_PREMIUM : FALLBACK_GOLD_FREE;
        }
    }
    // The skill is drawn now and stored with the step, so the claim trains the one saved here.
    // NextInt includes its upper bound, hence the minus one.
    if (step->Type == Reward::SkillPoints)
        step->SkillType = static_cast<SkillType>(VexoEngine20::RandomExtension::NextInt(0, SKILL_TYPE_COUNT - 1));
    path.ListSteps.push_back(std::move(step));
}

void BattlePassEngine::OnQuestFinished(bool isDungeon) {
    if (!GuildEngine::Instance().IsFeatureEnabled(FeatureType::BattlePass)) return;
    AddBattlePassXp(isDungeon ? BattlePassXpBonusDungeon : BattlePassXpBonusQuest);
}

// Has no feature check of its own; that is done in OnQuestFinished.
void BattlePassEngine::AddBattlePassXp(int32_t xp) {
    auto* progression = GetBattlePassProgression();
    if (!progression) return;
    // Added in 64 bits and capped, so a total near the int32 maximum stays there instead of
    // wrapping to a negative value and losing reached steps.
    progression->Xp = Platform::SaturateToInt32(int64_t{progression->Xp} + xp);
    SaveBattlePassProgression();
}

void BattlePassEngine::OnSeasonFinished() {
    auto& engine = GuildEngine::Instance();
    auto profile = engine.GetPlayerProfile();
    if (!profile) return;
    auto& progression = profile->GetBattlePassProgression();
    progression.OnSeasonFinished();
    if (progression.SeasonsPlayed != SEASONS_BEFORE_RESET) return;
    // Progress and pass are renewed together. The last claimed levels refer to step ids, so if
    // they were kept, the first steps of the new pass would count as already claimed.
    profile->ResetBattlePassProgression();
    engine.SavePlayer();
    GenerateSoloBattlePass();
}

// The pointer reaches into the profile and does not keep it alive; fetch it again for each use
// instead of storing it.
VexoEngine20::BattlePassProgression* BattlePassEngine::GetBattlePassProgression() {
    auto profile = GuildEngine::Instance().GetPlayerProfile();
    return profile ? &profile->GetBattlePassProgression() : nullptr;
}

void BattlePassEngine::SaveBattlePassProgression() { GuildEngine::Instance().SavePlayer(); }

bool BattlePassEngine::IsStepClaimable(const BattlePassStep& step, bool isPremium) {
    const auto* progression = GetBattlePassProgression();
    if (!progression) return false;
    const int32_t last = isPremium ? progression->LastClaimedPremiumRewardLevel : progression->LastClaimedFreeRewardLevel;
    // Each path has its own last claimed id. If that is 2, only step 3 qualifies, and at 1000 per
    // level it needs 4000 experience. The 64-bit addition keeps the plus one from overflowing.
    return int64_t{step.Id} == int64_t{last} + 1 && progression->Xp >= step.XpNeeded;
}

bool BattlePassEngine::HasRewardToClaim() {
    // Checked first so that no pass is loaded or generated while there is no profile.
    if (!GetBattlePassProgression()) return false;
    auto freePath = GetSoloBattlePass()->GetFreeBattlePass();
    if (!freePath) return false;
    for (const auto& step : freePath->ListSteps)
        if (step && IsStepClaimable(*step, false)) return true;
    return false;
}

int32_t BattlePassEngine::GetCurrentLevel() {
    const auto* progression = GetBattlePassProgression();
    if (!progression) return 0;
    auto freePath = GetSoloBattlePass()->GetFreeBattlePass();
    if (!freePath) return 0;
    // The level is the number of free steps whose threshold is reached, claimed or not. With 1000
    // per step, 2500 experience gives level 2, and the level cannot exceed the number of steps.
    return static_cast<int32_t>(std::count_if(freePath->ListSteps.begin(), freePath->ListSteps.end(), [&](const auto& s) {
        return s && s->XpNeeded <= progression->Xp;
    }));
}

bool BattlePassEngine::ClaimStep(const BattlePassStep& step, bool isPremium) {
    auto& engine = GuildEngine::Instance();
    auto profile = engine.GetPlayerProfile();
    if (!profile || !IsStepClaimable(step, isPremium)) return false;
    // Looked up before the claim is recorded; otherwise the step would be used up with no team to
    // receive its reward.
    auto coachTeam = CoachTeam(engine, *profile);
    if (!coachTeam) {
        Logger::LogWarning("Battle pass: the player's guild is not loaded; nothing claimed");
        return false;
    }
    // Recorded and saved before the reward is granted, so an interruption in between cannot let
    // the same step pay out twice.
    profile->GetBattlePassProgression().OnRewardClaimed(step.Id, isPremium);
    SaveBattlePassProgression();
    GrantReward(step, *coachTeam);
    // The reward changes the team, which belongs to the season, so the profile save above does not
    // cover it.
    engine.SaveSeason();
    return true;
}

int32_t BattlePassEngine::ClaimAllClaimableSteps() {
    int32_t claimed = 0;
    if (!GetBattlePassProgression()) return claimed;
    auto pass = GetSoloBattlePass();
    for (const auto& path : {pass->GetFreeBattlePass(), pass->GetPremiumBattlePass()}) {
        if (!path) continue;
        // A copy: the walk must not depend on the path staying as it is while rewards are granted.
        const auto steps = path->ListSteps;
        // Each success moves the last claimed id, which makes the following step claimable within
        // the same walk. At 1000 per step and 3000 experience, with step 0 next, steps 0, 1 and 2
        // are claimed and step 3 is refused.
        for (const auto& step : steps)
            if (step && ClaimStep(*step, path->IsPremium)) ++claimed;
    }
    return claimed;
}

void BattlePassEngine::GrantReward(const BattlePassStep& step, GuildTeam& coachTeam) {
    auto& engine = GuildEngine::Instance();
    auto profile = engine.GetPlayerProfile();
    // Only the skill and power rewards need the avatar; the others go to the team even when no
    // avatar is found.
    auto human = profile ? coachTeam.GetHumanById(profile->CoachHumanId) : nullptr;
    GuildCharacter* avatar = human ? human->Character.get() : nullptr;
    switch (step.Type) {
    case Reward::Gold:
        coachTeam.AddGold(step.RewardValue);
        return;
    case Reward::Xp:
        coachTeam.DistributeXpToGroup(step.RewardValue);
        return;
    case Reward::SkillPoints:
        if (auto skill = engine.GetSkillByType(step.SkillType); skill && avatar)
            avatar->OnSkillTrained(*skill);
        else
            Logger::LogWarning("Battle pass: no avatar or no configured skill for a skill reward");
        return;
    case Reward::PowerShards:
        if (avatar)
            avatar->OnPowerTraining();
        else
            Logger::LogWarning("Battle pass: no avatar for a power reward");
        return;
    case Reward::Item:
        coachTeam.AcquireNewItem(step.ItemId);
        return;
    case Reward::GuildXp: {
        auto guildMaster = engine.GetSkillByType(SkillType::GuildMaster);
        coachTeam.AddXp(engine.GameMasterData(), step.RewardValue, engine.IsFeatureEnabled(FeatureType::Season),
                        guildMaster.get());
        return;
    }
    }
    // Every known kind returns above, so only a value outside the enum gets here. By then
    // ClaimStep has already recorded the claim.
    Logger::LogWarning(Platform::Format("Battle pass: unknown reward type {0}", static_cast<int32_t>(step.Type)));
}

} // namespace Guild
