#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/journal/Chronicle.h"

namespace VexoEngine20 {

// The journal of notable events between two magazine issues. Loaded on first use, saved whole
// after every change, unbounded until cleared.
class ChroniclerEngine {
public:
    using ChronicleType = Chronicle::ChronicleType;
    using ChronicleList = std::vector<std::shared_ptr<Chronicle>>;

    static inline const std::string PREFS_CHRONICLES = "PREFS_CHRONICLES";

    static ChroniclerEngine& GetInstance();

    void AddChronicle(ChronicleType type);
    void AddChronicle(ChronicleType type, const std::string& playerId, const std::string& teamId);
    void AddChronicle(ChronicleType type, const std::string& playerId, const std::string& teamId,
                      const std::string& team2Id);
    // TeamId is the winner, Team2Id the loser, the score text has the winner's score first.
    void AddChronicle(ChronicleType type, const std::string& winnerTeamId, const std::string& loserTeamId,
                      int winnerScore, int loserScore);
    void AddChronicleForMornel(ChronicleType type, const std::string& playerId);
    void AddChronicleForTeams(ChronicleType type, const std::string& firstTeamId, const std::string& secondTeamId);
    // Every add ends here: loads the journal when needed, appends, saves.
    void AddChronicle(std::shared_ptr<Chronicle> chronicle);

    // The live journal, loaded from the save store on first use.
    ChronicleList& GetChronicles();
    // Null when the journal holds no entry of that type.
    std::shared_ptr<Chronicle> GetRandomChronicleByType(ChronicleType type);
    void ClearChronicles();
    // Drops the cache; the next access reloads from the store.
    void RestartGame();

private:
    ChroniclerEngine() = default;
    void SaveChronicles();

    std::optional<ChronicleList> listChronicles;
};

} // namespace VexoEngine20
