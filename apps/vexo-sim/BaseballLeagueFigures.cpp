/*
 * Sums the season lines of a league's batters into one set of totals, shows them as rates, and
 * prints the offseason's moves grouped by kind. MeasureBaseballLeague fills a
 * BaseballLeagueFigures with raw sums, and Line divides them only when the text is made. Both free
 * functions take the season as const and just read it.
 */
#include "BaseballLeagueFigures.h"

#include <cstdio>
#include <map>
#include <vector>

#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "platform/system/Format.h"

#include "SimReport.h"

using namespace VexoEngine20;

namespace VexoSim {

std::string BaseballLeagueFigures::Line() const {
    char text[256];
    std::snprintf(text, sizeof text, "R %.2f AVG %.3f OBP %.3f SLG %.3f HR %.2f 2B %.2f 3B %.2f SB %.2f K %.2f BB %.2f", PerTeamGame(runs),
                  Average(), OnBase(), Slugging(), PerTeamGame(homeruns), PerTeamGame(doubles), PerTeamGame(triples), PerTeamGame(steals),
                  PerTeamGame(strikeouts), PerTeamGame(walks));
    return text;
}

BaseballLeagueFigures MeasureBaseballLeague(const BaseballSeason& season, int playedGames) {
    BaseballLeagueFigures f;
    // Each game counts once for both teams: 15 games make 30 team-games, so 135 runs come out as
    // 4.50. With no games the sum stays 0 and PerTeamGame returns 0 instead of dividing.
    f.teamGames = 2.0 * playedGames;
    auto add = [&f](const BaseballTeam& team) {
        for (const auto& b : team.listBatters) {
            if (!b) continue;
            f.runs += b->seasonRuns;
            f.atBats += b->seasonAtBat;
            f.hits += b->seasonHits;
            f.doubles += b->seasonDoubleHits;
            f.triples += b->seasonTripleHits;
            f.homeruns += b->seasonHomeruns;
            f.walks += b->seasonWalks;
            f.strikeouts += b->seasonStrikeouts;
            f.steals += b->seasonSteals;
        }
    };
    for (const auto& team : season.ListTeams)
        if (team) add(*team);
    // Batters now in the pool carry season lines too; leaving them out would lower the totals
    // while teamGames stayed the same.
    if (season.freeAgentsTeam) add(*season.freeAgentsTeam);
    return f;
}

void PrintBaseballOffseasonMoves(const BaseballSeason& season) {
    using Kind = BaseballSeason::OffseasonMove::Kind;
    // Falls back to the id itself when the season has no such team, so the line still names
    // something.
    const auto teamName = [&](const std::string& id) {
        const auto team = season.GetBaseballTeamById(id);
        return team ? team->City : id;
    };
    struct Group {
        Kind kind;
        const char* label;
        size_t named; // how many are named
    };
    // The order here is the order printed. The last number caps the names, not the count: 12 big
    // signings print 12 and then ten names, while new free agents print their count alone.
    const Group groups[] = {{Kind::BigSigning, "Big free agents signed", 10}, {Kind::Signed, "Free agents signed", 5},
                            {Kind::FreeAgent, "New free agents", 0},          {Kind::Retired, "Retirements", 5},
                            {Kind::HallOfFame, "Hall of fame", 10}};
    std::printf("Offseason:\n");
    for (const auto& group : groups) {
        std::vector<const BaseballSeason::OffseasonMove*> moves;
        // Keeps pointers into the season's own list, which hold only while that list is unchanged;
        // they are dropped after each group.
        for (const auto& move : season.OffseasonMoves)
            if (move.kind == group.kind) moves.push_back(&move);
        std::printf("  %-24s %zu\n", group.label, moves.size());
        for (size_t i = 0; i < moves.size() && i < group.named; ++i) {
            const auto& move = *moves[i];
            if (move.money > 0)
                std::printf("    %s to %s for %s\n", PlainText(move.playerName).c_str(), teamName(move.teamId).c_str(),
                            Platform::Format("{0}", move.money).c_str());
            else
                std::printf("    %s (%s)\n", PlainText(move.playerName).c_str(), teamName(move.teamId).c_str());
        }
    }
}

} // namespace VexoSim
