#pragma once
// The engine's one process-wide state holder: the current game type, the injected services, the
// user's profiles, the save slots and the keys of the league-level records.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/profiles/GameSaveMetadata.h"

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

    // The league's family-name pool: the resource "Data/lastnames" (a JSON list of texts), read
    // once and cached. Empty when the resource is missing (logged); a malformed file throws
    // Platform::SerializationError naming it.
    static constexpr std::string_view LAST_NAMES_PATH = "Data/lastnames";
    const std::vector<std::string>& GetListLastNames();
    std::shared_ptr<const std::vector<std::string>> ListLastNames; // cached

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

    std::shared_ptr<IPostmanEngine> postmanEngine;
    std::shared_ptr<BasePersonaEngine> personaEngine;
    std::shared_ptr<ITreskoEngine> treskoEngine;
    std::shared_ptr<INeverendingEngine> neverendingEngine;
};

} // namespace VexoEngine20
