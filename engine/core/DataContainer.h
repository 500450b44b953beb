#pragma once
// The engine's one process-wide state holder: the current game type, the injected services, the
// user's profiles, the save slots and the keys of the league-level records.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/profiles/GameSaveMetadata.h"
#include "platform/serialization/OrderedMap.h"

namespace Platform {
class Record;
}

namespace VexoEngine20 {

class IDataSaver;
class IAnalyticsSender;
class IStringProvider;
class BaseProceduralTextEngine; // the text library's template expander
class IPostmanEngine;           // the text library's inbox generator
class BasePersonaEngine;        // the text library's feed generator
class ITreskoEngine;            // a sport module's article writer
class INeverendingEngine;       // the career features' endless-season story of a sport
class PlayerProfile;
class GlobalPlayerProfile;
// The league records the container keeps (their classes live in the league layer; the templates
// below are defined in DataContainerRecords.h, included where they are used).
class TradeOffer;
class IdleGeneratorsData;
class MinorTeam;
class TeamData;
class RetiredPlayer;
class CustomColor;

class DataContainer {
public:
    enum class GameType : int32_t { Baseball = 0, Basketball = 1, Football = 2, Hockey = 3, Soccer = 4, Racing = 5, Guild = 6 };

    static constexpr const char PREFS_GAME_SAVES[] = "PREFS_GAME_SAVES";
    static constexpr const char PREFS_LAST_GAME_SAVE[] = "PREFS_LAST_GAME_SAVE";
    static constexpr const char PREFS_PLAYER[] = "PREFS_PLAYER";
    static constexpr const char PREFS_SEASON[] = "PREFS_SEASON";
    static constexpr const char PREFS_GAMEDAY[] = "PREFS_GAMEDAY";
    static constexpr const char PREFS_MINOR_TEAM[] = "PREFS_MINOR_TEAM";
    static constexpr const char PREFS_DRAFT[] = "PREFS_DRAFT";
    static constexpr const char PREFS_TRADE_OFFERS[] = "PREFS_TRADE_OFFERS";
    static constexpr const char PREFS_WATCH_LIST[] = "PREFS_WATCH_LIST";
    static constexpr const char PREFS_SEASON_HISTORY[] = "PREFS_SEASON_HISTORY";
    static constexpr const char PREFS_RETIRED_PLAYERS[] = "PREFS_RETIRED_PLAYERS";
    static constexpr const char PREFS_SESSION_MAP[] = "PREFS_SESSION_MAP";
    static constexpr const char PREFS_AVATARS[] = "PREFS_AVATARS";
    static constexpr const char PREFS_CUSTOM_COLORS[] = "PREFS_CUSTOM_COLORS";
    static constexpr const char PREFS_PLAYER_GLOBAL[] = "PREFS_PLAYER_GLOBAL";

    // Created on first access; two threads asking first get the same container.
    static DataContainer& Instance();

    DataContainer(const DataContainer&) = delete;
    DataContainer& operator=(const DataContainer&) = delete;

    GameType Type = GameType::Guild;
    // Set by the application; not owned: the string provider is a screen component of the app.
    IStringProvider* StringProvider = nullptr;
    std::shared_ptr<PlayerProfile> Player;                               // cached
    std::shared_ptr<VexoEngine20::GlobalPlayerProfile> GlobalPlayerProfile; // cached
    // Injected by the start-up code; the container neither creates nor initialises them.
    std::shared_ptr<IDataSaver> DataSaver;
    std::shared_ptr<IAnalyticsSender> AnalyticsSender;
    // The shared template expander; readable and replaceable.
    std::shared_ptr<BaseProceduralTextEngine> ProceduralTextEngine;

    // The text library fills this slot at start-up (the engine core cannot build the expander
    // itself). When the container already exists without an expander, it gets one at once.
    using ProceduralTextEngineFactory = std::function<std::shared_ptr<BaseProceduralTextEngine>()>;
    static void SetProceduralTextEngineFactory(ProceduralTextEngineFactory factory);

    // The text generators of one game type. This layer cannot build them: the library of each
    // game fills its row at start-up. A missing Create leaves that generator without a maker;
    // the container calls Init on an inbox or feed generator right after storing it.
    struct TextGeneratorFactories {
        std::function<std::shared_ptr<IPostmanEngine>()> CreatePostman;
        std::function<void(IPostmanEngine&)> InitPostman;
        std::function<std::shared_ptr<BasePersonaEngine>()> CreatePersona;
        std::function<void(BasePersonaEngine&)> InitPersona;
        std::function<std::shared_ptr<ITreskoEngine>()> CreateTresko;
        std::function<std::shared_ptr<INeverendingEngine>()> CreateNeverending;
    };
    // Replaces the row of `type`. Racing has no generators: its row cannot be set.
    static void SetTextGeneratorFactories(GameType type, TextGeneratorFactories factories);
    // A row of default-constructible inbox and feed classes, each with its own Init.
    template <class TPostman, class TPersona>
    static TextGeneratorFactories MakeTextGeneratorFactories() {
        TextGeneratorFactories row;
        row.CreatePostman = [] { return std::shared_ptr<IPostmanEngine>(std::make_shared<TPostman>()); };
        row.InitPostman = [](IPostmanEngine& e) { static_cast<TPostman&>(e).Init(); };
        row.CreatePersona = [] { return std::shared_ptr<BasePersonaEngine>(std::make_shared<TPersona>()); };
        row.InitPersona = [](BasePersonaEngine& e) { static_cast<TPersona&>(e).Init(); };
        return row;
    }

    // The generators of the current type, created on first request and cached until the restart
    // drops them (a later change of Type keeps them). Inbox and feed: std::logic_error for Racing,
    // a type outside the table, or a type whose library has not filled its row.
    std::shared_ptr<IPostmanEngine> GetPostmanEngine();
    // The inbox generator as a T; empty when it is of another class.
    template <class T>
    std::shared_ptr<T> GetPostmanEngine() {
        return std::dynamic_pointer_cast<T>(GetPostmanEngine());
    }
    std::shared_ptr<BasePersonaEngine> GetPersonaEngine();
    // With no feed generator yet, a T is created (whatever the type's row says) and initialised;
    // then the generator as a T, empty when it is of another class.
    template <class T>
    std::shared_ptr<T> GetPersonaEngine() {
        if (!personaEngine) {
            auto created = std::make_shared<T>();
            personaEngine = created;
            try {
                created->Init();
            } catch (...) {
                personaEngine.reset(); // a failed Init leaves nothing half made behind
                throw;
            }
        }
        return std::dynamic_pointer_cast<T>(personaEngine);
    }
    // Created without any initialisation; empty for Guild, Racing and a type with no maker.
    std::shared_ptr<ITreskoEngine> GetTreskoEngine();
    std::shared_ptr<INeverendingEngine> GetNeverendingEngine();
    // A new T on every call; nothing cached.
    template <class T>
    std::shared_ptr<T> GetDraftEngine() {
        return std::make_shared<T>();
    }
    // Forgets every cached generator, so the next request creates a new one (the restart).
    void DropTextGenerators();

    // --- Start-up and restart of a sport mode ---
    // The libraries above the core give their answers here at start-up, so the core names no
    // sport and no feature engine. A missing answer is skipped.
    using ContainerAnswer = std::function<void()>;
    // The engines a restart reaches, in the order it reaches them.
    enum class RestartSlot : int {
        Scouting, PlayerGoals, Stadiums, WorldCup, Souvenirs, FrontOffice, Chronicles, Personalities,
        MyPlayer, Expeditions, Universities, Prodigy, Count
    };
    static void SetRestartAnswer(RestartSlot slot, ContainerAnswer answer);
    // A sport's own restart (its store drops its cached season and game) and its own start-up
    // warm-up (after the shared caches); Racing and Guild take none.
    static void SetSportRestartAnswer(GameType type, ContainerAnswer answer);
    static void SetSportStartUpAnswer(GameType type, ContainerAnswer answer);
    // Warms what a start-up warms that the core cannot type itself (the idle-generator data).
    static void SetSharedStartUpAnswer(ContainerAnswer answer);
    // Stores both catalogues, then warms the team data, the inbox, feed and article generators,
    // the family names, the endless-season engine, the shared answer, then the sport's answer.
    // Nothing is guarded: a failure reaches the caller and the later steps do not run.
    void Init(std::shared_ptr<const Platform::Record> scenarios, std::shared_ptr<const Platform::Record> sessionMapMetadatas);
    std::shared_ptr<const Platform::Record> ScenarioMetadatas;   // the league's scenario catalogue
    std::shared_ptr<const Platform::Record> SessionMapMetadatas; // the career's session-map catalogue
    // Drops one game's caches (the team catalogue, family names, rosters, cross-save profile,
    // services, type and expander stay), then restarts the engines in slot order, then the
    // current sport's store.
    void RestartGame();

    // The league's family-name pool: the resource "Data/lastnames" (a JSON list of texts), read
    // once and cached. Empty when the resource is missing (logged); a malformed file throws
    // Platform::SerializationError naming it.
    static constexpr std::string_view LAST_NAMES_PATH = "Data/lastnames";
    const std::vector<std::string>& GetListLastNames();
    std::shared_ptr<const std::vector<std::string>> ListLastNames; // cached

    // --- Read-only resources of the league, each read once and cached ---
    // "Data/teams" (missing: an empty catalogue, logged; malformed: SerializationError naming it),
    // read by the reader registered for the current Type (a sport's own form of the catalogue),
    // else as TeamData. Read again when Type has changed since.
    std::shared_ptr<const TeamData> GetTeamData();
    using TeamDataReader = std::function<std::shared_ptr<const TeamData>(std::string_view resourcePath)>;
    // A sport whose catalogue carries more than TeamData installs its reader here.
    static void SetTeamDataReader(GameType type, TeamDataReader reader);
    static constexpr std::string_view IDLE_GENERATORS_PATH = "Data/generators";
    // "Data/generators", validated (an unsound catalogue fails naming the file and member).
    template <class T = IdleGeneratorsData>
    std::shared_ptr<const T> GetIdleGeneratorsData();

    // --- Per-save league records, each under its key (game-id flag set) ---
    // The cached minor team as T (none when it is of another class); else the stored one; else a
    // new one from the team catalogue and the family names, cached and not saved. A file that
    // cannot be read is kept aside (the new team takes its place at the next save).
    template <class T>
    std::shared_ptr<T> GetMinorTeam();
    // The same without making one: the cached minor team, else the stored one (then cached), else
    // none. Draws no random numbers, so a query may ask it at any point.
    template <class T>
    std::shared_ptr<T> FindMinorTeam();
    void SetMinorTeam(std::shared_ptr<Platform::Record> team);
    template <class T = MinorTeam>
    void SaveMinorTeam();
    // A copy is written on the worker; no retry (a failure faults the future).
    template <class T = MinorTeam>
    std::shared_future<void> SaveMinorTeamAsync();

    // Game days: "PREFS_GAMEDAY" followed by the day's id.
    template <class TGameDay>
    void saveGameDay(const std::shared_ptr<TGameDay>& gameDay);
    template <class T>
    std::shared_ptr<T> GetGameDay(const std::string& gamedayId);
    // Same, but a stored day that cannot be read, or is missing, is made again by `rebuild` (none:
    // it cannot be) and saved in its place (LoadOrRebuild, SavedState.h).
    template <class T, class Rebuild>
    std::shared_ptr<T> GetGameDay(const std::string& gamedayId, const std::string& how, Rebuild&& rebuild);
    void DeleteGameDay(const std::string& gamedayId);

    // The draft class; none when nothing is stored. Each call hands out a class of its own: a
    // change reaches the store only when the class is saved.
    template <class T>
    std::shared_ptr<T> GetDraftClass();
    template <class T>
    void SaveDraftClass(const std::shared_ptr<T>& draftClass);
    template <class T>
    std::shared_future<void> SaveDraftClassAsync(const std::shared_ptr<T>& draftClass);
    // The stored draft class to read only: the class the container keeps, not a copy; none when
    // nothing is stored. To change it, take it with GetDraftClass and save it.
    template <class T>
    std::shared_ptr<const T> ReadDraftClass();
    // Removes the stored draft class.
    void DeleteDraftClass();

    // Trade offers; a new empty list when none is stored.
    template <class T = TradeOffer>
    std::vector<std::shared_ptr<T>> getListTradeOffers();
    template <class T = TradeOffer>
    void saveTradeOffers(const std::vector<std::shared_ptr<T>>& offers);

    // The watch list of player ids: cached, else stored, else a new empty list.
    std::vector<std::string>& GetWatchList();
    void SaveWatchList();

    // Season histories; a new empty list when none is stored.
    template <class T>
    std::vector<std::shared_ptr<T>> GetSeasonHistory();
    // Through the saver's asynchronous save (its logged single retry).
    template <class T>
    std::shared_future<void> SaveSeasonHistory(const std::vector<std::shared_ptr<T>>& histories);
    template <class T>
    void SaveSeasonHistorySync(const std::vector<std::shared_ptr<T>>& histories);

    // Retired players; a new empty list when none is stored.
    std::vector<std::shared_ptr<RetiredPlayer>> GetListRetiredPlayers();
    void SaveListRetiredPlayers(const std::vector<std::shared_ptr<RetiredPlayer>>& players);
    void ClearListRetiredPlayers();

    // The session map (a career feature's record); none when nothing is stored.
    template <class T>
    std::shared_ptr<T> LoadSessionMap();
    template <class T>
    void SaveSessionMap(const std::shared_ptr<T>& map);
    void DeleteSessionMap();

    // Player id -> avatar reference: cached, else stored, else a new empty map.
    using AvatarMap = Platform::OrderedMap<std::string, std::string>;
    AvatarMap& GetPlayerAvatars();
    std::string GetPlayerAvatar(const std::string& playerId); // empty when none
    void AddNewAvatar(const std::string& playerId, const std::string& avatar, bool save);
    void SavePlayerAvatars();
    // An absent id changes and saves nothing.
    void RemoveAvatar(const std::string& playerId);

    // Custom colours, kept across saves (game-id flag clear); a new empty list when none is stored.
    std::vector<std::shared_ptr<CustomColor>> GetListCustomColors();
    void SaveCustomColors(const std::vector<std::shared_ptr<CustomColor>>& colors);

    // Profiles.
    std::shared_ptr<PlayerProfile> GetPlayer(); // none when nothing is stored
    void SavePlayer();                          // no cached profile: the stored one is deleted
    void SavePlayer(std::shared_ptr<PlayerProfile> player);
    // The profile is copied here and written on the worker; no retry.
    std::shared_future<void> SavePlayerAsync();
    std::string getPlayerTeamId(); // empty without a profile
    bool IsPlayerPlayingFirstSeasonEver();
    void LoadGameSave(std::shared_ptr<PlayerProfile> player);
    std::shared_ptr<VexoEngine20::GlobalPlayerProfile> GetGlobalPlayerProfile();
    void SaveGlobalPlayerProfile();
    void SaveGlobalPlayerProfile(std::shared_ptr<VexoEngine20::GlobalPlayerProfile> globalPlayer);

    // Save slots of the sport modes.
    std::vector<std::shared_ptr<GameSaveMetadata>> GetListGameSaves(); // empty when none stored
    std::string AddNewSave();
    void SetGameSaveId(const std::string& gameId);
    std::string GetLastGameSaveId();
    // Finds the slot, lets `fill` copy the season's and team's state into it, stamps the time and
    // saves the list. False (and nothing saved) when no slot has that id. The league layer fills
    // from its season and team.
    bool UpdateGameSaveMetadata(const std::string& gameSaveId, const std::function<void(GameSaveMetadata&)>& fill);
    // The slot takes the team's look and the season's day and modes (a league `Season` and
    // `SportsTeam`; a template so that this layer needs no league header).
    template <class TSeason, class TTeam>
    bool UpdateGameSaveMetadata(const std::string& gameSaveId, const TSeason& season, const TTeam& team) {
        return UpdateGameSaveMetadata(gameSaveId, [&](GameSaveMetadata& m) {
            m.TeamLogo = team.Logo;
            m.TeamName = team.teamCompleteName();
            m.TeamColor = team.Color;
            m.SeasonDay = season.CurrentDay;
            m.IsHardMode = season.IsHardMode();
            m.IsExtremeMode = season.IsExtremeMode();
            if (const auto& config = season.SeasonConfig) { // a season without modes keeps the slot's
                m.IsDynamicDifficultyOn = config->IsDynamicDifficultyOn;
                m.IsCareerMode = config->IsCoachCareerMode;
                m.IsGodMode = config->IsGodMode;
                m.IsMyPlayerMode = config->IsMyFranchisePlayerMode;
                m.ScenarioId = config->ScenarioId;
            }
        });
    }
    // Removes the slot from the list on the worker; its record files stay. No retry.
    std::shared_future<void> DeleteGameSave(const GameSaveMetadata& gameSave);

    // Back to the first-access state: caches, generators and services dropped, type Guild, a
    // fresh expander when the factory is set (the generator rows stay). Waits for pending
    // asynchronous saves first.
    void ResetForTests();

private:
    DataContainer();
    ~DataContainer();
    IDataSaver& Saver(); // the injected saver, or a clear error when none is set
    std::shared_ptr<IDataSaver> SaverShared();

    // A copy of the record is written on the worker, so the caller may go on changing it.
    template <class T>
    std::shared_future<void> SaveCopyAsync(const char* key, const std::shared_ptr<T>& record);

    // The draft class as the store holds it, kept from its last load or save so that the days
    // that read it do not parse its file again. A reader gets a copy (readers change the class
    // without always saving it) and a save keeps a copy of what it wrote. What was kept for
    // another saver or game id is not used; the game's restart and a delete drop it.
    class DraftClassCache {
    public:
        // The kept class, or none when nothing is kept for this saver and game.
        std::shared_ptr<const Platform::Record> Kept(const std::shared_ptr<IDataSaver>& saver) const;
        // What the saver now stores, which nobody changes afterwards (none: nothing is kept).
        void Keep(const std::shared_ptr<IDataSaver>& saver, std::shared_ptr<const Platform::Record> stored);
        void Drop();
        // A copy to hand out or keep; none for a class that cannot be copied (it is then read
        // from the store each time).
        static std::shared_ptr<Platform::Record> CopyOf(const Platform::Record* record);

    private:
        mutable std::mutex mutex;
        std::weak_ptr<IDataSaver> keptFor;
        std::string gameId;
        std::shared_ptr<const Platform::Record> kept;
    };
    DraftClassCache draftClassCache;

    std::shared_ptr<const TeamData> teamData;
    GameType teamDataType = GameType::Guild; // the Type teamData was read for
    std::shared_ptr<const void> idleGeneratorsData;
    std::shared_ptr<Platform::Record> minorTeam;
    std::shared_ptr<std::vector<std::string>> watchList;
    std::shared_ptr<AvatarMap> playerAvatars;

    std::shared_ptr<IPostmanEngine> postmanEngine;
    std::shared_ptr<BasePersonaEngine> personaEngine;
    std::shared_ptr<ITreskoEngine> treskoEngine;
    std::shared_ptr<INeverendingEngine> neverendingEngine;
};

} // namespace VexoEngine20
