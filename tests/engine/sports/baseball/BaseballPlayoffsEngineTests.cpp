// The bracket on a hand-made league: seeding from the standings, the wildcard day, series played
// game by game with chosen winners, the final and its champion.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseballSeasonFixtures.h"
#include "engine/sports/baseball/season/BaseballPlayoffsEngine.h"
#include "platform/system/RandomSource.h"

namespace VexoTest::Baseball {
namespace {

using VexoEngine20::BaseballPlayoffsEngine;
using VexoEngine20::SportsTeam;
using Step = BaseballSeason::PlayoffsStep;

// Twelve teams, four per conference (T0-T3 west, T4-T7 central, T8-T11 east), with these records.
std::shared_ptr<BaseballSeason> SeededLeague(const std::vector<std::pair<int, int>>& records) {
    auto season = LeagueOf(static_cast<int>(records.size()));
    for (size_t i = 0; i < records.size(); ++i) {
        season->ListTeams[i]->Conference = i < 4 ? SportsTeam::CONFERENCE_WEST
                                         : i < 8 ? SportsTeam::CONFERENCE_CENTRAL
                                                 : SportsTeam::CONFERENCE_EAST;
        season->ListTeamsStats[i]->Wins = records[i].first;
        season->ListTeamsStats[i]->Loses = records[i].second;
    }
    return season;
}

std::vector<std::string> Sorted(std::vector<std::string> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

class BaseballPlayoffs : public BaseballSaveFolderTest {
protected:
    // Plays the current day: each game goes to `winner(home, visitor)`; then the day advances
    // and the bracket moves on, as the day loop does.
    template <class Winner>
    void PlayDay(BaseballSeason& season, Winner winner) {
        auto day = season.CurrentGameDay();
        ASSERT_NE(day, nullptr) << "no game day at " << season.CurrentDay;
        for (const auto& game : day->GetListGameScores()) {
            homes[game->homeTeamId + "/" + game->visitorTeamId]++;
            const std::string won = winner(game->homeTeamId, game->visitorTeamId);
            const std::string lost = won == game->homeTeamId ? game->visitorTeamId : game->homeTeamId;
            season.GetTeamStatsById(won)->PlayoffsWins++;
            season.GetTeamStatsById(lost)->PlayoffsLoses++;
        }
        ++season.CurrentDay;
        ++season.PlayoffsDay;
        BaseballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(season);
    }
    std::map<std::string, int> homes; // "home/visitor" -> games
};

TEST_F(BaseballPlayoffs, SeedingTakesConferenceLeadersByPercentageAndWildcardsByWins) {
    Platform::RandomSource::Seed(3);
    // T4 (40-12) has a better percentage than T11 (49-33) but fewer wins: T11 takes the place.
    auto season = SeededLeague({{60, 22}, {55, 27}, {50, 32}, {10, 72},
                                {40, 12}, {70, 12}, {50, 32}, {65, 17},
                                {68, 14}, {58, 24}, {52, 30}, {49, 33}});
    season->StartPlayoffs();
    EXPECT_EQ(Sorted(season->ListPlayoffsTeamIds), Sorted({"T0", "T1", "T5", "T7", "T8", "T9"}));
    EXPECT_EQ(Sorted(season->ListPlayoffsWildcardTeamIds), Sorted({"T10", "T11", "T2", "T6"}));
    EXPECT_TRUE(season->IsInPlayoffs());
    EXPECT_EQ(season->CurrentPlayoffsStep, Step::Wildcard);
    EXPECT_EQ(season->PlayoffsDay, 1);
    // Three teams on 50 wins for the last two places: T2 and T3 come before T6 in the team list.
    auto tie = SeededLeague({{60, 22}, {55, 27}, {50, 32}, {50, 32},
                             {20, 62}, {70, 12}, {50, 32}, {65, 17},
                             {68, 14}, {58, 24}, {52, 30}, {51, 31}});
    tie->StartPlayoffs();
    EXPECT_EQ(Sorted(tie->ListPlayoffsWildcardTeamIds), Sorted({"T10", "T11", "T2", "T3"}));

    // The wildcard day: two single games, wildcard 0 hosting 1 and 2 hosting 3.
    const auto day = season->GetGameDay(0);
    ASSERT_NE(day, nullptr);
    ASSERT_EQ(day->GetListGameScores().size(), 2u);
    const auto& w = season->ListPlayoffsWildcardTeamIds;
    EXPECT_EQ(day->GetListGameScores()[0]->homeTeamId, w[0]);
    EXPECT_EQ(day->GetListGameScores()[0]->visitorTeamId, w[1]);
    EXPECT_EQ(day->GetListGameScores()[1]->homeTeamId, w[2]);
    EXPECT_EQ(day->GetListGameScores()[1]->visitorTeamId, w[3]);
}

TEST_F(BaseballPlayoffs, TheBracketPlaysItsSeriesToAChampion) {
    Platform::RandomSource::Seed(11);
    auto season = SeededLeague({{60, 22}, {55, 27}, {50, 32}, {10, 72},
                                {45, 37}, {70, 12}, {50, 32}, {65, 17},
                                {68, 14}, {58, 24}, {52, 30}, {51, 31}});
    season->StartPlayoffs();
    const auto wildcards = season->ListPlayoffsWildcardTeamIds;
    PlayDay(*season, [](const std::string& home, const std::string&) { return home; });

    // The same call moved the two winners in and scheduled all four first-round series.
    EXPECT_EQ(season->CurrentPlayoffsStep, Step::FirstRound);
    EXPECT_EQ(season->currentPlayoffsStep, 2);
    const auto firstRound = season->ListPlayoffsTeamIds;
    ASSERT_EQ(firstRound.size(), 8u);
    EXPECT_NE(std::find(firstRound.begin(), firstRound.end(), wildcards[0]), firstRound.end());
    EXPECT_NE(std::find(firstRound.begin(), firstRound.end(), wildcards[2]), firstRound.end());
    EXPECT_EQ(std::find(firstRound.begin(), firstRound.end(), wildcards[1]), firstRound.end());
    ASSERT_EQ(season->CurrentGameDay()->GetListGameScores().size(), 4u);
    for (const auto& id : wildcards) EXPECT_EQ(season->GetTeamStatsById(id)->PlayoffsWins, 0) << "series start at 0-0";

    // Series 0 goes 2-2 then 3-2 to its first team; series 1 ends 3-1 for its second team;
    // series 2 and 3 are swept by their first teams.
    const std::map<std::string, std::vector<char>> script = {
        {firstRound[0], {'H', 'V', 'H', 'V', 'H'}},
        {firstRound[2], {'H', 'V', 'V', 'V'}},
        {firstRound[4], {'H', 'H', 'H'}},
        {firstRound[6], {'H', 'H', 'H'}},
    };
    std::map<std::string, size_t> played;
    std::vector<size_t> gamesPerDay;
    while (season->CurrentPlayoffsStep == Step::FirstRound) {
        gamesPerDay.push_back(season->CurrentGameDay()->GetListGameScores().size());
        PlayDay(*season, [&](const std::string& home, const std::string& visitor) {
            const char result = script.at(home).at(played[home]++);
            return result == 'H' ? home : visitor;
        });
    }
    // Three days for all four, a fourth for the two still going, a fifth for the 2-2 series.
    EXPECT_EQ(gamesPerDay, (std::vector<size_t>{4, 4, 4, 2, 1}));
    EXPECT_EQ(played[firstRound[0]], 5u);
    EXPECT_EQ(played[firstRound[2]], 4u);
    // The team listed first is at home in every game of its series.
    for (size_t i = 0; i < 8; i += 2) {
        EXPECT_EQ(homes[firstRound[i] + "/" + firstRound[i + 1]], static_cast<int>(played[firstRound[i]]));
        EXPECT_EQ(homes.count(firstRound[i + 1] + "/" + firstRound[i]), 0u);
    }
    EXPECT_EQ(season->CurrentPlayoffsStep, Step::SecondRound);
    EXPECT_EQ(Sorted(season->ListPlayoffsSecondRoundTeamIds),
              Sorted({firstRound[0], firstRound[3], firstRound[4], firstRound[6]}));

    // The home team wins every game from here: two sweeps, then a swept final.
    while (!season->arePlayoffsFinished)
        PlayDay(*season, [](const std::string& home, const std::string&) { return home; });
    EXPECT_EQ(season->CurrentPlayoffsStep, Step::Finished);
    EXPECT_EQ(season->currentPlayoffsStep, 5);
    ASSERT_EQ(season->ListPlayoffsFinaleTeamIds.size(), 2u);
    EXPECT_EQ(season->PlayoffsChampionTeamId, season->ListPlayoffsFinaleTeamIds[0]);
    EXPECT_TRUE(season->IsSeasonComplete());

    // Once finished, a further call changes nothing and schedules nothing.
    const auto days = season->ListGamedaysIds.size();
    BaseballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(*season);
    EXPECT_EQ(season->ListGamedaysIds.size(), days);
    EXPECT_EQ(season->CurrentPlayoffsStep, Step::Finished);
}

TEST_F(BaseballPlayoffs, AFinalWonByTheSecondTeamNamesIt) {
    auto season = LeagueOf(2);
    season->ListPlayoffsFinaleTeamIds = {"T0", "T1"};
    season->GetTeamStatsById("T0")->PlayoffsWins = 3;
    season->GetTeamStatsById("T1")->PlayoffsWins = 4;
    season->FinishPlayoffs(nullptr, nullptr);
    EXPECT_EQ(season->PlayoffsChampionTeamId, "T1");
    EXPECT_TRUE(season->arePlayoffsFinished);
}

TEST_F(BaseballPlayoffs, ALeagueSmallerThanTheBracketIsRefusedBeforeAnythingChanges) {
    struct Case {
        const char* name;
        std::vector<int> conferences;
    };
    const std::vector<Case> cases = {
        {"nine teams", {0, 0, 0, 2, 2, 2, 1, 1, 1}},
        {"one team in the east", {0, 0, 0, 0, 2, 2, 2, 2, 1, 0, 0, 2}},
        {"no teams", {}},
    };
    for (const auto& c : cases) {
        auto season = LeagueOf(static_cast<int>(c.conferences.size()));
        for (size_t i = 0; i < c.conferences.size(); ++i) season->ListTeams[i]->Conference = c.conferences[i];
        EXPECT_THROW(season->StartPlayoffs(), std::invalid_argument) << c.name;
        EXPECT_FALSE(season->IsInPlayoffs()) << c.name;
        EXPECT_EQ(season->CurrentPlayoffsStep, Step::None) << c.name;
        EXPECT_TRUE(season->ListGamedaysIds.empty()) << c.name;
        EXPECT_TRUE(season->ListPlayoffsTeamIds.empty()) << c.name;
    }
}

} // namespace
} // namespace VexoTest::Baseball
