#include "engine/sports/football/season/FootballDataContainer.h"

#include <exception>
#include <stdexcept>

#include "engine/core/JsonConverter.h"
#include "engine/core/Logger.h"
#include "engine/sports/football/season/FootballSeason.h"
#include "engine/sports/football/text/FootballFieldPersonaEngine.h"

namespace VexoEngine20 {

FootballDataContainer& FootballDataContainer::Instance() {
    static FootballDataContainer instance;
    return instance;
}

const FootballGameStrategies& FootballDataContainer::GetGameStrategies() {
    if (!gameStrategies) gameStrategies = FootballGameStrategies::LoadOrBuiltIn();
    return *gameStrategies;
}

const FootballDataContainer::ExistingPlayers& FootballDataContainer::getExistingPlayers() {
    if (!existingPlayers) {
        try {
            existingPlayers = std::make_shared<ExistingPlayers>(JsonConverter::FromResFile<ExistingPlayers>(EXISTING_PLAYERS_PATH));
        } catch (const std::exception& e) {
            Logger::LogWarning(std::string("FootballDataContainer: no prepared players (") + e.what() + ")");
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
    return fieldPersonaEngine.get();
}

IDataSaver& FootballDataContainer::Saver() const {
    if (!DataSaver) throw std::logic_error("FootballDataContainer: no data saver is set");
    return *DataSaver;
}

std::shared_ptr<FootballSeason> FootballDataContainer::GetSeason() { return season.Get(Saver()); }

void FootballDataContainer::SaveSeason(bool saveGameDays) { SaveSeason(GetSeason(), saveGameDays); }

void FootballDataContainer::SaveSeason(const std::shared_ptr<FootballSeason>& newSeason, bool saveGameDays) {
    season.Save(Saver(), newSeason, saveGameDays);
}

std::shared_future<void> FootballDataContainer::SaveSeasonAsync(bool saveGameDays) {
    if (!DataSaver) {
        std::promise<void> failed;
        failed.set_exception(std::make_exception_ptr(std::logic_error("FootballDataContainer: no data saver is set")));
        return failed.get_future().share();
    }
    return season.SaveAsync(*DataSaver, saveGameDays);
}

void FootballDataContainer::ResetForTests() {
    currentGame.Reset();
    season.ResetForTests();
    DataSaver.reset();
    gameStrategies.reset();
    existingPlayers.reset();
    fieldPersonaEngine.reset();
}

} // namespace VexoEngine20
