/*
 * Generates a baseball league, plays a schedule of games with it and prints averages per team and
 * game with a checksum. Figures come from two places: Tally reads each finished game for runs,
 * sacrifices, pitchers and extra innings, while batting figures build up in the players' season
 * counters and are summed once after the last game. The random source is seeded before the league
 * is built, so the seed governs both teams and games. MakeBaseballLeague is also what other
 * commands call to get teams, and it leaves seeding to them.
 */
#include "BaseballGames.h"

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/game/BaseballGameConsts.h"
#include "engine/sports/baseball/roster/BaseballExistingPlayers.h"
#include "engine/sports/common/PlayToEnd.h"
#include "platform/system/Numeric.h"
#include "platform/system/RandomSource.h"

#include "SimLeague.h"
#include "SimReport.h"

using namespace VexoEngine20;

namespace VexoSim {

namespace {
// Limits only how many invented clubs are added; clubs from the player data are all kept, even
// beyond this number.
constexpr int LEAGUE_SIZE = 30;
// A club's nickname when the team catalogue has too few.
constexpr const char* FALLBACK_NICKNAME = "Nine";
}

// Starts with the cities in the batter data, fills up with invented ones, then names and builds
// them all. With 28 cities in the data, the first two invented clubs are taken and the rest
// ignored.
std::vector<std::shared_ptr<BaseballTeam>> MakeBaseballLeague() {
    const auto batters = BaseballExistingPlayers::GetExistingBatters();
    const auto pitchers = BaseballExistingPlayers::GetExistingPitchers();
    const auto& lastNames = PlayerFamilyNames();
    std::vector<TeamIdentity> identities;
    for (const auto& [city, list] : *batters)
        if (BaseballExistingPlayers::IsCityKey(city)) identities.push_back({city, FALLBACK_NICKNAME, "navy"});
    // Invented cities complete the catalogue's to a league of thirty.
    for (const auto& invented : InventedTeams(LEAGUE_SIZE, FALLBACK_NICKNAME, "navy"))
        if (static_cast<int>(identities.size()) < LEAGUE_SIZE) identities.push_back(invented);
    // Each club its own nickname from the team catalogue, in its order, so a text naming the club
    // by its nickname alone ("beat the Otters") names one club.
    const auto catalogue = DataContainer::Instance().GetTeamData();
    // Without a catalogue the list is empty and every club keeps the nickname it was given above.
    const auto nicknames = catalogue ? catalogue->getListTeamNames() : std::vector<std::string>{};
    // Names are paired by position and the loop stops at the shorter list: with 30 clubs and 25
    // nicknames, the last five keep theirs.
    for (std::size_t i = 0; i < identities.size() && i < nicknames.size(); ++i) identities[i].Name = nicknames[i];
    return BuildLeague<BaseballTeam>(identities, [&](BaseballTeam& team, int) {
        team.generateTeam(lastNames, batters.get(), pitchers.get(), false);
    });
}

namespace {

// Sums over both teams of every game; the division into averages waits until printing.
struct Totals {
    double runs = 0, sacrifices = 0, pitchersUsed = 0;
    int extraInningGames = 0;
    Checksum checksum;
};

void Tally(const BaseballGame& game, Totals& t) {
    t.runs += game.HomeTeamScore + game.VisitorTeamScore;
    // The map is keyed by inning, so more entries than a regular game has innings means extra
    // ones. The visitors bat first, so their side has an entry even for an inning the home team
    // need not bat in.
    if (game.visitorHitResults.size() > static_cast<size_t>(BaseballGameConsts::INNINGS_PER_MATCH)) ++t.extraInningGames;
    t.checksum.Mix(static_cast<uint64_t>(game.HomeTeamScore));
    t.checksum.Mix(static_cast<uint64_t>(game.VisitorTeamScore));
    for (const auto* map : {&game.homeHitResults, &game.visitorHitResults}) {
        // One set per side and game: a pitcher with several PITCHING entries counts once. In those
        // entries hitterId is read as the pitcher's id.
        std::set<std::string> pitchers;
        for (const auto& [inning, plays] : *map)
            for (const auto& p : plays) {
                if (p->result == GameHit::PITCHING) pitchers.insert(p->hitterId);
                if (p->result == GameHit::SACRIFICE) ++t.sacrifices;
                t.checksum.Mix(static_cast<uint64_t>(p->result));
            }
        t.pitchersUsed += static_cast<double>(pitchers.size());
    }
}

int RunBaseballGames(const GamesOptions& o) {
    Logger::ScopedCanLogForTests quiet(false);
    Platform::RandomSource::Seed(o.seed);
    const auto teams = LeagueOrReport("baseball", MakeBaseballLeague);
    // An empty league means it could not be built, and the code below needs teams to schedule.
    if (teams.empty()) return EXIT_BAD_DATA;
    Progress progress(o.count);
    Totals t;
    PlaySchedule(teams, o.count, [&](const auto& home, const auto& visitor, int game) {
        BaseballGame played(home, visitor);
        // Both are cleared before PlayToEnd, so the game is played without a journal or
        // personalities.
        played.journal = nullptr;
        played.personalities = nullptr;
        PlayToEnd(played);
        Tally(played, t);
        // Between games every team reorders its roster, as the league's AI teams do.
        for (const auto& team : {home, visitor}) {
            // Runs after Tally and before the teams' next game, so lineups and strategies carry
            // over through the schedule. The winner test compares pointers, which works because
            // the game was given these same team objects.
            team->RotateLineup(false, false);
            team->UpdateStealsStrategy();
            team->teamStrategyLearner->onGameEnd(played.WinnerTeam() == team);
        }
        // The game index starts at zero, so the first finished game reports 1.
        progress.Done(game + 1);
    });
    double ab = 0, h = 0, d2 = 0, d3 = 0, hr = 0, bb = 0, k = 0, sb = 0, cs = 0, errors = 0;
    for (const auto& team : teams)
        for (const auto& b : team->listBatters) {
            ab += b->seasonAtBat;
            h += b->seasonHits;
            d2 += b->seasonDoubleHits;
            d3 += b->seasonTripleHits;
            hr += b->seasonHomeruns;
            bb += b->seasonWalks;
            k += b->seasonStrikeouts;
            sb += b->seasonSteals;
            // Caught runners are not stored, only derived: 10 attempts with 7 steals make 3.
            cs += b->seasonStealsAttempts - b->seasonSteals;
            errors += b->SeasonErrors;
            // The shift binds tighter than the xor, so hits sit above the low 16 bits and at-bats
            // in them: 150 hits and 500 at-bats give 9830900. The two stay apart while at-bats are
            // below 65536.
            t.checksum.Mix(static_cast<uint64_t>(b->seasonHits) << 16 ^ static_cast<uint64_t>(b->seasonAtBat));
        }
    // Each game is played by two teams, so 1000 games are 2000 team games, and 9000 runs print as
    // 4.50.
    const double perTeam = 2.0 * o.count;
    using Platform::Ratio;
    // Hits include the extra-base ones, so singles are what is left: 100 hits with 20 doubles, 2
    // triples and 10 home runs leave 68. Slugging below then counts 68 + 40 + 6 + 40 = 154 bases,
    // or .385 over 400 at-bats.
    const double singles = h - d2 - d3 - hr;
    std::printf("Baseball: %s, %d teams, seed %llu\n", Counted(o.count, "game[s]").c_str(), static_cast<int>(teams.size()),
                static_cast<unsigned long long>(o.seed));
    std::printf("Per team per game:\n");
    std::printf("  runs        %5.2f\n", t.runs / perTeam);
    std::printf("  hits        %5.2f\n", h / perTeam);
    std::printf("  doubles     %5.2f\n", d2 / perTeam);
    std::printf("  triples     %5.2f\n", d3 / perTeam);
    std::printf("  home runs   %5.2f\n", hr / perTeam);
    std::printf("  walks       %5.2f\n", bb / perTeam);
    std::printf("  strikeouts  %5.2f\n", k / perTeam);
    std::printf("  steals      %5.2f  (caught %.2f)\n", sb / perTeam, cs / perTeam);
    std::printf("  errors      %5.2f\n", errors / perTeam);
    std::printf("  pitchers    %5.2f\n", t.pitchersUsed / perTeam);
    // On-base adds walks above and below the line and sacrifices only below: 100 hits, 40 walks,
    // 400 at-bats and 10 sacrifices give 140 / 450 = .311. The sacrifices come from Tally, the
    // rest from the batters.
    std::printf("Batting: AVG %.3f  OBP %.3f  SLG %.3f\n", Ratio(h, ab), Ratio(h + bb, ab + bb + t.sacrifices),
                Ratio(singles + 2 * d2 + 3 * d3 + 4 * hr, ab));
    std::printf("Extra-inning games: %d (%.1f%%)\n", t.extraInningGames, 100.0 * Ratio(t.extraInningGames, o.count));
    std::printf("Checksum: %s\n", t.checksum.Hex().c_str());
    return EXIT_DONE;
}

} // namespace

void RegisterBaseball(Commands& commands) {
    // Shared with the lambda so the parsed count and seed are still there when the command runs.
    auto options = std::make_shared<GamesOptions>();
    commands
        .Add("baseball", "games", "Plays a generated league's games and sums them up per team and game",
             [options] { return RunBaseballGames(*options); })
        .Count(options->count)
        .Seed(options->seed);
}

} // namespace VexoSim
