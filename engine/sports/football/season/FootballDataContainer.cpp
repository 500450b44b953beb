/*
 * Holds the football mode's shared state in one process-wide object and fills it lazily: each
 * getter builds or loads its part on first use and hands back the cached one afterwards. Season
 * calls go through a season store and need DataSaver to be set first. Prepared players are read
 * from a resource and checked before they are cached, and a failure there falls back to an empty
 * set, whereas a missing saver is reported to the caller.
 */
#include "engine/sports/football/season/FootballDataContainer.h"

#include <exception>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/ConfigAsset.h"
#include "engine/core/ValidationReport.h"
#include "engine/sports/common/PreparedPlayersCheck.h"
#include "engine/core/Logger.h"
#include "engine/sports/football/season/FootballSeason.h"
#include "engine/sports/football/text/FootballFieldPersonaEngine.h"
#include "platform/serialization/Json.h"

namespace VexoEngine20 {

namespace {

// The roster map is not a record; this carries the checks ConfigAsset runs after the read: a
// player with an id of his own, a position of the roster's codes, no negative count and no more
// made than tried.
struct PreparedPlayers {
    // Held by reference, so the map must outlive the check; LoadExistingPlayers keeps it alive
    // through the asset.
    const FootballDataContainer::ExistingPlayers& teams;
    void Validate(ValidationReport& report, std::string_view file) const {
        AssetCheck check(report, file);
        CheckPreparedPlayers(check, teams, [&](const FootballPlayer& p, const std::string& at) {
            // Codes 8 and 9 lie inside the range but are refused, so a player with position 8 is
            // reported just like one past the last code.
            check.Require(p.playerPosition >= FootballPlayer::POSITION_QUATERBACK &&
                              p.playerPosition <= FootballPlayer::POSITION_KICKOFF_RETURNER && p.playerPosition != 8 &&
                              p.playerPosition != 9,
                          at + ".playerPosition", "unknown position " + std::to_string(p.playerPosition));
            check.NotNegative(p.Age, at + ".Age");
            check.NotNegative(p.InitialGames, at + ".InitialGames");
            // Pairing each count with its member name lets a single loop report the exact path of
            // a negative value.
            const std::pair<const char*, int32_t> counts[] = {
                {"careerPassingAttempts", p.careerPassingAttempts}, {"careerPassingMade", p.careerPassingMade},
                {"careerPassingTotalYards", p.careerPassingTotalYards}, {"careerRushingAttempts", p.careerRushingAttempts},
                {"careerReceivingTargets", p.careerReceivingTargets}, {"careerReceivingReceptions", p.careerReceivingReceptions},
                {"careerFgAttempts", p.careerFgAttempts}, {"careerFgMade", p.careerFgMade}, {"careerPuntsMade", p.careerPuntsMade},
                {"careerDefenseTkl", p.careerDefenseTkl}, {"careerDefenseSacks", p.careerDefenseSacks}};
            for (const auto& [name, value] : counts) check.NotNegative(value, at + "." + name);
            // Equal numbers pass: 10 made of 10 tried is sound, 11 of 10 is reported.
            check.Require(p.careerPassingMade <= p.careerPassingAttempts, at + ".careerPassingMade", "more made than attempted");
            check.Require(p.careerReceivingReceptions <= p.careerReceivingTargets, at + ".careerReceivingReceptions",
                          "more caught than targeted");
            check.Require(p.careerFgMade <= p.careerFgAttempts, at + ".careerFgMade", "more made than attempted");
        });
    }
};

} // namespace

// Reads, then validates, and returns the map only if validation did not throw. It leaves the cache
// alone, so a caller can check a resource without touching what getExistingPlayers serves.
std::shared_ptr<FootballDataContainer::ExistingPlayers> FootballDataContainer::LoadExistingPlayers(std::string_view resourcePath) {
    auto asset = Platform::Json::LoadAsset<ExistingPlayers>(resourcePath);
    ConfigAsset::ThrowIfInvalid(PreparedPlayers{*asset.Value}, asset.File);
    return asset.Value;
}

FootballDataContainer& FootballDataContainer::Instance() {
    // A function-local static is built on the first call, and the language makes that construction
    // thread-safe. The lazy getters below take no lock of their own.
    static FootballDataContainer instance;
    return instance;
}

const FootballGameStrategies& FootballDataContainer::GetGameStrategies() {
    if (!gameStrategies) gameStrategies = FootballGameStrategies::LoadOrBuiltIn();
    return *gameStrategies;
}

// The returned reference points into the cached map, so it must not be kept across
// ResetExistingPlayers or ResetForTests.
const FootballDataContainer::ExistingPlayers& FootballDataContainer::getExistingPlayers() {
    if (!existingPlayers) {
        try {
            existingPlayers = LoadExistingPlayers(EXISTING_PLAYERS_PATH);
        } catch (const std::exception& e) {
            Logger::LogWarning(std::string("FootballDataContainer: no prepared players (") + e.what() + ")");
            // Caching an empty map means the failed read is logged once and not retried until the
            // cache is reset.
            existingPlayers = std::make_shared<ExistingPlayers>();
        }
    }
    return *existingPlayers;
}

IFootballOnFieldPersonaEngine* FootballDataContainer::getOnFieldPersonaEngine() {
    if (!fieldPersonaEngine) {
        fieldPersonaEngine = std::make_shared<FootballFieldPersonaEngine>();
        fieldPersonaEngine->Init();
    }
    // The container keeps ownership; the raw pointer is for use only and must not be deleted.
    return fieldPersonaEngine.get();
}

// Turns an unset saver into a logic_error instead of a null dereference in the store.
IDataSaver& FootballDataContainer::Saver() const {
    if (!DataSaver) throw std::logic_error("FootballDataContainer: no data saver is set");
    return *DataSaver;
}

// Saver() is evaluated before the store is asked, so this throws without a saver even when a
// season is already cached.
std::shared_ptr<FootballSeason> FootballDataContainer::GetSeason() { return season.Get(Saver()); }

void FootballDataContainer::SaveSeason(bool saveGameDays) { SaveSeason(GetSeason(), saveGameDays); }

void FootballDataContainer::SaveSeason(const std::shared_ptr<FootballSeason>& newSeason, bool saveGameDays) {
    season.Save(Saver(), newSeason, saveGameDays);
}

// A missing saver comes back as a failed future rather than a throw, so callers handle that error
// where they call get(). A future that is dropped unread hides it.
std::shared_future<void> FootballDataContainer::SaveSeasonAsync(bool saveGameDays) {
    if (!DataSaver) {
        std::promise<void> failed;
        failed.set_exception(std::make_exception_ptr(std::logic_error("FootballDataContainer: no data saver is set")));
        return failed.get_future().share();
    }
    return season.SaveAsync(*DataSaver, saveGameDays);
}

// Goes further than RestartGame: the saver and the lazily built caches are dropped too, so a test
// must set DataSaver again before it asks for a season.
void FootballDataContainer::ResetForTests() {
    currentGame.Reset();
    season.ResetForTests();
    DataSaver.reset();
    gameStrategies.reset();
    existingPlayers.reset();
    fieldPersonaEngine.reset();
}

} // namespace VexoEngine20
