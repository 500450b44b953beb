/*
 * One lazily built instance holds the soccer mode's shared state, and its caches fill on first use
 * and stay until they are reset or replaced. Season calls go to the season store together with the
 * saver, which Saver() checks, so DataSaver must be set before a season or a stats history is read
 * or written. The live match goes through a store of its own that takes no saver here. Prepared
 * rosters pass one validating loader before a cache or a caller sees them.
 */
#include "engine/sports/soccer/season/SoccerDataContainer.h"

#include <cctype>
#include <exception>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/ConfigAsset.h"
#include "engine/core/ValidationReport.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/sports/soccer/roster/SoccerBadges.h"
#include "engine/sports/soccer/roster/SoccerMinorTeam.h"
#include "engine/sports/soccer/roster/SoccerPlayer.h"
#include "engine/sports/soccer/roster/SoccerTeamData.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "engine/sports/soccer/season/SoccerSeasonStatsHistory.h"
#include "platform/serialization/Json.h"

namespace VexoEngine20 {

namespace {

// The roster map is not a record; this carries the checks ConfigAsset runs after the read: a
// player record with an id of its own.
struct PreparedPlayers {
    // A borrowed reference: the struct is built for the one validation call, while the loaded
    // asset still owns the map.
    const SoccerDataContainer::ExistingPlayers& rosters;
    void Validate(ValidationReport& report, std::string_view file) const {
        AssetCheck check(report, file);
        // One set serves all roster keys, so ids are compared across the whole resource and not
        // just within one team.
        std::unordered_set<std::string> ids;
        for (const auto& [key, players] : rosters)
            for (size_t i = 0; i < players.size(); ++i) {
                const std::string at = AssetCheck::At(key, i);
                // The null check comes first because reading Id dereferences the player.
                if (check.NotNull(players[i], at)) check.Id(players[i]->Id, ids, at + ".Id", "player id");
            }
    }
};

// The check runs before the pointer is handed out, so a throw leaves the cache in
// GetExistingPlayers() empty and the next call reads the resource again.
std::shared_ptr<SoccerDataContainer::ExistingPlayers> LoadPlayers(std::string_view resourcePath) {
    auto asset = Platform::Json::LoadAsset<SoccerDataContainer::ExistingPlayers>(resourcePath);
    ConfigAsset::ThrowIfInvalid(PreparedPlayers{*asset.Value}, asset.File);
    return asset.Value;
}

} // namespace

SoccerDataContainer& SoccerDataContainer::Instance() {
    static SoccerDataContainer instance;
    return instance;
}

// The reference points at the object DataSaver owns and must not be kept past a change of
// DataSaver.
IDataSaver& SoccerDataContainer::Saver() const {
    if (!DataSaver) throw std::logic_error("SoccerDataContainer: no data saver is set");
    return *DataSaver;
}

std::shared_ptr<SoccerSeason> SoccerDataContainer::GetSeason() { return season.Get(Saver()); }

void SoccerDataContainer::SaveSeason(bool saveGameDays) { SaveSeason(GetSeason(), saveGameDays); }

void SoccerDataContainer::SaveSeason(const std::shared_ptr<SoccerSeason>& newSeason, bool saveGameDays) {
    season.Save(Saver(), newSeason, saveGameDays);
}

std::shared_future<void> SoccerDataContainer::SaveSeasonAsync(bool saveGameDays) {
    // Saver() or the store can throw before any future exists. The catch turns that into a future
    // that already holds the exception, so callers meet every failure in one place, at get().
    try {
        return season.SaveAsync(Saver(), saveGameDays);
    } catch (...) {
        std::promise<void> failed;
        failed.set_exception(std::current_exception());
        return failed.get_future().share();
    }
}

void SoccerDataContainer::LoadGameSave(std::shared_ptr<SoccerSeason> newSeason) { season.Set(std::move(newSeason)); }

void SoccerDataContainer::RestartGame() {
    season.Forget();
    currentGame.Reset();
}

std::string SoccerDataContainer::SeasonStatsHistoryKey(int year) {
    std::string key = PREFS_SEASON_STATS_HISTORY;
    // The placeholder is three characters long, so year 2031 gives
    // "PREFS_SEASON_STATS_HISTORY_2031". The replacement works on a local copy, which leaves the
    // shared pattern intact.
    return key.replace(key.find("{0}"), 3, std::to_string(year));
}

void SoccerDataContainer::SaveSeasonStatsHistory(const SoccerSeason& forSeason, int currentYear, const std::string& coachTeamId) {
    // The user's minor players follow his team's (the core makes the minor team when none is saved).
    std::vector<std::shared_ptr<SoccerPlayer>> minorPlayers;
    if (const auto minor = DataContainer::Instance().GetMinorTeam<SoccerMinorTeam>()) minorPlayers = minor->ListPlayers;
    auto history = std::make_shared<SoccerSeasonStatsHistory>(forSeason, currentYear, coachTeamId, minorPlayers);
    // The key comes from the same function GetSeasonStatsHistory() uses, so saving and loading a
    // year always agree on it.
    Saver().Save(SeasonStatsHistoryKey(currentYear), history, true);
}

std::shared_ptr<SoccerSeasonStatsHistory> SoccerDataContainer::GetSeasonStatsHistory(int year) {
    return Saver().Load<std::shared_ptr<SoccerSeasonStatsHistory>>(SeasonStatsHistoryKey(year), true);
}

std::shared_ptr<const SoccerDataContainer::ExistingPlayers> SoccerDataContainer::GetExistingPlayers() {
    if (!listExistingPlayers) listExistingPlayers = LoadPlayers(PLAYERS_RESOURCE);
    return listExistingPlayers;
}

// Only the container's own reference is dropped: a caller still holding the map keeps the old
// players, distinct from those the next load creates.
void SoccerDataContainer::ResetExistingPlayers() { listExistingPlayers.reset(); }

std::string SoccerDataContainer::CountryRosterResource(const std::string& country) {
    std::string name;
    // The unsigned type matters because std::tolower is undefined for negative values, which bytes
    // above 127 would be as a signed char. "South Korea" becomes "south_korea".
    for (unsigned char ch : country) name += ch == ' ' ? '_' : static_cast<char>(std::tolower(ch));
    return COUNTRY_ROSTER_PREFIX + name;
}

std::shared_ptr<SoccerDataContainer::ExistingPlayers> SoccerDataContainer::GetExistingPlayersFromCountry(const std::string& country) {
    return LoadPlayers(CountryRosterResource(country));
}

// The reference is into the cached object, so fetch it again after SetGameMetadata() or
// ResetForTests() instead of keeping it.
const SoccerGameMetadata& SoccerDataContainer::GetGameMetadata() {
    if (!gameMetadata) gameMetadata = SoccerGameMetadata::LoadOrBuiltIn();
    return *gameMetadata;
}

const SoccerInGameMessages& SoccerDataContainer::GetInGameMessages() {
    if (!inGameMessages) inGameMessages = SoccerInGameMessages::LoadOrBuiltIn();
    return *inGameMessages;
}

const SoccerGoalMetadatas& SoccerDataContainer::GetGoalMetadatas() {
    if (!goalMetadatas) {
        try {
            goalMetadatas = SoccerGoalMetadatas::Load();
        } catch (const std::exception& e) {
            Logger::LogWarning(std::string("Soccer goals: no favourite-player goal templates: ") + e.what());
            // Caching an empty object keeps the dereference below valid and stops later calls from
            // repeating the failed load and its warning.
            goalMetadatas = std::make_shared<SoccerGoalMetadatas>();
        }
    }
    return *goalMetadatas;
}

std::shared_ptr<const SoccerTeamData> SoccerDataContainer::GetSoccerTeamData() const {
    // The cast yields null both when the core has no team data and when that data is of another
    // type.
    return std::dynamic_pointer_cast<const SoccerTeamData>(DataContainer::Instance().GetTeamData());
}

// Objects handed over through the setters go too, so the next use loads its own again and badges
// fall back to the standard catalogue.
void SoccerDataContainer::ResetForTests() {
    currentGame.Reset();
    season.ResetForTests();
    DataSaver.reset();
    listExistingPlayers.reset();
    gameMetadata.reset();
    inGameMessages.reset();
    goalMetadatas.reset();
    badges.reset();
}

const SoccerBadges& SoccerDataContainer::GetBadges() const { return badges ? *badges : SoccerBadges::Standard(); }

} // namespace VexoEngine20
