/*
 * Holds the basketball state shared across the program: the season, the current game, the prepared
 * rosters and the on-court persona engine. Season reads and saves go through the configured data
 * saver, so it must be set before them. The prepared rosters are loaded and checked on first
 * request, then kept until they are reset.
 */
#include "engine/sports/basketball/season/BasketballDataContainer.h"

#include <exception>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/core/ValidationReport.h"
#include "engine/sports/basketball/game/BasketballGame.h"
#include "engine/sports/basketball/roster/BasketballPlayer.h"
#include "engine/sports/basketball/season/BasketballSeason.h"
#include "engine/sports/basketball/text/OnCourtPersonaEngine.h"
#include "platform/serialization/Json.h"

namespace VexoEngine20 {

namespace {

// The roster map is not a record; this carries the checks ConfigAsset runs after the read: a
// record with an id of its own, a court position, no negative count and no more made than tried.
struct PreparedPlayers {
    // Only a reference, so the map must outlive this object; the loader builds it as a temporary
    // for a single call.
    const BasketballDataContainer::ExistingPlayers& teams;
    void Validate(ValidationReport& report, std::string_view file) const {
        AssetCheck check(report, file);
        // One set serves all cities, so an id repeated in two different rosters is caught as well
        // as one repeated within a roster.
        std::unordered_set<std::string> ids;
        for (const auto& [city, players] : teams) {
            for (size_t i = 0; i < players.size(); ++i) {
                const std::string at = AssetCheck::At(city, i);
                const auto& p = players[i];
                // A missing record is reported and then skipped, since every check below
                // dereferences it.
                if (!check.NotNull(p, at)) continue;
                check.Id(p->Id, ids, at + ".Id", "player id");
                // The bound is the number of positions, one more than the center's own number.
                check.InRange(p->Position, BasketballPlayer::POSITION_CENTER + 1, at + ".Position", "position");
                check.NotNegative(p->InitialGames, at + ".InitialGames");
                // Pairing each count with its field name lets one loop check them all and still
                // name the exact field in the report.
                const std::pair<const char*, int32_t> counts[] = {
                    {"CareerFieldGoalsAttempts", p->CareerFieldGoalsAttempts}, {"CareerFieldGoalsMade", p->CareerFieldGoalsMade},
                    {"Career3FieldGoalsAttempts", p->Career3FieldGoalsAttempts}, {"Career3FieldGoalsMade", p->Career3FieldGoalsMade},
                    {"careerOffensiveRebounds", p->careerOffensiveRebounds}, {"careerDefensiveRebounds", p->careerDefensiveRebounds},
                    {"careerSteals", p->careerSteals}, {"careerTurnovers", p->careerTurnovers},
                    {"careerFreeThrowsAttempts", p->careerFreeThrowsAttempts}, {"careerFreeThrowsMade", p->careerFreeThrowsMade},
                    {"careerAssists", p->careerAssists}, {"careerBlocks", p->careerBlocks}, {"DefenseRating", p->DefenseRating}};
                for (const auto& [name, value] : counts) check.NotNegative(value, at + "." + name);
                // Equal numbers pass: 5 made of 5 tried is accepted, 6 of 5 is reported.
                check.Require(p->CareerFieldGoalsMade <= p->CareerFieldGoalsAttempts, at + ".CareerFieldGoalsMade",
                              "more made than attempted");
                check.Require(p->Career3FieldGoalsMade <= p->Career3FieldGoalsAttempts, at + ".Career3FieldGoalsMade",
                              "more made than attempted");
                check.Require(p->careerFreeThrowsMade <= p->careerFreeThrowsAttempts, at + ".careerFreeThrowsMade",
                              "more made than attempted");
            }
        }
    }
};

} // namespace

// The instance is built on the first call and lives until the program ends, so every caller shares
// the same state.
BasketballDataContainer& BasketballDataContainer::Instance() {
    static BasketballDataContainer instance;
    return instance;
}

// Turns a missing saver into a clear exception instead of a null dereference.
IDataSaver& BasketballDataContainer::Saver() const {
    if (!DataSaver) throw std::logic_error("BasketballDataContainer: no data saver is set");
    return *DataSaver;
}

std::shared_ptr<BasketballSeason> BasketballDataContainer::GetSeason() { return season.Get(Saver()); }

// Fetches the season first and then saves that same object through the overload below.
void BasketballDataContainer::SaveSeason(bool saveGameDays) { SaveSeason(GetSeason(), saveGameDays); }

void BasketballDataContainer::SaveSeason(const std::shared_ptr<BasketballSeason>& newSeason, bool saveGameDays) {
    season.Save(Saver(), newSeason, saveGameDays);
}

// Failures while starting the save, such as a missing saver, are returned inside the future. The
// caller thus meets them in one place, when calling get(), and needs no separate handling around
// this call.
std::shared_future<void> BasketballDataContainer::SaveSeasonAsync(bool saveGameDays) {
    try {
        return season.SaveAsync(Saver(), saveGameDays);
    } catch (...) {
        std::promise<void> failed;
        failed.set_exception(std::current_exception());
        return failed.get_future().share();
    }
}

// Replaces the season in memory without asking for the data saver, so it also works before one is
// set.
void BasketballDataContainer::LoadGameSave(std::shared_ptr<BasketballSeason> newSeason) { season.Set(std::move(newSeason)); }

std::shared_ptr<BasketballGame> BasketballDataContainer::GetCurrentGame() { return currentGame.Get(); }

void BasketballDataContainer::SaveCurrentGame(std::shared_ptr<BasketballGame> game) { currentGame.Save(std::move(game)); }

void BasketballDataContainer::WaitForCurrentGameSave() { currentGame.Wait(); }

// Clears the season and the current game, but leaves the saver, prepared rosters and persona
// engine in place.
void BasketballDataContainer::RestartGame() {
    season.Forget();
    currentGame.Reset();
}

std::shared_ptr<BasketballDataContainer::ExistingPlayers>
BasketballDataContainer::LoadExistingPlayers(std::string_view resourcePath) {
    auto asset = Platform::Json::LoadAsset<ExistingPlayers>(resourcePath);
    // Throws before the map is returned, so a roster file that fails the checks never reaches the
    // cache.
    ConfigAsset::ThrowIfInvalid(PreparedPlayers{*asset.Value}, asset.File);
    return asset.Value;
}

// Callers share one read-only map. A pointer they already hold stays valid after a reset, because
// the reset releases just the container's own share.
std::shared_ptr<const BasketballDataContainer::ExistingPlayers> BasketballDataContainer::getExistingPlayers() {
    if (!listExistingPlayers) listExistingPlayers = LoadExistingPlayers(PLAYERS_RESOURCE);
    return listExistingPlayers;
}

void BasketballDataContainer::ResetExistingPlayers() { listExistingPlayers.reset(); }

// The first successful call wins: missing samples or an existing engine leave everything as it is.
void BasketballDataContainer::InitFieldPersonaEngine(const std::shared_ptr<PersonaCourtSamples>& samples) {
    if (!samples || fieldPersonaEngine) return;
    fieldPersonaEngine = std::make_shared<OnCourtPersonaEngine>();
    fieldPersonaEngine->Init(samples);
}

void BasketballDataContainer::LoadFieldPersonaEngine() {
    // Tested here as well, so that samples are not loaded when an engine already exists.
    if (!fieldPersonaEngine) InitFieldPersonaEngine(PersonaCourtSamples::LoadOrBuiltIn());
}

// The instance outlives each test, so anything left set here would carry over into the next one.
void BasketballDataContainer::ResetForTests() {
    currentGame.Reset();
    season.ResetForTests();
    DataSaver.reset();
    listExistingPlayers.reset();
    GameStrategies.reset();
    fieldPersonaEngine.reset();
}

} // namespace VexoEngine20
