/*
 * Runs a sport's stadium work, game day, save and season change as templates, the sport's CELLS
 * constants deciding at compile time which optional parts exist. The daily path is FinishGameDay:
 * ManageStadiums feeds the day's scores to GameStep, the sport's own routine plays out the day,
 * and SaveSeasonAndPlayer follows when asked. The yearly path is StartNextSeason, which closes the
 * old season, restarts it and calls StadiumsNewSeason on the way. State lives in the season passed
 * in and in singletons such as DataContainer and StadiumEngine, so those must be set up first. The
 * daily path logs failures and carries on to the save; the yearly path lets them through.
 */
#pragma once
// The facade's steps written once over a sport's description (engine/sports/common/
// SportDescription.h): the stadium step, the game day and the save. Included by the facade only.
#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/features/frontoffice/FrontOfficeEngine.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/league/SportsTeam.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/journal/ChroniclerEngine.h"
#include "engine/core/IDataSaver.h"
#include "engine/features/stadium/Stadium.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/text/articles/ITreskoEngine.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/sports/common/SportDescription.h"

namespace VexoEngine20 {

// The amount handed to the host team's stadium step on the sport's LegendsContestDay.
inline constexpr int32_t LEGENDS_CONTEST_MONEY = 100;
// Compared with the season's CurrentDay, and only in the user's first season, so the welcome
// message is not sent again in later years.
inline constexpr int STADIUM_WELCOME_DAY = 3;
inline constexpr int RATE_APP_DAY = 10;

// The streak text of a standings row as the stadium reads it: the length of the run, winning or
// losing ("W3" and "L3" are 3, "-" is 0). A text that is no whole number after that is an error.
inline int32_t StadiumStreakFigure(std::string streak) {
    // The streak comes in by value, so these edits touch a private copy and leave the standings
    // row as it was.
    auto erase = [&](char c) { std::erase(streak, c); };
    if (streak.find('W') != std::string::npos) {
        erase('W');
    } else {
        // Without a W the text is a losing run or a dash. "L10" becomes "10", and "-" becomes "0"
        // so that the digit loop below accepts it.
        erase('L');
        for (char& c : streak)
            if (c == '-') c = '0';
    }
    // Reached by a team without a standings row, for which GameStep passes an empty text, and by a
    // bare "W" or "L".
    if (streak.empty()) return 0;
    int32_t value = 0;
    for (char c : streak) {
        if (c < '0' || c > '9') throw std::invalid_argument("stadium step: the streak \"" + streak + "\" is no whole number");
        // Tested before multiplying, because signed overflow is undefined. With value 214748364 a
        // next digit of 7 still fits, as (2147483647 - 7) / 10 is 214748364; a next digit of 8
        // gives 214748363 and is refused.
        if (value > (INT32_MAX - (c - '0')) / 10) throw std::out_of_range("stadium step: the streak \"" + streak + "\" is too long");
        value = value * 10 + (c - '0');
    }
    return value;
}

template <class S>
std::string NotDrivenError(std::string_view what) {
    // Only builds the text; the caller throws it. The `what` argument names the refused step, such
    // as "season save".
    return std::string(S::NAME) + ": the facade's " + std::string(what) +
           " is not built for this sport yet (its season issue adds its row)";
}

// The stadiums' new season: the season end of every stadium, saved, then the user's extension
// message when his stadium can afford one. Unguarded.
inline void StadiumsNewSeason(const PlayerProfile& player) {
    // The order matters: the season end may change the stadiums, so the list is saved after it and
    // the user's stadium is looked up last, to judge the extension on the new figures.
    auto& engine = StadiumEngine::GetInstance();
    auto& store = engine.GetStadiumContainer();
    const auto postman = DataContainer::Instance().GetPostmanEngine();
    engine.OnSeasonEnded(store.GetListStadiums(), player.TeamId, postman.get());
    store.SaveListStadiums();
    const auto stadium = store.GetStadiumByTeamId(player.TeamId);
    // Strictly more than the price is needed: at a price of 500, money of 500 sends nothing and
    // 501 does. A missing stadium or postman skips the message without an error.
    if (stadium && stadium->Money > stadium->GetExtensionPrice() && stadium->CanBuildExtension() && postman)
        postman->SendStadiumExtensionsMessage(stadium->MailFacts());
}

template <SportDescription S>
struct FacadeSteps {
    using SeasonT = typename S::Season;
    // Being constexpr, a cell that is off removes its `if constexpr` branch from the
    // instantiation, so a sport need not supply the functions that only such a branch calls.
    static constexpr FacadeCells CELLS = S::CELLS;

    // One game of the day at the home team's stadium.
    template <class Score>
    static void GameStep(SeasonT& season, const Score& score, const std::string& gameDayId, const std::string& userTeamId,
                         IStadiumContainer& store, IPersonaEngine* persona, IPostmanEngine* postman) {
        // A game counts only when both teams are found, the home team has a stadium and the
        // preseason is over. Otherwise it is passed over without an error, and neither stadium nor
        // teams change.
        const auto home = season.getTeamById(score.homeTeamId);
        if (!home) return;
        const auto visitor = season.getTeamById(score.visitorTeamId);
        const auto stadium = store.GetNullableStadiumByTeamId(home->Id);
        if (!visitor || !stadium) return;
        if (season.IsPreseason) return;
        const auto row = season.GetTeamStatsById(home->Id);
        std::string streakText = row ? row->Streak : std::string();
        // Must come before the conversion, since StadiumStreakFigure throws on a slash as on any
        // other character that is no digit.
        if constexpr (CELLS.StreakIgnoresSlash) std::erase(streakText, '/');
        const int32_t streak = StadiumStreakFigure(streakText);
        // Looks at the home team's rival only; the visitor's own RivalTeamId is not consulted.
        bool isRivalryOrPlayoffs = home->RivalTeamId == visitor->Id;
        if constexpr (CELLS.PlayoffsCountAsRivalry) isRivalryOrPlayoffs = isRivalryOrPlayoffs || season.IsInPlayoffs();
        // The comparison with userTeamId is true when the game is played at another team's stadium
        // than the user's.
        StadiumEngine::GetInstance().OnGameEnded(*stadium, season.CurrentDay, home->Popularity(), visitor->Popularity(), streak,
                                                 home->Id != userTeamId, gameDayId, score.id, isRivalryOrPlayoffs,
                                                 visitor->Conference, persona, postman);
        // Both sides get the bonus, not the home team alone. The figure is the size plus one, so a
        // stadium of Size 0 still gives 1 and one of Size 3 gives 4.
        home->ApplyStadiumBonus(stadium->Size + 1);
        visitor->ApplyStadiumBonus(stadium->Size + 1);
    }

    // The stadium step at the start of a game day; a failure is logged and ends the step.
    static void ManageStadiums(SeasonT& season) {
        // Work done before a failure stays in memory, but the jump to the catch skips
        // SaveListStadiums, so this step does not write a half-finished day.
        try {
            auto& dc = DataContainer::Instance();
            const auto player = dc.GetPlayer();
            auto& engine = StadiumEngine::GetInstance();
            auto& store = engine.GetStadiumContainer();
            const auto persona = dc.GetPersonaEngine();
            const auto tresko = dc.GetTreskoEngine();
            const auto postman = dc.GetPostmanEngine();
            // Without stadiums the whole step ends here, including the awards, the contest, the
            // chef challenge and the save.
            if (store.GetListStadiums().empty()) return;
            const std::string userTeamId = dc.getPlayerTeamId();
            // A day without a game day object only skips the games; the steps below depend on the
            // day's number and still run.
            if (const auto day = season.GetCurrentGameDay()) {
                for (const auto& score : day->GetListGameScores())
                    if (score) GameStep(season, *score, day->id, userTeamId, store, persona.get(), postman.get());
            }
            if (season.CurrentDay == CELLS.StadiumAwardsDay)
                engine.GiveAwards(season, userTeamId, persona.get(), tresko.get(), postman.get());
            // The first team found in the contest's city is the host. When no team plays there,
            // host stays null, and the engine call and the inbox message still take place.
            if (season.CurrentDay == CELLS.LegendsContestDay) {
                const SportsTeam* host = nullptr;
                for (const auto& team : season.ListTeams) {
                    if (team && team->City == season.LegendsContestCity) {
                        host = team.get();
                        break;
                    }
                }
                engine.GiveMoneyForLegendsContest(host, LEGENDS_CONTEST_MONEY);
                if (postman) postman->SendLegendsContestCityMessage(season.LegendsContestCity);
            }
            if constexpr (CELLS.ChefChallengeStep) {
                // Lands in the catch below, so for a sport with this step a missing profile also
                // means no stadium save and no welcome message that day.
                if (!player) throw std::logic_error("stadium step: the chef challenge needs the user's profile");
                engine.ManageChefChallenge(season, *player);
            }
            // Comes after the games, awards and contest money, so that one write covers all of the
            // day's stadium changes.
            store.SaveListStadiums();
            if (season.CurrentDay == STADIUM_WELCOME_DAY && player && player->SeasonsCount == 1 && postman) {
                const auto team = season.getTeamById(userTeamId);
                const auto stadium = store.GetStadiumByTeamId(userTeamId);
                if (team && stadium) postman->SendStadiumBeginningMessage(*team, stadium->MailFacts());
            }
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    }

    static void SaveSeasonAndPlayer(const std::shared_ptr<SeasonT>& season, bool saveGameDays) {
        // Asks the compiler whether the sport's description has a save with these arguments. One
        // that has none still compiles and is refused at run time by the throw in the else branch.
        if constexpr (requires { S::SaveSeasonAndPlayer(*season, saveGameDays); }) {
            if (!season) throw std::invalid_argument(std::string(S::NAME) + " save: no season");
            S::SaveSeasonAndPlayer(*season, saveGameDays);
            // Posts made "not saved" (an article's link, an interview) wait for the feed's next save:
            // the day's save takes them, or a run stopped after this day would resume without them.
            if (const auto feed = DataContainer::Instance().GetPersonaEngine()) feed->SaveUnsavedPosts();
        } else {
            throw std::logic_error(NotDrivenError<S>("season save"));
        }
    }

    // The finished season into the next one's offseason, step by step as the sport's cells say.
    // No step is guarded: a failure stops the change there, what was done stays done.
    static void StartNextSeason(const std::shared_ptr<SeasonT>& season, const std::shared_ptr<SportsTeam>& coachTeam) {
        // Refused before anything is read or changed when the description does not meet the season
        // change concept.
        if constexpr (!FacadeSeasonChangeSport<S>) {
            throw std::logic_error(NotDrivenError<S>("season change"));
        } else {
            // All preconditions are checked ahead of the first change, because nothing done later
            // is rolled back.
            if (!season) throw std::invalid_argument(std::string(S::NAME) + " season change: no season");
            if (!coachTeam) throw std::invalid_argument(std::string(S::NAME) + " season change: no team for the user");
            auto& dc = DataContainer::Instance();
            auto& store = S::DataContainer::Instance();
            const auto profile = dc.GetPlayer();
            if (!profile) throw std::logic_error(std::string(S::NAME) + " season change: the user's profile is missing");
            const auto postman = dc.GetPostmanEngine();
            // The cast gives null when the user's team is not of this sport's team type, so the
            // receiver has to cope with a null team.
            if constexpr (CELLS.TeamTitlesAtSeasonEnd)
                S::AddTeamTitlesAtSeasonEnd(*season, dynamic_cast<typename S::Team*>(coachTeam.get()), postman.get());
            if constexpr (CELLS.EndlessSeasonFinished) {
                const bool hasWonCup = season->PlayoffsChampionTeamId == coachTeam->Id;
                // The lookup is skipped for a team without a rival, and the story then receives
                // null.
                const std::shared_ptr<SportsTeam> rival =
                    coachTeam->RivalTeamId.empty() ? nullptr : season->GetTeamById(coachTeam->RivalTeamId);
                if (const auto story = dc.GetNeverendingEngine(); story && postman)
                    story->OnSeasonFinished(profile, coachTeam, rival, hasWonCup, *postman);
            }
            // The standings, the playoff list and the champion have to be read here, while the
            // season still holds last year's results; RestartSeason runs further down.
            const auto row = season->GetTeamStatsById(coachTeam->Id);
            const auto& playoffTeams = season->ListPlayoffsTeamIds;
            // Filed under the season number before IncreaseSeasonsCount, so a user finishing
            // season 3 gets a record for 3. A team without a standings row is recorded with 0 wins
            // and 0 losses, and the playoff flag tells whether the profile's team is in the list.
            auto record = std::make_shared<typename S::History>(
                profile->SeasonsCount, season->PlayoffsChampionTeamId,
                std::find(playoffTeams.begin(), playoffTeams.end(), profile->TeamId) != playoffTeams.end(), row ? row->Wins : 0,
                row ? row->Loses : 0);
            if constexpr (CELLS.HistoryStatistics) record->SetSeasonStats(*season);
            auto histories = dc.GetSeasonHistory<typename S::History>();
            histories.push_back(record);
            dc.SaveSeasonHistory(histories).get();
            // Also needs the old season number and the old season's figures, hence its place ahead
            // of the upgrade and the restart.
            if constexpr (CELLS.YearlyStatsHistory) store.SaveSeasonStatsHistory(*season, profile->SeasonsCount, profile->TeamId);
            S::UpgradeTeamsAfterSeason(*season, coachTeam->Id);
            // The farm team is optional; it is upgraded and saved only when the user has one.
            if (const auto minorTeam = dc.GetMinorTeam<typename S::MinorTeam>()) {
                minorTeam->UpgradeTeamAfterSeason(false);
                dc.SaveMinorTeam<typename S::MinorTeam>();
            }
            // From here on the profile counts the new season. Moving this above the history steps
            // would file last year's results under the wrong number.
            profile->IncreaseSeasonsCount();
            season->DeleteAllGameDays();
            // The season object and the saver are cleared separately, the saver only for sports
            // whose cell asks for it and when one is set.
            if constexpr (CELLS.SaverDeletesAllGameDays)
                if (dc.DataSaver) dc.DataSaver->DeleteAllGameDays();
            S::RestartSeason(*season);
            S::StartOffseason(*season, coachTeam->Id, postman.get());
            // A first save of the restarted season and the profile. If a later step throws, this
            // state has already been handed to the store.
            store.SaveSeason(true);
            dc.SavePlayer();
            StadiumsNewSeason(*profile);
            if constexpr (CELLS.SeasonChangeFeed != FacadeCells::Feed::Nothing) {
                if (const auto feed = dc.GetPersonaEngine()) {
                    // Clearing comes before posting, otherwise the new offseason post would be
                    // cleared too. Feed settings other than this one and Nothing only add the
                    // post.
                    if constexpr (CELLS.SeasonChangeFeed == FacadeCells::Feed::ClearedThenOffseasonPost) feed->ClearMessages();
                    feed->CreateOffseasonMessage();
                }
            }
            if constexpr (CELLS.ScoutsRefilled) {
                std::vector<std::string> cities;
                if (const auto teams = dc.GetTeamData())
                    for (const auto& city : teams->listCities)
                        if (city) cities.push_back(city->name);
                // The last entry's Id is taken as the highest, which relies on the list being in
                // rising Id order. A missing or empty catalogue, or a null last entry, leaves 0.
                int32_t maxUniversityId = 0;
                if (const auto& universities = UniversityEngine::GetInstance().UniversityMetadatas;
                    universities && !universities->ListMetadatas.empty() && universities->ListMetadatas.back())
                    maxUniversityId = universities->ListMetadatas.back()->Id;
                ScoutingEngine::GetInstance().OnSeasonEnds(dc.GetListLastNames(), cities, maxUniversityId, postman.get());
            }
            if constexpr (CELLS.FrontOfficeSeasonEnd)
                if (postman) FrontOfficeEngine::GetInstance().OnSeasonEnds(dc.GetListLastNames(), *postman);
            if constexpr (CELLS.ChroniclesCleared) ChroniclerEngine::GetInstance().ClearChronicles();
            // Saved again so that season changes made by the steps since the first save are kept
            // as well.
            store.SaveSeason(true);
            if constexpr (CELLS.MyPlayerSeasonEnd)
                if (season->SeasonConfig && season->SeasonConfig->IsMyFranchisePlayerMode) MyPlayerEngine::GetInstance().OnSeasonEnd();
        }
    }

    // The day body, then the save when asked. True when the day body ended without a failure
    // (a failure is logged, as the screens expect, and the day ends early).
    static bool FinishGameDay(const std::shared_ptr<SeasonT>& season, IAnalyticsSender* analyticsSender, bool shouldSave) {
        if constexpr (!FacadeDaySport<S>) {
            throw std::logic_error(NotDrivenError<S>("game day"));
        } else {
            // Thrown outside the try block, so a missing season reaches the caller instead of
            // being logged.
            if (!season) throw std::invalid_argument(std::string(S::NAME) + " game day: no season");
            bool finished = false;
            try {
                // Runs before the sport's routine so that it sees the day and scores as they stand
                // before that routine works on the season. It catches its own standard exceptions,
                // so a stadium failure neither stops the day nor makes the result false.
                ManageStadiums(*season);
                auto& dc = DataContainer::Instance();
                GameDayServices services;
                services.StringProvider = dc.StringProvider;
                services.PlayerTeamId = dc.getPlayerTeamId();
                services.PersonaEngine = dc.GetPersonaEngine();
                services.TreskoEngine = dc.GetTreskoEngine();
                services.PostmanEngine = dc.GetPostmanEngine();
                services.NeverendingEngine = dc.GetNeverendingEngine();
                services.AnalyticsSender = analyticsSender;
                // Sports without this cell leave the Player field at its default, so their routine
                // must not count on a profile there.
                if constexpr (CELLS.DayRoutineTakesProfile) services.Player = dc.GetPlayer();
                S::FinishCurrentGameDay(season, services);
                // Compiled only for sports whose store can keep a current game; null removes the
                // unfinished one. It follows the routine, so a day that failed keeps its game.
                if constexpr (requires { S::DataContainer::Instance().SaveCurrentGame(nullptr); })
                    S::DataContainer::Instance().SaveCurrentGame(nullptr);
                if constexpr (CELLS.RateAppMessageOnDayTen) {
                    // CurrentDay is read after the sport's routine has run. The message goes out
                    // only in a first season with exactly one save slot.
                    if (season->CurrentDay == RATE_APP_DAY) {
                        const auto player = dc.GetPlayer();
                        if (player && player->SeasonsCount == 1 && dc.GetListGameSaves().size() == 1 && services.PostmanEngine)
                            services.PostmanEngine->SendRateTheAppMessage();
                    }
                }
                finished = true;
            } catch (const std::exception& e) {
                Logger::LogException(e);
            }
            // Outside the try block on purpose of the contract: a failed save reaches the caller,
            // and a day that ended early is still saved when asked, with false returned
            // afterwards.
            if (shouldSave) SaveSeasonAndPlayer(season, true);
            return finished;
        }
    }
};

} // namespace VexoEngine20
