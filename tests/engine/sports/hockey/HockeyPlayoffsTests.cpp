// The hockey bracket: seeding, series, rounds, the champion, the draft order and the titles.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "HockeyFixtures.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/sports/hockey/HockeySport.h"
#include "engine/sports/hockey/season/HockeyPlayoffsEngine.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;

namespace {

using Step = HockeySeason::PlayoffsStep;

// Each test gets its own save root, a fixed random seed and a DataSaver put into the shared
// DataContainer. Members are built in the order written and destroyed in reverse, so root outlives
// the fixture's hold on the saver.
struct HockeyPlayoffs : ::testing::Test {
    ScopedSaveRoot root{"vexo-hockey-playoffs"};
    Platform::ScopedRandomSeed seed{31};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    void SetUp() override {
        Platform::ResetAllForTests();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
    }
    void TearDown() override {
        // Pending writes have to end before the reset and before root is destroyed, or a write
        // could still be running when the state and save root it uses go away.
        saver->WaitForWrites();
        Platform::ResetAllForTests();
    }

    // Clubs T0..T(n-1), the first `west` in conference 0, the rest in 1; club i has `points(i)`
    // season points (as wins).
    static std::shared_ptr<HockeySeason> League(int clubs, int west) {
        auto season = VexoTest::HockeyLeague(clubs);
        for (int i = 0; i < clubs; ++i) {
            // The rank restarts at 0 in the second conference: in League(16, 8) T0 and T8 both get
            // 50 wins, T7 and T15 both 43.
            season->ListTeams[static_cast<size_t>(i)]->Conference = i < west ? SportsTeam::CONFERENCE_WEST : SportsTeam::CONFERENCE_EAST;
            // Later clubs of each conference have fewer points.
            season->ListTeamsStats[static_cast<size_t>(i)]->Wins = 50 - (i < west ? i : i - west);
        }
        return season;
    }
    static std::vector<std::pair<std::string, std::string>> Games(const HockeyGameDay& day) {
        std::vector<std::pair<std::string, std::string>> games;
        for (const auto& g : day.GetListGameScores()) games.emplace_back(g->homeTeamId, g->visitorTeamId);
        return games;
    }
    static void Wins(HockeySeason& season, const std::string& id, int wins) { season.GetHockeyTeamStatsById(id)->PlayoffsWins = wins; }
};

TEST_F(HockeyPlayoffs, SeedingPairsOneAgainstEightInEachConferenceWithTheBetterSeedAtHome) {
    auto season = League(16, 8);
    // A tie on points keeps the league order: T9 and T10 level, T9 seeds first.
    season->GetHockeyTeamStatsById("T10")->Wins = 49;
    season->StartPlayoffs();
    EXPECT_TRUE(season->IsInPlayoffs());
    EXPECT_EQ(season->CurrentPlayoffsStep, Step::Wildcard);
    EXPECT_EQ(season->PlayoffsDay, 1);
    // The list is flat: places 0 and 1 meet, then 2 and 3, and so on, with the better seed first.
    // In conference 0 that gives 1-8, 2-7, 3-6 and 4-5, and the pairs of conference 1 follow.
    const std::vector<std::string> seeds = {"T0", "T7", "T1", "T6", "T2", "T5", "T3", "T4",
                                            "T8", "T15", "T9", "T14", "T10", "T13", "T11", "T12"};
    EXPECT_EQ(season->ListPlayoffsTeamIds, seeds);
    EXPECT_EQ(season->ListPlayoffsWildcardTeamIds, seeds);
    ASSERT_EQ(season->ListGamedaysIds.size(), 1u);
    const auto day = season->GetGameDay(0);
    ASSERT_TRUE(day);
    const std::vector<std::pair<std::string, std::string>> games = {
        {"T0", "T7"}, {"T1", "T6"}, {"T2", "T5"}, {"T3", "T4"}, {"T8", "T15"}, {"T9", "T14"}, {"T10", "T13"}, {"T11", "T12"}};
    EXPECT_EQ(Games(*day), games);
}

// Eight clubs are needed in each conference, so 16 in total can still be too few: Case{16, 9}
// leaves 7 in conference 1. A throw that came late would leave draft orders or a half-built
// bracket behind.
TEST_F(HockeyPlayoffs, AConferenceTooSmallToSeedIsRefusedBeforeAnythingChanges) {
    struct Case {
        int clubs, west;
    };
    for (const Case c : {Case{15, 8}, Case{15, 7}, Case{16, 9}, Case{4, 2}}) {
        auto season = League(c.clubs, c.west);
        EXPECT_THROW(season->StartPlayoffs(), std::invalid_argument) << c.clubs << " clubs, " << c.west << " west";
        EXPECT_FALSE(season->IsInPlayoffs());
        EXPECT_EQ(season->CurrentPlayoffsStep, Step::None);
        EXPECT_TRUE(season->ListPlayoffsTeamIds.empty());
        EXPECT_TRUE(season->ListGamedaysIds.empty());
        for (const auto& t : season->ListTeams) EXPECT_EQ(t->DraftOrder, -1) << "no draft order set";
    }
}

TEST_F(HockeyPlayoffs, ADecidedSeriesWaitsAndTheNextRoundStartsTheDayAfterTheLastOneEnds) {
    auto season = League(16, 8);
    season->StartPlayoffs();
    // Seven series swept 3-0; the last (T11-T12) at 2-2: the next day holds its game alone.
    const auto& round = season->ListPlayoffsWildcardTeamIds;
    // Stops one pair short of the end: with 16 ids, i runs from 0 to 12, which leaves the pair at
    // 14 and 15 undecided.
    for (size_t i = 0; i + 2 < round.size(); i += 2) Wins(*season, round[i], 3);
    Wins(*season, "T11", 2);
    Wins(*season, "T12", 2);
    // No game is played here; the call reads the PlayoffsWins set above. Three wins settle a
    // series in this round, so 2-2 needs one more day.
    HockeyPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(*season);
    ASSERT_EQ(season->ListGamedaysIds.size(), 2u);
    EXPECT_EQ(Games(*season->GetGameDay(1)), (std::vector<std::pair<std::string, std::string>>{{"T11", "T12"}}));
    // T12 takes it 3-2: the next day already holds the four second-round games.
    Wins(*season, "T12", 3);
    HockeyPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(*season);
    EXPECT_EQ(season->CurrentPlayoffsStep, Step::FirstRound);
    EXPECT_EQ(season->currentPlayoffsStep, 2);
    const std::set<std::string> winners = {"T0", "T1", "T2", "T3", "T8", "T9", "T10", "T12"};
    EXPECT_EQ(std::set<std::string>(season->ListPlayoffsFirstRoundTeamIds.begin(), season->ListPlayoffsFirstRoundTeamIds.end()), winners);
    ASSERT_EQ(season->ListGamedaysIds.size(), 3u);
    EXPECT_EQ(season->GetGameDay(2)->GetListGameScores().size(), 4u);
    // PlayoffsWins counts the wins of the current series, so it has to return to 0 with a new
    // round; a leftover 3 would carry over and settle the next series early.
    for (const auto& row : season->ListTeamsStats) {
        EXPECT_EQ(row->PlayoffsWins, 0) << row->TeamId;
        EXPECT_EQ(row->PlayoffsLoses, 0) << row->TeamId;
    }
}

// The rounds need 16, 8, 4 and 2 ids. The cases mix odd lists, where a club would have no
// opponent, with even ones such as 18 and 6, which would still pair up.
TEST_F(HockeyPlayoffs, ARoundListOfTheWrongSizeFromADamagedSaveIsRefusedWithoutAGame) {
    struct Case {
        Step step;
        size_t clubs;
    };
    for (const Case c : {Case{Step::Wildcard, 15}, Case{Step::Wildcard, 18}, Case{Step::FirstRound, 6}, Case{Step::SecondRound, 3},
                         Case{Step::Finale, 1}}) {
        auto season = League(16, 8);
        season->StartPlayoffs();
        const auto days = season->ListGamedaysIds.size();
        std::vector<std::string> ids;
        for (size_t i = 0; i < c.clubs; ++i) ids.push_back("T" + std::to_string(i));
        season->CurrentPlayoffsStep = c.step;
        // All four lists get the same ids, so the case does not depend on which list the step
        // reads.
        season->ListPlayoffsWildcardTeamIds = season->ListPlayoffsFirstRoundTeamIds = season->ListPlayoffsSecondRoundTeamIds =
            season->ListPlayoffsFinaleTeamIds = ids;
        for (const auto& row : season->ListTeamsStats) row->PlayoffsWins = 0;
        EXPECT_THROW(HockeyPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(*season), std::logic_error) << c.clubs << " clubs";
        EXPECT_EQ(season->ListGamedaysIds.size(), days) << c.clubs << " clubs";
        EXPECT_EQ(season->CurrentPlayoffsStep, c.step);
    }
}

TEST_F(HockeyPlayoffs, PlayedThroughTheBracketEndsWithAChampionAndItsDraftOrder) {
    auto season = League(16, 8);
    season->GetHockeyTeamStatsById("T5")->Wins = 10; // the fewest regular-season wins
    season->StartPlayoffs();
    // The draft order counts from 0 by rising wins: T5 with 10 comes first, and the two clubs with
    // 50 take 14 and 15.
    EXPECT_EQ(season->getTeamById("T5")->DraftOrder, 0);
    EXPECT_EQ(season->getTeamById("T0")->DraftOrder, 14) << "T0 and T8 share the most wins: league order";
    EXPECT_EQ(season->getTeamById("T8")->DraftOrder, 15);
    int days = 0;
    // PlayDay plays the waiting day, and the check then adds the next day or ends the playoffs.
    // The limit of 30 lies above the longest possible bracket of 26 days, so a stalled one fails
    // instead of looping forever.
    while (!season->arePlayoffsFinished) {
        ASSERT_LT(days, 30) << "the bracket never ends";
        HockeySport::PlayDay(season);
        HockeyPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(*season);
        ++days;
    }
    // Rounds last 3 to 5 days, then 4 to 7 each.
    EXPECT_GE(days, 3 + 4 + 4 + 4);
    EXPECT_LE(days, 5 + 7 + 7 + 7);
    EXPECT_EQ(season->CurrentPlayoffsStep, Step::Finished);
    ASSERT_EQ(season->ListPlayoffsFinaleTeamIds.size(), 2u);
    const auto& champion = season->PlayoffsChampionTeamId;
    EXPECT_TRUE(champion == season->ListPlayoffsFinaleTeamIds[0] || champion == season->ListPlayoffsFinaleTeamIds[1]);
    // Unlike after the earlier rounds, the counts are not cleared after the final, so the champion
    // still shows the wins of its last series.
    EXPECT_EQ(season->GetHockeyTeamStatsById(champion)->PlayoffsWins, HockeyPlayoffsEngine::SERIES_WINS);
    EXPECT_EQ(season->ListPlayoffsSecondRoundTeamIds.size(), 4u);
    EXPECT_TRUE(season->IsSeasonComplete());
}

TEST_F(HockeyPlayoffs, TitlesAndMoneyAtTheSeasonsEnd) {
    struct Case {
        std::vector<int> championHeld;
        bool coachIsChampion, hardMode;
        std::vector<int> championGets;
        double coachMoney;
    };
    const int CUP = SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, SECOND = SportsTeam::AWARD_HALBRIN_AWARD,
              THIRD = SportsTeam::AWARD_TAVREL_AWARD;
    // A champion gets CUP; if it held CUP before, the first of SECOND and THIRD that it lacks
    // comes ahead of it. The coach's club gains 0.5 when the champion had no title and 1.5 when it
    // already held CUP, be it the champion itself or not, but nothing in hard mode.
    const Case cases[] = {
        {{}, false, false, {CUP}, 0.5},
        {{CUP}, false, false, {SECOND, CUP}, 1.5},
        {{CUP}, false, true, {SECOND, CUP}, 0},
        {{CUP, SECOND}, true, false, {THIRD, CUP}, 1.5},
        {{CUP, SECOND, THIRD}, false, false, {CUP}, 1.5},
    };
    for (const auto& c : cases) {
        auto season = League(16, 8);
        season->SeasonConfig = std::make_shared<SeasonConfig>();
        season->SeasonConfig->IsHardMode = c.hardMode;
        season->StartPlayoffs();
        // Neither T3 nor T9 leads its conference, so the conference titles given to T0 and T8 do
        // not enter the exact list compared below.
        const std::string championId = c.coachIsChampion ? "T3" : "T9";
        season->PlayoffsChampionTeamId = championId;
        auto champion = season->getTeamById(championId);
        champion->ListTeamTitles = c.championHeld;
        auto& coach = *season->getTeamById("T3");
        const double money = coach.TeamMoney();
        season->AddTeamTitlesAtSeasonEnd(coach, nullptr);
        std::vector<int> expected = c.championHeld;
        expected.insert(expected.end(), c.championGets.begin(), c.championGets.end());
        EXPECT_EQ(champion->ListTeamTitles, expected) << c.championHeld.size() << " titles held";
        EXPECT_DOUBLE_EQ(coach.TeamMoney() - money, c.coachMoney) << c.championHeld.size() << " titles held";
        // The conference titles go to the best regular-season clubs.
        for (const char* best : {"T0", "T8"}) {
            const auto& titles = season->getTeamById(best)->ListTeamTitles;
            EXPECT_NE(std::find(titles.begin(), titles.end(), SportsTeam::AWARD_CONFERENCE_CHAMPION), titles.end()) << best;
        }
    }
}

} // namespace
