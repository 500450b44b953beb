// vexo-sim: plays sport games of the engine without a window and sums them up.
//   vexo-sim basketball games --count N [--seed S] [--commentary]
//   vexo-sim baseball games --count N [--seed S]
//   vexo-sim baseball stadium --games N [--seed S]   (BaseballStadiumCommand.cpp)
//   vexo-sim baseball prodigy --seed S [--position P] (BaseballProdigyCommand.cpp)
// Exit codes: 0 done, 1 unreadable data, 2 bad arguments.
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseballFeatureCommands.h"
#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/sports/baseball/roster/BaseballExistingPlayers.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/game/BaseballGameConsts.h"
#include "engine/sports/baseball/Install.h"
#include "engine/sports/basketball/season/BasketballDataContainer.h"
#include "engine/sports/basketball/game/BasketballGame.h"
#include "engine/sports/basketball/Install.h"
#include "engine/sports/basketball/text/OnCourtPersonaEngine.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;

namespace {

constexpr int EXIT_BAD_DATA = 1;
constexpr int EXIT_BAD_ARGUMENTS = 2;

struct GamesOptions {
    int count = 0;
    uint64_t seed = 1;
    bool commentary = false;
};

void ShowProgress(bool bar, int done, int count) {
    if (!bar || (done % 50 != 0 && done != count)) return;
    const int width = 40;
    const int filled = done * width / count;
    std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(static_cast<size_t>(filled), '#').c_str(),
                 std::string(static_cast<size_t>(width - filled), ' ').c_str(), done, count);
    if (done == count) std::fprintf(stderr, "\n");
}

struct Totals {
    double points = 0, fga = 0, fgm = 0, tpa = 0, tpm = 0, fta = 0, ftm = 0;
    double rebounds = 0, assists = 0, steals = 0, blocks = 0, turnovers = 0;
    int overtimeGames = 0;
    uint64_t checksum = 1469598103934665603ull;
    void Mix(uint64_t v) {
        checksum ^= v;
        checksum *= 1099511628211ull;
    }
};

const std::vector<std::string> NAMES{"Corrin", "Dalby", "Essery", "Fawkner", "Gorst", "Hallam", "Ibbot", "Jessop"};

std::shared_ptr<BasketballTeam> MakeTeam(const std::string& id) {
    auto team = std::make_shared<BasketballTeam>("City " + id, "Team " + id, "blue");
    team->Id = id;
    team->GenerateTeam(NAMES, {});
    return team;
}

void Tally(const BasketballGame& game, Totals& t) {
    t.points += game.HomeTeamScore + game.VisitorTeamScore;
    if (game.overtimePeriods > 0) ++t.overtimeGames;
    t.Mix(static_cast<uint64_t>(game.HomeTeamScore));
    t.Mix(static_cast<uint64_t>(game.VisitorTeamScore));
    for (const auto* map : {&game.homeTeamStats, &game.visitorTeamStats})
        for (const auto& [id, s] : *map) {
            t.fga += s->GetFieldGoalsAttempts();
            t.fgm += s->GetFieldGoals();
            t.tpa += s->threePointsFGAttempts;
            t.tpm += s->threePointsFGMade;
            t.fta += s->freeThrowsAttempts;
            t.ftm += s->freeThrowsMade;
            t.rebounds += s->ReboundsMade();
            t.assists += s->assists;
            t.steals += s->steals;
            t.blocks += s->blocks;
            t.turnovers += s->turnovers;
            t.Mix(static_cast<uint64_t>(s->PointsMade()));
        }
}

int RunGames(const GamesOptions& o) {
    Platform::RandomSource::Seed(o.seed);
    const bool bar = isatty(STDERR_FILENO) == 1;
    Totals t;
    IOnCourtPersonaEngine* engine = nullptr;
    if (o.commentary) {
        // The authored lines, or the built-in ones (with a logged reason) when the file is bad.
        auto& store = BasketballDataContainer::Instance();
        store.LoadFieldPersonaEngine();
        engine = store.getOnFieldPersonaEngine();
    }
    for (int g = 0; g < o.count; ++g) {
        // One statement each: the order of a call's arguments is the compiler's, and each team draws.
        auto home = MakeTeam("H");
        auto visitor = MakeTeam("V");
        BasketballGame game(home, visitor, false, false);
        const bool talk = engine && g == 0;
        while (!game.IsFinished) {
            game.playNextAction(talk ? engine : nullptr);
            if (talk && !engine->GetTextToDisplay().empty()) {
                std::cout << "Q" << game.CurrentQuarter << " " << game.HomeTeamScore << "-" << game.VisitorTeamScore
                          << "  " << engine->GetTextToDisplay() << "\n";
                engine->OnTextDisplayed();
            }
        }
        if (talk) std::cout << "Final: " << game.HomeTeamScore << "-" << game.VisitorTeamScore << "\n\n";
        Tally(game, t);
        ShowProgress(bar, g + 1, o.count);
    }
    const double teams = 2.0 * o.count;
    auto pct = [](double made, double att) { return att > 0 ? 100.0 * made / att : 0.0; };
    std::printf("Basketball: %d games, seed %llu\n", o.count, static_cast<unsigned long long>(o.seed));
    std::printf("Per team per game:\n");
    std::printf("  points     %6.1f\n", t.points / teams);
    std::printf("  FG         %6.1f / %5.1f  (%.1f%%)\n", t.fgm / teams, t.fga / teams, pct(t.fgm, t.fga));
    std::printf("  3P         %6.1f / %5.1f  (%.1f%%)\n", t.tpm / teams, t.tpa / teams, pct(t.tpm, t.tpa));
    std::printf("  FT         %6.1f / %5.1f  (%.1f%%)\n", t.ftm / teams, t.fta / teams, pct(t.ftm, t.fta));
    std::printf("  rebounds   %6.1f\n", t.rebounds / teams);
    std::printf("  assists    %6.1f\n", t.assists / teams);
    std::printf("  steals     %6.1f\n", t.steals / teams);
    std::printf("  blocks     %6.1f\n", t.blocks / teams);
    std::printf("  turnovers  %6.1f\n", t.turnovers / teams);
    std::printf("Overtime games: %d (%.1f%%)\n", t.overtimeGames, pct(t.overtimeGames, o.count));
    std::printf("Checksum: %016llx\n", static_cast<unsigned long long>(t.checksum));
    return 0;
}

// --- Baseball -------------------------------------------------------------------------------

constexpr int BASEBALL_LEAGUE_SIZE = 30;

// Invented cities that complete the catalogue's to a league of thirty.
const std::vector<std::string> CITIES{
    "Ashbury",    "Bellmoor",    "Calder Point", "Drummond",  "Eastwick",   "Fallowmere", "Glenhaven", "Hollin Bay",
    "Ironvale",   "Juniper Cove", "Kestrel Run", "Larchmont", "Millbrook",  "Northgate",  "Oakhurst",  "Pellham",
    "Quarry Hill", "Rookwood",   "Stonebridge", "Thornbury", "Umberlea",   "Valecrest",  "Westmarch", "Yarrowfield",
    "Zephyr Lake", "Amberleigh",  "Briar Glen",  "Copperton", "Dunhollow",  "Elderwick"};

std::vector<std::shared_ptr<BaseballTeam>> MakeBaseballLeague() {
    const auto batters = BaseballExistingPlayers::GetExistingBatters();
    const auto pitchers = BaseballExistingPlayers::GetExistingPitchers();
    const auto& lastNames = DataContainer::Instance().GetListLastNames();
    if (lastNames.empty()) throw std::runtime_error("no family names to draw players' names from");
    std::vector<std::string> cities;
    for (const auto& [city, list] : *batters)
        if (city != BaseballExistingPlayers::SPECIAL_KEY) cities.push_back(city);
    for (const auto& city : CITIES)
        if (static_cast<int>(cities.size()) < BASEBALL_LEAGUE_SIZE) cities.push_back(city);
    std::vector<std::shared_ptr<BaseballTeam>> teams;
    for (size_t i = 0; i < cities.size(); ++i) {
        auto team = std::make_shared<BaseballTeam>(cities[i], "Nine", "navy");
        team->Id = "T" + std::to_string(i + 1);
        team->generateTeam(lastNames, batters.get(), pitchers.get(), false);
        teams.push_back(team);
    }
    return teams;
}

struct BaseballTotals {
    double runs = 0, sacrifices = 0, pitchersUsed = 0;
    int extraInningGames = 0;
    uint64_t checksum = 1469598103934665603ull;
    void Mix(uint64_t v) {
        checksum ^= v;
        checksum *= 1099511628211ull;
    }
};

void TallyBaseball(const BaseballGame& game, BaseballTotals& t) {
    t.runs += game.HomeTeamScore + game.VisitorTeamScore;
    if (game.visitorHitResults.size() > static_cast<size_t>(BaseballGameConsts::INNINGS_PER_MATCH)) ++t.extraInningGames;
    t.Mix(static_cast<uint64_t>(game.HomeTeamScore));
    t.Mix(static_cast<uint64_t>(game.VisitorTeamScore));
    for (const auto* map : {&game.homeHitResults, &game.visitorHitResults}) {
        std::set<std::string> pitchers;
        for (const auto& [inning, plays] : *map)
            for (const auto& p : plays) {
                if (p->result == GameHit::PITCHING) pitchers.insert(p->hitterId);
                if (p->result == GameHit::SACRIFICE) ++t.sacrifices;
                t.Mix(static_cast<uint64_t>(p->result));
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
    const bool bar = isatty(STDERR_FILENO) == 1;
    BaseballTotals t;
    int played = 0;
    for (int day = 0; played < o.count; ++day)
        for (const auto& [a, b] : Pairings(static_cast<int>(teams.size()), day)) {
            if (played == o.count) break;
            const auto& home = teams[static_cast<size_t>(a)];
            const auto& visitor = teams[static_cast<size_t>(b)];
            BaseballGame game(home, visitor);
            game.journal = nullptr;
            game.personalities = nullptr;
            while (!game.IsFinished) game.PlayNextPitch();
            TallyBaseball(game, t);
            // Between games every team reorders its roster, as the league's AI teams do.
            for (const auto& team : {home, visitor}) {
                team->RotateLineup(false, false);
                team->UpdateStealsStrategy();
                team->teamStrategyLearner->onGameEnd(game.WinnerTeam() == team);
            }
            ShowProgress(bar, ++played, o.count);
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
            t.Mix(static_cast<uint64_t>(b->seasonHits) << 16 ^ static_cast<uint64_t>(b->seasonAtBat));
        }
    const double perTeam = 2.0 * o.count;
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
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
    std::printf("Batting: AVG %.3f  OBP %.3f  SLG %.3f\n", ratio(h, ab), ratio(h + bb, ab + bb + t.sacrifices),
                ratio(singles + 2 * d2 + 3 * d3 + 4 * hr, ab));
    std::printf("Extra-inning games: %d (%.1f%%)\n", t.extraInningGames, 100.0 * ratio(t.extraInningGames, o.count));
    std::printf("Checksum: %016llx\n", static_cast<unsigned long long>(t.checksum));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    InstallBasketball();
    InstallBaseball();
    CLI::App app{"vexo-sim: plays the engine's sport games without a window"};
    app.require_subcommand(1);
    auto* basketball = app.add_subcommand("basketball", "Basketball games");
    basketball->require_subcommand(1);
    GamesOptions games;
    auto* gamesCmd = basketball->add_subcommand("games", "Plays generated teams' games and sums them up");
    gamesCmd->add_option("--count", games.count, "Number of games")->required()->check(CLI::Range(1, 10000000));
    gamesCmd->add_option("--seed", games.seed, "Random seed (same seed, same checksum)");
    gamesCmd->add_flag("--commentary", games.commentary, "Prints the first game's commentary");

    auto* baseball = app.add_subcommand("baseball", "Baseball games");
    baseball->require_subcommand(1);
    GamesOptions baseballGames;
    auto* baseballCmd =
        baseball->add_subcommand("games", "Plays a generated league's games and sums them up per team and game");
    baseballCmd->add_option("--count", baseballGames.count, "Number of games")->required()->check(CLI::Range(1, 10000000));
    baseballCmd->add_option("--seed", baseballGames.seed, "Random seed (same seed, same checksum)");
    const VexoSim::FeatureCommand features[] = {VexoSim::AddBaseballStadiumCommand(*baseball),
                                                VexoSim::AddBaseballProdigyCommand(*baseball)};
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : EXIT_BAD_ARGUMENTS;
    }
    for (const auto& feature : features)
        if (feature.command->parsed()) return feature.run();
    if (baseball->parsed()) return RunBaseballGames(baseballGames);
    return RunGames(games);
}
