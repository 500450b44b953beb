#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "guild/engine/GuildEngine.h"

namespace Guild {

class GuildCharacter;
class GuildRegion;
class GuildSeason;
class GuildTeam;
class InventoryItemMetadata;
class KnightPlayerProfile;
class Quest;

// The hub's daily actions, by the picker's index.
enum class DailyAction : int32_t {
    MainQuest = 0,
    SecondaryQuests = 1,
    QuestWithFriend = 2,
    Recruiting = 3,
    Crafting = 4,
    Merchant = 5,
    Training = 6,
    GuildWar = 7,
    Dungeon = 8, // the dungeon day's popup, not a picker entry
};
const char* DailyActionName(DailyAction action);

// What one played day gave.
struct AutoplayDay {
    int32_t SeasonIndex = 0; // of the day played
    int32_t Day = 0;
    int32_t WeekDay = 0;
    DailyAction Action = DailyAction::MainQuest;
    std::string Outcome; // a few words on the player's action
    GuildEngine::DailyActivityCounts Members; // the members' own day (empty on the dungeon day)
    int32_t Quests = 0;  // every quest played that day: the player's, the members', the rivals' runs
    int64_t Combats = 0; // combats built that day
    int32_t Claims = 0;  // bounties, triumphs and battle-pass steps claimed
    // The inventory's visit: items worn by the player's avatar, given to members, sold.
    int32_t Equipped = 0;
    int32_t Given = 0;
    int32_t Sold = 0;
    int64_t SoldForGold = 0;
    bool SeasonEnded = false;
};

// A headless player with a fixed policy, for drivers and benchmarks. Each day is played as the
// hub plays it: the action starts, the day ends (members' activities except on the dungeon day,
// FinishGameday, SaveSeason), then the rest of the action runs (the quest, the training, the
// hire, the purchase, the guild war), and the season is saved again.
//
// The policy: every dungeon day plays the week's dungeon; a day on which the guild war is open
// plays it; any other day takes the next action of a fixed rotation (main quest, secondary
// quest, quest with a friend, recruiting, crafting, merchant, training) by its position among
// the season's action days, so a reloaded game goes on with the same choice; an action that
// cannot be taken (campaign finished, quests with a friend not released or no partner online)
// passes to the next. The reflex mini-game is always won. The merchant buys the first item of
// the stock that someone in the guild would wear (an upgrade for the player's avatar or another
// member's), for half the treasury at most.
// After the action the castle is visited (built when none, finished constructions collected,
// one affordable construction started), every reachable bounty, triumph and battle-pass step is
// claimed, and the guild inventory is sorted: the player's avatar wears the strongest weapon and
// armour it holds, an item that would be an upgrade for another member goes to the first such
// member, and the rest is sold, so nothing piles up.
//
// Each day is one save batch: the saves above are held, and every key the day changed is handed
// to the save worker once when the day returns (Load sees the held values meanwhile). The guild
// engine must be awake with a game loaded. Failures of saves reach the caller: a write that
// fails on the worker is reported by the next day's end or by GuildEngine::WaitForSaves.
class SeasonAutoplay {
public:
    // Guild-war screen values (template data of the screen).
    static constexpr int32_t GUILD_WAR_AI_TEAMS = 3;
    static constexpr int32_t GUILD_WAR_POINTS_PER_WIN = 3;
    static constexpr int32_t ACTIONS_IN_ROTATION = 7;

    SeasonAutoplay();
    ~SeasonAutoplay();
    SeasonAutoplay(const SeasonAutoplay&) = delete;
    SeasonAutoplay& operator=(const SeasonAutoplay&) = delete;

    AutoplayDay PlayDay();

    // The action the policy takes on a non-dungeon day, before falling back for availability.
    static DailyAction RotationAction(int32_t seasonIndex, int32_t day);

private:
    class Listener;

    void PlayAction(DailyAction action, AutoplayDay& report);
    void EndDay(bool withActivities, AutoplayDay& report);
    bool PlayQuest(std::shared_ptr<Quest> quest, const std::string& coopHumanId,
                   std::shared_ptr<const GuildRegion> region, AutoplayDay& report);
    std::shared_ptr<const GuildRegion> PickRegion(int32_t key) const;
    void Train(int32_t key, AutoplayDay& report);
    void PlayGuildWar(AutoplayDay& report);
    // Each true when it changed the season (which then needs saving).
    bool VisitCastle();
    bool ClaimRewards(AutoplayDay& report);
    bool SortInventory(AutoplayDay& report);
    // Who in the player's guild would wear the item: the player's avatar first, then the first
    // other member it would be an upgrade for; none when nobody.
    GuildCharacter* Wearer(const InventoryItemMetadata& kind) const;
    bool IsActionAvailable(DailyAction action) const;

    GuildEngine& engine;
    std::shared_ptr<GuildSeason> season;
    std::shared_ptr<KnightPlayerProfile> profile;
    std::shared_ptr<GuildTeam> team;
    std::unique_ptr<Listener> listener;
    int32_t questsToday = 0;
};

} // namespace Guild
