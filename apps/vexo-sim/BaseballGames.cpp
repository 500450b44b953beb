#include "BaseballGames.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/game/BaseballGameConsts.h"
#include "engine/sports/baseball/roster/BaseballExistingPlayers.h"
#include "engine/sports/common/PlayToEnd.h"
#include "platform/system/Numeric.h"
#include "platform/system/RandomSource.h"

#include "SimReport.h"

using namespace VexoEngine20;

namespace VexoSim {

namespace {
constexpr int LEAGUE_SIZE = 30;
}

std::vector<std::shared_ptr<BaseballTeam>> MakeBaseballLeague() {
    const auto batters = BaseballExistingPlayers::GetExistingBatters();
    const auto pitchers = BaseballExistingPlayers::GetExistingPitchers();
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    if (lastNames.empty()) throw std::runtime_error("no family names to draw players' names from");
    std::vector<std::string> cities;
    for (const auto& [city, list] : *batters)
        if (city != BaseballExistingPlayers::SPECIAL_KEY) cities.push_back(city);
    // Invented cities complete the catalogue's to a league of thirty.
    for (const auto& city : TeamCities())
        if (static_cast<int>(cities.size()) < LEAGUE_SIZE) cities.push_back(city);
    std::vector<std::shared_ptr<BaseballTeam>> teams;
    for (size_t i = 0; i < cities.size(); ++i) {
        auto team = std::make_shared<BaseballTeam>(cities[i], "Nine", "navy");
        team->Id = "T" + std::to_string(i + 1);
        team->generateTeam(lastNames, batters.get(), pitchers.get(), false);
        teams.push_back(team);
    }
    return teams;
}

namespace {

struct Totals {
    double runs = 0, sacrifices = 0, pitchersUsed = 0;
    int extraInningGames = 0;
    Checksum checksum;
};

void Tally(const BaseballGame& game, Totals& t) {
    t.runs += game.HomeTeamScore + game.VisitorTeamScore;
    if (game.visitorHitResults.size() > static_cast<size_t>(BaseballGameConsts::INNINGS_PER_MATCH)) ++t.extraInningGames;
    t.checksum.Mix(static_cast<uint64_t>(game.HomeTeamScore));
    t.checksum.Mix(static_cast<uint64_t>(game.VisitorTeamScore));
    for (const auto* map : {&game.homeHitResults, &game.visitorHitResults}) {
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

// The day's pairings of a round robin (circle method) over an even number of teams.
std::vector<std::pair<int, int>> Pairings(int teams, int day) {
    std::vector<std::pair<int, int>> pairs;
    const int n = teams - 1;
    const int round = day % n;
    pairs.emplace_back(n, round);
    for (int k = 1; k < teams / 2; ++k) pairs.emplace_back((round + k) % n, (round + n - k) % n);
    // Home and away alternate from one cycle of rounds to the next.
    if ((day / n) % 2 == 1)
        for (auto& [a, b] : pairs) std::swap(a, b);
    return pairs;
}

int RunBaseballGames(const GamesOptions& o) {
    Logger::ScopedCanLogForTests quiet(false);
    Platform::RandomSource::Seed(o.seed);
    std::vector<std::shared_ptr<BaseballTeam>> teams;
    try {
        teams = MakeBaseballLeague();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vexo-sim: cannot build the baseball league: %s\n", e.what());
        return EXIT_BAD_DATA;
    }
    Progress progress(o.count);
    Totals t;
    int played = 0;
    for (int day = 0; played < o.count; ++day)
        for (const auto& [a, b] : Pairings(static_cast<int>(teams.size()), day)) {
            if (played == o.count) break;
            const auto& home = teams[static_cast<size_t>(a)];
            const auto& visitor = teams[static_cast<size_t>(b)];
            BaseballGame game(home, visitor);
            game.journal = nullptr;
            game.personalities = nullptr;
            PlayToEnd(game);
            Tally(game, t);
            // Between games every team reorders its roster, as the league's AI teams do.
            for (const auto& team : {home, visitor}) {
                team->RotateLineup(false, false);
                team->UpdateStealsStrategy();
                team->teamStrategyLearner->onGameEnd(game.WinnerTeam() == team);
            }
            progress.Done(++played);
        }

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
            cs += b->seasonStealsAttempts - b->seasonSteals;
            errors += b->SeasonErrors;
            t.checksum.Mix(static_cast<uint64_t>(b->seasonHits) << 16 ^ static_cast<uint64_t>(b->seasonAtBat));
        }
    const double perTeam = 2.0 * o.count;
    using Platform::Ratio;
    const double singles = h - d2 - d3 - hr;
    std::printf("Baseball: %d games, %d teams, seed %llu\n", o.count, static_cast<int>(teams.size()),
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
    std::printf("Batting: AVG %.3f  OBP %.3f  SLG %.3f\n", Ratio(h, ab), Ratio(h + bb, ab + bb + t.sacrifices),
                Ratio(singles + 2 * d2 + 3 * d3 + 4 * hr, ab));
    std::printf("Extra-inning games: %d (%.1f%%)\n", t.extraInningGames, 100.0 * Ratio(t.extraInningGames, o.count));
    std::printf("Checksum: %s\n", t.checksum.Hex().c_str());
    return EXIT_DONE;
}

} // namespace

void RegisterBaseball(Commands& commands) {
    auto options = std::make_shared<GamesOptions>();
    commands
        .Add("baseball", "games", "Plays a generated league's games and sums them up per team and game",
             [options] { return RunBaseballGames(*options); })
        .Count(options->count)
        .Seed(options->seed);
}

} // namespace VexoSim
