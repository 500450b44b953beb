#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/features/frontoffice/BaseballCoaches.h"

namespace VexoEngine20 {

class IPostmanEngine;
class SportsTeam;

// The baseball career's front office: the one coaching staff of the save (loaded on first use,
// saved under "PREFS_FRONT_OFFICE"), its pool of candidates, the game results and season ends
// handed to the hired coaches, and a coach trained for training points.
class FrontOfficeEngine {
public:
    static inline const std::string PREFS_FRONT_OFFICE = "PREFS_FRONT_OFFICE";
    static constexpr int IDEAL_COACHES_COUNT = 12;

    static FrontOfficeEngine& GetInstance();

    // The cache, else the stored staff, else a new empty one (cached, not saved).
    BaseballCoaches& GetCoaches();
    void SaveCoaches();
    void SaveCoaches(std::shared_ptr<BaseballCoaches> overridingCoaches);
    // A new pool of twelve (saved) when forced or when the pool is empty; the pool.
    std::vector<BaseballCoaches::CoachPtr>& GetListAvailableCoaches(const std::vector<std::string>& listNames, bool force);
    // Appends one generated coach: a random name and bio, then the bio filled for him.
    static void GenerateCoach(const std::vector<std::string>& listNames, std::vector<BaseballCoaches::CoachPtr>& listCoaches);

    void OnGameEnd(bool isWin);
    // The staff's season end, the pool topped up to twelve, saved.
    void OnSeasonEnds(const std::vector<std::string>& listLastNames, IPostmanEngine& postmanEngine);
    // The caller checks the team can pay.
    void TrainCoach(SportsTeam& coachTeam, MinorCoach& coach);
    // A new career team starts with an empty staff.
    void ChangeTeamInCareerMode();
    void RestartGame();

private:
    FrontOfficeEngine() = default;
    void Save();

    std::shared_ptr<BaseballCoaches> baseballCoaches;
};

} // namespace VexoEngine20
