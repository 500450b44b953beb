#pragma once
#include <memory>
#include <string>

#include "engine/sports/common/LiveGameStore.h"
#include "engine/sports/soccer/game/SoccerGame.h"
#include "engine/sports/soccer/roster/SoccerPlayerGoalMetadata.h"
#include "engine/sports/soccer/text/SoccerInGameMessages.h"

namespace VexoEngine20 {

class SoccerTeamData;

// The soccer mode's process-wide store: the live match ("PREFS_CURRENT_GAME"), the match tuning
// every new match plays on, the commentary lines every match speaks from and the favourite-player
// goal templates.
class SoccerDataContainer {
public:
    static inline const std::string PREFS_CURRENT_GAME = "PREFS_CURRENT_GAME";

    static SoccerDataContainer& Instance();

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

    // Drops the cached live match (the stored one stays).
    void RestartGame() { currentGame.Reset(); }
    void ResetForTests();

private:
    SoccerDataContainer() = default;

    std::shared_ptr<SoccerGameMetadata> gameMetadata;
    std::shared_ptr<SoccerInGameMessages> inGameMessages;
    std::shared_ptr<SoccerGoalMetadatas> goalMetadatas;
    LiveGameStore<SoccerGame> currentGame{PREFS_CURRENT_GAME};
};

} // namespace VexoEngine20
