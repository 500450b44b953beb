// vexo-sim: plays sport games of the engine without a window and sums them up.
//   vexo-sim basketball games --count N [--seed S] [--commentary]
// Exit codes: 0 done, 2 bad arguments.
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/sports/basketball/BasketballDataContainer.h"
#include "engine/sports/basketball/BasketballGame.h"
#include "engine/sports/basketball/Install.h"
#include "engine/sports/basketball/OnCourtPersonaEngine.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;

namespace {

constexpr int EXIT_BAD_ARGUMENTS = 2;

struct GamesOptions {
    int count = 0;
    uint64_t seed = 1;
    bool commentary = false;
};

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
        BasketballGame game(MakeTeam("H"), MakeTeam("V"), false, false);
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
        if (bar && (g % 50 == 0 || g + 1 == o.count)) {
            const int width = 40;
            const int filled = (g + 1) * width / o.count;
            std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(static_cast<size_t>(filled), '#').c_str(),
                         std::string(static_cast<size_t>(width - filled), ' ').c_str(), g + 1, o.count);
            if (g + 1 == o.count) std::fprintf(stderr, "\n");
        }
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

} // namespace

int main(int argc, char** argv) {
    InstallBasketball();
    CLI::App app{"vexo-sim: plays the engine's sport games without a window"};
    app.require_subcommand(1);
    auto* basketball = app.add_subcommand("basketball", "Basketball games");
    basketball->require_subcommand(1);
    GamesOptions games;
    auto* gamesCmd = basketball->add_subcommand("games", "Plays generated teams' games and sums them up");
    gamesCmd->add_option("--count", games.count, "Number of games")->required()->check(CLI::Range(1, 10000000));
    gamesCmd->add_option("--seed", games.seed, "Random seed (same seed, same checksum)");
    gamesCmd->add_flag("--commentary", games.commentary, "Prints the first game's commentary");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : EXIT_BAD_ARGUMENTS;
    }
    return RunGames(games);
}
