#pragma once
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/IDataSaver.h"
#include "engine/sports/common/LiveGameStore.h"
#include "engine/sports/common/SeasonStore.h"
#include "engine/sports/soccer/game/SoccerGame.h"
#include "engine/sports/soccer/roster/SoccerPlayerGoalMetadata.h"
#include "engine/sports/soccer/text/SoccerInGameMessages.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class SoccerBadges;
class SoccerPlayer;
class SoccerSeason;
class SoccerSeasonStatsHistory;
class SoccerTeamData;

// The soccer mode's process-wide store: the current season ("PREFS_SEASON") and the live match
// ("PREFS_CURRENT_GAME"), loaded on first use; the prepared players; the match tuning every new
// match plays on, the commentary lines every match speaks from and the favourite-player goal
// templates. Every key belongs to the current save slot.
class SoccerDataContainer {
public:
    static constexpr const char* PREFS_SEASON = SeasonStore<SoccerSeason>::PREFS_SEASON;
    static inline const std::string PREFS_CURRENT_GAME = "PREFS_CURRENT_GAME";
    static inline const std::string PREFS_SEASON_STATS_HISTORY = "PREFS_SEASON_STATS_HISTORY_{0}";
    static constexpr const char PLAYERS_RESOURCE[] = "Data/players";
    static constexpr const char COUNTRY_ROSTER_PREFIX[] = "Data/Rosters/players_";

    using ExistingPlayers = Platform::OrderedMap<std::string, std::vector<std::shared_ptr<SoccerPlayer>>>;

    static SoccerDataContainer& Instance();

    // The saver of the season; the facade gives it the core container's saver.
    std::shared_ptr<IDataSaver> DataSaver;

    // The cached season, else the stored one (cached); none when nothing readable is stored, and
    // the next call tries again. A stored season that cannot be read stays where it is and reads
    // as none (LastSeasonLoad() tells it from a missing one), and no season save replaces it.
    std::shared_ptr<SoccerSeason> GetSeason();
    SeasonLoad LastSeasonLoad() const { return season.LastLoad(); }
    static std::filesystem::path SeasonFile() { return SeasonStore<SoccerSeason>::File(); }
    void SaveSeason(bool saveGameDays);
    // Caches the season and saves it now; then, when asked, its game days. The saver's failure
    // reaches the caller; so does a stored season that could not be read (nothing saved).
    void SaveSeason(const std::shared_ptr<SoccerSeason>& season, bool saveGameDays);
    // The same, serialised now on the caller's thread and written on the saver's worker; the
    // future carries the failure (also no season to save).
    std::shared_future<void> SaveSeasonAsync(bool saveGameDays);
    // Replaces the cached season without saving it.
    void LoadGameSave(std::shared_ptr<SoccerSeason> season);

    // The players' season lines of a year, built from the season and saved under
    // "PREFS_SEASON_STATS_HISTORY_<year>"; read back each time (none when missing).
    void SaveSeasonStatsHistory(const SoccerSeason& season, int currentYear, const std::string& coachTeamId);
    std::shared_ptr<SoccerSeasonStatsHistory> GetSeasonStatsHistory(int year);
    static std::string SeasonStatsHistoryKey(int year);

    // The prepared players of "Data/players" by roster key ("Free Agents" for the unsigned), read
    // once and kept; callers copy a player before giving him to a team.
    std::shared_ptr<const ExistingPlayers> GetExistingPlayers();
    // The next use reads the resource again.
    void ResetExistingPlayers();
    // A country's prepared rosters by city: "Data/Rosters/players_" and the country's name in lower
    // case, blanks as "_"; read on every call. A missing or damaged resource throws, naming it.
    static std::shared_ptr<ExistingPlayers> GetExistingPlayersFromCountry(const std::string& country);
    static std::string CountryRosterResource(const std::string& country);

    // Read from "Data/SoccerGameMetadata" on first use (the facade may hand one over first); the
    // built-in tuning (with a logged reason) when the file is missing or bad.
    const SoccerGameMetadata& GetGameMetadata();
    void SetGameMetadata(std::shared_ptr<SoccerGameMetadata> metadata) { gameMetadata = std::move(metadata); }

    // Read from "Data/SoccerInGameMessages" on first use; the built-in lines (with a logged
    // reason) when the file is missing or bad.
    const SoccerInGameMessages& GetInGameMessages();
    void SetInGameMessages(std::shared_ptr<SoccerInGameMessages> messages) { inGameMessages = std::move(messages); }

    // Read from "Data/SoccerGoalMetadatas" on first use; none (no favourite-player goals) when the
    // file is missing or bad, with the reason logged.
    const SoccerGoalMetadatas& GetGoalMetadatas();

    // The badge catalogue generated players draw from: the facade's when it handed one over, else
    // the standard one.
    const SoccerBadges& GetBadges() const;
    void SetBadges(std::shared_ptr<const SoccerBadges> catalogue) { badges = std::move(catalogue); }

    // The core's team catalogue when it was read in its soccer form (soccer mode), else none.
    std::shared_ptr<const SoccerTeamData> GetSoccerTeamData() const;

    // The cached live match, else the one stored (none when nothing usable is).
    std::shared_ptr<SoccerGame> GetCurrentGame() { return currentGame.Get(); }
    // Saves the live match on the saver's worker; skipped while the last save is written. No
    // match deletes the stored one.
    void SaveCurrentGame(std::shared_ptr<SoccerGame> game) { currentGame.Save(std::move(game)); }
    void DeleteCurrentGame() { currentGame.Save(nullptr); }
    void WaitForCurrentGameSave() { currentGame.Wait(); }
    bool IsCurrentGameSaveLocked() const { return currentGame.IsSaveLocked(); }

    // Forgets the cached season and live match (the stored ones stay); the prepared players, the
    // assets and the saver stay.
    void RestartGame();
    void ResetForTests();

private:
    SoccerDataContainer() = default;
    IDataSaver& Saver() const;

    SeasonStore<SoccerSeason> season{"SoccerDataContainer"};
    std::shared_ptr<const ExistingPlayers> listExistingPlayers;

    std::shared_ptr<SoccerGameMetadata> gameMetadata;
    std::shared_ptr<SoccerInGameMessages> inGameMessages;
    std::shared_ptr<SoccerGoalMetadatas> goalMetadatas;
    std::shared_ptr<const SoccerBadges> badges;
    LiveGameStore<SoccerGame> currentGame{PREFS_CURRENT_GAME};
};

} // namespace VexoEngine20
