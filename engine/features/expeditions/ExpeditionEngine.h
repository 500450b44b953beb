#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/features/expeditions/Expedition.h"

namespace VexoEngine20 {

class BaseProceduralTextEngine;
class SportsTeam;
class TeamData;

// The museum's expeditions (baseball): offers and candidates, the crew, the running expedition
// advanced after each of the user's home games, the stories' choices, the artefact brought back,
// and the museum's attractiveness. Four records, each under its own key per save slot; a file
// that cannot be read is kept aside and reads as absent.
class ExpeditionEngine {
public:
    static constexpr const char PREFS_AVAILABLE_EXPEDITIONS[] = "PREFS_AVAILABLE_EXPEDITIONS";
    static constexpr const char PREFS_CURRENT_EXPEDITION[] = "PREFS_CURRENT_EXPEDITION";
    static constexpr const char PREFS_AVAILABLE_ARCHEOLOGISTS[] = "PREFS_AVAILABLE_ARCHEOLOGISTS";
    static constexpr const char PREFS_EXPEDITION_CREW[] = "PREFS_EXPEDITION_CREW";

    static ExpeditionEngine& GetInstance();
    void ResetForTests();
    ExpeditionEngine(const ExpeditionEngine&) = delete;
    ExpeditionEngine& operator=(const ExpeditionEngine&) = delete;

    void SetExpeditionsData(std::shared_ptr<const VexoEngine20::ExpeditionsData> data);
    // An empty asset before SetExpeditionsData.
    const VexoEngine20::ExpeditionsData& GetExpeditionsData() const;
    // The league's cities that non-Egypt expeditions go to (none: the record's default city).
    void SetTeamData(std::shared_ptr<const TeamData> teamData);

    // Forgets the current expedition, the candidates and the crew (not the offers).
    void RestartGame();

    ExpeditionCrew& GetExpeditionCrew();
    void SaveExpeditionCrew();
    int32_t GetMuseumAttractiveness();

    std::vector<std::shared_ptr<Expedition>> GenerateAvailableExpeditions();
    std::vector<std::shared_ptr<Expedition>>& GetAvailableListExpeditions(bool forceRefresh);
    void SaveAvailableExpeditions();
    void StartExpedition(const std::shared_ptr<Expedition>& selectedExpedition, Expedition::BudgetLevel budgetLevel);
    int32_t GetMoraleForExpedition(const Expedition& expedition, Expedition::BudgetLevel budgetLevel);
    std::shared_ptr<Expedition> GetCurrentExpedition();
    void SaveCurrentExpedition();
    // One home game of the user: one day less for the running expedition; saved.
    void OnGameEnd();
    std::shared_ptr<ExpeditionStory> GetCurrentStory();
    // Plays the choice of the current story (one is due); the success.
    bool PlayStoryChoice(const ExpeditionStory& story, const ExpeditionChoice& choice);
    // None without a crew member able to take the test.
    std::shared_ptr<ExpeditionArcheologist> GetBestArcheologistForChoice(ExpeditionChoice::ChoiceTestType choice);
    void ApplyStoryReward(const ExpeditionReward& reward);
    // True when it came back with its artefact; false when none runs, it is still on its way, or it was lost.
    bool FinishExpedition();
    // The leader first (none when there is no leader), then the members.
    std::vector<std::shared_ptr<ExpeditionArcheologist>> GetListCrewArcheologists();
    std::vector<std::shared_ptr<ExpeditionArcheologist>> GenerateArcheologists();
    std::vector<std::shared_ptr<ExpeditionArcheologist>>& GetListAvailableArcheologists(bool forceRefresh);
    void SaveAvailableArcheologists();
    bool HireArcheologist(SportsTeam& coachTeam, const std::shared_ptr<ExpeditionArcheologist>& archeologist);
    void FireArcheologist(const std::string& archeologistId);
    std::vector<std::shared_ptr<ExpeditionArcheologist>> GetListAvailableHeroArcheologists();

private:
    ExpeditionEngine() = default;

    std::shared_ptr<const VexoEngine20::ExpeditionsData> ExpeditionsData;
    std::shared_ptr<const TeamData> teamData;
    std::vector<std::shared_ptr<Expedition>> listExpeditions;
    bool expeditionsLoaded = false;
    std::shared_ptr<Expedition> currentExpedition;
    std::vector<std::shared_ptr<ExpeditionArcheologist>> listAvailableArcheologists;
    bool archeologistsLoaded = false;
    std::shared_ptr<ExpeditionCrew> expeditionCrew;
};

} // namespace VexoEngine20
