#pragma once
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/league/scouting/DraftScouts.h"
#include "engine/league/scouting/Scout.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/league/scouting/ScoutingReport.h"

namespace VexoEngine20 {

class DraftClass;
class IPostmanEngine;
class MinorCoach;
class SportsPlayer;
class SportsTeam;

// The club's scouting department: one international scout per continent who may find a young
// prospect abroad on each open scouting day, studies him as deep as the user chooses and files a
// report graded on the 20-to-80 scale; the biographies of scouts and coaches; and the draft staff.
// Every list is kept whole per save slot under its key and loaded on first use.
//
// The prospects are the sport's own players, made through its league rules (SportLeagueRules).
// One thread at a time: the caller awaits a day, a close or a level change before it touches the
// lists again; only the scouts' save runs on the worker, on a copy (inside the caller's batch it
// is held with the batch).
class ScoutingEngine {
public:
    static constexpr const char PREFS_SCOUTS[] = "PREFS_SCOUTS";
    static constexpr const char PREFS_SCOUTING_REPORTS[] = "PREFS_SCOUTING_REPORTS";
    static constexpr const char PREFS_SCOUTING_BATTERS[] = "PREFS_SCOUTING_BATTERS";
    static constexpr const char PREFS_SCOUTING_PITCHERS[] = "PREFS_SCOUTING_PITCHERS";
    static constexpr const char PREFS_SCOUTING_DRAFT[] = "PREFS_SCOUTING_DRAFT";
    // The last days of a season in which no new prospect is found.
    static constexpr int32_t CLOSING_DAYS = 3;
    static constexpr int32_t MAX_REPORT_RATING = 80;

    using ScoutList = std::vector<std::shared_ptr<Scout>>;
    using ReportList = std::vector<std::shared_ptr<ScoutingReport>>;
    using ProspectList = std::vector<std::shared_ptr<SportsPlayer>>;

    static ScoutingEngine& GetInstance();
    void ResetForTests() { RestartGame(); ScoutingMetadata.reset(); }

    ScoutingEngine(const ScoutingEngine&) = delete;
    ScoutingEngine& operator=(const ScoutingEngine&) = delete;

    std::shared_ptr<const VexoEngine20::ScoutingMetadata> ScoutingMetadata;
    void InitMetadata(std::shared_ptr<const VexoEngine20::ScoutingMetadata> metadata) { ScoutingMetadata = std::move(metadata); }

    // The scouting day; the future completes when the scouts are saved. std::logic_error
    // without metadata.
    std::shared_future<void> GenerateScoutingDay(const SportsTeam* coachTeam, IPostmanEngine* postman, int32_t seasonDay,
                                                 int32_t seasonLength);
    bool IsAnyScoutBusy();
    bool IsAnyScoutWaiting();
    void SetScoutingDecision(const SportsTeam* coachTeam, Scout& scout, ScoutingReport::ScoutingReportAccuracy accuracy,
                             IPostmanEngine* postman);
    // The whole update and its save run on the worker.
    std::shared_future<void> SetMinSkillLevel(Scout::MinPlayerLevel level);
    std::shared_ptr<SportsPlayer> GetScoutProspect(const Scout& scout);
    ProspectList GetListAllProspects();
    ProspectList GetListAvailableProspects();
    std::shared_future<void> CloseScoutingSeason(Scout* scoutWithPick, IPostmanEngine* postman);
    ReportList& GetListScoutingReports();
    std::shared_ptr<ScoutingReport> GetReportForProspect(const SportsPlayer& prospect);
    // None when nothing is saved.
    ScoutList* GetListScouts();
    void GenerateListScouts();
    std::shared_ptr<Scout> GenerateNewScout(const Continent& continent);
    std::string GenerateScoutBio(const Scout& scout, const std::string& bioTemplate, const std::string& nickname);
    std::string GenerateCoachBio(const MinorCoach& coach, const std::string& bioTemplate);

    // The grade of a prospect at an accuracy and the multiplier it was drawn with.
    std::pair<int32_t, double> GetProspectRating(const Scout& scout, const SportsPlayer& prospect,
                                                 ScoutingReport::ScoutingReportAccuracy accuracy);
    std::shared_ptr<SportsPlayer> GenerateNewProspect(const Continent& continent);
    std::shared_ptr<ScoutingReport> GenerateScoutingReport(const SportsTeam* coachTeam, const Continent& continent,
                                                           const Scout& scout, const SportsPlayer& prospect);
    std::string GenerateReportText(const SportsPlayer& prospect, const ScoutingReport& report, double multiplier);
    std::string GetRatingQualifier(double ratingOver80);

    void LoadProspects();
    void SaveListProspects();
    void SaveListScoutingReports();
    std::shared_future<void> SaveListScouts();
    void SaveListScoutsSync();
    ProspectList* ListScoutedBatters() { return listScoutedBatters.get(); }
    ProspectList* ListScoutedPitchers() { return listScoutedPitchers.get(); }
    void ImportGameSave(ScoutList scouts, ReportList reports, ProspectList batters, ProspectList pitchers);
    // Forgets every cached list and the draft staff: each is loaded again on next use.
    void RestartGame();
    void ChangeTeamInCareerMode();

    // The draft staff: the cached one, else the saved one, else a new empty staff (a file that
    // cannot be read is kept aside and gives the empty staff too).
    DraftScouts& GetDraftScouts();
    // Writes the cached staff; with none cached the saved record is removed.
    void SaveDraftScouts();
    // An imported staff replaces the cache and is saved; none changes nothing.
    void ImportDraftGameSave(std::shared_ptr<DraftScouts> imported);
    // A candidate for the draft staff with a nickname, a first name and a bio.
    std::shared_ptr<DraftScout> GenerateDraftScout(const std::string& name, int32_t universityId, int32_t age,
                                                   const std::string& originCity);
    // Seven new candidates: family name, university 0..highest, age 32..64 and city drawn for each.
    std::vector<std::shared_ptr<DraftScout>> GenerateListDraftScouts(const std::vector<std::string>& familyNames,
                                                                     const std::vector<std::string>& cities,
                                                                     int32_t highestUniversityId);
    // A retiring player may join the candidates, his career adding to his skills and titles.
    // The caller saves the staff.
    bool OnPlayerRetires(SportsPlayer& player, const std::vector<std::string>& cities);
    // The staff counts the prospect for their level-ups, the leader may start a rumour about him,
    // and (in baseball) the position scout grades him. None outside baseball.
    std::shared_ptr<ScoutingReport> OnDraftProspectScouted(const SportsPlayer& player, const SportsTeam* coachTeam,
                                                           IPostmanEngine* postman);
    // The staff's season end, the candidates refilled to seven, then one save.
    void OnSeasonEnds(const std::vector<std::string>& familyNames, const std::vector<std::string>& cities,
                      int32_t highestUniversityId, IPostmanEngine* postman);
    void RetireDraftScout(const DraftScout* scout);
    // The staff's title draw; a winner is saved and announced.
    void AddScoutOfYearTitle(const SportsTeam& coachTeam, IPostmanEngine* postman);
    // The leader compares his staff's grades of the drafted players with their true grades.
    void GeneratePostDraftScoutingReport(const SportsTeam& coachTeam, const DraftClass& draftClass,
                                         const std::vector<std::shared_ptr<SportsPlayer>>& draftedPlayers,
                                         IPostmanEngine* postman);

private:
    ScoutingEngine() = default;
    const VexoEngine20::ScoutingMetadata& Metadata() const;
    const Continent* ContinentOf(const Scout& scout) const;
    void AddProspect(const std::shared_ptr<SportsPlayer>& prospect);
    std::string ReplaceCommonBioTokens(std::string text);
    void AddDraftCandidates(std::vector<std::shared_ptr<DraftScout>>& list, size_t count,
                            const std::vector<std::string>& familyNames, const std::vector<std::string>& cities,
                            int32_t highestUniversityId);

    std::shared_ptr<ScoutList> listScouts;
    std::shared_ptr<ReportList> listScoutingReports;
    std::shared_ptr<DraftScouts> draftScouts;
    std::shared_ptr<ProspectList> listScoutedBatters;
    std::shared_ptr<ProspectList> listScoutedPitchers;
};

} // namespace VexoEngine20
