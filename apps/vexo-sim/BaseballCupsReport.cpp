/*
 * Plays baseball cups to their champion and prints them, mixing scores and champions into a
 * checksum. PlayAndPrintCups builds each cup from the league, hands it to PlayCupToEnd and then to
 * PrintCup, and turns an exception into a "not played" line so the next cup still gets its turn.
 * PlayCupToEnd needs the feed and inbox of the global data container to be set up beforehand.
 * PrintSpringCup takes the other way in: it plays nothing and prints a finished cup that the cup
 * engine already holds.
 */
#include "BaseballCupsReport.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "SimReport.h"
#include "engine/core/DataContainer.h"
#include "engine/features/worldcup/WorldCupEngine.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/baseball/season/BaseballCupsCalendar.h"
#include "engine/league/SportsTeamStats.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballAlumniCup.h"
#include "engine/sports/baseball/season/BaseballGameDay.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballWorldCup.h"
#include "engine/sports/baseball/season/MyPlayerCollegeCup.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"

using namespace VexoEngine20;

namespace VexoSim {
namespace {

// The feed and inbox a cup speaks into when the league has none.
std::shared_ptr<IPersonaEngine> Feed() {
    auto feed = DataContainer::Instance().GetPersonaEngine();
    // PlayCupToEnd dereferences the feed and the inbox, so a missing one is thrown here with a
    // readable reason.
    if (!feed) throw std::runtime_error("the cup needs the league's feed");
    return feed;
}
std::shared_ptr<IPostmanEngine> Inbox() {
    auto inbox = DataContainer::Instance().GetPostmanEngine();
    if (!inbox) throw std::runtime_error("the cup needs the league's inbox");
    return inbox;
}

// Gives a printable name without doubling the city: city "Ola" with name "Otters" gives "Ola
// Otters", and so does the name "Ola Otters", because rfind at position 0 is a prefix test. An
// unknown id is returned as it is, and a team with no name is called by its city.
std::string CupTeamName(const WorldCup& cup, const std::string& id) {
    const auto team = cup.GetTeamById(id);
    if (!team) return id;
    if (team->Name.empty()) return team->City;
    if (team->City.empty() || team->Name.rfind(team->City, 0) == 0) return team->Name;
    return team->City + " " + team->Name;
}

// A day of another type than BaseballGameDay prints nothing and adds nothing to the checksum.
// Scores alone are mixed here; the champion's name is added by PrintCup.
void PrintDay(const WorldCup& cup, const std::string& label, const GameDay& day, Checksum& checksum) {
    const auto* baseballDay = dynamic_cast<const BaseballGameDay*>(&day);
    if (!baseballDay) return;
    std::printf("  %s:\n", label.c_str());
    for (const auto& g : baseballDay->GetListGameScores()) {
        std::printf("    %-32s %2d - %-2d %s\n", CupTeamName(cup, g->homeTeamId).c_str(), g->GetHomeTeamScore(),
                    g->GetVisitorTeamScore(), CupTeamName(cup, g->visitorTeamId).c_str());
        checksum.Mix(static_cast<uint64_t>(g->GetHomeTeamScore()));
        checksum.Mix(static_cast<uint64_t>(g->GetVisitorTeamScore()));
    }
}

} // namespace

void PlayCupToEnd(WorldCup& cup) {
    // Both are fetched before the cup starts, so a league without them leaves the cup untouched.
    const auto feed = Feed();
    const auto inbox = Inbox();
    cup.StartCup();
    // Seven days at most; a cup that does not end in twice that is a fault.
    for (int day = 0; cup.CurrentStep != WorldCup::WorldCupStep::FINISHED; ++day) {
        // Turns a cup stuck before FINISHED into an exception, which PlayAndPrintCups reports,
        // instead of an endless loop.
        if (day > 14) throw std::logic_error("the cup did not end");
        // Each pass creates the day's games first and then steps the cup on, until the step reads
        // FINISHED.
        cup.GenerateCurrentDayGames();
        cup.StartNextStep(*feed, *inbox);
    }
}

void PrintCup(const std::string& title, const WorldCup& cup, const BaseballSeason& league, Checksum& checksum) {
    std::printf("%s\n  Teams:\n", title.c_str());
    for (const auto& team : cup.GetListTeams()) {
        const auto* bt = dynamic_cast<const BaseballTeam*>(team.get());
        // A player counts as the league's own when the league finds the same id. A cup team with
        // 25 players of whom 3 are found prints "25 players, 3 from the league"; a team that is
        // not a BaseballTeam prints zeros.
        int own = 0, players = 0;
        if (bt) {
            for (const auto& b : bt->listBatters) own += league.GetPlayerById(b->Id) ? 1 : 0;
            for (const auto& p : bt->listPitchers) own += league.GetPlayerById(p->Id) ? 1 : 0;
            players = static_cast<int>(bt->listBatters.size() + bt->listPitchers.size());
        }
        std::printf("    %-32s coach %-12s %2d players, %2d from the league\n", CupTeamName(cup, team->Id).c_str(),
                    team->CoachName.c_str(), players, own);
    }
    const auto days = cup.GetListGameDays();
    // The day list does not say which days are playoffs, so it is worked out from the end: a final
    // means the last two days, a first round alone means the last one. With seven days and a
    // final, indexes 0 to 4 are round robin, 5 the semifinals and 6 the final.
    const size_t playoffDays = cup.ListFinalePlayoffs.empty() ? (cup.ListFirstRoundPlayoffs.empty() ? 0 : 1) : 2;
    // The min keeps this unsigned subtraction from wrapping when there are fewer days than
    // expected playoff days.
    const size_t roundRobin = days.size() - std::min(days.size(), playoffDays);
    for (size_t i = 0; i < days.size(); ++i) {
        const std::string label = i < roundRobin ? "Round robin, day " + std::to_string(i + 1)
                                  : i == roundRobin && !cup.ListFirstRoundPlayoffs.empty() ? "Semifinals"
                                                                                           : "Final";
        if (days[i]) PrintDay(cup, label, *days[i], checksum);
    }
    std::printf("  Table (W-L, pct):\n");
    for (const auto& id : cup.GetListTeamIds()) {
        // A team without a stats row is left out of the table.
        const auto row = cup.GetTeamStatsById(id);
        if (!row) continue;
        std::printf("    %-32s %2d-%-2d %.3f  playoffs %d-%d\n", CupTeamName(cup, id).c_str(), row->Wins, row->Loses,
                    row->Percentage(), row->PlayoffsWins, row->PlayoffsLoses);
    }
    std::printf("  Champion: %s\n", cup.ChampionTeamId.empty() ? "none" : CupTeamName(cup, cup.ChampionTeamId).c_str());
    checksum.Mix(CupTeamName(cup, cup.ChampionTeamId));
}

bool PlayAndPrintCups(BaseballSeason& league, Checksum& checksum) {
    bool ok = true;
    // Building, playing and printing share one try, so a failure at any stage marks the result
    // false and moves on. Nothing is mixed into the checksum until PrintCup, so a cup that fails
    // while being built or played leaves it unchanged.
    auto run = [&](const std::string& title, WorldCup& cup, auto&& build) {
        try {
            build();
            PlayCupToEnd(cup);
            PrintCup(title, cup, league, checksum);
        } catch (const std::exception& e) {
            std::printf("%s: not played (%s)\n", title.c_str(), e.what());
            ok = false;
        }
    };
    BaseballWorldCup world;
    run("World cup", world, [&] { world.GenerateTeams(league); });
    BaseballAlumniCup alumni;
    run("Alumni cup", alumni, [&] { alumni.GenerateTeams(league); });
    MyPlayerCollegeCup college;
    run("College cup", college, [&] {
        // Checked inside the build step, so the exception is reported under the college cup's
        // title; front() on an empty list would be undefined.
        if (league.ListTeams.empty() || league.ListTeams.front()->listBatters.empty())
            throw std::invalid_argument("the league has no batter to follow");
        college.GenerateTeams(league, league.ListTeams.front()->listBatters.front()->Id);
    });
    return ok;
}

// Prints nothing unless the held cup is finished, is an alumni or world cup, and its counter
// equals SEASONS_BETWEEN_CUPS. The counter test keeps a cup from an earlier season out of the
// summary.
void PrintSpringCup(const BaseballSeason& season) {
    const auto cup = WorldCupEngine::GetInstance().GetCurrentWorldCup<WorldCup>();
    if (!cup || cup->CurrentStep != WorldCup::WorldCupStep::FINISHED) return;
    const bool alumni = dynamic_cast<const BaseballAlumniCup*>(cup.get()) != nullptr;
    // Tested only when the cup is not an alumni cup, so at most one of the two flags is true.
    const bool world = !alumni && dynamic_cast<const BaseballWorldCup*>(cup.get()) != nullptr;
    // Any other kind of cup falls to the world cup's counter here, but the next test returns for
    // it whatever the number.
    const int32_t wait = alumni ? season.SeasonsBeforeAlumniCup : season.SeasonsBeforeWorldCup;
    if ((!alumni && !world) || wait != Season::SEASONS_BETWEEN_CUPS) return;
    // PrintCup requires a checksum; this one is thrown away, so the spring cup does not enter any
    // caller's checksum.
    Checksum unused;
    PrintCup(alumni ? "Alumni cup (spring training)" : "World cup (spring training)", *cup, season, unused);
}

} // namespace VexoSim
