/*
 * Draws the player's daily bounties, feeds them progress from finished quests and pays them out.
 * StartBounty takes a bounty from AVAILABLE to IN_PROGRESS, enough progress makes it WAITING, and
 * FinishBounty pays it and removes it from the list. The list is loaded on first use, guarded by
 * the started flag, and written back by SaveChallenges. Bounty points and the time of the last
 * draw live in the player profile, which has its own save, so a change that touches both needs
 * both saves.
 */
#include "guild/bounties/BountyEngine.h"

#include <algorithm>

#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/TimeUtils.h"
#include "engine/core/persistence/SavedState.h"
#include "guild/config/GameMasterData.h"
#include "guild/config/GuildReward.h"
#include "guild/config/GuildSaves.h"
#include "guild/engine/GuildEngine.h"
#include "guild/items/ItemTags.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/quests/Quest.h"
#include "guild/quests/QuestsStats.h"
#include "guild/season/GuildTeam.h"
#include "guild/world/GuildWorld.h"
#include "platform/system/Numeric.h"

namespace Guild {

using VexoEngine20::RandomExtension;

BountyEngine& BountyEngine::Instance() {
    static BountyEngine engine;
    return engine;
}

void BountyEngine::ResetForTests() {
    auto& e = Instance();
    e.BountyTemplates.reset();
    e.ListBounties.clear();
    e.started = false;
    e.isSaveLocked = false;
}

// The templates stay, being configuration. Clearing started makes the next use load the list from
// the save again.
void BountyEngine::ForgetGame() {
    ListBounties.clear();
    started = false;
    isSaveLocked = false;
}

// Replaces the whole list. The other methods dereference its entries unchecked and rely on the
// empty slots being removed here.
void BountyEngine::Start() {
    started = true;
    ListBounties = VexoEngine20::LoadSavedState<std::vector<std::shared_ptr<Bounty>>>(GuildSaves::Saver(), PREFS_BOUNTIES, true);
    // A damaged file may hold empty slots.
    std::erase_if(ListBounties, [](const auto& b) { return !b; });
}

// Loaded once and then kept. Bounty::GetTemplate also comes through here, so asking a bounty for
// its template can trigger the load.
const BountyTemplates& BountyEngine::GetBountyTemplates() {
    if (!BountyTemplates) BountyTemplates = BountyTemplates::Load(GuildEngine::Instance().GameMasterData());
    return *BountyTemplates;
}

// Returns true when bounties expired or were drawn, and has then already saved them.
bool BountyEngine::UpdateChallenges(const GameMasterData& gameMasterData) {
    if (!started) Start();
    const double now = VexoEngine20::TimeUtils::GetCurrentTimestamp();
    // WAITING bounties are kept past their expiry, so a reached reward can still be claimed late.
    const size_t removed = std::erase_if(ListBounties, [now](const auto& b) {
        return b->IsExpired(now) && (b->State == ChallengeState::AVAILABLE || b->State == ChallengeState::IN_PROGRESS);
    });

    auto& engine = GuildEngine::Instance();
    // A last draw time of 0 means nothing was ever drawn. The wait runs from the last draw, not
    // from midnight.
    auto profile = engine.GetPlayerProfile();
    bool generated = false;
    // A clock set back leaves the last draw in the future: nothing is drawn until a day after it.
    if (profile && (profile->LastDailyChallengesGen == 0 || profile->LastDailyChallengesGen + DAY_DURATION_TS < now)) {
        GenerateDailyChallenges(*profile, gameMasterData);
        generated = true;
    }
    if (!generated && removed == 0) return false;
    // The profile carries the time of the last draw; without this save the next start would draw
    // another batch.
    if (profile) engine.SavePlayer();
    SaveChallenges();
    return true;
}

void BountyEngine::GenerateDailyChallenges(KnightPlayerProfile& playerProfile, const GameMasterData& gameMasterData) {
    if (!started) Start();
    // A reached bounty is the player's reward: a new day does not take it away.
    std::erase_if(ListBounties, [](const auto& b) { return b->State != ChallengeState::WAITING; });

    // A copy of the list, so shuffling leaves the order of the shared templates alone.
    std::vector<std::shared_ptr<BountyTemplate>> templates = GetBountyTemplates().ListTemplates;
    VexoEngine20::ListExtensions::Shuffle(templates);
    // After the shuffle the first count entries are a random choice without repeats. A configured
    // 5 with 2 templates gives 2, and a negative number becomes 0 before the cast, which would
    // otherwise turn it into a huge count.
    const size_t count = std::min(templates.size(), static_cast<size_t>(std::max(0, GetBountyTemplates().BountiesToGenerateCount)));
    const double now = VexoEngine20::TimeUtils::GetCurrentTimestamp();
    // The final 0 asks for a random target. An empty template slot uses up its turn and gives no
    // bounty.
    for (size_t i = 0; i < count; ++i) GenerateChallengeFromModel(templates[i].get(), now, gameMasterData, 0);
    playerProfile.OnDailyChallengesGenerated(now);
}

// An x of 0 draws the target from the template's range; any other value is used as the target
// unchanged.
void BountyEngine::GenerateChallengeFromModel(const BountyTemplate* bountyTemplate, double now,
                                              const GameMasterData& gameMasterData, int32_t x) {
    if (!bountyTemplate) return;
    if (!started) Start();
    if (x == 0) {
        const double drawn = RandomExtension::NextDouble(static_cast<double>(bountyTemplate->MinRangeValueInt),
                                                         static_cast<double>(bountyTemplate->MaxRangeValueInt));
        // A target of 0 would be reached before the bounty starts and never become claimable.
        x = std::max(1, Platform::TruncateToInt(drawn));
    }
    auto bounty = std::make_shared<Bounty>();
    bounty->TemplateId = bountyTemplate->TemplateId;
    bounty->Type = bountyTemplate->Type;
    bounty->ValueToAchieve = static_cast<float>(x);
    bounty->Progress = 0;
    bounty->State = ChallengeState::AVAILABLE;
    // In 64 bits: long durations would overflow a 32-bit millisecond count.
    bounty->ExpirationDateTs = now + static_cast<double>(int64_t{bountyTemplate->DurationInHours} * HOUR_MS);
    // An empty RegionId means anywhere, so a failed roll, a missing world or no open region leaves
    // the bounty unrestricted.
    if (bountyTemplate->CanBeRegionSpecific) {
        const int32_t roll = RandomExtension::RollD100();
        if (roll < GetBountyTemplates().ProbabilityToHaveRegionSpecificQuest && gameMasterData.MainWorld) {
            // Only a region the player can already travel to: one that opens later cannot be done today.
            std::vector<std::shared_ptr<GuildRegion>> open;
            for (const auto& region : gameMasterData.MainWorld->ListRegions)
                if (region && GuildEngine::Instance().IsFeatureEnabled(region->RequiredFeatureToUnlock)) open.push_back(region);
            if (auto region = VexoEngine20::ListExtensions::Sample(open)) bounty->RegionId = region->Id;
        }
    }
    ListBounties.push_back(std::move(bounty));
}

// Compares addresses, not ids: a copy, or an object held from before the list was reloaded, does
// not count as contained.
bool BountyEngine::Contains(const Bounty& bounty) const {
    return std::any_of(ListBounties.begin(), ListBounties.end(), [&](const auto& b) { return b.get() == &bounty; });
}

bool BountyEngine::StartBounty(const std::shared_ptr<Bounty>& bounty, const BountyTemplate& bountyTemplate,
                               KnightPlayerProfile& player) {
    if (!started) Start();
    // All refusals come before the first change, so a false result leaves both points and bounty
    // untouched.
    if (!bounty || bounty->State != ChallengeState::AVAILABLE || !Contains(*bounty)) return false;
    if (player.BountyPoints < bountyTemplate.BountyPointsPrice) return false;
    player.AddBountyPoints(-bountyTemplate.BountyPointsPrice);
    bounty->AcquireBounty();
    // The new state is in the list and the spent points are in the profile, hence two saves.
    SaveChallenges();
    GuildEngine::Instance().SavePlayer();
    return true;
}

// The bounty is taken by value so that it stays alive after being erased from the list. The result
// is the experience alone, although gold and bounty points are paid too; 0 also stands for a
// refusal.
int32_t BountyEngine::FinishBounty(std::shared_ptr<Bounty> bounty, const BountyTemplate& bountyTemplate,
                                   GuildTeam& coachTeam, KnightPlayerProfile& playerProfile) {
    if (!started) Start();
    // IsClaimable looks only at progress, so the state is tested separately to keep out a bounty
    // that was never started.
    if (!bounty || !bounty->IsClaimable() || bounty->State == ChallengeState::AVAILABLE || !Contains(*bounty)) return 0;
    int64_t xp = 0;
    for (const auto& reward : bounty->GetListRewardsFromTemplate(bountyTemplate)) {
        coachTeam.ReceiveReward(*reward, false, playerProfile.CoachHumanId);
        if (reward->Type == RewardType::Xp) xp += reward->XpReward;
    }
    playerProfile.AddBountyPoints(bountyTemplate.BountyPointsReward);
    bounty->State = ChallengeState::COMPLETED;
    // Leaving the list is what stops a second payout, because Contains then refuses the bounty.
    std::erase(ListBounties, bounty);
    // Saves the list only. Team and profile have changed as well and are left to the caller, as
    // ClaimAllReachedBounties shows.
    SaveChallenges();
    return Platform::SaturateToInt32(xp);
}

void BountyEngine::OnQuestCompleted(const Quest& quest, const GuildTeam& coachTeam, const std::string& playerHumanId,
                                    bool isVictory, const GuildRegion* region) {
    // Stays null when the player's character cannot be found; the bounties that count won quests
    // still advance.
    std::shared_ptr<QuestsStats> stats;
    if (auto human = coachTeam.GetHumanById(playerHumanId); human && human->Character)
        stats = quest.GetStatsForCharacterId(human->Character->Id);
    OnQuestCompleted(quest.Type, stats.get(), isVictory, region);
}

void BountyEngine::OnQuestCompleted(QuestType questType, const QuestsStats* playerStats, bool isVictory,
                                    const GuildRegion* region) {
    if (!started) Start();
    // A won coop quest advances both kinds of quest bounty. Progress from the player's statistics,
    // further down, does not depend on victory.
    if (isVictory && (questType == QuestType::Secondary || questType == QuestType::Coop)) {
        AddProgressToBountyofType(BountyType::PlaySecondaryQuests, 1, false);
        if (questType == QuestType::Coop) AddProgressToBountyofType(BountyType::PlayCoopQuest, 1, false);
    }
    if (playerStats) AddProgressToBountiesFromQuest(*playerStats, region);
    SaveChallenges();
}

// Passing false for shouldSave lets OnQuestCompleted make several changes and save once at its
// end.
void BountyEngine::AddProgressToBountyofType(BountyType type, int32_t progress, bool shouldSave) {
    for (const auto& bounty : GetListBountiesInProgressOfType(type)) bounty->AddProgress(static_cast<float>(progress));
    if (shouldSave) SaveChallenges();
}

void BountyEngine::AddProgressToBountiesFromQuest(const QuestsStats& stats, const GuildRegion* region) {
    if (!started) Start();
    for (const auto& bounty : ListBounties) {
        if (bounty->State != ChallengeState::IN_PROGRESS) continue;
        // A bounty tied to a region advances only when the quest's region is known and is the same
        // one.
        if (!bounty->RegionId.empty() && (!region || region->Id != bounty->RegionId)) continue;
        auto bountyTemplate = bounty->GetTemplate();
        if (!bountyTemplate) continue;
        int64_t gain = 0;
        switch (bountyTemplate->Type) {
        case BountyType::Kill: gain = stats.Kills; break;
        case BountyType::KillWithPowers: gain = stats.KillsWithPower; break;
        case BountyType::KillWithSwords:
            // One-handed and two-handed kills are separate tags and are added up: 3 and 2 give 5.
            // The sum is taken in 64 bits so it cannot overflow.
            gain = int64_t{stats.GetKillsWithItemTag(ItemTags::Sword)} + stats.GetKillsWithItemTag(ItemTags::TwoHandedSword);
            break;
        case BountyType::KillWithAxes:
            gain = int64_t{stats.GetKillsWithItemTag(ItemTags::Axe)} + stats.GetKillsWithItemTag(ItemTags::TwoHandedAxe);
            break;
        case BountyType::KillWithWand: gain = stats.GetKillsWithItemTag(ItemTags::Staff); break;
        case BountyType::Hits: gain = stats.Hits; break;
        case BountyType::Damages: gain = stats.Damages; break;
        case BountyType::HitsWithPowers: gain = stats.HitsWithPower; break;
        // The bounties that count quests have no statistic here; OnQuestCompleted advances them.
        default: continue;
        }
        bounty->AddProgress(static_cast<float>(gain));
    }
}

// Returns a new list that shares the bounties, so callers may change states or the engine's list
// while walking it.
std::vector<std::shared_ptr<Bounty>> BountyEngine::GetListBountiesWithState(ChallengeState state) {
    if (!started) Start();
    std::vector<std::shared_ptr<Bounty>> out;
    for (const auto& b : ListBounties)
        if (b->State == state) out.push_back(b);
    return out;
}

std::vector<std::shared_ptr<Bounty>> BountyEngine::GetListBountiesInProgressOfType(BountyType type) {
    std::vector<std::shared_ptr<Bounty>> out;
    for (const auto& b : GetListBountiesWithState(ChallengeState::IN_PROGRESS)) {
        // The kind is read from the template, not from the bounty's own Type; a bounty whose
        // template no longer exists is left out.
        auto bountyTemplate = b->GetTemplate();
        if (bountyTemplate && bountyTemplate->Type == type) out.push_back(b);
    }
    return out;
}

std::vector<std::shared_ptr<Bounty>> BountyEngine::GetListBountiesInProgressOrFinished() {
    if (!started) Start();
    std::vector<std::shared_ptr<Bounty>> out;
    for (const auto& b : ListBounties)
        if (b->State != ChallengeState::AVAILABLE) out.push_back(b);
    return out;
}

bool BountyEngine::HasWaitingChallenge() { return !GetListBountiesWithState(ChallengeState::WAITING).empty(); }

void BountyEngine::SaveChallenges() {
    // Inside a day's batch the bounties are serialised once, as they stand at the day's end.
    GuildSaves::Saver().SaveAtBatchEnd(PREFS_BOUNTIES, [this] {
        // A save requested while one is already running is dropped instead of nesting.
        if (isSaveLocked) return;
        // The destructor clears the flag, so an exception from Save cannot leave saving locked.
        struct Guard {
            bool& locked;
            explicit Guard(bool& l) : locked(l) { locked = true; }
            ~Guard() { locked = false; }
        } guard(isSaveLocked);
        GuildSaves::Saver().Save(PREFS_BOUNTIES, ListBounties, true);
    });
}

// Goes in list order and passes over what is too expensive. With 5 points and prices 3, 4 and 2,
// the first and third start and the result is 2.
int32_t BountyEngine::StartAllAffordableBounties(KnightPlayerProfile& player) {
    int32_t count = 0;
    for (const auto& bounty : GetListBountiesWithState(ChallengeState::AVAILABLE))
        if (auto bountyTemplate = bounty->GetTemplate(); bountyTemplate && StartBounty(bounty, *bountyTemplate, player))
            ++count;
    return count;
}

int32_t BountyEngine::ClaimAllReachedBounties(GuildTeam& coachTeam, KnightPlayerProfile& playerProfile) {
    if (!started) Start();
    int32_t claimed = 0;
    // A copy, because FinishBounty erases from ListBounties and would invalidate a loop over it.
    const auto bounties = ListBounties;
    for (const auto& bounty : bounties) {
        auto bountyTemplate = bounty->GetTemplate();
        // Repeats the conditions of FinishBounty, whose result of 0 cannot tell a refusal from a
        // reward without experience; the count relies on this test.
        if (!bountyTemplate || bounty->State == ChallengeState::AVAILABLE || !bounty->IsClaimable()) continue;
        FinishBounty(bounty, *bountyTemplate, coachTeam, playerProfile);
        ++claimed;
    }
    // What the bounties screen does after a claim: the rewards are in the season and the profile.
    if (claimed > 0) {
        GuildEngine::Instance().SaveSeason();
        GuildEngine::Instance().SavePlayer();
    }
    return claimed;
}

} // namespace Guild
