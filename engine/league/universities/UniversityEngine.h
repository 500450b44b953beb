#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/league/universities/MyUniversityData.h"
#include "engine/league/universities/UniversityData.h"

namespace VexoEngine20 {

class BasePersonaEngine;
class IPostmanEngine;
class SportsTeam;

// The college league of 20 universities that supply the draft prospects (ten in each of two
// leagues, ranked once a season with relegation and promotion), and the user's own university.
// Both records are kept per save slot.
class UniversityEngine {
public:
    static constexpr const char PREFS_UNIVERSITIES[] = "PREFS_UNIVERSITIES";
    static constexpr const char PREFS_MY_UNIVERSITY[] = "PREFS_MY_UNIVERSITY";
    static constexpr int32_t UNIVERSITIES_COUNT = 20;
    static constexpr int32_t FIRST_LEAGUE_COUNT = 10;
    static constexpr int32_t FIRST_LEAGUE_BONUS_POINTS = 1000;

    using UniversityList = std::vector<std::shared_ptr<UniversityData>>;

    static UniversityEngine& GetInstance();
    void ResetForTests() { RestartGame(); UniversityMetadatas.reset(); }

    UniversityEngine(const UniversityEngine&) = delete;
    UniversityEngine& operator=(const UniversityEngine&) = delete;

    std::shared_ptr<const VexoEngine20::UniversityMetadatas> UniversityMetadatas;
    void InitMetadata(std::shared_ptr<const VexoEngine20::UniversityMetadatas> metadatas);
    void RestartGame();

    // None when nothing usable is saved. A saved league of another size than 20 is not a league
    // (logged): it reads as none, so the league is made again.
    UniversityList* GetListUniversities();
    UniversityList GetRankedListUniversities();
    void SaveListUniversities();
    void DeleteListUniversities();
    std::shared_ptr<UniversityData> GetUniversityById(int32_t id);
    // std::logic_error without metadata or with fewer than 20 universities in it.
    void GenerateUniversitiesForTeams(const std::vector<std::string>& familyNames);
    void UpgradeUniversityDataIfNeeded();
    // A list of another size than 20 is refused (std::invalid_argument) and nothing is saved.
    void ImportGameSave(UniversityList list);
    void GenerateUniversitiesRanking(const SportsTeam& coachTeam, const std::vector<std::string>& familyNames,
                                     IPostmanEngine* postmanEngine);
    void CalculateUniversitiesRankings(bool reset);
    void OnDraftEnded() { CalculateUniversitiesRankings(false); }
    std::string GetUniversityName(const UniversityMetadata& metadata, const UniversityData* university);
    std::string GetUniversityDescription(const UniversityMetadata& metadata, const UniversityData* university);
    std::string GetUniversityMotto(const UniversityMetadata& metadata, const UniversityData* university);
    std::shared_ptr<ColorRgba> GetUniversityColor(const UniversityMetadata& metadata,
                                                  const std::function<std::shared_ptr<ColorRgba>(const std::string&)>& converter,
                                                  const UniversityData* university);

    // The user's university.
    std::shared_ptr<MyUniversityData> GetMyUniversityData();
    void SaveMyUniversityData();
    bool IsManagingUniversity();
    bool CanTakeOwnership(const UniversityData& university, const SportsTeam& coachTeam);
    void CoachTakesOwnership(const SportsTeam& coachTeam, int32_t universityId, BasePersonaEngine* personaEngine);
    void LeaveMyUniversity();
    void OnMyUniversityBudgetSet(const SportsTeam& coachTeam, IPostmanEngine* postmanEngine);

private:
    UniversityEngine() = default;
    const UniversityMetadata* MetadataOf(const UniversityData& university) const;

    std::shared_ptr<UniversityList> listUniversities;
    std::shared_ptr<MyUniversityData> myUniversityData;
    bool myUniversityLoaded = false;
};

} // namespace VexoEngine20
