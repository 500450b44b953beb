/*
 * Plays one day of the loaded game without a screen and fills a report of it. PlayDay reads the
 * season, the profile and the player's team into members, and the private methods rely on these
 * being set. It then picks an action, lets PlayAction run it and end the day through EndDay, and
 * goes on to the castle, the rewards and the inventory. The quest count is shared: EndDay,
 * PlayQuest and the run listener add to questsToday, which PlayDay resets at the start and copies
 * into the report. One save batch spans these steps and is committed last.
 */
#include "guild/autoplay/SeasonAutoplay.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "guild/battlepass/BattlePassEngine.h"
#include "guild/bounties/BountyEngine.h"
#include "guild/castle/CastleEngine.h"
#include "guild/castle/GuildCastle.h"
#include "guild/castle/GuildWarTournament.h"
#include "guild/combat/BrakkaEngine.h"
#include "guild/config/GameMasterData.h"
#include "guild/config/GuildSkill.h"
#include "guild/engine/GuildServices.h"
#include "guild/text/GuildPersonaEngine.h"
#include "guild/events/InGameEventRules.h"
#include "guild/items/GuildInventory.h"
#include "guild/items/InventoryItemMetadata.h"
#include "guild/items/InventoryMetadatas.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/quests/Quest.h"
#include "guild/quests/QuestDungeons.h"
#include "guild/quests/QuestEngine.h"
#include "guild/quests/QuestRunEngines.h"
#include "guild/quests/QuestRunner.h"
#include "guild/season/GuildSeason.h"
#include "guild/triumphs/TriumphEngine.h"
#include "guild/world/GuildWorld.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"

namespace Guild {

using VexoEngine20::ListExtensions;
using VexoEngine20::Logger;

namespace {

// Days 6, 13, 20, 27 and 34 are dungeon days: the other 31 take an action from the rotation.
constexpr int32_t ACTION_DAYS_PER_SEASON = GuildSeason::DAYS_IN_SEASON + 1 - 5;

// Position of the day among the action days of every season so far.
int32_t ActionKey(int32_t seasonIndex, int32_t day) {
    // Subtracting day / 7 closes the gap left by past dungeon days, so the keys of action days run
    // on without holes. In season 0, day 5 gives 5, day 7 gives 7 - 1 = 6 and day 35 gives 35 - 5
    // = 30; day 0 of season 1 then gives 31. Dungeon day 6 also gives 6, but the dungeon action
    // does not use the key.
    return seasonIndex * ACTION_DAYS_PER_SEASON + day - day / GuildSeason::DAYS_IN_WEEK;
}

// Gives null also when the member exists but has no Character. PlayDay refuses to start in that
// case, so the code that runs after its check uses the result directly.
std::shared_ptr<GuildHuman> PlayerHuman(const GuildTeam& team, const KnightPlayerProfile& profile) {
    auto human = team.GetHumanById(profile.CoachHumanId);
    return human && human->Character ? human : nullptr;
}

std::vector<std::shared_ptr<GuildHuman>> Partners(const GuildTeam& team, const KnightPlayerProfile& profile) {
    return team.GetListCoopPartners(profile.CoachHumanId);
}

} // namespace

const char* DailyActionName(DailyAction action) {
    switch (action) {
    case DailyAction::MainQuest: return "main quest";
    case DailyAction::SecondaryQuests: return "secondary quest";
    case DailyAction::QuestWithFriend: return "quest with a friend";
    case DailyAction::Recruiting: return "recruiting";
    case DailyAction::Crafting: return "crafting";
    case DailyAction::Merchant: return "merchant";
    case DailyAction::Training: return "training";
    case DailyAction::GuildWar: return "guild war";
    case DailyAction::Dungeon: return "dungeon";
    }
    // Reached only by a value outside the enum. Without a default label, compilers can warn when a
    // new action has no name here.
    return "?";
}

// The quest screen's part of a run, and the day's count of the rivals' dungeon runs.
class SeasonAutoplay::Listener : public QuestRunEngines {
public:
    explicit Listener(SeasonAutoplay& owner) : owner(owner) {}

    // The base class does its own work first. With 8 teams in the season this adds 7, one run for
    // each rival; the player's own run is left out because PlayQuest counts it.
    void OnDungeonFinished(GuildTeam& team, const QuestDungeon& dungeon, bool isWin) override {
        QuestRunEngines::OnDungeonFinished(team, dungeon, isWin);
        owner.questsToday += static_cast<int32_t>(owner.season->ListTeams.size()) - 1;
    }

private:
    SeasonAutoplay& owner;
};

// The listener receives *this before construction has finished, which works because it only stores
// the reference.
SeasonAutoplay::SeasonAutoplay() : engine(GuildEngine::Instance()), listener(std::make_unique<Listener>(*this)) {}

// Defined here because deleting the listener needs the full Listener type, which the header only
// declares.
SeasonAutoplay::~SeasonAutoplay() = default;

DailyAction SeasonAutoplay::RotationAction(int32_t seasonIndex, int32_t day) {
    // Day 8 of season 0 has key 7, and 7 % 7 = 0 gives the main quest again; day 0 of season 1 has
    // key 31, and 31 % 7 = 3 gives recruiting. The rotation thus carries on across seasons instead
    // of restarting.
    return static_cast<DailyAction>(ActionKey(seasonIndex, day) % ACTIONS_IN_ROTATION);
}

// Only the two actions that depend on outside conditions are tested. The others count as available
// even if they may end with nothing done, such as a merchant visit without a purchase.
bool SeasonAutoplay::IsActionAvailable(DailyAction action) const {
    switch (action) {
    case DailyAction::MainQuest: return engine.GetNextMainCampaignQuest(*team) != nullptr;
    case DailyAction::QuestWithFriend:
        return engine.IsFeatureEnabled(FeatureType::CoopQuest) && !Partners(*team, *profile).empty();
    default: return true;
    }
}

// Throws std::logic_error before anything is played when no game is loaded, or when the player's
// guild or member is missing. The members are read afresh on each call, so a game loaded between
// two days is picked up.
AutoplayDay SeasonAutoplay::PlayDay() {
    season = engine.GetSeason();
    profile = engine.GetPlayerProfile();
    if (!season || !profile) throw std::logic_error("SeasonAutoplay: no game is loaded");
    team = std::dynamic_pointer_cast<GuildTeam>(season->GetTeamById(profile->CoachTeamId));
    if (!team || !PlayerHuman(*team, *profile)) throw std::logic_error("SeasonAutoplay: the player's guild or member is missing");

    // The day's saves are held and each changed key is written once, by the worker, at its end.
    VexoEngine20::SaveBatch batch(VexoEngine20::DataContainer::Instance().DataSaver);
    AutoplayDay report;
    // The index and days are copied now because ending the day moves the season on. SeasonEnded
    // below compares the live index with this copy.
    report.SeasonIndex = season->CurrentSeasonIndex;
    report.Day = season->CurrentDay;
    report.WeekDay = season->CurrentWeekDay;
    questsToday = 0;
    // The combat counter is a running total that is not reset here, so the day's share is the
    // difference between two readings.
    const int64_t combatsBefore = BrakkaEngine::GeneratedCombatsCount();
    Logger::Log(Platform::Format("Welcome to day {0}", season->CurrentDay));

    // The dungeon is tested first, so it wins over an open guild war on the same day.
    if (season->IsDungeonAvailable()) {
        report.Action = DailyAction::Dungeon;
        PlayAction(DailyAction::Dungeon, report);
    } else if (season->IsGuildWarOpen()) {
        report.Action = DailyAction::GuildWar;
        PlayAction(DailyAction::GuildWar, report);
    } else {
        auto action = RotationAction(report.SeasonIndex, report.Day);
        // Steps to the next action until one can be taken. A finished campaign turns the main
        // quest into a secondary quest, and a missing partner turns the quest with a friend into
        // recruiting. The rotation itself does not shift: the next day still takes the action of
        // its own key, so two secondary quests can follow each other.
        for (int32_t i = 0; i < ACTIONS_IN_ROTATION && !IsActionAvailable(action); ++i)
            action = static_cast<DailyAction>((static_cast<int32_t>(action) + 1) % ACTIONS_IN_ROTATION);
        report.Action = action;
        PlayAction(action, report);
    }

    // Each result goes into its own variable so that all three steps run. Joined directly with ||,
    // a changed castle would skip the claims and the sorting.
    const bool castleChanged = VisitCastle();
    const bool claimed = ClaimRewards(report);
    const bool sorted = SortInventory(report);
    if (castleChanged || claimed || sorted) engine.SaveSeason();
    // Posts of the day made after its end (rewards claimed, buildings begun) land with the day,
    // not a day later: a run killed in between loses none of them.
    engine.SaveFeed();

    report.SeasonEnded = season->CurrentSeasonIndex != report.SeasonIndex;
    report.Quests = questsToday;
    report.Combats = BrakkaEngine::GeneratedCombatsCount() - combatsBefore;
    batch.Commit();
    return report;
}

// Each PlayAction case calls this exactly once, before or after its own work. Without activities,
// report.Members keeps its zero counts.
void SeasonAutoplay::EndDay(bool withActivities, AutoplayDay& report) {
    if (withActivities) {
        // The members' day is simulated before FinishGameday closes the day, and its counts are
        // read straight after, while they still belong to this day.
        engine.SimulateDailyActivities();
        report.Members = engine.LastDailyActivities();
        questsToday += report.Members.Quests;
    }
    engine.FinishGameday();
    engine.SaveSeason();
}

bool SeasonAutoplay::PlayQuest(std::shared_ptr<Quest> quest, const std::string& coopHumanId,
                               std::shared_ptr<const GuildRegion> region, AutoplayDay& report) {
    // A missing quest or one without steps is not run and does not count as played. The day has
    // already ended by then, so only the outcome text tells of it.
    if (!quest || quest->ListSteps.empty()) {
        report.Outcome = "no quest could be made";
        return false;
    }
    QuestRunOptions options;
    options.CoopHumanId = coopHumanId;
    options.Region = region;
    // Without a region, as for dungeon and campaign quests, the event rules get an empty region
    // id.
    options.XpMultiplier = InGameEventRules::GetQuestXpMultiplier(engine.ListCurrentInGameEvents, region ? region->Id : "");
    // The run gets a plain pointer; this object keeps ownership and outlives the local runner.
    options.Listener = listener.get();
    QuestRunner runner(team, quest, options);
    const bool won = runner.PlayToEnd();
    if (!won) engine.SaveSeason(); // the loss popup's tap saves
    // Counted whether won or lost.
    ++questsToday;
    report.Outcome = std::string(won ? "won " : "lost ") + "\"" + quest->Name + "\"" +
                     (region ? " in " + region->Name : std::string());
    return won;
}

// Null when there is no world or no region is open to the player, and the callers pass that on as
// a quest without a region.
std::shared_ptr<const GuildRegion> SeasonAutoplay::PickRegion(int32_t key) const {
    const auto& world = engine.GameMasterData().MainWorld;
    auto player = PlayerHuman(*team, *profile);
    std::vector<std::shared_ptr<const GuildRegion>> open;
    if (world)
        for (const auto& region : world->ListRegions)
            if (region && engine.IsFeatureEnabled(region->RequiredFeatureToUnlock) &&
                region->IsOpenToLevel(player->Character->Level))
                open.push_back(region);
    if (open.empty()) return nullptr;
    // The key divided by 7 is the number of full rotations so far, so each rotation moves one
    // region on. Keys 1, 8 and 15 are all secondary quest days and give 0, 1 and 2; with two open
    // regions they pick the first, the second and the first again. A change in the list of open
    // regions shifts the choice.
    return open[static_cast<size_t>(key / ACTIONS_IN_ROTATION) % open.size()];
}

void SeasonAutoplay::PlayAction(DailyAction action, AutoplayDay& report) {
    // Taken before any case calls EndDay, which moves the current day on. Read later, the key
    // could belong to the next day and pick another region or training.
    const int32_t key = ActionKey(season->CurrentSeasonIndex, season->CurrentDay);
    auto& quests = QuestEngine::GetInstance();
    switch (action) {
    case DailyAction::Dungeon: {
        // The popup's play: the day ends first, with no members' activities.
        auto dungeon = engine.GetNextDungeon(*team);
        EndDay(false, report);
        if (!dungeon || !dungeon->Quest) {
            report.Outcome = "no dungeon is configured";
            return;
        }
        // The run works on a deep clone, so its changes stay out of the quest that the dungeon
        // entry holds. The campaign case does the same.
        PlayQuest(Platform::DeepClone(*dungeon->Quest), "", nullptr, report);
        return;
    }
    case DailyAction::MainQuest: {
        // Looked up before the day ends, so the quest played is the one that was next when the
        // action was chosen.
        auto entry = engine.GetNextMainCampaignQuest(*team);
        EndDay(true, report);
        if (!entry || !entry->Quest) {
            report.Outcome = "the campaign is finished";
            return;
        }
        PlayQuest(Platform::DeepClone(*entry->Quest), "", nullptr, report);
        return;
    }
    case DailyAction::SecondaryQuests: {
        EndDay(true, report);
        // The region is picked after the day has ended, so it reflects the player's level and the
        // released features at that point.
        auto region = PickRegion(key);
        PlayQuest(quests.GenerateSecondaryQuest(*season, *team, false, region.get(), -1), "", region, report);
        return;
    }
    case DailyAction::QuestWithFriend: {
        auto partners = Partners(*team, *profile);
        auto partner = ListExtensions::Sample(partners);
        // The partner's part is recorded before EndDay simulates the members' activities. Done
        // afterwards, it would come too late for that simulation.
        if (partner) partner->OnDailyActivityPlayed(true, true, true, false);
        EndDay(true, report);
        if (!partner) {
            report.Outcome = "no partner online";
            return;
        }
        auto region = PickRegion(key);
        PlayQuest(quests.GenerateSecondaryQuest(*season, *team, true, region.get(), -1), partner->Id, region, report);
        return;
    }
    case DailyAction::Recruiting: {
        engine.SearchForCandidates(*team);
        engine.SaveSeason();
        EndDay(true, report);
        // Held by reference, so the erase below removes the candidate from the engine's own list.
        auto& candidates = engine.GetListCandidates(*team);
        report.Outcome = "no candidate hired";
        if (candidates.empty() || !team->CanHireNewCandidates()) return;
        // Only the first candidate is considered: if the guild cannot pay for that one, nobody is
        // hired. The copy taken here stays usable after the erase. Gold equal to the price is
        // enough.
        auto candidate = candidates.front();
        if (team->Gold < candidate->GetPlayerPrice()) return;
        candidates.erase(candidates.begin());
        engine.HireHuman(*team, candidate);
        report.Outcome = "hired " + candidate->GetCompleteName();
        return;
    }
    case DailyAction::Crafting: {
        // With the reflex mini-game the crafting waits for it, after the day has ended.
        const bool za = engine.IsFeatureEnabled(FeatureType::Za);
        if (za) EndDay(true, report);
        // The first member of the list crafts, who need not be the player's avatar. Without a
        // crafter the day still ends and the report says 0 gold.
        auto crafter = team->ListPlayers.empty() ? nullptr : team->ListPlayers.front();
        int32_t gold = 0;
        if (crafter && crafter->Character) {
            gold = engine.NpcDoesCrafting(*team, *crafter->Character, za, true);
            engine.SaveSeason();
        }
        if (!za) EndDay(true, report);
        report.Outcome = Platform::Format("crafted {0} gold", gold);
        return;
    }
    case DailyAction::Merchant: {
        // The stock is drawn when the screen opens, before the day ends.
        auto player = PlayerHuman(*team, *profile);
        const auto& inventory = engine.GameMasterData().InventoryMetadatas;
        std::vector<std::shared_ptr<const InventoryItemMetadata>> stock;
        if (inventory) {
            for (const auto& item : inventory->GetMerchantInventoryForLevel(*season, player->Character->Level))
                stock.push_back(item);
        }
        EndDay(true, report);
        report.Outcome = "bought nothing";
        for (const auto& item : stock) {
            // Worn the same day (SortInventory); an item nobody would wear is not worth buying.
            if (!item || !Wearer(*item)) continue;
            // Doubling in 64 bits below keeps a large price from overflowing. A price of 50 needs
            // at least 100 gold in the treasury; with 99 the item is skipped and a cheaper one
            // later in the stock can still be bought.
            const int32_t price = engine.GetItemPriceForCharacter(*item, *player->Character);
            // Half the treasury at most, so recruiting stays possible.
            if (int64_t{price} * 2 > team->Gold) continue;
            team->SpendGold(price);
            team->AcquireNewItem(item->Id);
            engine.SaveSeason();
            report.Outcome = Platform::Format("bought {0} for {1} gold", item->Name, price);
            break;
        }
        return;
    }
    case DailyAction::Training:
        EndDay(true, report);
        Train(key, report);
        return;
    case DailyAction::GuildWar:
        EndDay(true, report);
        PlayGuildWar(report);
        return;
    }
}

void SeasonAutoplay::Train(int32_t key, AutoplayDay& report) {
    // PlayDay has checked that this member and its Character exist.
    auto& avatar = *PlayerHuman(*team, *profile)->Character;
    std::vector<std::shared_ptr<const GuildSkill>> skills;
    if (engine.IsFeatureEnabled(FeatureType::Skills))
        for (int32_t type = 0; type < SKILL_TYPE_COUNT; ++type)
            if (auto skill = engine.GetSkillByType(static_cast<SkillType>(type))) skills.push_back(skill);
    // Choice 0 trains powers and choice n trains the skill at n - 1. With three skills, the
    // training keys 6, 13, 20 and 27 give 0, 1, 2 and 3, and key 34 starts again at 0. With no
    // skills the divisor is 1, so powers are trained every time.
    const size_t choice = static_cast<size_t>(key / ACTIONS_IN_ROTATION) % (skills.size() + 1);
    const auto& events = engine.ListCurrentInGameEvents;
    if (choice == 0) {
        avatar.OnPowerTraining();
        if (InGameEventRules::HasPowerShardTrainingBonus(events)) avatar.OnPowerTraining();
        engine.SaveSeason();
        BountyEngine::Instance().AddProgressToBountyofType(BountyEngine::BountyType::TrainPowers, 1, true);
        report.Outcome = Platform::Format("trained powers ({0}/{1})", avatar.PowerPointProgression,
                                          GuildCharacter::POWER_TRAININGS_PER_POINT);
        return;
    }
    const auto& skill = *skills[choice - 1];
    avatar.OnSkillTrained(skill);
    // The extra calls add up: with the event bonus and the mini-game the skill is trained three
    // times in one day. The bounty below still advances by 1.
    if (InGameEventRules::HasSkillProgressionBonus(events, skill.Type)) avatar.OnSkillTrained(skill);
    if (engine.IsFeatureEnabled(FeatureType::Za)) avatar.OnSkillTrained(skill); // the mini-game is won
    engine.SaveSeason();
    BountyEngine::Instance().AddProgressToBountyofType(BountyEngine::BountyType::TrainSkill, 1, true);
    report.Outcome = Platform::Format("trained {0} (level {1})", skill.Name, avatar.GetSkillLevel(skill));
}

void SeasonAutoplay::PlayGuildWar(AutoplayDay& report) {
    auto& castles = CastleEngine::Instance();
    const auto& metadatas = castles.GetMetadatas();
    auto war = ListExtensions::Sample(metadatas.ListGuildWarTemplates);
    const auto& units = metadatas.ListGuildWarUnits;
    if (!war || units.empty()) {
        report.Outcome = "no guild war is configured";
        return;
    }
    // Creates a castle for a guild that has none before the war is set up, even if the war then
    // cannot start.
    if (!team->GuildCastle) team->InitCastle();

    // The war's own units, topped up in list order.
    std::vector<int32_t> selected = war->ListContestUnits;
    // Units already chosen are not added twice. For 3 contests, a war listing unit 4 and
    // configured units 1, 4 and 5 give 4, 1, 5.
    for (const auto& unit : units) {
        if (static_cast<int32_t>(selected.size()) >= war->NumberOfContests) break;
        if (unit && std::find(selected.begin(), selected.end(), unit->Id) == selected.end()) selected.push_back(unit->Id);
    }
    // Fails when the configured units run out too early, and also when the war lists more units
    // than it has contests, since the list is never shortened.
    if (static_cast<int32_t>(selected.size()) != war->NumberOfContests) {
        report.Outcome = "the guild war cannot be started";
        return;
    }

    GuildWarTournament tournament(GuildWarTournament::DrawParticipants(*season, team, GUILD_WAR_AI_TEAMS),
                                  GUILD_WAR_POINTS_PER_WIN);
    auto* textEngine = VexoEngine20::DataContainer::Instance().ProceduralTextEngine.get();
    for (const int32_t unitId : selected) {
        auto unit = metadatas.GetUnitById(unitId);
        if (!unit) continue;
        // The screen shows one of these while the contest runs: drawn here too, so a played day
        // draws what the screen would.
        const std::string message = ListExtensions::Sample(unit->ListContestMessages);
        if (textEngine) textEngine->ReplaceAllProceduralText(message);
        tournament.PlayContest(*unit);
    }
    const int32_t reward = tournament.AwardWinner(*war);
    // Copied out of the first entry, so it stays valid after the returned standings are gone. The
    // standings are read after all contests have been played.
    const auto winner = tournament.GetStandings().front().Team;
    engine.SaveSeason();
    report.Outcome = Platform::Format("{0} won the guild war ({1} gold)", winner->Name, reward);
}

bool SeasonAutoplay::VisitCastle() {
    if (!engine.IsFeatureEnabled(FeatureType::GuildCastle)) return false;
    auto& castles = CastleEngine::Instance();
    bool changed = false;
    if (!team->GuildCastle) {
        team->InitCastle();
        changed = true;
    }
    auto& castle = *team->GuildCastle;
    while (castles.CheckForFinishedBuildings(castle)) changed = true;

    // One construction a visit: the first building the screen would let the player start.
    const int32_t castleLevel = castles.GetCastleLevel(castle);
    for (const auto& building : castles.GetMetadatas().ListBuildings) {
        if (castle.GetAvailableWorkers() <= 0) break;
        if (!building || !engine.IsFeatureEnabled(building->RequiredFeatureToBuild)) continue;
        auto instance = castle.GetBuildingInstance(building->Id);
        // A building that does not stand yet counts as level 0, so building it and upgrading it go
        // through the same checks.
        const int32_t level = instance ? instance->Level : 0;
        if (level >= building->MaxLevel) continue;
        // The next level is capped by the guild's level for the castle itself, and by the castle's
        // level for other buildings. Raising a building from level 2 to 3 needs a castle of level
        // 3 or more.
        if (building->IsCastle ? team->Level < level + 1 : castleLevel < level + 1) continue;
        if (instance && instance->IsConstructionInProgress) continue;
        if (castle.SoftCurrency < building->GetUpgradePrice(level)) continue;
        // If the start is refused, the loop tries the next building; only a successful start ends
        // the visit.
        if (castles.StartBuilding(castle, *building, instance.get(), false)) {
            changed = true;
            break;
        }
    }
    return changed;
}

// The pointer belongs to the member's Character in the team, so callers use it at once and do not
// keep it. The avatar is skipped in the loop because it has been tested already.
GuildCharacter* SeasonAutoplay::Wearer(const InventoryItemMetadata& kind) const {
    auto& avatar = *PlayerHuman(*team, *profile)->Character;
    if (avatar.IsUpgrade(kind)) return &avatar;
    for (const auto& human : team->ListPlayers)
        if (human && human->Character && human->Id != profile->CoachHumanId && human->Character->IsUpgrade(kind))
            return human->Character.get();
    return nullptr;
}

// Works in two passes: the avatar picks first from everything held, then what remains is given
// away or sold. A single pass could give away or sell an item before the avatar's final choice is
// known.
bool SeasonAutoplay::SortInventory(AutoplayDay& report) {
    auto& avatar = *PlayerHuman(*team, *profile)->Character;
    // Equipping puts the replaced item back at the end of the list: walk a copy. An upgrade
    // found later replaces one found earlier, so the strongest of each slot is worn at the end.
    const auto held = team->ListInventoryItems;
    for (const auto& item : held) {
        auto kind = item ? engine.GetItemMetadataById(item->MetadataId()) : nullptr;
        // If the avatar wears strength 5 and the list holds 7 then 9, both are equipped in turn, 5
        // and 7 go back to the list and Equipped rises by 2. If 9 comes first, 7 is no upgrade and
        // stays in the list.
        if (kind && avatar.IsUpgrade(*kind) && GuildInventory::Equip(*team, avatar, item)) ++report.Equipped;
    }
    // Copied again after the first pass, so it includes the items the avatar has just taken off.
    // Anything put back during the second pass waits for the next day's visit.
    const auto rest = team->ListInventoryItems;
    for (const auto& item : rest) {
        auto kind = item ? engine.GetItemMetadataById(item->MetadataId()) : nullptr;
        if (!kind) continue; // a kind no longer configured can be neither worn nor sold
        GuildCharacter* wearer = Wearer(*kind);
        // Comparing addresses tells the avatar from other members, as equipping and giving are
        // different calls with separate counts.
        if (wearer == &avatar) {
            if (GuildInventory::Equip(*team, avatar, item)) ++report.Equipped;
        } else if (wearer) {
            if (GuildInventory::Give(*team, *wearer, *item)) ++report.Given;
        } else if (auto gold = GuildInventory::Sell(*team, *item)) {
            ++report.Sold;
            report.SoldForGold += *gold;
        }
    }
    return report.Equipped + report.Given + report.Sold > 0;
}

bool SeasonAutoplay::ClaimRewards(AutoplayDay& report) {
    int32_t claims = 0;
    if (engine.IsFeatureEnabled(FeatureType::Bounties)) {
        auto& bounties = BountyEngine::Instance();
        // The challenges are brought up to date before claiming, so today's progress counts. New
        // bounties are started after the claims, when the rewards just received can help pay for
        // them.
        bounties.UpdateChallenges(engine.GameMasterData());
        claims += bounties.ClaimAllReachedBounties(*team, *profile);
        bounties.StartAllAffordableBounties(*profile);
    }
    auto& triumphs = TriumphEngine::Instance();
    // Triumphs are claimed for every member with a Character, not just the player's avatar, and
    // need no released feature here.
    for (const auto& human : team->ListPlayers)
        if (human && human->Character) claims += triumphs.ClaimAllClaimableTriumphs(*human);
    if (engine.IsFeatureEnabled(FeatureType::BattlePass)) claims += BattlePassEngine::Instance().ClaimAllClaimableSteps();
    report.Claims = claims;
    return claims > 0;
}

} // namespace Guild
