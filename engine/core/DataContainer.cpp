/*
 * Keeps the state shared by the running game: profiles, save slots and league records go through
 * the stored DataSaver, several of them cached, while text generators are built on demand for the
 * current Type. Libraries first register factories, readers and answers in process-wide tables;
 * the start-up then stores a saver and a Type and calls Init. RestartGame drops the per-game
 * caches and runs the restart answers. Each table has its own mutex, and entries are copied out so
 * that they run after it is released. Apart from the draft class cache, the container's cached
 * members have no lock here.
 */
#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>

#include "engine/core/IDataSaver.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/persistence/SavedState.h"
#include "engine/core/profiles/GameSaveMetadata.h"
#include "engine/core/profiles/GlobalPlayerProfile.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/core/Logger.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Resources.h"
#include "platform/system/Clock.h"

namespace VexoEngine20 {
namespace {

struct FactorySlot {
    std::mutex mutex;
    DataContainer::ProceduralTextEngineFactory factory;
};

// A function-local static is built on first use, so a library may register during static
// initialisation, whatever the order of the translation units. The other tables below work the
// same way.
FactorySlot& TheFactorySlot() {
    static FactorySlot slot;
    return slot;
}

// Returns a copy, so the caller runs the factory without holding the mutex; a factory that
// registers another one would otherwise deadlock.
DataContainer::ProceduralTextEngineFactory CurrentFactory() {
    FactorySlot& s = TheFactorySlot();
    std::lock_guard lock(s.mutex);
    return s.factory;
}

// Set by the constructor and cleared by the destructor. It lets a registration find out whether
// the container exists without creating it through Instance().
std::atomic<DataContainer*> builtInstance{nullptr};

// The size of every table indexed by game type. It must stay in step with the enum and with the
// names in TypeName, which run from Baseball at 0 to Guild at 6.
constexpr int GAME_TYPE_COUNT = 7;

struct GeneratorTable {
    std::mutex mutex;
    DataContainer::TextGeneratorFactories rows[GAME_TYPE_COUNT];
};

GeneratorTable& TheGeneratorTable() {
    static GeneratorTable table;
    return table;
}

// Racing never had text generators; anything past Guild is no game type at all.
bool HasGeneratorRow(DataContainer::GameType type) {
    const int t = static_cast<int>(type);
    return t >= 0 && t < GAME_TYPE_COUNT && type != DataContainer::GameType::Racing;
}

// Gives an empty row for a type without one, so callers test the single factory they need instead
// of handling an exception here.
DataContainer::TextGeneratorFactories RowOf(DataContainer::GameType type) {
    if (!HasGeneratorRow(type)) return {};
    GeneratorTable& table = TheGeneratorTable();
    std::lock_guard lock(table.mutex);
    return table.rows[static_cast<int>(type)];
}

struct TeamDataReaders {
    std::mutex mutex;
    DataContainer::TeamDataReader rows[GAME_TYPE_COUNT];
};

TeamDataReaders& TheTeamDataReaders() {
    static TeamDataReaders readers;
    return readers;
}

// Racing is accepted here, unlike in RowOf. An empty reader means that the plain TeamData asset is
// to be loaded.
DataContainer::TeamDataReader TeamDataReaderOf(DataContainer::GameType type) {
    const int t = static_cast<int>(type);
    if (t < 0 || t >= GAME_TYPE_COUNT) return {};
    TeamDataReaders& readers = TheTeamDataReaders();
    std::lock_guard lock(readers.mutex);
    return readers.rows[t];
}

// A value outside the enum is shown as its number, so 9 gives "9" and error messages can still
// name it.
std::string TypeName(DataContainer::GameType type) {
    static const char* const names[GAME_TYPE_COUNT] = {"Baseball", "Basketball", "Football", "Hockey",
                                                       "Soccer",   "Racing",     "Guild"};
    const int t = static_cast<int>(type);
    return t >= 0 && t < GAME_TYPE_COUNT ? names[t] : std::to_string(t);
}

// Tells two cases apart: a type that can have no generators at all, and one whose library has not
// registered the factory.
[[noreturn]] void ThrowNoGenerator(const char* what, DataContainer::GameType type) {
    if (!HasGeneratorRow(type))
        throw std::logic_error(std::string("DataContainer: game type ") + TypeName(type) + " has no " + what);
    throw std::logic_error(std::string("DataContainer: no ") + what + " is registered for game type " +
                           TypeName(type) + " (its library has not filled its generator row)");
}

// Stores the new generator, then initialises it; a failed Init leaves the cache empty, so the
// next request tries again instead of handing out a generator without its templates.
template <class I>
std::shared_ptr<I> CreateAndInit(std::shared_ptr<I>& cache, const std::function<std::shared_ptr<I>()>& create,
                                 const std::function<void(I&)>& init) {
    // The cache is filled before init runs, so an init that asks the container for the same
    // generator gets this one instead of starting a second creation.
    cache = create();
    if (!cache) throw std::logic_error("DataContainer: a text generator factory returned nothing");
    try {
        if (init) init(*cache);
    } catch (...) {
        cache.reset();
        throw;
    }
    return cache;
}

// The restarts row is run for every game type, one answer per slot. The two sport rows are indexed
// by game type and used just for the current one.
struct AnswerTable {
    std::mutex mutex;
    DataContainer::ContainerAnswer restarts[static_cast<int>(DataContainer::RestartSlot::Count)];
    DataContainer::ContainerAnswer sportRestarts[GAME_TYPE_COUNT];
    DataContainer::ContainerAnswer sportStartUps[GAME_TYPE_COUNT];
    DataContainer::ContainerAnswer sharedStartUp;
};

AnswerTable& TheAnswerTable() {
    static AnswerTable table;
    return table;
}

// Only the sports take a start-up or restart answer of their own.
bool IsSport(DataContainer::GameType type) {
    // Relies on the sports being numbered from 0 up to Soccer: Soccer (4) passes, while Racing (5)
    // and Guild (6) do not.
    const int t = static_cast<int>(type);
    return t >= 0 && t <= static_cast<int>(DataContainer::GameType::Soccer);
}

using SlotList = std::vector<std::shared_ptr<GameSaveMetadata>>;

} // namespace

DataContainer& DataContainer::Instance() {
    static DataContainer instance; // the language makes this first construction thread-safe
    return instance;
}

DataContainer::DataContainer() {
    // Without a registered factory the engine stays null, and SetProceduralTextEngineFactory fills
    // it in later.
    if (auto factory = CurrentFactory()) ProceduralTextEngine = factory();
    builtInstance = this;
}

DataContainer::~DataContainer() { builtInstance = nullptr; }

void DataContainer::SetProceduralTextEngineFactory(ProceduralTextEngineFactory factory) {
    {
        FactorySlot& s = TheFactorySlot();
        std::lock_guard lock(s.mutex);
        s.factory = factory;
    }
    DataContainer* existing = builtInstance.load();
    // Fills a missing engine but does not replace one already there; a later factory takes effect
    // at ResetForTests. The factory runs after the slot's lock has been released.
    if (existing && !existing->ProceduralTextEngine && factory) existing->ProceduralTextEngine = factory();
}

// Replaces the whole row at once. Generators already built stay in use until they are dropped.
void DataContainer::SetTextGeneratorFactories(GameType type, TextGeneratorFactories factories) {
    if (!HasGeneratorRow(type))
        throw std::invalid_argument("DataContainer: game type " + TypeName(type) + " takes no text generators");
    GeneratorTable& table = TheGeneratorTable();
    std::lock_guard lock(table.mutex);
    table.rows[static_cast<int>(type)] = std::move(factories);
}

// --- Text generators ---

std::shared_ptr<IPostmanEngine> DataContainer::GetPostmanEngine() {
    // The cached generator is returned whatever Type is now. After a change of Type,
    // DropTextGenerators or RestartGame must run before the new type's generator is built.
    if (postmanEngine) return postmanEngine;
    TextGeneratorFactories row = RowOf(Type);
    if (!row.CreatePostman) ThrowNoGenerator("inbox generator", Type);
    return CreateAndInit(postmanEngine, row.CreatePostman, row.InitPostman);
}

std::shared_ptr<BasePersonaEngine> DataContainer::GetPersonaEngine() {
    if (personaEngine) return personaEngine;
    TextGeneratorFactories row = RowOf(Type);
    if (!row.CreatePersona) ThrowNoGenerator("feed generator", Type);
    return CreateAndInit(personaEngine, row.CreatePersona, row.InitPersona);
}

// This generator is optional: with no factory, or for Guild, the result is null rather than an
// exception. A null is not remembered, so a factory registered later is found by the next call.
std::shared_ptr<ITreskoEngine> DataContainer::GetTreskoEngine() {
    if (!treskoEngine && Type != GameType::Guild) {
        TextGeneratorFactories row = RowOf(Type);
        if (row.CreateTresko) treskoEngine = row.CreateTresko();
    }
    return treskoEngine;
}

std::shared_ptr<INeverendingEngine> DataContainer::GetNeverendingEngine() {
    if (!neverendingEngine && Type != GameType::Guild) {
        TextGeneratorFactories row = RowOf(Type);
        if (row.CreateNeverending) neverendingEngine = row.CreateNeverending();
    }
    return neverendingEngine;
}

void DataContainer::DropTextGenerators() {
    postmanEngine.reset();
    personaEngine.reset();
    treskoEngine.reset();
    neverendingEngine.reset();
}

// The reference does not keep the saver alive. Work that may outlast a change of DataSaver must
// hold the pointer from SaverShared, as DeleteGameSave does.
IDataSaver& DataContainer::Saver() { return *SaverShared(); }

std::shared_ptr<IDataSaver> DataContainer::SaverShared() {
    if (!DataSaver) throw std::logic_error("DataContainer.DataSaver is not set: the start-up must store a saver first");
    return DataSaver;
}

// --- Profiles ---

std::shared_ptr<PlayerProfile> DataContainer::GetPlayer() {
    // A null result is not remembered as an answer, so each call asks the saver again until a
    // profile is there.
    if (!Player) Player = Saver().Load<std::shared_ptr<PlayerProfile>>(PREFS_PLAYER, true);
    return Player;
}

void DataContainer::SavePlayer() { Saver().Save(PREFS_PLAYER, Player, true); }

void DataContainer::SavePlayer(std::shared_ptr<PlayerProfile> player) {
    Player = std::move(player);
    SavePlayer();
}

std::shared_future<void> DataContainer::SavePlayerAsync() {
    // A copy is written (the caller may go on changing the cached profile), with the caller's
    // batch when one is open.
    return SaveCopyAsync(PREFS_PLAYER, Player);
}

std::string DataContainer::getPlayerTeamId() {
    auto player = GetPlayer();
    return player ? player->TeamId : std::string();
}

// Needs exactly one save slot as well as a first season: a new game started beside an older slot
// gives false, even with SeasonsCount at 1.
bool DataContainer::IsPlayerPlayingFirstSeasonEver() {
    if (GetListGameSaves().size() != 1) return false;
    auto player = GetPlayer();
    return player && player->SeasonsCount == 1;
}

// Changes just the cached profile; nothing is read or written.
void DataContainer::LoadGameSave(std::shared_ptr<PlayerProfile> player) { Player = std::move(player); }

std::shared_ptr<GlobalPlayerProfile> DataContainer::GetGlobalPlayerProfile() {
    if (!GlobalPlayerProfile) {
        GlobalPlayerProfile =
            LoadSavedState<std::shared_ptr<VexoEngine20::GlobalPlayerProfile>>(Saver(), PREFS_PLAYER_GLOBAL, false);
        // A fresh profile stands in when none is stored. It stays in memory until
        // SaveGlobalPlayerProfile writes it.
        if (!GlobalPlayerProfile) GlobalPlayerProfile = std::make_shared<VexoEngine20::GlobalPlayerProfile>();
    }
    return GlobalPlayerProfile;
}

// The last argument is useGameId. It is false for what all save slots share, such as this profile
// and the slot list, and true for what belongs to one game.
void DataContainer::SaveGlobalPlayerProfile() { Saver().Save(PREFS_PLAYER_GLOBAL, GlobalPlayerProfile, false); }

void DataContainer::SaveGlobalPlayerProfile(std::shared_ptr<VexoEngine20::GlobalPlayerProfile> globalPlayer) {
    GlobalPlayerProfile = std::move(globalPlayer);
    SaveGlobalPlayerProfile();
}

// --- Save slots ---

std::vector<std::shared_ptr<GameSaveMetadata>> DataContainer::GetListGameSaves() {
    // Read from the saver on every call, so a change to the returned list is lost unless the list
    // is saved again.
    return LoadSavedState<SlotList>(Saver(), PREFS_GAME_SAVES, false);
}

// The slot list is written before the new id becomes current, so the last used id is not stored
// ahead of its slot.
std::string DataContainer::AddNewSave() {
    std::string id = RandomExtension::GenerateId();
    SlotList slots = GetListGameSaves();
    slots.push_back(std::make_shared<GameSaveMetadata>(id));
    Saver().Save(PREFS_GAME_SAVES, slots, false);
    SetGameSaveId(id);
    return id;
}

void DataContainer::SetGameSaveId(const std::string& gameId) {
    // Fetched first so that a missing saver throws before the cache is dropped or any id changes.
    IDataSaver& saver = Saver();
    draftClassCache.Drop();
    saver.SetCurrentGameId(gameId);
    saver.Save(PREFS_LAST_GAME_SAVE, gameId, false);
}

std::string DataContainer::GetLastGameSaveId() { return LoadSavedState<std::string>(Saver(), PREFS_LAST_GAME_SAVE, false); }

bool DataContainer::UpdateGameSaveMetadata(const std::string& gameSaveId,
                                           const std::function<void(GameSaveMetadata&)>& fill) {
    SlotList slots = GetListGameSaves();
    // Null entries are skipped. An unknown id returns false without writing anything.
    auto it = std::find_if(slots.begin(), slots.end(), [&](const auto& s) { return s && s->GameId == gameSaveId; });
    if (it == slots.end()) return false;
    // The date is set after this call, so it overrides whatever fill puts there.
    if (fill) fill(**it);
    (*it)->LastModificationDate = static_cast<double>(Platform::GetClock().UtcNowMs());
    Saver().Save(PREFS_GAME_SAVES, slots, false);
    return true;
}

// Takes the slot out of the stored list; the game's own records are not touched here. The job
// holds its own copy of the id and a share of the saver, so it depends neither on the caller's
// metadata nor on the container keeping that saver.
std::shared_future<void> DataContainer::DeleteGameSave(const GameSaveMetadata& gameSave) {
    std::shared_ptr<IDataSaver> saver = SaverShared();
    std::string gameId = gameSave.GameId;
    return SaveWorker::Run([saver, gameId] {
        // The list is loaded inside the job, so it is as recent as the moment the job runs, not
        // the moment of the call.
        SlotList slots = LoadSavedState<SlotList>(*saver, PREFS_GAME_SAVES, false);
        std::erase_if(slots, [&](const auto& s) { return s && s->GameId == gameId; });
        saver->Save(PREFS_GAME_SAVES, slots, false);
    });
}

void DataContainer::DeleteDraftClass() {
    draftClassCache.Drop();
    Saver().Delete(PREFS_DRAFT, true);
}

std::shared_ptr<const Platform::Record> DataContainer::DraftClassCache::Kept(const std::shared_ptr<IDataSaver>& saver) const {
    std::lock_guard lock(mutex);
    // Neither pointer ordering before the other means that both share one owner. Comparing owners
    // rather than addresses keeps a new saver, allocated where an old one stood, from being taken
    // for it.
    if (!kept || !saver || keptFor.expired() || keptFor.owner_before(saver) || saver.owner_before(keptFor)) return nullptr;
    // Catches a game switched directly on the saver, without SetGameSaveId and its Drop.
    if (saver->GetCurrentGameId() != gameId) return nullptr;
    return kept;
}

// A null saver or a null record empties the cache. The game id is stored with the record so that
// Kept can refuse it once another game is current.
void DataContainer::DraftClassCache::Keep(const std::shared_ptr<IDataSaver>& saver, std::shared_ptr<const Platform::Record> stored) {
    if (!saver) stored = nullptr;
    std::string id = stored ? saver->GetCurrentGameId() : std::string();
    std::lock_guard lock(mutex);
    kept = std::move(stored);
    // Tests kept, not stored, because stored has just been moved from.
    keptFor = kept ? std::weak_ptr<IDataSaver>(saver) : std::weak_ptr<IDataSaver>();
    gameId = std::move(id);
}

// A record that cannot be cloned gives null, the same as no record, so a failed copy does not
// reach the caller as an exception.
std::shared_ptr<Platform::Record> DataContainer::DraftClassCache::CopyOf(const Platform::Record* record) {
    if (!record) return nullptr;
    try {
        return Platform::DeepCloneRecord(*record);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void DataContainer::DraftClassCache::Drop() {
    std::lock_guard lock(mutex);
    kept.reset();
    keptFor.reset();
    gameId.clear();
}

const std::vector<std::string>& DataContainer::GetListLastNames() {
    if (!ListLastNames) {
        if (Platform::Resources::Exists(LAST_NAMES_PATH)) {
            ListLastNames = Platform::Json::LoadAsset<std::vector<std::string>>(LAST_NAMES_PATH).Value;
        } else {
            Logger::LogWarning(std::string("No family names: the resource ") + std::string(LAST_NAMES_PATH) + " is missing");
            // The empty list is cached too, so the warning is logged once rather than on each
            // request.
            ListLastNames = std::make_shared<const std::vector<std::string>>();
        }
    }
    return *ListLastNames;
}

// --- League resources and records ---

void DataContainer::SetTeamDataReader(GameType type, TeamDataReader reader) {
    const int t = static_cast<int>(type);
    if (t < 0 || t >= GAME_TYPE_COUNT) throw std::invalid_argument("DataContainer: no game type " + std::to_string(t));
    TeamDataReaders& readers = TheTeamDataReaders();
    std::lock_guard lock(readers.mutex);
    readers.rows[t] = std::move(reader);
}

std::shared_ptr<const TeamData> DataContainer::GetTeamData() {
    // Unlike the text generators, the catalogue follows Type by itself. Callers still holding the
    // old one keep it alive through their own pointer.
    if (teamData && teamDataType != Type) teamData.reset();
    if (!teamData) {
        teamDataType = Type;
        if (Platform::Resources::Exists(TeamData::RESOURCE_PATH)) {
            // A registered reader decides how the catalogue is loaded for its type. If it returns
            // null, nothing is cached and the next call tries again.
            if (auto reader = TeamDataReaderOf(Type))
                teamData = reader(TeamData::RESOURCE_PATH);
            else
                teamData = Platform::Json::LoadAsset<TeamData>(TeamData::RESOURCE_PATH).Value;
        } else {
            Logger::LogWarning("No team catalogue: the resource " + TeamData::RESOURCE_PATH + " is missing");
            teamData = std::make_shared<const TeamData>();
        }
    }
    return teamData;
}

void DataContainer::SetMinorTeam(std::shared_ptr<Platform::Record> team) { minorTeam = std::move(team); }

void DataContainer::DeleteGameDay(const std::string& gamedayId) { Saver().Delete(std::string(PREFS_GAMEDAY) + gamedayId, true); }

void DataContainer::DeleteSessionMap() { Saver().Delete(PREFS_SESSION_MAP, true); }

// The reference points into the cache and must not be kept across RestartGame or ResetForTests,
// which drop it. Changes made through it are stored by SaveWatchList.
std::vector<std::string>& DataContainer::GetWatchList() {
    if (!watchList)
        watchList = std::make_shared<std::vector<std::string>>(
            LoadSavedState<std::vector<std::string>>(Saver(), PREFS_WATCH_LIST, true));
    return *watchList;
}

// Goes through GetWatchList so that a save before the first read writes back the stored list
// instead of finding a null cache.
void DataContainer::SaveWatchList() { Saver().Save(PREFS_WATCH_LIST, GetWatchList(), true); }

std::vector<std::shared_ptr<RetiredPlayer>> DataContainer::GetListRetiredPlayers() {
    return LoadSavedState<std::vector<std::shared_ptr<RetiredPlayer>>>(Saver(), PREFS_RETIRED_PLAYERS, true);
}

void DataContainer::SaveListRetiredPlayers(const std::vector<std::shared_ptr<RetiredPlayer>>& players) {
    Saver().Save(PREFS_RETIRED_PLAYERS, players, true);
}

// Stores an empty list under the key rather than deleting the key.
void DataContainer::ClearListRetiredPlayers() {
    auto players = GetListRetiredPlayers();
    players.clear();
    SaveListRetiredPlayers(players);
}

DataContainer::AvatarMap& DataContainer::GetPlayerAvatars() {
    if (!playerAvatars) playerAvatars = std::make_shared<AvatarMap>(LoadSavedState<AvatarMap>(Saver(), PREFS_AVATARS, true));
    return *playerAvatars;
}

// Looks the player up without adding an entry; an unknown player gives an empty string.
std::string DataContainer::GetPlayerAvatar(const std::string& playerId) {
    const std::string* avatar = GetPlayerAvatars().find(playerId);
    return avatar ? *avatar : std::string();
}

// With save false, several avatars can be added and then written once with SavePlayerAvatars.
void DataContainer::AddNewAvatar(const std::string& playerId, const std::string& avatar, bool save) {
    GetPlayerAvatars()[playerId] = avatar;
    if (save) SavePlayerAvatars();
}

void DataContainer::SavePlayerAvatars() { Saver().Save(PREFS_AVATARS, GetPlayerAvatars(), true); }

void DataContainer::RemoveAvatar(const std::string& playerId) {
    // Writes just when an entry was really removed.
    if (GetPlayerAvatars().erase(playerId)) SavePlayerAvatars();
}

std::vector<std::shared_ptr<CustomColor>> DataContainer::GetListCustomColors() {
    return LoadSavedState<std::vector<std::shared_ptr<CustomColor>>>(Saver(), PREFS_CUSTOM_COLORS, false);
}

void DataContainer::SaveCustomColors(const std::vector<std::shared_ptr<CustomColor>>& colors) {
    Saver().Save(PREFS_CUSTOM_COLORS, colors, false);
}

// Each slot holds one answer: a second registration replaces the first, and an empty answer clears
// the slot.
void DataContainer::SetRestartAnswer(RestartSlot slot, ContainerAnswer answer) {
    const int i = static_cast<int>(slot);
    if (i < 0 || i >= static_cast<int>(RestartSlot::Count)) throw std::invalid_argument("DataContainer: no such restart slot");
    AnswerTable& table = TheAnswerTable();
    std::lock_guard lock(table.mutex);
    table.restarts[i] = std::move(answer);
}

void DataContainer::SetSportRestartAnswer(GameType type, ContainerAnswer answer) {
    if (!IsSport(type)) throw std::invalid_argument("DataContainer: game type " + TypeName(type) + " is no sport");
    AnswerTable& table = TheAnswerTable();
    std::lock_guard lock(table.mutex);
    table.sportRestarts[static_cast<int>(type)] = std::move(answer);
}

void DataContainer::SetSportStartUpAnswer(GameType type, ContainerAnswer answer) {
    if (!IsSport(type)) throw std::invalid_argument("DataContainer: game type " + TypeName(type) + " is no sport");
    AnswerTable& table = TheAnswerTable();
    std::lock_guard lock(table.mutex);
    table.sportStartUps[static_cast<int>(type)] = std::move(answer);
}

void DataContainer::SetSharedStartUpAnswer(ContainerAnswer answer) {
    AnswerTable& table = TheAnswerTable();
    std::lock_guard lock(table.mutex);
    table.sharedStartUp = std::move(answer);
}

// Type and the registered factories must be in place first. A missing inbox or feed factory
// throws, and then no start-up answer runs; the other two generators may be absent.
void DataContainer::Init(std::shared_ptr<const Platform::Record> scenarios,
                         std::shared_ptr<const Platform::Record> sessionMapMetadatas) {
    ScenarioMetadatas = std::move(scenarios);
    SessionMapMetadatas = std::move(sessionMapMetadatas);
    GetTeamData();
    GetPostmanEngine();
    GetPersonaEngine();
    GetTreskoEngine();
    GetListLastNames();
    GetNeverendingEngine();
    ContainerAnswer shared;
    ContainerAnswer sport;
    {
        AnswerTable& table = TheAnswerTable();
        std::lock_guard lock(table.mutex);
        shared = table.sharedStartUp;
        if (IsSport(Type)) sport = table.sportStartUps[static_cast<int>(Type)];
    }
    // The shared answer runs before the sport's own, so the sport's can build on it. Both are
    // copies, called with the table unlocked.
    if (shared) shared();
    if (sport) sport();
}

// Drops what belongs to one game. Type, the saver, the global profile, the family names, the team
// catalogue and the procedural text engine are kept.
void DataContainer::RestartGame() {
    idleGeneratorsData.reset();
    draftClassCache.Drop();
    postmanEngine.reset();
    minorTeam.reset();
    Player.reset();
    personaEngine.reset();
    treskoEngine.reset();
    neverendingEngine.reset();
    watchList.reset();
    playerAvatars.reset();
    std::vector<ContainerAnswer> answers;
    {
        AnswerTable& table = TheAnswerTable();
        std::lock_guard lock(table.mutex);
        for (const auto& a : table.restarts) answers.push_back(a);
        // Added last, so a sport's answer runs after all the slots. For Guild or Racing just the
        // slots are run.
        if (IsSport(Type)) answers.push_back(table.sportRestarts[static_cast<int>(Type)]);
    }
    // Called outside the lock: an answer may ask the container again.
    for (const auto& answer : answers)
        if (answer) answer();
}

void DataContainer::ResetForTests() {
    // Background saves must finish before the state below is cleared, so that none is still
    // running once the saver is dropped.
    SaveWorker::WaitIdle();
    Type = GameType::Guild;
    StringProvider = nullptr;
    Player.reset();
    GlobalPlayerProfile.reset();
    DataSaver.reset();
    AnalyticsSender.reset();
    DropTextGenerators();
    ListLastNames.reset();
    teamData.reset();
    idleGeneratorsData.reset();
    minorTeam.reset();
    draftClassCache.Drop();
    watchList.reset();
    playerAvatars.reset();
    ScenarioMetadatas.reset();
    SessionMapMetadatas.reset();
    // The registration tables are left as they are, so the registered factory can build a fresh
    // engine here without installing the libraries again.
    auto factory = CurrentFactory();
    ProceduralTextEngine = factory ? factory() : nullptr;
}

} // namespace VexoEngine20
