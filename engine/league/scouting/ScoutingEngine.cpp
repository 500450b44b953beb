/*
 * Runs the club's scouting from one shared instance: scouts abroad who find and study prospects,
 * and the draft staff who grade draft players. The lists are loaded from the saver on first use
 * and then kept in memory, so changes go to the cached list first and are saved after.
 * GenerateScoutingDay moves each scout one step, and SetScoutingDecision takes a waiting scout on
 * to study or straight to his report. The draft side counts and grades prospects, then ages and
 * refills the staff at season end. The metadata has to be set before nearly all of this work.
 */
#include "engine/league/scouting/ScoutingEngine.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/StringExtensions.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/persistence/SavedState.h"
#include "engine/core/personality/PersonalityHooks.h"
#include "engine/league/DraftClass.h"
#include "engine/league/LeagueMessages.h"
#include "engine/league/SportLeagueRules.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/minor/MinorCoach.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

using Accuracy = ScoutingReport::ScoutingReportAccuracy;

// Returned as a shared pointer so that work on another thread can keep the saver alive after the
// caller has gone on.
std::shared_ptr<IDataSaver> SaverShared() {
    auto saver = DataContainer::Instance().DataSaver;
    if (!saver) throw std::logic_error("ScoutingEngine: no saver in the data container");
    return saver;
}

// The temporary shared pointer ends here, so the reference stays valid through the data
// container's own hold on the saver. Use it at once and do not store it.
IDataSaver& Saver() { return *SaverShared(); }

// Every occurrence; what a replacement inserts is never searched again.
void ReplaceAll(std::string& text, std::string_view token, const std::string& value) {
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

bool Has(const std::string& text, std::string_view token) { return text.find(token) != std::string::npos; }

std::string Draw(const std::vector<std::string>& list) { return ListExtensions::Sample(list); }

std::string Capitalized(std::string word) {
    // The cast matters: toupper is undefined for a negative char, which a byte above 127 can be.
    // An empty word is left alone, as it has no first letter to change.
    if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return word;
}

std::string Lowered(std::string word) {
    for (auto& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

// Clones the items themselves, not just the pointers, so the worker that writes the copy shares no
// scout with the game. Null entries stay null and keep their place.
template <class T>
std::vector<std::shared_ptr<T>> Snapshot(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> copy;
    copy.reserve(list.size());
    for (const auto& item : list) copy.push_back(item ? Platform::DeepClone(*item) : nullptr);
    return copy;
}

// A future that is ready from the start, so a caller can wait on it even when there was nothing to
// save.
std::shared_future<void> Done() {
    std::promise<void> done;
    done.set_value();
    return done.get_future().share();
}

} // namespace

ScoutingEngine& ScoutingEngine::GetInstance() {
    static ScoutingEngine instance;
    return instance;
}

const ScoutingMetadata& ScoutingEngine::Metadata() const {
    // Inside the method the name ScoutingMetadata means the member, which hides the class of the
    // same name. Throwing here spares the callers a null check.
    if (!ScoutingMetadata) throw std::logic_error("ScoutingEngine: no scouting metadata (InitMetadata first)");
    return *ScoutingMetadata;
}

const Continent* ScoutingEngine::ContinentOf(const Scout& scout) const {
    const auto& continents = Metadata().ListContinents;
    // The id is used as a position in the list, and GenerateNewScout fills it from Continent::Id,
    // so each continent's Id has to equal its place. The -1 of a scout with no continent is caught
    // before the cast to size_t. A null entry in the list is possible too, so callers test the
    // result.
    if (scout.CurrentContinentId < 0 || static_cast<size_t>(scout.CurrentContinentId) >= continents.size()) {
        Logger::LogWarning("ScoutingEngine: scout " + scout.Name + " works on continent " +
                           std::to_string(scout.CurrentContinentId) + ", which the scouting asset does not hold");
        return nullptr;
    }
    return continents[static_cast<size_t>(scout.CurrentContinentId)].get();
}

// --- The scouting day ---

std::shared_future<void> ScoutingEngine::GenerateScoutingDay(const SportsTeam* coachTeam, IPostmanEngine* postman,
                                                             int32_t seasonDay, int32_t seasonLength) {
    const auto& metadata = Metadata();
    // A copy of the list that shares its prospects. Finds made below are added to it as well as to
    // the cached lists.
    ProspectList prospects = GetListAllProspects();
    // GetListScouts is called for its loading, which fills listScouts. With nothing loaded, or an
    // empty list, a fresh set is made, so the loop can use the pointer.
    if (!GetListScouts() || listScouts->empty()) GenerateListScouts();
    bool prospectsChanged = false;
    bool reportsChanged = false;
    for (const auto& scout : *listScouts) {
        if (!scout) continue;
        if (scout->IsBusy()) {
            // A scout waiting for the user spends no day; his count stays at 1 however long the
            // choice takes.
            if (scout->IsWaitingADecision) continue;
            auto prospect = std::find_if(prospects.begin(), prospects.end(),
                                         [&](const auto& p) { return p && p->Id == scout->ScoutedPlayerId; });
            if (prospect == prospects.end()) {
                // Its prospect is gone (a damaged list): the assignment ends without a report.
                scout->CloseScoutingSeason();
                continue;
            }
            if (!scout->ContinueScouting(**prospect)) continue;
            // Without a continent no report is written, yet the assignment still ends and counts
            // toward the scout's level.
            if (const Continent* continent = ContinentOf(*scout))
                GenerateScoutingReport(coachTeam, *continent, *scout, **prospect);
            // Has to follow the report: it clears the days spent and the base rating, from which
            // the report takes its accuracy and grade.
            scout->HasFinishedScoutingReport(metadata, postman);
            reportsChanged = true;
            if (auto report = GetReportForProspect(**prospect)) Logger::Log(report->ReportText);
            continue;
        }
        // No new assignment starts near the season's end, but the studies already under way,
        // handled above, go on.
        if (seasonDay >= seasonLength - CLOSING_DAYS) continue;
        // The comparison is strict, so a ProspectProbability of 30 succeeds on rolls 1 to 29,
        // which is 29 chances in 100.
        if (!(metadata.ProspectProbability > RandomExtension::RollD100())) continue;
        const Continent* continent = ContinentOf(*scout);
        if (!continent) continue;
        auto prospect = GenerateNewProspect(*continent);
        if (!prospect) continue;
        // An idle scout has a base rating of 0, so this is a fresh estimate. It is kept on the
        // scout below, and a LOW report then repeats the grade that the user was first shown.
        const int32_t grade = GetProspectRating(*scout, *prospect, Accuracy::LOW).first;
        // A prospect under the chosen floor is dropped and the scout stays idle until another day.
        // The test uses the estimate, not the true grade, so a good prospect can be missed.
        if ((scout->MinPlayerSkillLevel == Scout::MinPlayerLevel::MEDIUM && grade < metadata.ScoutSkillMediumThreshold) ||
            (scout->MinPlayerSkillLevel == Scout::MinPlayerLevel::HIGH && grade < metadata.ScoutSkillHighThreshold))
            continue;
        AddProspect(prospect);
        prospects.push_back(prospect);
        scout->StartScouting(*prospect);
        prospectsChanged = true;
        scout->ScoutedPlayerBaseRating = grade;
        Logger::Log(StringExtensions::Format("{0} has found a prospect {1} with a rating of {2}", scout->Name, prospect->Name, grade));
    }
    // Prospects and reports go to the saver before the scouts, so a saved assignment does not
    // point to a prospect that is yet to be written.
    if (prospectsChanged) {
        SaveListProspects();
        Logger::Log("We have saved our prospect!");
    }
    if (reportsChanged) SaveListScoutingReports();
    auto saved = SaveListScouts();
    // The day does not return before the scouts are written, so the future it hands back is
    // already finished.
    saved.wait();
    return saved;
}

void ScoutingEngine::AddProspect(const std::shared_ptr<SportsPlayer>& prospect) {
    // The lists are null until loaded, and the next line dereferences one of them. Whoever is not
    // a batter goes to the pitchers.
    LoadProspects();
    (SportLeagueRules::Current().IsBatter(*prospect) ? listScoutedBatters : listScoutedPitchers)->push_back(prospect);
}

bool ScoutingEngine::IsAnyScoutBusy() {
    // Null when no list could be loaded. A question like this one does not create scouts; it
    // answers false.
    auto* scouts = GetListScouts();
    return scouts && std::any_of(scouts->begin(), scouts->end(), [](const auto& s) { return s && s->IsBusy(); });
}

bool ScoutingEngine::IsAnyScoutWaiting() {
    auto* scouts = GetListScouts();
    return scouts && std::any_of(scouts->begin(), scouts->end(), [](const auto& s) { return s && s->IsWaitingADecision; });
}

void ScoutingEngine::SetScoutingDecision(const SportsTeam* coachTeam, Scout& scout, Accuracy accuracy, IPostmanEngine* postman) {
    switch (accuracy) {
    case Accuracy::MEDIUM:
    case Accuracy::HIGH: scout.GetsDecisionOnProspect(accuracy); return;
    case Accuracy::LOW: {
        // Does by itself what GetsDecisionOnProspect does for LOW. The days spent are still 1
        // here, which is what makes GenerateScoutingReport choose LOW. If the prospect or his
        // continent is gone there is no report, but the scout is still freed and credited.
        scout.IsWaitingADecision = false;
        LoadProspects();
        if (auto prospect = GetScoutProspect(scout)) {
            if (const Continent* continent = ContinentOf(scout)) GenerateScoutingReport(coachTeam, *continent, scout, *prospect);
        }
        scout.HasFinishedScoutingReport(Metadata(), postman);
        SaveListScoutingReports();
        return;
    }
    }
    // Reached for an accuracy outside the three known values: the scout stops waiting, with no
    // days added and no report.
    scout.IsWaitingADecision = false;
}

std::shared_future<void> ScoutingEngine::SetMinSkillLevel(Scout::MinPlayerLevel level) {
    // Changed here, on the caller's thread that owns the cached list; only a copy is written on
    // the worker, so the worker never touches the list a day may be reading.
    GetListScouts();
    // With no saved list there is nobody to change; the next scouting day makes the scouts, who
    // start at the LOW floor.
    if (!listScouts) return Done();
    for (const auto& s : *listScouts)
        if (s) s->MinPlayerSkillLevel = level;
    return SaveListScouts();
}

std::shared_ptr<SportsPlayer> ScoutingEngine::GetScoutProspect(const Scout& scout) {
    if (!scout.IsBusy()) return nullptr;
    for (const auto& p : GetListAllProspects())
        if (p && p->Id == scout.ScoutedPlayerId) return p;
    return nullptr;
}

ScoutingEngine::ProspectList ScoutingEngine::GetListAllProspects() {
    LoadProspects();
    // Copies the pointers, batters first. Adding to or erasing from the result leaves the cached
    // lists alone, but a change to a prospect is seen by both.
    ProspectList all = *listScoutedBatters;
    all.insert(all.end(), listScoutedPitchers->begin(), listScoutedPitchers->end());
    return all;
}

ScoutingEngine::ProspectList ScoutingEngine::GetListAvailableProspects() {
    ProspectList all = GetListAllProspects();
    auto* scouts = GetListScouts();
    if (!scouts) return all;
    // Takes out null entries and the prospects a scout is assigned to, whether he is studying them
    // or still waits for a decision.
    std::erase_if(all, [&](const auto& p) {
        return !p || std::any_of(scouts->begin(), scouts->end(), [&](const auto& s) { return s && s->IsBusy() && s->ScoutedPlayerId == p->Id; });
    });
    return all;
}

std::shared_future<void> ScoutingEngine::CloseScoutingSeason(Scout* scoutWithPick, IPostmanEngine* postman) {
    // The pick is credited first so that the save below includes it. Closing the season afterwards
    // clears assignments but not the counts.
    if (scoutWithPick) scoutWithPick->OnProspectDrafted(Metadata(), postman);
    if (auto* scouts = GetListScouts())
        for (const auto& s : *scouts)
            if (s) s->CloseScoutingSeason();
    auto saved = SaveListScouts();
    // The freed scouts are written before the prospects are emptied; in the other order, a stop in
    // between could leave a saved scout assigned to a prospect who no longer exists.
    saved.wait();
    LoadProspects();
    listScoutedBatters->clear();
    listScoutedPitchers->clear();
    SaveListProspects();
    // The getter loads the reports even though they are about to be cleared, because
    // SaveListScoutingReports skips a list that was not loaded and the old reports would remain
    // saved.
    GetListScoutingReports().clear();
    SaveListScoutingReports();
    return saved;
}

// --- Reports and grades ---

ScoutingEngine::ReportList& ScoutingEngine::GetListScoutingReports() {
    if (!listScoutingReports)
        listScoutingReports = std::make_shared<ReportList>(LoadSavedState<ReportList>(Saver(), PREFS_SCOUTING_REPORTS, true));
    return *listScoutingReports;
}

std::shared_ptr<ScoutingReport> ScoutingEngine::GetReportForProspect(const SportsPlayer& prospect) {
    for (const auto& r : GetListScoutingReports())
        if (r && r->PlayerId == prospect.Id) return r;
    return nullptr;
}

std::pair<int32_t, double> ScoutingEngine::GetProspectRating(const Scout& scout, const SportsPlayer& prospect, Accuracy accuracy) {
    const auto& metadata = Metadata();
    const double grade = SportLeagueRules::Current().GetDraftRating(prospect);
    int32_t spread = 0;
    switch (accuracy) {
    case Accuracy::HIGH: spread = metadata.ScoutRatingHighAccuracy; break;
    case Accuracy::MEDIUM: spread = metadata.ScoutRatingMediumAccuracy; break;
    case Accuracy::LOW: spread = metadata.ScoutRatingLowAccuracy; break;
    }
    // Each level narrows the error by 5, down to 0. With a spread of 20 at level 3, b is 10 and
    // the multiplier runs from 0.89 to 1.10, so a true grade of 60 is seen as 53 to 66. At b = 0
    // it is still 0.99 or 1.00.
    const int32_t b = std::max(spread - 5 * scout.Level + 5, 0);
    const double multiplier = RandomExtension::NextInt(99 - b, 100 + b) / 100.0;
    double estimate = multiplier * grade;
    // The earlier grade wins over the new estimate for LOW, so the same prospect is not graded
    // twice with different results. The multiplier is drawn and returned all the same.
    if (accuracy == Accuracy::LOW && scout.ScoutedPlayerBaseRating > 0) estimate = scout.ScoutedPlayerBaseRating;
    return {Platform::TruncateToInt(estimate), multiplier};
}

std::shared_ptr<ScoutingReport> ScoutingEngine::GenerateScoutingReport(const SportsTeam* coachTeam, const Continent&,
                                                                       const Scout& scout, const SportsPlayer& prospect) {
    auto& reports = GetListScoutingReports();
    auto report = std::make_shared<ScoutingReport>(scout.Id, prospect.Id);
    // Read from the days really spent, not from the user's choice: 1 day is LOW, 2 are MEDIUM and
    // the 4 of a full HIGH study are HIGH.
    report->AccuracyLevel = scout.ScoutedPlayerDaysSpent >= 3   ? Accuracy::HIGH
                            : scout.ScoutedPlayerDaysSpent == 2 ? Accuracy::MEDIUM
                                                                : Accuracy::LOW;
    const auto [grade, multiplier] = GetProspectRating(scout, prospect, report->AccuracyLevel);
    // The multiplier can push a strong prospect past the top of the scale, so the grade is cut
    // there; the variation factor is stored as drawn.
    report->Rating = std::min(grade, MAX_REPORT_RATING);
    report->VariationFactor = static_cast<float>(multiplier);
    report->ReportText = GenerateReportText(prospect, *report, multiplier);
    // Adds to the cached list without saving; both callers save the reports once their work is
    // done.
    reports.push_back(report);
    // The rumor is an extra that needs a lucky roll, a handler and a persona engine; the report is
    // returned whichever of them is absent.
    if (RandomExtension::RollD100() < Metadata().ProbabilityToSendRumorMessage) {
        if (const auto& post = LeagueMessages::Slots().AddInternationalScoutingRumorMessage)
            if (auto persona = DataContainer::Instance().GetPersonaEngine()) post(*persona, prospect, coachTeam, scout);
    }
    return report;
}

std::string ScoutingEngine::GetRatingQualifier(double ratingOver80) {
    const auto& m = Metadata();
    // The limits belong to the lower group: 20 is still bad and 40 still below average, while
    // anything above 40 is great.
    if (ratingOver80 <= 20) return Draw(m.ListRatingBadAdjectives);
    if (ratingOver80 <= 40) return Draw(m.ListRatingBelowAverageAdjectives);
    return Draw(m.ListRatingGreatAdjectives);
}

std::string ScoutingEngine::GenerateReportText(const SportsPlayer& prospect, const ScoutingReport& report, double multiplier) {
    const auto& m = Metadata();
    const auto ratings = SportLeagueRules::Current().GetReportRatings(prospect);
    auto phrase = [&](const std::vector<std::string>& list, int rating) {
        // The grade's multiplier bends each single rating too, so the words err the same way as
        // the number. At 1.10 a true 38 becomes 41.8 and is called great, though 38 itself would
        // be below average.
        return StringExtensions::Format(Draw(list), GetRatingQualifier(rating * multiplier));
    };
    std::string text = Draw(m.ListReportIntroductions);
    if (ratings.IsBatter) {
        text += phrase(m.ListRatingContactReports, ratings.First) + ", ";
        text += phrase(m.ListRatingPowerReports, ratings.Second) + ", ";
        text += phrase(m.ListRatingSpeedReports, ratings.Third) + ", ";
    } else {
        text += phrase(m.ListRatingPitchingReports, ratings.First) + ", ";
        text += phrase(m.ListRatingCommandReports, ratings.Second) + ", ";
        text += phrase(m.ListRatingStrikeoutsReports, ratings.Third) + ", ";
    }
    text += phrase(m.ListRatingDefenseReports, ratings.Defense) + ". ";
    // The label gets the rating after the cap, so the text agrees with the number stored in the
    // report.
    text += StringExtensions::Format(Draw(m.ListRatingReportLabel), report.Rating);
    text = LeagueMessages::ReplaceGenderTexts(text, prospect);
    return LeagueMessages::ReplaceAllProceduralText(text);
}

// --- Prospects ---

std::shared_ptr<SportsPlayer> ScoutingEngine::GenerateNewProspect(const Continent& continent) {
    const auto& rules = SportLeagueRules::Current();
    const int roll = RandomExtension::RollD100();
    const std::string name = Draw(continent.ListNames);
    std::shared_ptr<SportsPlayer> prospect;
    // Rolls 1 to 65 give a batter and the other 35 a pitcher; the second roll below splits
    // pitchers into starters and others in the same way.
    if (roll < 66) {
        prospect = rules.GenerateScoutingBatter(name);
    } else {
        const bool isStarter = RandomExtension::RollD100() < 66;
        prospect = rules.GenerateScoutingPitcher(name, isStarter);
    }
    if (!prospect) return nullptr;
    // Set after the rules have built the player, so these values replace any age, continent or
    // city he was given there.
    prospect->Age = RandomExtension::NextInt(20, 26);
    prospect->ContinentId = continent.Id;
    prospect->OriginCity = Draw(continent.ListCities);
    return prospect;
}

void ScoutingEngine::LoadProspects() {
    // Each list is tested on its own, so one that is already in memory is not overwritten by its
    // saved state.
    if (!listScoutedBatters)
        listScoutedBatters = std::make_shared<ProspectList>(LoadSavedState<ProspectList>(Saver(), PREFS_SCOUTING_BATTERS, true));
    if (!listScoutedPitchers)
        listScoutedPitchers = std::make_shared<ProspectList>(LoadSavedState<ProspectList>(Saver(), PREFS_SCOUTING_PITCHERS, true));
}

void ScoutingEngine::SaveListProspects() {
    // Needed before the dereferences below. It also means a list not used so far is written back
    // as it was saved and not as an empty one.
    LoadProspects();
    Saver().Save(PREFS_SCOUTING_BATTERS, *listScoutedBatters, true);
    Saver().Save(PREFS_SCOUTING_PITCHERS, *listScoutedPitchers, true);
}

void ScoutingEngine::SaveListScoutingReports() {
    // A list that was not loaded has not been changed either, so what is saved stays as it is.
    if (listScoutingReports) Saver().Save(PREFS_SCOUTING_REPORTS, *listScoutingReports, true);
}

// --- Scouts ---

ScoutingEngine::ScoutList* ScoutingEngine::GetListScouts() {
    if (!listScouts) {
        ScoutList loaded;
        // Anything but a clean load leaves the cache null, so the next call tries again. Callers
        // have to handle null; GenerateScoutingDay does so by making new scouts.
        if (SaverShared()->LoadOrKeepAside(PREFS_SCOUTS, &loaded, Platform::DescOf<ScoutList>(), true) == LoadOutcome::Loaded)
            listScouts = std::make_shared<ScoutList>(std::move(loaded));
    }
    return listScouts.get();
}

void ScoutingEngine::GenerateListScouts() {
    auto scouts = std::make_shared<ScoutList>();
    for (const auto& continent : Metadata().ListContinents)
        if (continent) scouts->push_back(GenerateNewScout(*continent));
    // The new list is swapped in when complete, so an exception while a scout is being made leaves
    // the old one in place.
    listScouts = std::move(scouts);
    SaveListScoutsSync();
}

std::shared_ptr<Scout> ScoutingEngine::GenerateNewScout(const Continent& continent) {
    const auto& m = Metadata();
    const std::string name = Draw(continent.ListNames);
    const std::string city = Draw(continent.ListCities);
    auto scout = std::make_shared<Scout>(name, continent.Id, city);
    scout->Nickname = Draw(m.ListNicknames);
    // The first name and nickname have to be set before the bio, which quotes them. If the texts
    // are absent the bio falls back to the family name.
    scout->GenerateFirstNameFromGender(PersonalityHooks::TextMetadata().get());
    scout->Bio = GenerateScoutBio(*scout, Draw(m.ListScoutBios), scout->Nickname);
    return scout;
}

std::string ScoutingEngine::ReplaceCommonBioTokens(std::string text) {
    const auto& m = Metadata();
    // These three are drawn whether or not the template names them, so they use up random numbers
    // each time. Later tokens are looked for in the whole text, including what the earlier ones
    // inserted.
    ReplaceAll(text, "JOB", Draw(m.ListJobs));
    ReplaceAll(text, "TEAMSIZE", Draw(m.ListTeamSizes));
    ReplaceAll(text, "COMPANY", Draw(m.ListCompanies));
    // The test avoids two draws for a template without the token; the compound texts below do the
    // same.
    if (Has(text, "NEWSPAPER"))
        ReplaceAll(text, "NEWSPAPER", "The " + Draw(m.ListFirstNewspapers) + " " + Draw(m.ListSecondNewspapers));
    if (Has(text, "BOOK")) ReplaceAll(text, "BOOK", Capitalized(Draw(m.ListFirstBooks)) + " " + Draw(m.ListSecondBooks));
    if (Has(text, "FAKETEAM"))
        ReplaceAll(text, "FAKETEAM", "the " + Draw(m.ListFirstFakeTeams) + " " + Draw(m.ListSecondFakeTeams));
    if (Has(text, "EPITHET")) {
        // Lowered before the article is chosen, because the article is worked out from the very
        // word that will follow it.
        const std::string epithet = Lowered(Draw(m.ListEpithets));
        ReplaceAll(text, "EPITHET", LeagueMessages::GetArticleForEpithet(epithet) + epithet);
    }
    return text;
}

std::string ScoutingEngine::GenerateScoutBio(const Scout& scout, const std::string& bioTemplate, const std::string& nickname) {
    std::string text = bioTemplate;
    // The longer tokens come first because both contain NAME. If NAME were replaced first,
    // NICKNAME would turn into NICK followed by the family name, and FNAME would break in the same
    // way.
    ReplaceAll(text, "NICKNAME", nickname);
    ReplaceAll(text, "FNAME", scout.GetFirstNameOrName());
    ReplaceAll(text, "NAME", scout.Name);
    ReplaceAll(text, "AGE", std::to_string(scout.Age));
    ReplaceAll(text, "OCITY", scout.OriginCity);
    text = ReplaceCommonBioTokens(std::move(text));
    text = LeagueMessages::ReplaceGenderTexts(text, scout);
    return LeagueMessages::ReplaceAllProceduralText(text);
}

std::string ScoutingEngine::GenerateCoachBio(const MinorCoach& coach, const std::string& bioTemplate) {
    std::string text = ReplaceCommonBioTokens(bioTemplate);
    text = LeagueMessages::ReplaceGenderTexts(text, coach);
    text = LeagueMessages::ReplaceAllProceduralText(text);
    // The names go in last here, so neither the common tokens nor the gender and procedural passes
    // touch a coach's name. NICKNAME and FNAME still have to precede NAME.
    ReplaceAll(text, "NICKNAME", Draw(Metadata().ListNicknames));
    ReplaceAll(text, "FNAME", coach.GetFirstNameOrName());
    ReplaceAll(text, "NAME", coach.Name);
    return text;
}

std::shared_future<void> ScoutingEngine::SaveListScouts() {
    if (!listScouts) return Done();
    std::shared_ptr<IDataSaver> saver = SaverShared();
    // Inside the day's batch the list lands with the prospects the scouts went after: written
    // from the worker it would land ahead of them.
    if (saver->IsBatchOpenOnThisThread()) return SaveAsyncWithBatch(*saver, PREFS_SCOUTS, *listScouts, true);
    // The clone is taken on the calling thread, before the job starts. The lambda then owns both
    // the saver and the copy, so later changes to the scouts cannot reach the write.
    auto snapshot = std::make_shared<ScoutList>(Snapshot(*listScouts));
    return SaveWorker::Run([saver, snapshot] { saver->Save(PREFS_SCOUTS, *snapshot, true); });
}

void ScoutingEngine::SaveListScoutsSync() {
    if (listScouts) Saver().Save(PREFS_SCOUTS, *listScouts, true);
}

void ScoutingEngine::ImportGameSave(ScoutList scouts, ReportList reports, ProspectList batters, ProspectList pitchers) {
    listScouts = std::make_shared<ScoutList>(std::move(scouts));
    // Waits so that the imported scouts are written before the lists that follow are handed over.
    SaveListScouts().wait();
    listScoutingReports = std::make_shared<ReportList>(std::move(reports));
    SaveListScoutingReports();
    listScoutedBatters = std::make_shared<ProspectList>(std::move(batters));
    listScoutedPitchers = std::make_shared<ProspectList>(std::move(pitchers));
    SaveListProspects();
}

void ScoutingEngine::RestartGame() {
    // Drops the cached lists without touching what is saved; the next use of each list loads it
    // again.
    listScouts.reset();
    listScoutingReports.reset();
    draftScouts.reset();
    listScoutedBatters.reset();
    listScoutedPitchers.reset();
}

void ScoutingEngine::ChangeTeamInCareerMode() {
    draftScouts.reset();
    // Writes a null staff on purpose: GetDraftScouts would otherwise load the old team's staff
    // again.
    SaveDraftScouts();
    GenerateListScouts();
    // Empty lists and not null ones, since a null list would be filled from the saver on its next
    // use and bring back the old team's prospects and reports.
    listScoutedBatters = std::make_shared<ProspectList>();
    listScoutedPitchers = std::make_shared<ProspectList>();
    listScoutingReports = std::make_shared<ReportList>();
}

// --- The draft staff ---

DraftScouts& ScoutingEngine::GetDraftScouts() {
    if (!draftScouts) {
        draftScouts = LoadSavedState<std::shared_ptr<DraftScouts>>(Saver(), PREFS_SCOUTING_DRAFT, true);
        // A null staff, as saved when the team changes, becomes one with no job holders and no
        // candidates, so callers can rely on the reference.
        if (!draftScouts) draftScouts = std::make_shared<DraftScouts>();
    }
    return *draftScouts;
}

void ScoutingEngine::SaveDraftScouts() { Saver().Save(PREFS_SCOUTING_DRAFT, draftScouts, true); }

void ScoutingEngine::ImportDraftGameSave(std::shared_ptr<DraftScouts> imported) {
    // An import without a staff keeps the present one and writes nothing.
    if (!imported) return;
    draftScouts = std::move(imported);
    SaveDraftScouts();
}

namespace {

constexpr size_t DRAFT_CANDIDATES = 7;
constexpr int32_t DRAFT_SCOUT_MIN_AGE = 32;
constexpr int32_t DRAFT_SCOUT_MAX_AGE = 64;
constexpr int32_t PERFECT_SCOUT_SKILL = 99;
constexpr int32_t POSITIVE_POST_DRAFT_GAP = 8;

} // namespace

std::shared_ptr<DraftScout> ScoutingEngine::GenerateDraftScout(const std::string& name, int32_t universityId, int32_t age,
                                                               const std::string& originCity) {
    const auto& m = Metadata();
    auto scout = std::make_shared<DraftScout>(name, universityId, age, originCity);
    scout->Nickname = Draw(m.ListNicknames);
    scout->GenerateFirstNameFromGender(PersonalityHooks::TextMetadata().get());
    scout->Bio = GenerateScoutBio(*scout, Draw(m.ListScoutBios), scout->Nickname);
    return scout;
}

void ScoutingEngine::AddDraftCandidates(std::vector<std::shared_ptr<DraftScout>>& list, size_t count,
                                        const std::vector<std::string>& familyNames, const std::vector<std::string>& cities,
                                        int32_t highestUniversityId) {
    for (size_t i = 0; i < count; ++i) {
        // Drawing into named locals fixes the order of the random numbers. As arguments of one
        // call, the draws could be made in an order chosen by the compiler.
        const std::string name = Draw(familyNames);
        // A negative highest id is raised to 0, so the range cannot end below its start; the
        // university is then 0.
        const int32_t universityId = RandomExtension::NextInt(0, std::max(highestUniversityId, 0));
        const int32_t age = RandomExtension::NextInt(DRAFT_SCOUT_MIN_AGE, DRAFT_SCOUT_MAX_AGE);
        const std::string city = Draw(cities);
        list.push_back(GenerateDraftScout(name, universityId, age, city));
    }
}

std::vector<std::shared_ptr<DraftScout>> ScoutingEngine::GenerateListDraftScouts(const std::vector<std::string>& familyNames,
                                                                                 const std::vector<std::string>& cities,
                                                                                 int32_t highestUniversityId) {
    std::vector<std::shared_ptr<DraftScout>> list;
    AddDraftCandidates(list, DRAFT_CANDIDATES, familyNames, cities, highestUniversityId);
    return list;
}

bool ScoutingEngine::OnPlayerRetires(SportsPlayer& player, const std::vector<std::string>& cities) {
    const auto& m = Metadata();
    // Here the roll may equal the limit: a probability of 30 lets rolls 1 to 30 through, a full 30
    // in 100.
    if (RandomExtension::RollD100() > m.ProbabilityForRetiredToScout) return false;
    const std::string city = player.OriginCity.empty() ? Draw(cities) : player.OriginCity;
    auto scout = GenerateDraftScout(player.Name, player.UniversityId, player.Age, city);
    if (!player.Nickname.empty()) scout->Nickname = player.Nickname;
    // Replaces the bio that GenerateDraftScout wrote from the ordinary templates. It has to follow
    // the nickname above, which the new text may quote.
    scout->Bio = GenerateScoutBio(*scout, Draw(m.ListRetiredPlayerScoutBios), scout->Nickname);
    const int32_t level = player.PlayerLevel;
    // Added to the rolled skills and cut at 100. A level 3 player gets 15 for leadership and 21
    // for his own field.
    scout->ImproveLeadership(5 * level);
    // The pitcher question is put to the rules in baseball alone; in other games the player's
    // field counts as batting.
    const bool isPitcher = DataContainer::Instance().Type == DataContainer::GameType::Baseball &&
                           SportLeagueRules::Current().IsPitcher(player);
    if (isPitcher)
        scout->ImprovePitching(7 * level);
    else
        scout->ImproveBatting(7 * level);
    if (level == SportsPlayer::PLAYER_LEVEL_ALL_STAR) scout->AddTitle(DraftScout::TITLE_ALL_STAR);
    // Comes on top of the level bonus, and raises the field he did not play as well.
    if (player.IsMvp()) {
        scout->ImproveLeadership(10);
        scout->ImprovePitching(16);
        scout->ImproveBatting(16);
        scout->AddTitle(DraftScout::TITLE_MVP);
    }
    // Joins the candidates even when they are already at full number; season end tops the list up
    // but does not shorten it.
    GetDraftScouts().ListAvailableScouts.push_back(std::move(scout));
    return true;
}

std::shared_ptr<ScoutingReport> ScoutingEngine::OnDraftProspectScouted(const SportsPlayer& player, const SportsTeam* coachTeam,
                                                                       IPostmanEngine* postman) {
    const auto& m = Metadata();
    DraftScouts& staff = GetDraftScouts();
    // The leader is credited for every prospect, whatever his position and whatever the game, so
    // he tends to reach his counts sooner than the others.
    if (staff.LeaderScout) staff.LeaderScout->OnProspectScouted(m, postman);

    const auto& rules = SportLeagueRules::Current();
    const auto type = DataContainer::Instance().Type;
    const bool isBaseball = type == DataContainer::GameType::Baseball;
    std::shared_ptr<DraftScout> positionScout;
    bool gradesBatting = false;
    if (isBaseball) {
        if (rules.IsPitcher(player)) {
            positionScout = staff.PitchingScout;
        } else if (rules.IsBatter(player)) {
            positionScout = staff.BattingScout;
            gradesBatting = true;
        }
        // Stays null when the job is empty or the rules call the player neither pitcher nor
        // batter; he is then graded without a scout further down.
        if (positionScout) positionScout->OnProspectScouted(m, postman);
    } else if (type == DataContainer::GameType::Hockey) {
        // Forwards by the batting scout, defencemen by the pitching scout; hockey keeps no reports.
        if (rules.IsOffensivePlayer(player)) {
            if (staff.BattingScout) staff.BattingScout->OnProspectScouted(m, postman);
        } else if (rules.IsDefensivePlayer(player)) {
            if (staff.PitchingScout) staff.PitchingScout->OnProspectScouted(m, postman);
        }
    }

    if (coachTeam && RandomExtension::RollD100() < m.ProbabilityToSendRumorMessage && staff.LeaderScout) {
        if (const auto& post = LeagueMessages::Slots().AddScoutingRumorMessage)
            if (auto persona = DataContainer::Instance().GetPersonaEngine()) post(*persona, player, coachTeam, *staff.LeaderScout);
    }
    // The counts and the rumor above apply to the other games too; they end here without a grade.
    if (!isBaseball) return nullptr;

    std::shared_ptr<ScoutingReport> report;
    double variation = 1;
    int32_t grade = 0;
    if (positionScout) {
        // The leader's share comes on top of the scout's own skill: 60 with a leader of 80 makes
        // 68.
        const int32_t total = staff.GetScoutTotalSkill(gradesBatting ? positionScout->BattingSkill : positionScout->PitchingSkill);
        report = std::make_shared<ScoutingReport>(positionScout->Id, player.Id);
        report->AccuracyLevel = positionScout->ScoutingAccuracy;
        if (total < PERFECT_SCOUT_SKILL) {
            // The lean shrinks as skill grows: a total of 68 gives 0.32 / 5 = 0.064. With the
            // random 0.95 to 1.05 the factor lies near 1.01 to 1.12 when he overrates, or 0.89 to
            // 0.98 when he underrates. From 99 up the factor stays exactly 1.
            double d = (100.0 - total) / 100.0 / 5.0;
            // A scout without a positive attitude always underrates; a positive one now and then.
            if (!positionScout->HasPositiveAttitude() || RandomExtension::RollD100() >= 96) d = -d;
            variation = RandomExtension::NextDouble(0.95, 1.05) * (1 + d);
        }
        // High accuracy takes 0.05 off the error, so 1.12 becomes 1.07 and 0.89 becomes 0.94. A
        // factor of exactly 1 is left alone.
        if (report->AccuracyLevel == Accuracy::HIGH) {
            if (variation > 1)
                variation -= 0.05;
            else if (variation < 1)
                variation += 0.05;
        }
        const int32_t estimate = GetProspectRating(*positionScout, player, report->AccuracyLevel).first;
        // Two errors multiply: the estimate already carries the spread for level and accuracy, and
        // the factor from the skills is applied to it. An estimate of 61 at 1.07 gives 65.27, cut
        // to 65.
        grade = Platform::TruncateToInt(variation * estimate);
    } else {
        report = std::make_shared<ScoutingReport>("", player.Id);
        report->AccuracyLevel = Accuracy::LOW;
        // With nobody to judge him the guess is wide: a true grade of 60 can come out anywhere
        // from 30 to 90.
        variation = RandomExtension::NextDouble(0.5, 1.5);
        grade = Platform::TruncateToInt(variation * Platform::TruncateToInt(rules.GetDraftRating(player)));
    }
    // The cap holds for both ways of grading. The report goes back to the caller and is not added
    // to the list of the scouts abroad.
    report->Rating = std::min(grade, MAX_REPORT_RATING);
    report->VariationFactor = static_cast<float>(variation);
    return report;
}

void ScoutingEngine::OnSeasonEnds(const std::vector<std::string>& familyNames, const std::vector<std::string>& cities,
                                  int32_t highestUniversityId, IPostmanEngine* postman) {
    DraftScouts& staff = GetDraftScouts();
    // Retirements come first, and a job emptied by one stays empty: the new scouts below join the
    // candidates, and it takes a later choice to give them the job.
    staff.OnSeasonEnds(postman);
    auto& candidates = staff.ListAvailableScouts;
    // The test also protects the subtraction, which is unsigned. With 5 candidates left, 2 are
    // added.
    if (candidates.size() < DRAFT_CANDIDATES)
        AddDraftCandidates(candidates, DRAFT_CANDIDATES - candidates.size(), familyNames, cities, highestUniversityId);
    SaveDraftScouts();
}

void ScoutingEngine::RetireDraftScout(const DraftScout* scout) {
    GetDraftScouts().RetireDraftScout(scout);
    SaveDraftScouts();
}

void ScoutingEngine::AddScoutOfYearTitle(const SportsTeam& coachTeam, IPostmanEngine* postman) {
    const std::shared_ptr<DraftScout> awarded = GetDraftScouts().AddScoutOfYearTitle();
    // The drawn job was empty, so no title was given and there is nothing to save or announce.
    if (!awarded) return;
    SaveDraftScouts();
    if (const auto& send = LeagueMessages::Slots().SendScoutOfYearMessage; send && postman) send(*postman, coachTeam, *awarded);
}

void ScoutingEngine::GeneratePostDraftScoutingReport(const SportsTeam& coachTeam, const DraftClass& draftClass,
                                                     const std::vector<std::shared_ptr<SportsPlayer>>& draftedPlayers,
                                                     IPostmanEngine* postman) {
    // The report is the leader's work, so without him there is none. The copied pointer keeps him
    // alive until the mail is sent.
    const std::shared_ptr<DraftScout> leader = GetDraftScouts().LeaderScout;
    if (!leader || draftedPlayers.empty()) return;
    const auto& rules = SportLeagueRules::Current();
    int64_t reportTotal = 0;
    int64_t gradeTotal = 0;
    for (const auto& player : draftedPlayers) {
        if (!player) continue;
        const auto report = draftClass.GetProspectScoutingReport(*player);
        // A player without a usable report is left out of both totals, so the two sums cover the
        // same players.
        if (!report || report->Rating <= 0) continue;
        reportTotal += report->Rating;
        gradeTotal += Platform::TruncateToInt(rules.GetDraftRating(*player));
    }
    // Nothing to compare, so no mail goes out.
    if (reportTotal <= 0 || gradeTotal <= 0) return;
    const auto count = static_cast<int64_t>(draftedPlayers.size());
    const int32_t gradeAverage = Platform::SaturateToInt32(gradeTotal / count);
    int32_t reportAverage = Platform::SaturateToInt32(reportTotal / count);
    // Keeps the two numbers in the mail from being equal: 60 against 60 is shown as 59 against 60,
    // which still counts as positive.
    if (reportAverage == gradeAverage) --reportAverage;
    // Judges the size of the gap, not its direction: 7 points off either way is positive, 8 is
    // not. The difference is taken in 64 bits so it cannot overflow.
    const bool isPositive = std::abs(int64_t{gradeAverage} - reportAverage) < POSITIVE_POST_DRAFT_GAP;
    if (const auto& send = LeagueMessages::Slots().SendPostDraftScoutingReport; send && postman)
        send(*postman, coachTeam, leader->GetCompleteName(), isPositive, gradeAverage, reportAverage);
}

} // namespace VexoEngine20
