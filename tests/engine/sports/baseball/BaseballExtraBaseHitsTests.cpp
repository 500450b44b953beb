// Doubles and triples stay level over many seasons' worth of games: a league of thirty plays
// twenty blocks of 1,215 games on one record, and every block keeps its doubles and triples per
// team and game in the band of a real league.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/common/GeneratedNames.h"
#include "engine/sports/common/PlayToEnd.h"
#include "platform/system/RandomSource.h"

namespace {

using namespace VexoEngine20;

constexpr int TEAMS = 30;
constexpr int BLOCK = 1215; // half a season of 81 games a team
constexpr int BLOCKS = 20;

struct Counts {
    double hits = 0, doubles = 0, triples = 0;
};

Counts SeasonCounts(const std::vector<std::shared_ptr<BaseballTeam>>& teams) {
    Counts c;
    for (const auto& team : teams)
        for (const auto& b : team->listBatters) {
            c.hits += b->seasonHits;
            c.doubles += b->seasonDoubleHits;
            c.triples += b->seasonTripleHits;
        }
    return c;
}

TEST(BaseballExtraBaseHitsTest, DoublesAndTriplesStayLevelOverTwentyBlocksOfGames) {
    Logger::ScopedCanLogForTests quiet(false);
    Platform::ScopedRandomSeed seed(1);
    std::vector<std::shared_ptr<BaseballTeam>> teams;
    for (int i = 0; i < TEAMS; ++i) {
        auto team = std::make_shared<BaseballTeam>("City " + std::to_string(i), "Nine", "navy");
        team->Id = "T" + std::to_string(i);
        team->generateTeam(GeneratedPlayerNames(), nullptr, nullptr, true);
        teams.push_back(team);
    }

    // A round robin (circle method); the same batters all along, their records growing.
    std::ostringstream table;
    Counts before;
    int played = 0;
    for (int day = 0; played < BLOCK * BLOCKS; ++day) {
        const int n = TEAMS - 1;
        std::vector<std::pair<int, int>> pairs = {{n, day % n}};
        for (int k = 1; k < TEAMS / 2; ++k) pairs.emplace_back((day % n + k) % n, (day % n + n - k) % n);
        for (const auto& [home, visitor] : pairs) {
            BaseballGame game(teams[static_cast<size_t>(home)], teams[static_cast<size_t>(visitor)]);
            game.journal = nullptr;
            game.personalities = nullptr;
            PlayToEnd(game);
            for (const auto& team : {teams[static_cast<size_t>(home)], teams[static_cast<size_t>(visitor)]})
                team->RotateLineup(false, false);
            if (++played % BLOCK != 0) continue;
            const Counts now = SeasonCounts(teams);
            const double teamGames = 2.0 * BLOCK;
            const double doubles = (now.doubles - before.doubles) / teamGames;
            const double triples = (now.triples - before.triples) / teamGames;
            table << "block " << played / BLOCK << ": hits " << (now.hits - before.hits) / teamGames << ", doubles "
                  << doubles << ", triples " << triples << "\n";
            EXPECT_GE(doubles, 1.5) << "block " << played / BLOCK;
            EXPECT_LE(doubles, 2.1) << "block " << played / BLOCK;
            EXPECT_LT(triples, 0.35) << "block " << played / BLOCK;
            before = now;
            if (played == BLOCK * BLOCKS) break;
        }
    }
    if (HasFailure()) ADD_FAILURE() << "per team and game:\n" << table.str();
}

} // namespace
