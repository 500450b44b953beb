#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "guild/config/FeatureType.h"
#include "guild/config/SkillType.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {
class BaseProceduralTextEngine;
class IDataSaver;
class MornelMetadata;
class ProceduralTextMetadata;
} // namespace VexoEngine20

namespace Guild {

class ArmorMetadata;
class CharacterClassMetadata;
class GameMasterData;
class GuildCharacter;
class GuildConfiguration;
class GuildHuman;
class GuildMonsterMetadatas;
class GuildPower;
class GuildSeason;
class GuildSkill;
class GuildTeam;
class InGameEventInstance;
class InventoryItemMetadata;
class KnightPlayerProfile;
class KnightWorldMetadatas;
class QuestDungeon;
class QuestDungeons;
class WeaponMetadata;

// The centre of the guild game: owns the loaded season and profile, the running in-game events,
// the hiring candidates and a skill cache; creates a new game, hires, prices, saves and loads.
// One per process (the scene's singleton); screens and drivers reach it through Instance().
//
// The guild configuration is the one installed in GuildConfiguration::Current(); the text and
// personality assets are bound before start-up (BindAssets) or read from the resources.
class GuildEngine {
public:
    static constexpr const char PREFS_PLAYER[] = "PREFS_PLAYER";
    static constexpr const char PREFS_SEASON[] = "PREFS_SEASON";
    // The running in-game events, saved at each day end: a game closed and opened again goes on
    // with the event it had, as one played without a break would.
    static constexpr const char PREFS_IN_GAME_EVENTS[] = "PREFS_IN_GAME_EVENTS";

    static constexpr const char COMPANION_NAME[] = "Ilvane";
    static constexpr int32_t COMPANION_PORTRAIT_INDEX = 1;
    static constexpr int32_t STARTING_CANDIDATES_COUNT = 2;
    static constexpr int32_t MIN_CANDIDATES_SEARCH = 1;
    static constexpr int32_t MAX_CANDIDATES_SEARCH = 3;
    static constexpr int32_t RIVAL_GUILD_MEMBERS_COUNT = 2;
    static constexpr int RIVAL_NAME_DRAWS = 20; // draws for a name no other guild of the game has
    // Fewer than this many code points, once trimmed, and a typed name is refused.
    static constexpr size_t MIN_NAME_LENGTH = 2;
    // More than this many, and a typed name (guild, member, avatar) is refused, as the creation
    // form refuses it; a longer one in a loaded save is cut to it and reported.
    static constexpr size_t MAX_NAME_LENGTH = 24;
    // Unequipped items a computer-run member waits for before he sells.
    static constexpr int32_t AI_ITEMS_TO_SELL = 2;
    static constexpr const char BOUGHT_ITEM_POST_START[] = "I just bought a shiny new ";
    static constexpr const char BOUGHT_ITEM_POST_END[] = "!";

    // The computer-run member's day.
    static constexpr int32_t AI_GOLD_PER_LEVEL_TO_BUY = 25;
    static constexpr int32_t AI_BUY_CHANCE = 10;            // d100 below it
    static constexpr int32_t AI_POWER_TRAINING_CHANCE = 8;  // second d100 below it
    static constexpr int32_t AI_SKILL_TRAINING_CHANCE = 13; // second d100 below it
    static constexpr int32_t AI_CRAFTING_CHANCE = 17;       // second d100 at most it
    static constexpr int32_t CRAFTING_GOLD_STEP = 5;        // gaussian d100 points per gold
    static constexpr int32_t DUNGEON_PRIZE_PER_POWER_LEVEL = 100;
    static constexpr const char SELLING_LOG[] = " is selling the inventory!";
    static constexpr const char TRAINING_POWERS_LOG[] = " is training powers today";
    static constexpr const char TRAINING_SKILL_LOG_START[] = " is training ";
    static constexpr const char TRAINING_SKILL_LOG_END[] = " today";

    static GuildEngine& Instance();
    // Back to a never-started engine: no season, profile, candidates, events, cache or assets.
    static void ResetForTests();

    GuildEngine(const GuildEngine&) = delete;
    GuildEngine& operator=(const GuildEngine&) = delete;

    // The assets the scene binds. Any left empty is read from the resources at start-up.
    struct Assets {
        std::shared_ptr<VexoEngine20::ProceduralTextMetadata> ProceduralTextMetadata;
        std::shared_ptr<const VexoEngine20::MornelMetadata> MornelMetadata;
        std::shared_ptr<const GuildMonsterMetadatas> MonsterMetadatas;
    };
    void BindAssets(Assets assets);

    std::shared_ptr<VexoEngine20::ProceduralTextMetadata> ProceduralTextMetadata;
    std::shared_ptr<const VexoEngine20::MornelMetadata> MornelMetadata;
    std::shared_ptr<const GuildMonsterMetadatas> MonsterMetadatas;
    // Running in-game events, oldest first; memory only.
    std::vector<std::shared_ptr<InGameEventInstance>> ListCurrentInGameEvents;

    // The installed guild configuration; std::logic_error when none is installed.
    const GuildConfiguration& Configuration() const;
    const Guild::GameMasterData& GameMasterData() const;
    const Guild::KnightWorldMetadatas* KnightWorldMetadatas() const;

    // The scene's wake-up, in order: the analytics sender, the save store (which fixes the save
    // folder), the text metadata for the shared expander and the feed, the personality engine.
    // The season and the profile are not loaded here. A second call does nothing.
    void Awake();
    bool IsAwake() const { return awake; }

    // Loaded on first call and kept; none (and not kept) while nothing is stored.
    std::shared_ptr<GuildSeason> GetSeason();
    std::shared_ptr<KnightPlayerProfile> GetPlayerProfile();
    // Written at once, or at the end of the save batch the thread has open (the day's); a failing
    // write is logged and reaches the caller, and the key keeps the file it had (writes are atomic).
    void SaveSeason();
    void SavePlayer();
    // The guild feed, whose posts come with the day and with a quest's end.
    void SaveFeed();
    // Blocks until every save asked for so far is on disk, and rethrows a write that failed on
    // the save worker. Drivers and the app call it before the process ends.
    void WaitForSaves();

    // The names as the creation form takes them: trimmed of white space at both ends.
    static std::string CleanName(std::string_view typed);
    // At least MIN_NAME_LENGTH code points once cleaned (the form says so apart from a name too
    // long, which NameError covers too).
    static bool IsValidName(std::string_view typed);
    // Why a typed name is refused, MIN_NAME_LENGTH to MAX_NAME_LENGTH code points once cleaned,
    // saying the limits ("" when it is taken); `what` names it.
    static std::string NameError(std::string_view typed, std::string_view what);
    // The name cut to MAX_NAME_LENGTH code points (never inside one); true when it was longer.
    static bool ClampName(std::string& name);

    // A new game replacing the loaded one; saves the profile, then the season, and returns once
    // both are on disk (inside a save batch too). The names are stored exactly as given; one over
    // MAX_NAME_LENGTH is refused with std::invalid_argument before anything changes.
    void CreateCharacter(const std::string& characterName, const std::string& humanName, const std::string& guildName,
                         int32_t portraitIndex, int32_t selectedGender);

    // A copy of a key file that a new game replaced: "<key>.binary.before-new-game", then
    // "...-2" and on when an older copy holds the name. One new game's copies share the number.
    static constexpr const char BEFORE_NEW_GAME_SUFFIX[] = ".before-new-game";
    // What a new game kept of the previous one: the folder and the copies' suffix ("" when the
    // folder held no game).
    struct KeptGame {
        std::string Folder;
        std::string Suffix;
        std::vector<std::string> Copies;
    };
    // The new game as the player starts it over whatever is saved: every key file of the save
    // folder is copied aside first (nothing changes when a copy fails, and the error says the
    // folder and why), then every key is deleted and every engine forgets its game (inbox, feed,
    // triumphs, bounties, battle pass, chronicles, personalities, events), then CreateCharacter.
    KeptGame StartNewGame(const std::string& characterName, const std::string& humanName, const std::string& guildName,
                          int32_t portraitIndex, int32_t selectedGender);

    std::shared_ptr<GuildHuman> CreateNewHuman(VexoEngine20::BaseProceduralTextEngine& proceduralEngine, int32_t level);
    // The same list object on every call; the hiring screen removes the hired candidate.
    std::vector<std::shared_ptr<GuildHuman>>& GetListCandidates(const GuildTeam& coachTeam);
    void SearchForCandidates(const GuildTeam& coachTeam);
    // The screen checks beforehand that the guild can pay and has room (CanHireNewCandidates).
    void HireHuman(GuildTeam& coachTeam, const std::shared_ptr<GuildHuman>& candidate);
    void AddStartingItemsToCharacter(GuildCharacter& character, const CharacterClassMetadata& characterClass);

    std::shared_ptr<const InventoryItemMetadata> GetItemMetadataById(const std::string& metaId) const;
    std::shared_ptr<const WeaponMetadata> GetWeaponById(const std::string& metaId) const;
    std::shared_ptr<const ArmorMetadata> GetArmorById(const std::string& metaId) const;
    std::shared_ptr<const GuildPower> GetPowerById(const std::string& id) const;
    std::shared_ptr<const CharacterClassMetadata> GetCharacterClass(const GuildCharacter& character) const;
    // The sprite at the avatar's portrait index; empty for an index outside the list.
    std::string GetCharacterPortrait(const GuildCharacter& character) const;
    // Cached per type for the engine's life, a missing skill too.
    std::shared_ptr<const GuildSkill> GetSkillByType(SkillType skillType);

    int32_t GetItemPriceForCharacter(const InventoryItemMetadata& item, const GuildCharacter& character);
    int32_t GetPowerUnlockPrice(const GuildCharacter& character, const GuildPower& power) const;

    // Experience for one avatar; true when it gained a level.
    bool AddXpToCharacter(GuildCharacter& character, int32_t xp);
    // The same for a member, with the mood lift and the announcements of a level-up.
    bool AddXpToCharacter(GuildTeam& team, GuildHuman& human, int32_t xp);
    bool IsFeatureEnabled(FeatureType type) const;
    // Season experience counts only once the Season feature is released.
    void AddXpToGuild(GuildTeam& team, int32_t xp);

    // --- The day ---

    // What the members did on the last SimulateDailyActivities, for drivers and logs.
    struct DailyActivityCounts {
        int32_t Sales = 0;
        int32_t Purchases = 0;
        int32_t PowerTrainings = 0;
        int32_t SkillTrainings = 0;
        int32_t Craftings = 0;
        int32_t Quests = 0;
        int32_t QuestsWon = 0;
        int32_t JobsWorked = 0;
        int32_t Idle = 0; // offline without a job, or on holidays
    };
    const DailyActivityCounts& LastDailyActivities() const { return lastDailyActivities; }

    // Every member of every guild but the player's own has his day (not on the dungeon day; the
    // hub decides). Loads the season and profile when needed; nothing happens without them.
    void SimulateDailyActivities();
    void SimulateInGameActivityForHuman(GuildTeam& team, GuildHuman& human, bool isCoachTeam);
    // One crafting action; returns the gold earned (to the treasury or to the avatar).
    int32_t NpcDoesCrafting(GuildTeam& team, GuildCharacter& character, bool hasZaBonus, bool shouldAddGoldToTeam);

    // Ends the day: the season's day end, the new day's feature releases, the events, the
    // castles, then the feed, the profile and the personalities are saved. The caller saves the
    // season afterwards (SaveSeason). A write that fails is logged and thrown; the keys keep
    // their previous files. std::logic_error when no game is loaded.
    void FinishGameday();
    void TriggerNewUnlockedFeatures();

    // The player's day end, whole or not at all: the members' day when asked, FinishGameday and
    // the season's save, in one save batch. When any of it fails, the season, the profile and the
    // running events are put back as they were before it, saved again, and the error reaches the
    // caller: the day has not ended. An error that only the batch's commit reports (an earlier
    // write that failed) comes after the day has ended and been handed to the writer, so then
    // nothing is put back. std::logic_error when no game is loaded.
    void EndDay(bool withDailyActivities);

    // The rival guilds run the dungeon (each on its own copy of the quest) after the player's
    // score has been recorded; the best score wins RecommendedPowerLevel x 100 gold.
    void SimulateAiDungeonPlaying(const QuestDungeon& dungeon, GuildSeason& season, GuildTeam& coachTeam);
    // The guild's next quest of a campaign: the first when it has not played it (or its record
    // names no quest of it), else the one after the last finished; past the end the last again
    // when canPlayDefault, else none. None for a missing or empty campaign.
    std::shared_ptr<const QuestDungeon> GetNextQuestOfCampaign(const GuildTeam& coachTeam, const QuestDungeons* campaign,
                                                               bool canPlayDefault) const;
    std::shared_ptr<const QuestDungeon> GetNextMainCampaignQuest(const GuildTeam& coachTeam) const;
    std::shared_ptr<const QuestDungeon> GetNextDungeon(const GuildTeam& coachTeam) const;

    // Computer-run gear: sells the avatar's unequipped items (the player's guild keeps its rare
    // ones), and one purchase attempt of a better weapon or armour.
    void AiSellInventory(GuildCharacter& npc, bool isCoachTeam);
    void AiBuyItem(GuildHuman& human, bool canPostOnPersona, bool isCoachTeam);
    // Whether selling is the member's business today: enough unequipped items, and at least one
    // the rule would sell (kept rare items alone never make a sale).
    bool HasInventoryToSell(const GuildCharacter& npc, bool isCoachTeam) const;

private:
    GuildEngine() = default;
    void Clear();
    VexoEngine20::IDataSaver& Saver() const;
    VexoEngine20::BaseProceduralTextEngine& SharedTextEngine() const;
    std::shared_ptr<GuildCharacter> CreateStartingAvatar(const CharacterClassMetadata& characterClass,
                                                         const std::string& name, int32_t gender, int32_t portraitIndex);
    void GiveStartingPowerAndItems(GuildCharacter& character, const CharacterClassMetadata& characterClass);
    void NpcStartAJob(GuildHuman& human);
    std::shared_ptr<GuildHuman> CreateCandidate(const GuildTeam& coachTeam);
    float GetItemDiscountMultiplier(const InventoryItemMetadata& item) const;
    void RepairLoadedSeason(GuildSeason& loaded) const;
    // Runs a write; a failure is logged (the key keeps its previous file) and rethrown.
    static void RunLoggedSave(std::string_view key, const std::function<void()>& write);
    void SimulateAiQuestForHuman(GuildTeam& team, GuildHuman& human, bool isCoachTeam);

    bool awake = false;
    std::shared_ptr<GuildSeason> season;
    std::shared_ptr<KnightPlayerProfile> playerProfile;
    std::shared_ptr<std::vector<std::shared_ptr<GuildHuman>>> listGuildCandidates;
    Platform::OrderedMap<SkillType, std::shared_ptr<const GuildSkill>> mapSkillTypeAndSkill;
    DailyActivityCounts lastDailyActivities;
};

} // namespace Guild
