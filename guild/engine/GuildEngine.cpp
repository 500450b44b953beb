/*
 * Holds the guild game's running state: it starts the services, loads and saves the season and the
 * player's profile, builds new games, people and candidates, and answers lookups, prices and
 * experience gains. Awake comes before any loading or saving, since it puts the save store into
 * DataContainer, where Saver finds it. The season, profile and candidate list are cached members
 * filled on first use; code changes them in place and then calls a save method, as HireHuman does.
 * Configuration values come from whichever GuildConfiguration is installed at the time of the
 * call.
 */
#include "guild/engine/GuildEngine.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/IAnalyticsSender.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/Strings.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SavedState.h"
#include "engine/core/persons/NpcJob.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/engine/GuildServices.h"
#include "guild/events/InGameEventInstance.h"
#include "guild/events/InGameEventRules.h"
#include "guild/items/InventoryMetadatas.h"
#include "guild/monsters/GuildMonsterMetadatas.h"
#include "guild/powers/GuildPower.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildSeason.h"
#include "guild/text/GuildPersonaEngine.h"
#include "guild/text/GuildPostmanEngine.h"
#include "guild/world/KnightWorldMetadatas.h"
#include "platform/serialization/TypeDesc.h"
#include "platform/system/Format.h"
#include "platform/system/Log.h"
#include "platform/system/Numeric.h"
#include "platform/system/Resources.h"
#include "platform/system/Utf8.h"

namespace Guild {

using VexoEngine20::DataContainer;
using VexoEngine20::Logger;
using VexoEngine20::RandomExtension;

namespace {

// Hands back the shared pointer, not a reference, so a method that keeps it can finish its work on
// the same configuration even if another one is installed meanwhile.
std::shared_ptr<const GuildConfiguration> RequireConfiguration() {
    auto configuration = GuildConfiguration::Current();
    if (!configuration) throw std::logic_error("GuildEngine: no guild configuration is installed");
    return configuration;
}

} // namespace

GuildEngine& GuildEngine::Instance() {
    static GuildEngine engine;
    return engine;
}

void GuildEngine::ResetForTests() { Instance().Clear(); }

// Drops the bound assets, the game in memory and the caches without saving anything. The installed
// configuration and the services in DataContainer stay as they are. The skill cache has to go too,
// because its entries came from the configuration of the time.
void GuildEngine::Clear() {
    awake = false;
    ProceduralTextMetadata.reset();
    MornelMetadata.reset();
    MonsterMetadatas.reset();
    ListCurrentInGameEvents.clear();
    season.reset();
    playerProfile.reset();
    listGuildCandidates.reset();
    mapSkillTypeAndSkill.clear();
    lastDailyActivities = {};
}

// An empty member of assets leaves the present binding alone, so assets can be bound in several
// calls. Awake loads just what is still empty, so a binding made before it replaces the load.
void GuildEngine::BindAssets(Assets assets) {
    if (assets.ProceduralTextMetadata) ProceduralTextMetadata = std::move(assets.ProceduralTextMetadata);
    if (assets.MornelMetadata) MornelMetadata = std::move(assets.MornelMetadata);
    if (assets.MonsterMetadatas) MonsterMetadatas = std::move(assets.MonsterMetadatas);
}

const GuildConfiguration& GuildEngine::Configuration() const {
    // The installed configuration lives as long as it stays installed.
    return *RequireConfiguration();
}

const GameMasterData& GuildEngine::GameMasterData() const { return Configuration().GetGameMasterData(); }

const KnightWorldMetadatas* GuildEngine::KnightWorldMetadatas() const { return Configuration().GetKnightWorldMetadatas(); }

void GuildEngine::Awake() {
    // A repeated call does nothing. The flag is set at the very end, so an Awake that throws
    // midway runs its steps again on the next call.
    if (awake) return;
    // What the scene has not bound is read from the resources.
    if (!GuildConfiguration::Current()) GuildConfiguration::SetCurrent(GuildConfiguration::Load());
    if (!ProceduralTextMetadata) ProceduralTextMetadata = VexoEngine20::ProceduralTextMetadata::Load();
    if (!MornelMetadata) MornelMetadata = VexoEngine20::MornelMetadata::Load();
    // Monsters are optional: without the resource the pointer stays empty. The configuration must
    // be installed by this point, because the loader is given its GameMasterData.
    if (!MonsterMetadatas && Platform::Resources::Exists(GuildMonsterMetadatas::MONSTERS_PATH))
        MonsterMetadatas = GuildMonsterMetadatas::Load(GameMasterData());

    auto& container = DataContainer::Instance();
    auto analytics = GuildServices::CreateAnalyticsSender();
    container.AnalyticsSender = analytics;
    if (analytics) analytics->Init();

    auto saver = std::make_shared<VexoEngine20::DataSaver>();
    container.DataSaver = saver;
    saver->Init();

    // The shared text engine must already be in the container here; otherwise this throws and the
    // engine stays unstarted. The persona engine, by contrast, may be absent.
    SharedTextEngine().InitMetadata(ProceduralTextMetadata);
    if (auto persona = GuildServices::Persona()) persona->InitMetadata(ProceduralTextMetadata);

    VexoEngine20::MornelEngine::GetInstance().Init(MornelMetadata);
    awake = true;
}

// Throws when no store is set, so the load and save methods can use the result without a test of
// their own.
VexoEngine20::IDataSaver& GuildEngine::Saver() const {
    auto& saver = DataContainer::Instance().DataSaver;
    if (!saver) throw std::logic_error("GuildEngine: the save store is not set; the engine has not started");
    return *saver;
}

VexoEngine20::BaseProceduralTextEngine& GuildEngine::SharedTextEngine() const {
    auto& engine = DataContainer::Instance().ProceduralTextEngine;
    if (!engine) throw std::logic_error("GuildEngine: the shared text engine is missing");
    return *engine;
}

namespace {

// 2 -> "II", 14 -> "XIV": the number a guild takes when its drawn name is already in the game.
std::string RomanNumeral(int value) {
    // Ordered from large to small, with the subtractive pairs in between, so that taking the
    // largest part that still fits gives the usual spelling: 49 takes XL, leaving 9, then IX, for
    // "XLIX". A value of 0 or less gives an empty string.
    static const std::pair<int, const char*> parts[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                                         {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                                         {5, "V"},    {4, "IV"},   {1, "I"}};
    std::string out;
    for (const auto& [amount, letters] : parts)
        for (; value >= amount; value -= amount) out += letters;
    return out;
}

} // namespace

// --- Persistence ---

std::shared_ptr<GuildSeason> GuildEngine::GetSeason() {
    // Once loaded, the same object is handed to later callers, so their changes all reach the next
    // SaveSeason. When the store has no season the result is null and nothing is cached, so the
    // next call asks the store again.
    if (season) return season;
    auto loaded = Saver().Load<std::shared_ptr<GuildSeason>>(PREFS_SEASON, true);
    if (!loaded) return nullptr;
    RepairLoadedSeason(*loaded);
    season = std::move(loaded);
    // The running events are read together with their season and replace the list in memory, so
    // that both come from the same saved game. Empty slots are removed so that walks over the list
    // need no null test.
    ListCurrentInGameEvents =
        VexoEngine20::LoadSavedState<std::vector<std::shared_ptr<InGameEventInstance>>>(Saver(), PREFS_IN_GAME_EVENTS, true);
    std::erase(ListCurrentInGameEvents, nullptr);
    return season;
}

std::shared_ptr<KnightPlayerProfile> GuildEngine::GetPlayerProfile() {
    // Works like GetSeason, but the loaded profile is taken as it is, with no repair step.
    if (playerProfile) return playerProfile;
    auto loaded = Saver().Load<std::shared_ptr<KnightPlayerProfile>>(PREFS_PLAYER, true);
    if (!loaded) return nullptr;
    playerProfile = std::move(loaded);
    return playerProfile;
}

// Saving an empty record deletes its key: with nothing loaded there is nothing to save, and the
// stored game must not be wiped by a call made too early.
void GuildEngine::SaveSeason() {
    if (!season) {
        Logger::LogWarning("SaveSeason: no season is loaded; nothing saved");
        return;
    }
    // Inside a day's batch the season is serialised once, as it stands at the day's end.
    Saver().SaveAtBatchEnd(PREFS_SEASON, [this] {
        // The season is tested again because this may run later, at the end of a batch, when Clear
        // or a failed CreateCharacter has already dropped it. As the lambda captures the engine
        // and not the season, it writes whichever season is current by then.
        if (season) RunLoggedSave(PREFS_SEASON, [&] { Saver().Save(PREFS_SEASON, season, true); });
    });
}

void GuildEngine::SavePlayer() {
    if (!playerProfile) {
        Logger::LogWarning("SavePlayer: no profile is loaded; nothing saved");
        return;
    }
    // Inside a day's batch the profile is serialised once, as it stands at the day's end.
    Saver().SaveAtBatchEnd(PREFS_PLAYER, [this] {
        if (playerProfile) RunLoggedSave(PREFS_PLAYER, [&] { Saver().Save(PREFS_PLAYER, playerProfile, true); });
    });
}

void GuildEngine::SaveFeed() {
    // Inside a day's batch the feed is serialised once, as it stands at the day's end.
    Saver().SaveAtBatchEnd(VexoEngine20::BasePersonaEngine::PREFS_PERSONA, [] {
        // The persona engine is looked up when the write runs; without one there is no feed to
        // store and nothing happens.
        if (auto persona = GuildServices::Persona())
            RunLoggedSave(VexoEngine20::BasePersonaEngine::PREFS_PERSONA, [&] { persona->SaveMessages(); });
    });
}

void GuildEngine::WaitForSaves() { Saver().WaitForWrites(); }

// Logs a failed write and passes the exception on, so that a caller such as CreateCharacter can
// still undo its own changes. Exceptions not derived from std::exception pass through without a
// log line.
void GuildEngine::RunLoggedSave(std::string_view key, const std::function<void()>& write) {
    try {
        write();
    } catch (const std::exception& e) {
        // One line in the log; the caller tells the player (the terminal stays quiet).
        Logger::LogWarning(Platform::Format("Saving {0} failed; the previous save is kept: {1}", std::string(key),
                                            std::string(e.what())));
        throw;
    }
}

// Mends a freshly loaded season in memory: empty slots go, long names are cut and avatars are
// brought in line with the configuration. The repaired state reaches the store with the next
// SaveSeason.
void GuildEngine::RepairLoadedSeason(GuildSeason& loaded) const {
    // A damaged file may hold empty slots; they carry nothing and would break every walk.
    std::erase_if(loaded.ListTeams, [](const auto& team) { return !team; });
    // May be null here, which is why RequireConfiguration is not used: a season can then still be
    // loaded and its names cut, with just the avatar repair left out.
    auto configuration = GuildConfiguration::Current();
    // A name past the limit (an older version took any) is cut, so no screen or save chokes on it.
    size_t clamped = 0;
    auto clamp = [&](std::string& name) { clamped += ClampName(name) ? 1 : 0; };
    auto clampPerson = [&](VexoEngine20::Npc& person) {
        clamp(person.FirstName);
        clamp(person.Name);
        clamp(person.Nickname);
    };
    for (const auto& team : loaded.ListTeams) {
        clamp(team->Name);
        std::erase_if(team->ListPlayers, [](const auto& human) { return !human; });
        for (const auto& human : team->ListPlayers) {
            // The gamer and the avatar each have three names, so one member can add up to six to
            // the count. The cut comes before the avatar test below, so that a member without an
            // avatar still has his own names checked.
            clampPerson(*human);
            if (human->Character) clampPerson(*human->Character);
            if (!human->Character) {
                Logger::LogWarning(Platform::Format("{0} of {1} has no avatar in the save", human->GetCompleteName(), team->Name));
                continue;
            }
            if (configuration) human->Character->RepairAgainstConfiguration(*configuration);
        }
    }
    if (clamped > 0)
        Platform::HostLog(Platform::LogLevel::Warning,
                          Platform::Format("The saved season held {0} names over {1} characters; they were cut to their first {1}",
                                           static_cast<int64_t>(clamped), static_cast<int64_t>(MAX_NAME_LENGTH)));
}

// --- New game ---

std::string GuildEngine::CleanName(std::string_view typed) { return VexoEngine20::Strings::CleanInput(typed); }

bool GuildEngine::IsValidName(std::string_view typed) {
    // Counts code points of the cleaned name, not bytes, so a precomposed "é" is one character
    // although it takes two bytes in UTF-8.
    return Platform::Utf8::CountCodePoints(CleanName(typed)) >= MIN_NAME_LENGTH;
}

// Returns an empty string when the cleaned name is within the limits, otherwise a message that
// begins with what. The quoted name is cut to MAX_NAME_LENGTH code points so that a long pasted
// text cannot swell the message, while the length reported is the full one.
std::string GuildEngine::NameError(std::string_view typed, std::string_view what) {
    const size_t length = Platform::Utf8::CountCodePoints(CleanName(typed));
    if (length >= MIN_NAME_LENGTH && length <= MAX_NAME_LENGTH) return {};
    std::string shown(Platform::Utf8::Substring(CleanName(typed), 0, MAX_NAME_LENGTH));
    if (length > MAX_NAME_LENGTH) shown += "...";
    return std::string(what) + " needs " + std::to_string(MIN_NAME_LENGTH) + " to " + std::to_string(MAX_NAME_LENGTH) +
           " characters once trimmed; \"" + shown + "\" has " + std::to_string(length);
}

// Returns whether the name was changed, which RepairLoadedSeason uses for its count. Cutting by
// code points keeps a multi-byte character from being split in half.
bool GuildEngine::ClampName(std::string& name) {
    if (Platform::Utf8::CountCodePoints(name) <= MAX_NAME_LENGTH) return false;
    name = std::string(Platform::Utf8::Substring(name, 0, MAX_NAME_LENGTH));
    return true;
}

std::shared_ptr<GuildCharacter> GuildEngine::CreateStartingAvatar(const CharacterClassMetadata& characterClass,
                                                                  const std::string& name, int32_t gender,
                                                                  int32_t portraitIndex) {
    auto character = GuildCharacter::FromClass(characterClass, name);
    character->Gender = gender;
    character->PortraitSpriteIndex = portraitIndex;
    return character;
}

// A missing power or an unknown item is logged and passed over, so a gap in the configuration
// leaves the character with less equipment but does not stop a new game or a new recruit.
void GuildEngine::GiveStartingPowerAndItems(GuildCharacter& character, const CharacterClassMetadata& characterClass) {
    const std::string powerId = characterClass.MainPowersTree ? characterClass.MainPowersTree->GetStartingPowerId() : "";
    if (auto power = GetPowerById(powerId)) character.AcquirePower(*power, 0);
    else Logger::LogWarning(Platform::Format("Class {0} has no starting power \"{1}\"", characterClass.Id, powerId));
    AddStartingItemsToCharacter(character, characterClass);
}

void GuildEngine::AddStartingItemsToCharacter(GuildCharacter& character, const CharacterClassMetadata& characterClass) {
    for (const auto& itemId : characterClass.ListStartingItemIds) {
        auto item = GetItemMetadataById(itemId);
        if (!item) {
            Logger::LogWarning(Platform::Format("Class {0} starts with the unknown item \"{1}\"", characterClass.Id, itemId));
            continue;
        }
        character.AcquireItem(*item, true, true);
    }
}

void GuildEngine::CreateCharacter(const std::string& characterName, const std::string& humanName, const std::string& guildName,
                                  int32_t portraitIndex, int32_t selectedGender) {
    for (const auto& [name, what] : {std::pair{&characterName, "the avatar's name"}, std::pair{&humanName, "the gamer's name"},
                                     std::pair{&guildName, "the guild's name"}})
        if (Platform::Utf8::CountCodePoints(*name) > MAX_NAME_LENGTH) throw std::invalid_argument(NameError(*name, what));
    auto configuration = RequireConfiguration();
    const auto& data = configuration->GetGameMasterData();
    auto warriorClass = data.GetFirstClassOfTemplate(ProgressionAttackTemplate::Warrior);
    auto wizardClass = data.GetFirstClassOfTemplate(ProgressionAttackTemplate::Wizard);
    // Checked before anything changes, so that a bad configuration leaves the loaded game as it was.
    if (!warriorClass || !wizardClass)
        throw std::runtime_error("CreateCharacter: the configuration needs a Warrior and a Wizard class");
    // Fetched before anything is built because it throws when the engine is missing, and at this
    // point the loaded game is still untouched.
    auto& textEngine = SharedTextEngine();

    auto human = std::make_shared<GuildHuman>();
    human->Name = humanName;
    human->Gender = selectedGender;
    human->IsAlwaysOnline = true;
    // The avatar has to be assigned first, since the next call dereferences human->Character.
    human->AssignNewCharacter(CreateStartingAvatar(*warriorClass, characterName, selectedGender, portraitIndex));
    GiveStartingPowerAndItems(*human->Character, *warriorClass);

    auto companion = std::make_shared<GuildHuman>();
    companion->Name = COMPANION_NAME;
    companion->IsAlwaysOnline = true;
    companion->IsIlvane = true;
    companion->Gender = VexoEngine20::Npc::GENDER_FEMALE;
    companion->AssignNewCharacter(
        CreateStartingAvatar(*wizardClass, COMPANION_NAME, VexoEngine20::Npc::GENDER_FEMALE, COMPANION_PORTRAIT_INDEX));
    GiveStartingPowerAndItems(*companion->Character, *wizardClass);

    auto guild = std::make_shared<GuildTeam>();
    guild->Name = guildName;
    guild->AddNewPlayer(human, false);
    guild->AddNewPlayer(companion, false);

    auto newSeason = std::make_shared<GuildSeason>();
    // The player's guild enters the list before the rivals, so it counts towards
    // SeasonGuildsCount: with 8 configured, the loop below makes seven rivals. It also means that
    // no rival can take the player's guild name. A count of 1 or less gives no rivals.
    newSeason->AddNewTeam(guild);
    const auto& metadata = textEngine.ProceduralTextMetadata;
    while (static_cast<int64_t>(newSeason->ListTeams.size()) < data.SeasonGuildsCount) {
        auto rival = std::make_shared<GuildTeam>();
        // Every guild of a game has a name of its own: a name already taken is drawn again, and
        // after a few draws the guild takes a number ("Obsidian Blades II").
        auto taken = [&newSeason](const std::string& name) {
            return std::any_of(newSeason->ListTeams.begin(), newSeason->ListTeams.end(),
                               [&name](const auto& team) { return team && team->Name == name; });
        };
        std::string name = VexoEngine20::ProceduralTextSample::TextOf(metadata ? metadata->ListGuilds.get() : nullptr);
        // The line above was the first draw, so the counter starts at 1: if RIVAL_NAME_DRAWS were
        // 5, at most four more draws would follow, ending early at a free name.
        for (int draw = 1; draw < RIVAL_NAME_DRAWS && taken(name); ++draw)
            name = VexoEngine20::ProceduralTextSample::TextOf(metadata ? metadata->ListGuilds.get() : nullptr);
        const std::string drawn = name;
        // Each try starts again from the drawn name, so numerals do not pile up: with "Iron Oath"
        // and "Iron Oath II" taken, the next guild is "Iron Oath III". The list of teams is
        // finite, so a free number is always reached.
        for (int number = 2; taken(name); ++number) name = drawn + " " + RomanNumeral(number);
        rival->Name = name;
        for (int32_t i = 0; i < RIVAL_GUILD_MEMBERS_COUNT; ++i) rival->AddNewPlayer(CreateNewHuman(textEngine, 1), false);
        newSeason->AddNewTeam(rival);
    }
    // The guilds were built in local variables, so an exception before this line leaves the
    // previous season in memory as it was.
    season = newSeason;
    // Candidates drawn and events running for the previous game do not belong to this one.
    listGuildCandidates.reset();
    ListCurrentInGameEvents.clear();

    auto profile = std::make_shared<KnightPlayerProfile>();
    // The profile points into the season by id, not by pointer, and AddXpToCharacter compares
    // these ids to recognise the coach and his guild. A profile stored beside another season would
    // therefore match nobody in it.
    profile->CoachHumanId = human->Id;
    profile->CoachTeamId = guild->Id;
    playerProfile = profile;

    if (auto persona = GuildServices::Persona()) persona->SendDevFlavorMessage(true);

    // The season is the mark of a saved game: the previous one goes first and the new one is
    // written last, so that no stored season is ever paired with a profile that is not its own.
    // Outside a batch each write is done at once; inside one, each is waited for before the
    // next, and writes still waiting land first so that none overtakes these. A failed write
    // also drops the new game from memory, so that no later save completes half of it.
    try {
        Saver().WaitForWrites();
        Saver().Delete(PREFS_SEASON, true);
        Saver().Delete(PREFS_IN_GAME_EVENTS, true); // the previous game's running events
        Saver().WaitForWrites();
        SavePlayer();
        Saver().WaitForWrites();
        SaveSeason();
        Saver().WaitForWrites();
    } catch (...) {
        // With both pointers empty, SaveSeason and SavePlayer write nothing, and a write still
        // queued for the end of a batch finds null and skips itself. The getters then go back to
        // what the store holds.
        season.reset();
        playerProfile.reset();
        throw;
    }
}

// Builds a complete computer-run member, ready to join a team. The order of the last steps
// matters: the avatar is assigned and raised to its level first, then receives gold and its
// starting equipment, and only then does AiBuyItem run, which spends that gold and compares offers
// with what is equipped.
std::shared_ptr<GuildHuman> GuildEngine::CreateNewHuman(VexoEngine20::BaseProceduralTextEngine& proceduralEngine, int32_t level) {
    auto configuration = RequireConfiguration();
    const auto& data = configuration->GetGameMasterData();

    auto human = std::make_shared<GuildHuman>();
    // Falls back on the text engine's own metadata when none is bound here, for instance before
    // Awake. With neither, no names are generated.
    const auto& textMetadata = ProceduralTextMetadata ? ProceduralTextMetadata : proceduralEngine.ProceduralTextMetadata;
    if (textMetadata) human->GenerateNames(*textMetadata);
    human->Bio = proceduralEngine.GenerateCoupletForNpc(*human);

    auto characterClass = VexoEngine20::ListExtensions::Sample(data.ListClassMetadatas);
    if (!characterClass) throw std::runtime_error("CreateNewHuman: the configuration has no class");

    const auto* worldNames = configuration->GetKnightWorldMetadatas();
    auto character = GuildCharacter::FromClass(
        *characterClass, VexoEngine20::ProceduralTextSample::TextOf(worldNames ? worldNames->ListNames.get() : nullptr));
    character->Gender = RandomExtension::NextInt(0, 1);
    human->AssignNewCharacter(character);

    if (level > 1) character->JumpToLevel(data, *characterClass, level);

    const auto& portraits = human->IsFemale() ? characterClass->ListAiFemalePortraits : characterClass->ListAiMalePortraits;
    const std::string portrait = VexoEngine20::ListExtensions::Sample(portraits);
    const auto& sprites = data.ListPortraitSprites;
    auto found = std::find(sprites.begin(), sprites.end(), portrait);
    // The avatar stores a position in ListPortraitSprites, not the sprite's name, so reordering
    // that list changes existing faces. A portrait missing from the list gives -1, which
    // GetCharacterPortrait turns into an empty string.
    character->PortraitSpriteIndex = found == sprites.end() ? -1 : static_cast<int32_t>(found - sprites.begin());

    // At level 10 a roll of 50 adds 10 x 50 + 1 = 501 gold. The product is taken in 64 bits and
    // then saturated, so a very high level cannot overflow.
    character->AddGold(Platform::SaturateToInt32(int64_t{level} * RandomExtension::RollGaussianD100() + 1));
    GiveStartingPowerAndItems(*character, *characterClass);
    AiBuyItem(*human, false, false);
    NpcStartAJob(*human);
    return human;
}

// When no job fits, the human is left as he was and the caller carries on; having a job is not a
// condition for being created.
void GuildEngine::NpcStartAJob(GuildHuman& human) {
    auto job = VexoEngine20::MornelEngine::GetInstance().GenerateJobForNpc(human);
    if (!job) {
        Logger::LogWarning(Platform::Format("No job fits {0}", human.GetCompleteName()));
        return;
    }
    human.StartJob(*job);
    Logger::Log(human.GetCompleteName() + " is now working as " + job->Name);
}

std::shared_ptr<GuildHuman> GuildEngine::CreateCandidate(const GuildTeam& coachTeam) {
    return CreateNewHuman(SharedTextEngine(), coachTeam.GetPowerLevel());
}

// Draws the candidates on first use and then keeps them, so repeated calls show the same people.
// SearchForCandidates refills this vector in place, while CreateCharacter and Clear let go of it,
// so the returned reference must not be held across those calls.
std::vector<std::shared_ptr<GuildHuman>>& GuildEngine::GetListCandidates(const GuildTeam& coachTeam) {
    if (!listGuildCandidates) {
        // Filled in a local list and installed once complete; if creating a candidate throws, no
        // half-filled list remains and the next call starts afresh.
        auto list = std::make_shared<std::vector<std::shared_ptr<GuildHuman>>>();
        for (int32_t i = 0; i < STARTING_CANDIDATES_COUNT; ++i) list->push_back(CreateCandidate(coachTeam));
        listGuildCandidates = std::move(list);
    }
    return *listGuildCandidates;
}

void GuildEngine::SearchForCandidates(const GuildTeam& coachTeam) {
    // Drawn anew for each search, so the number of candidates varies, unlike the fixed
    // STARTING_CANDIDATES_COUNT of the first list.
    const int32_t count = RandomExtension::NextInt(MIN_CANDIDATES_SEARCH, MAX_CANDIDATES_SEARCH);
    if (!listGuildCandidates) listGuildCandidates = std::make_shared<std::vector<std::shared_ptr<GuildHuman>>>();
    listGuildCandidates->clear();
    for (int32_t i = 0; i < count; ++i) listGuildCandidates->push_back(CreateCandidate(coachTeam));
}

void GuildEngine::HireHuman(GuildTeam& coachTeam, const std::shared_ptr<GuildHuman>& candidate) {
    if (!candidate) throw std::invalid_argument("HireHuman: no candidate");
    coachTeam.SpendGold(candidate->GetPlayerPrice());
    coachTeam.AddNewPlayer(candidate, false);
    if (auto persona = GuildServices::Persona()) persona->AddNewGuildMemberMessage(coachTeam, *candidate);
    auto currentSeason = GetSeason();
    if (!currentSeason) throw std::logic_error("HireHuman: no season is loaded");
    // Read after the newcomer has joined, so the rivals' recruits are matched to the guild as it
    // now stands, and read once so that all of them get the same level.
    const int32_t level = coachTeam.GetPowerLevel();
    // Rival guilds grow with the player's, whatever their own member limit.
    for (const auto& team : currentSeason->ListTeams)
        if (team.get() != &coachTeam) team->AddNewPlayer(CreateNewHuman(SharedTextEngine(), level), false);
    SaveSeason();
}

// --- Lookups ---

std::shared_ptr<const InventoryItemMetadata> GuildEngine::GetItemMetadataById(const std::string& metaId) const {
    return Configuration().GetItemMetadataById(metaId);
}

std::shared_ptr<const WeaponMetadata> GuildEngine::GetWeaponById(const std::string& metaId) const {
    return Configuration().GetWeaponById(metaId);
}

std::shared_ptr<const ArmorMetadata> GuildEngine::GetArmorById(const std::string& metaId) const {
    return Configuration().GetArmorById(metaId);
}

std::shared_ptr<const GuildPower> GuildEngine::GetPowerById(const std::string& id) const {
    return Configuration().GetPowerById(id);
}

std::shared_ptr<const CharacterClassMetadata> GuildEngine::GetCharacterClass(const GuildCharacter& character) const {
    return Configuration().GetCharacterClass(character);
}

std::string GuildEngine::GetCharacterPortrait(const GuildCharacter& character) const {
    const auto& sprites = GameMasterData().ListPortraitSprites;
    const int32_t index = character.PortraitSpriteIndex;
    // Covers both the -1 of an unknown portrait and an index left over from a longer sprite list.
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || static_cast<size_t>(index) >= sprites.size()) return {};
    return sprites[static_cast<size_t>(index)];
}

// Looks a skill up once per type and remembers the answer, null included, so a type that is not
// configured is not searched for again. Entries stay until Clear.
std::shared_ptr<const GuildSkill> GuildEngine::GetSkillByType(SkillType skillType) {
    if (const auto* cached = mapSkillTypeAndSkill.find(skillType)) return *cached;
    auto skill = Configuration().GetSkillByType(skillType);
    mapSkillTypeAndSkill.set(skillType, skill);
    return skill;
}

// --- Prices and experience ---

float GuildEngine::GetItemDiscountMultiplier(const InventoryItemMetadata& item) const {
    return InGameEventRules::GetItemDiscountMultiplier(ListCurrentInGameEvents, item.MainTag);
}

// Combines the item's own price, the character's Trade skill and the discount of the running
// events. The local shared pointer keeps the skill alive while GetPrice uses the raw one, which is
// null when no Trade skill is configured.
int32_t GuildEngine::GetItemPriceForCharacter(const InventoryItemMetadata& item, const GuildCharacter& character) {
    auto trade = GetSkillByType(SkillType::Trade);
    return item.GetPrice(character, trade.get(), GetItemDiscountMultiplier(item));
}

int32_t GuildEngine::GetPowerUnlockPrice(const GuildCharacter& character, const GuildPower& power) const {
    return Configuration().GetPowerUnlockPrice(character, power);
}

bool GuildEngine::AddXpToCharacter(GuildCharacter& character, int32_t xp) {
    return Configuration().AddXpToCharacter(character, xp);
}

// Continues only when the overload above returns true, which the messages below treat as a
// level-up; a human without an avatar gives false. Morale and love for the game rise in any guild,
// whereas the messages are for the player's guild alone.
bool GuildEngine::AddXpToCharacter(GuildTeam& team, GuildHuman& human, int32_t xp) {
    if (!human.Character || !AddXpToCharacter(*human.Character, xp)) return false;
    human.AddOrRemoveMorale(RandomExtension::NextInt(5, 25));
    human.AddLoveForGame(RandomExtension::NextInt(5, 25));
    // GetPlayerProfile needs the save store, which would throw before Awake has set it. An engine
    // that has not started therefore uses just a profile already in memory, and without one no
    // message is sent.
    auto profile = playerProfile ? playerProfile : (awake ? GetPlayerProfile() : nullptr);
    if (profile && team.Id == profile->CoachTeamId) {
        if (auto persona = GuildServices::Persona()) persona->OnNpcLevelUp(human);
        // The coach's own level-up brings a postman message on top of the persona one; for other
        // members of his guild there is just the persona one.
        if (human.Id == profile->CoachHumanId)
            if (auto postman = GuildServices::Postman()) postman->SendCoachLevelUpMessage(human);
    }
    return true;
}

// Reads the cached season directly instead of calling GetSeason, so asking about a feature does
// not load a save as a side effect.
bool GuildEngine::IsFeatureEnabled(FeatureType type) const {
    const auto& events = GameMasterData().InGameEventMetadatas;
    // Without a release calendar every feature is available.
    if (!events) return true;
    // Before any season is loaded the game stands at its very first day.
    const int32_t seasonIndex = season ? season->CurrentSeasonIndex : 0;
    const int32_t day = season ? season->CurrentDay : 0;
    return events->IsFeatureEnabled(type, seasonIndex, day);
}

// --- Computer-run purchases and sales ---

namespace {

// In the player's guild a member keeps his rare items, one of each kind: a second copy of a kind he
// keeps already is nothing he or the player could see or use, and is sold with the rest. Without
// this a member would hoard copies season after season, and the save with him.
bool KeepsInPlayersGuild(const InventoryItemMetadata& meta, std::set<std::string>& keptKinds) {
    // Rarity is tested first, so lesser items never enter the set, and insert reports false for a
    // kind already there. For Rare A, Common B, Rare A the answers are keep, sell, sell. As the
    // call changes keptKinds, each walk needs a fresh set and must ask once per item.
    return meta.Rarity >= ItemRarity::Rare && keptKinds.insert(meta.Id).second;
}

} // namespace

// A dry run of AiSellInventory under the same keeping rule: true when the character owns at least
// AI_ITEMS_TO_SELL items and at least one of them would go. A change to the rule in one method has
// to be made in the other.
bool GuildEngine::HasInventoryToSell(const GuildCharacter& npc, bool isCoachTeam) const {
    int32_t owned = 0;
    bool anySellable = false;
    std::set<std::string> keptKinds;
    for (const auto& item : npc.ListOwnedItems) {
        if (!item) continue;
        ++owned;
        auto meta = GetItemMetadataById(item->MetadataId());
        // The null test comes first because KeepsInPlayersGuild needs real metadata; an item no
        // longer configured counts as sellable, since AiSellInventory removes it. The loop does
        // not stop at the first hit, as owned still has to be counted to the end.
        if (!meta || !isCoachTeam || !KeepsInPlayersGuild(*meta, keptKinds)) anySellable = true;
    }
    return owned >= AI_ITEMS_TO_SELL && anySellable;
}

// Sells everything outside the player's guild, and there everything but one of each rare kind. The
// surviving items are gathered in a new list, which also leaves out empty slots.
void GuildEngine::AiSellInventory(GuildCharacter& npc, bool isCoachTeam) {
    auto configuration = RequireConfiguration();
    const auto* inventory = configuration->GetGameMasterData().InventoryMetadatas.get();
    int64_t total = 0;
    std::vector<std::shared_ptr<InventoryItem>> kept;
    std::set<std::string> keptKinds;
    for (const auto& item : npc.ListOwnedItems) {
        if (!item) continue;
        auto meta = configuration->GetItemMetadataById(item->MetadataId());
        if (!meta) {
            // An item kind no longer configured has no worth; it goes without gold.
            Logger::LogWarning(Platform::Format("{0} drops the unknown item \"{1}\"", npc.GetCompleteName(), item->MetadataId()));
            continue;
        }
        if (isCoachTeam && KeepsInPlayersGuild(*meta, keptKinds)) {
            kept.push_back(item);
            continue;
        }
        total += inventory ? inventory->GetSellPrice(*meta) : 0;
    }
    // Replaced after the loop, which was still walking the old list. The proceeds were summed in
    // 64 bits and are saturated once here, so many costly items cannot wrap into a negative
    // amount.
    npc.ListOwnedItems = std::move(kept);
    npc.AddGold(Platform::SaturateToInt32(total));
}

// Makes at most one purchase: it picks an equipped item as the yardstick, collects the usable,
// affordable items that beat it, and takes one of them at random. It returns quietly when there is
// no avatar, no candidate or not enough gold.
void GuildEngine::AiBuyItem(GuildHuman& human, bool canPostOnPersona, bool /*isCoachTeam*/) {
    if (!human.Character) return;
    auto& avatar = *human.Character;
    auto configuration = RequireConfiguration();
    const auto* inventory = configuration->GetGameMasterData().InventoryMetadatas.get();

    const bool coin = RandomExtension::GetRandomBool();
    const auto& equipped = coin || !avatar.FirstHandItem ? avatar.FirstHandItem : avatar.ArmorItem;
    std::string referenceId;
    ItemRarity minRarity = ItemRarity::Common;
    int32_t minPower = 0;
    // With nothing to compare against, or an equipped item that is no longer configured, the floor
    // stays at Common and power 0, so any affordable, usable item with some power qualifies.
    if (equipped) {
        referenceId = equipped->MetadataId();
        if (auto meta = configuration->GetItemMetadataById(referenceId)) {
            minRarity = meta->Rarity;
            minPower = meta->GetPowerLevel();
        }
    }

    std::vector<std::shared_ptr<const InventoryItemMetadata>> candidates;
    if (inventory) {
        for (const auto& item : inventory->GetAllInventory()) {
            // Rarity may be equal but power must be strictly higher. Against an equipped Rare item
            // of power 12, a Rare one of power 13 passes, while a rarer one of power 12 does not.
            if (item->Rarity >= minRarity && item->BasePrice <= avatar.Gold && avatar.CanUseItem(*item) &&
                item->Id != referenceId && item->GetPowerLevel() > minPower)
                candidates.push_back(item);
        }
    }
    if (candidates.empty()) {
        Logger::Log(Platform::Format("{0} doesn't have enough money to acquire an item ({1})", avatar.GetCompleteName(), avatar.Gold));
        return;
    }
    auto item = VexoEngine20::ListExtensions::Sample(candidates);
    const int32_t price = GetItemPriceForCharacter(*item, avatar);
    // The filter above compared gold with BasePrice, whereas the real price also depends on the
    // Trade skill and event discounts. This second test keeps the character from spending more
    // than he has.
    if (avatar.Gold < price) return;
    avatar.AcquireItem(*item, true, true);
    avatar.SpendGold(price);
    if (canPostOnPersona) {
        Logger::Log(avatar.GetCompleteName() + " just acquired " + item->Name);
        if (auto persona = GuildServices::Persona()) {
            // The item's name stays out of the template passes and reaches the markup post escaped.
            VexoEngine20::VerbatimValues values;
            persona->AddGenericNpcMessage(avatar, BOUGHT_ITEM_POST_START + values.Protect(item->Name) + BOUGHT_ITEM_POST_END,
                                          values, false);
        }
    }
    // Reached after a completed purchase, whether or not it was posted; the early returns above
    // give no such gain.
    human.AddLoveForGame(1);
}

} // namespace Guild
