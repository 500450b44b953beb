/*
 * Checks the baseball recap writer at two levels. The first tests feed hand-built play records and
 * plain numbers to its static rules, which classify a game, a scoring half-inning and a pitcher's
 * score. The fixture tests then build a whole 6-1 game, replace the loaded templates with numbered
 * markers and compare the finished article text, so a wrong choice of template shows up as a wrong
 * digit. They change teams or standings first and call Write afterwards, because the article is
 * made from the state at that call. The last test runs validation on the loaded templates, first
 * as they are and then after two deliberate breaks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseballTextFixture.h"
#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/ValidationReport.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/text/BaseballTreskoEngine.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "engine/text/articles/TreskoArticle.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/articles/TreskoTeamStats.h"
#include "engine/text/feed/PersonaData.h"

using namespace VexoEngine20;

namespace VexoTest::Baseball {
namespace {

using Recap = BaseballTreskoEngine;

// A record of runs by half-inning: each opens with the pitcher, then one RUN per run.
InningHitResults RecapRunsRecord(const std::vector<int>& runs) {
    // A scoreless half still gets an entry holding its pitcher, so the number of entries equals
    // the number of halves that side batted. Keys start at 1: the list {0, 0, 7} gives innings 1
    // to 3, with seven RUN plays in inning 3.
    InningHitResults record;
    for (size_t i = 0; i < runs.size(); ++i) {
        auto& list = record[static_cast<int32_t>(i + 1)];
        list.push_back(std::make_shared<GameHit>("p", GameHit::PITCHING));
        for (int r = 0; r < runs[i]; ++r) list.push_back(std::make_shared<GameHit>("b", GameHit::RUN));
    }
    return record;
}

// Each row replays a game half by half, top before bottom. The first lead does not count as a
// change; only passing a side that was ahead does. In the back-and-forth row the score runs 1-0,
// 1-2, 3-2, 3-4, 5-4 (visitors first), which makes four changes by the top of the 5th.
TEST(BaseballGameRecapRules, TheKindOfGameFollowsTheScoreInTheOrderItWasPlayed) {
    struct Case {
        const char* name;
        // The rows list the visitors first, in batting order, while DetermineGameType takes the
        // home record first. Swapping them in a new row would silently describe another game.
        std::vector<int> visitor, home;
        int type, leadChanges, visitorScore, homeScore;
    };
    // Closeness outranks length: ten innings ending 2-1 are close, but 3-1 after ten is extra
    // innings. A one-run margin with one lead change is not enough by itself, since 2-1 is close
    // while 3-2 is generic. Home rows with eight entries are games in which the home side did not
    // need to bat in the 9th.
    const std::vector<Case> cases = {
        {"1-0 without a lead change is dominant, not close", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0}, Recap::GAME_TYPE_DOMINANT, 0, 0, 1},
        {"2-1 with one lead change is close", {0, 0, 2, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, Recap::GAME_TYPE_CLOSE, 1, 2, 1},
        {"a go-ahead from behind in the 8th is a rally", {3, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 4}, Recap::GAME_TYPE_RALLY, 1, 3, 4},
        {"a fourth lead change before the 8th is back and forth", {1, 0, 2, 0, 2, 0, 0, 0, 0}, {0, 2, 0, 2, 0, 0, 0, 0, 0},
         Recap::GAME_TYPE_BACK_FORTH, 4, 5, 4},
        {"ten innings are extra innings", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0, 0, 2}, Recap::GAME_TYPE_EXTRA_INNING, 1, 1, 3},
        {"a close extra-inning game is close", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, Recap::GAME_TYPE_CLOSE, 1, 1, 2},
        {"visitors who score first and never trail lead wire to wire", {0, 0, 1, 0, 2, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0},
         Recap::GAME_TYPE_DOMINANT, 0, 3, 0},
        {"the top half comes first: 3-1 after one is no lead change", {3, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0},
         Recap::GAME_TYPE_DOMINANT, 0, 3, 1},
        {"a tie and a go-ahead make one lead change", {2, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 2, 0, 1, 0, 0, 0}, Recap::GAME_TYPE_GENERIC, 1, 2, 3},
        {"runs in the top of the 9th of a home win count", {0, 0, 0, 0, 0, 0, 0, 0, 2}, {4, 0, 0, 0, 0, 0, 0, 0}, Recap::GAME_TYPE_DOMINANT, 0, 2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reading = Recap::DetermineGameType(RecapRunsRecord(c.home), RecapRunsRecord(c.visitor));
        EXPECT_EQ(reading.gameData.gameType, c.type);
        EXPECT_EQ(reading.gameData.leadChanges, c.leadChanges);
        EXPECT_EQ(reading.gameData.visitorScore, c.visitorScore);
        EXPECT_EQ(reading.gameData.homeScore, c.homeScore);
    }
}

TEST(BaseballGameRecapRules, AHalfInningFoundTwiceIsOneHotspot) {
    // The visitors open with six: the opening score and a big inning, the same half-inning.
    const auto reading = Recap::DetermineGameType(RecapRunsRecord({0, 0, 7}), RecapRunsRecord({6, 0, 0}));
    // The list keeps both findings of a half-inning, so two half-innings give four entries, and
    // equal ids are what tie a pair together. The assertion has to stop the test here because the
    // next lines index up to 3.
    ASSERT_EQ(reading.hotspots.size(), 4u);
    EXPECT_EQ(reading.hotspots[0].id, reading.hotspots[1].id);
    EXPECT_EQ(reading.hotspots[2].id, reading.hotspots[3].id);
    EXPECT_FALSE(reading.hotspots[0].isHomeTeam);
    EXPECT_EQ(reading.hotspots[0].afterVisitorScore, 6);
    // The home side's seven in the 3rd: a big inning and the lead.
    EXPECT_EQ(reading.hotspots[2].inning, 3);
    EXPECT_TRUE(reading.hotspots[2].IsTakingLeadInning());
}

TEST(BaseballGameRecapRules, ScoringTypesWordsAndPitchingBuckets) {
    struct Scoring {
        bool home;
        // Scores are given as before and after for the home side, then for the visitors. The side
        // that did not bat keeps the same number in both.
        int beforeHome, afterHome, beforeVisitor, afterVisitor, expected;
    };
    // The first runs of a game count as first runs even though they also give the lead. In the
    // third row the home side goes from 1-2 to 3-2 and takes the lead; in the fourth the visitors
    // go from 1 to 3 and tie. A side adding to its lead, or a half with no change at all, falls
    // through to plain runs.
    for (const auto& c : std::vector<Scoring>{{false, 0, 0, 0, 1, Recap::SCORING_FIRST_RUNS},
                                              {true, 0, 2, 0, 0, Recap::SCORING_FIRST_RUNS},
                                              {true, 1, 3, 2, 2, Recap::SCORING_TAKING_LEAD},
                                              {false, 3, 3, 1, 3, Recap::SCORING_TYING},
                                              {false, 1, 1, 2, 4, Recap::SCORING_RUNS},
                                              {true, 2, 2, 2, 2, Recap::SCORING_RUNS}}) {
        SCOPED_TRACE(std::to_string(c.beforeHome) + "-" + std::to_string(c.beforeVisitor) + " to " + std::to_string(c.afterHome) +
                     "-" + std::to_string(c.afterVisitor));
        EXPECT_EQ(Recap::GetScoringType(c.home, c.beforeHome, c.afterHome, c.beforeVisitor, c.afterVisitor), c.expected);
    }
    // Zero becomes "no" with a plural noun, one keeps the singular, small counts are spelled out
    // and 12 is written in digits.
    EXPECT_EQ(Recap::PluralizeWithNo("run", 0), "no runs");
    EXPECT_EQ(Recap::PluralizeWithNo("run", 1), "one run");
    EXPECT_EQ(Recap::PluralizeWithNo("hit", 7), "seven hits");
    EXPECT_EQ(Recap::PluralizeWithNo("inning", 12), "12 innings");
    // Scores go to the nearest ten and are then held within 40 to 90. The halves pin down the
    // rounding: 45 goes down to 40 but 55 goes up to 60, so a tie goes to the even ten. 95 would
    // reach 100 and is held at 90, and -3 is raised to 40.
    for (const auto& [score, bucket] : std::vector<std::pair<int, int>>{{95, 90}, {35, 40}, {45, 40}, {55, 60}, {64, 60}, {66, 70}, {-3, 40}, {120, 90}}) {
        SCOPED_TRACE(score);
        EXPECT_EQ(Recap::PitcherPerformanceBucket(score), bucket);
    }
}

// The type comes in as an int so that loops can number the kinds and so that -1 can be passed for
// a template that is not tied to one kind.
std::shared_ptr<TreskoSample> RecapSample(const std::string& text, int type) {
    auto s = std::make_shared<TreskoSample>();
    s->Text = text;
    s->Type = static_cast<TreskoSampleType>(type);
    return s;
}

// Holds one complete game that each test may adjust before writing its article. The home side wins
// 6-1, with all runs in the 1st inning, so just two half-innings are worth telling.
class BaseballGameRecapTest : public BaseballTextTest {
protected:
    void SetUp() override {
        BaseballTextTest::SetUp();
        // The provider is shared by the whole process and now points at a member of this fixture,
        // so TearDown has to clear it before the fixture goes away.
        DataContainer::Instance().StringProvider = &strings;
        // The shipped templates, with the lists the exact checks read replaced by plain markers.
        auto data = std::make_shared<TreskoData>(*ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH));
        data->ListArticleTitles = {RecapSample("PTEAM over the LOSER", -1)};
        // The loaded entries have to go before the markers are added. With a single marker per
        // kind the writer has no alternative to pick, which is what makes an exact text comparison
        // possible.
        data->ArticleIntros.clear();
        data->InningIntros.clear();
        data->RunsLabels.clear();
        data->RunsInterviews.clear();
        for (int t = 0; t <= 5; ++t) data->ArticleIntros.push_back(RecapSample("Intro" + std::to_string(t) + " GAMECITY WINNER LOSER SCORE.", t));
        // The digit shows which scoring kind was chosen. The visitors' opening run reads Inning0
        // and Scored0; the home half that turns 0-1 into 6-1 reads Inning3 and Scored3.
        for (int t = 0; t <= 3; ++t) {
            data->InningIntros.push_back(RecapSample("Inning" + std::to_string(t) + " OTEAM INNINGDIR INNING. ", t));
            data->RunsLabels.push_back(RecapSample(" Scored" + std::to_string(t) + " RUN.", t));
        }
        for (int t = 0; t <= 4; ++t) {
            auto interview = std::make_shared<TreskoInterviewSample>();
            interview->Text = "Interview" + std::to_string(t) + " BATTER COACH.\n";
            interview->Type = static_cast<TreskoSampleType>(t);
            data->RunsInterviews.push_back(interview);
        }
        auto out = std::make_shared<TreskoOutSample>();
        out->Text = "Out: PITCHER got BATTER. ";
        // These counts are -1 so that this one template serves whatever the number of outs and
        // hits at that point. The strikeout and hit templates below do the same.
        out->Outs = out->Hits = -1;
        data->OutsLabels = {out};
        auto k = std::make_shared<TreskoKSample>();
        k->Text = "PITCHER fanned BATTER. ";
        k->KCount = k->Outs = -1;
        data->KLabels = {k};
        auto hit = std::make_shared<TreskoHitSample>();
        hit->Text = "BATTER HITVERB from PITCHER";
        hit->HitsCount = -1;
        data->HitsLabels = {hit};
        data->WalkLabels = {RecapSample("Walk: BATTER. ", 0)};
        data->InningManyRunsLabel = {RecapSample(" Many: BATTINGTEAM RUNS PITCHINGTEAM.", 0)};
        data->PitcherPerformance.clear();
        data->PitcherPerformanceExpectations.clear();
        // The steps match the values PitcherPerformanceBucket can return, 40 to 90 by tens, so
        // every score finds a template.
        for (int b = 40; b <= 90; b += 10) {
            auto perf = std::make_shared<TreskoPitcherSample>();
            perf->Text = "Perf" + std::to_string(b) + " PITCHER GIP GHITS GRUNS GK. ";
            perf->Performance = b;
            data->PitcherPerformance.push_back(perf);
        }
        // The first digit is the player's rating category and the second the game score type, so
        // Exp02 in the article means category 0 with score type 2.
        for (int c = 0; c <= 2; ++c)
            for (int g = 0; g <= 2; ++g) {
                auto expect = std::make_shared<TreskoPitcherSample>();
                expect->Text = "Exp" + std::to_string(c) + std::to_string(g) + " ERA WINRECORD TEAM.";
                expect->PlayerRatingCategory = c;
                expect->GameScoreType = g;
                data->PitcherPerformanceExpectations.push_back(expect);
            }
        auto conclusion = [](const std::string& text, int type, bool behind) {
            auto s = std::make_shared<TreskoConclusionSample>();
            s->Text = text;
            s->Type = static_cast<TreskoSampleType>(type);
            s->Behind = behind;
            return s;
        };
        data->ArticleConclusions = {conclusion("Regular WINNERCITY WWINS-WLOSSES, LOSERCITY LWINS-LLOSSES.", -1, false)};
        data->ArticleConclusionsPlayoffs = {conclusion("Playoffs WINNERCITY WINNERSCORE-LOSERSCORE.", -1, false)};
        // Behind separates the two standings sentences: the first is for a team leading its group,
        // the second for a team trailing it.
        data->ArticleConclusionsStanding = {conclusion("TEAM first by LEAD GAME.", -1, false),
                                            conclusion("TEAM GB GAME behind FIRSTTEAM.", -1, true)};
        data->ArticleConclusionsSameDivision = {RecapSample("FIRSTTEAM over SECONDTEAM by GB GAME.", -1)};
        writer.Init(data);

        // The visitors have no coach name, so their interview is expected to end in a space and a
        // full stop where COACH stood.
        home = Team("H", "Harbor", "Owls", "Coach Reyes");
        visitor = Team("V", "Port & Bay", "Gulls", "");
        // This batter hits the visitors' home run, so his name is sure to reach the article and
        // its escaping can be checked there.
        visitor->listBatters[2]->Name = TRICKY_NAME;
        score.homeTeamId = home->Id;
        score.visitorTeamId = visitor->Id;
        // Top of the 1st: an out, a strikeout, a solo home run, an out the story never reaches.
        score.VisitorHitResults[1] = Plays({{"Hp", GameHit::PITCHING}, {"Vb0", GameHit::OUT}, {"Vb1", GameHit::STRIKEOUT},
                                            {"Vb2", GameHit::HOMERUN}, {"Vb2", GameHit::RUN}, {"Vb3", GameHit::OUT}});
        // Bottom of the 1st: six runs, the story stopping at the three-run home run.
        score.HomeHitResults[1] = Plays({{"Vp", GameHit::PITCHING}, {"Hb0", GameHit::WALK}, {"Hb1", GameHit::SINGLE},
                                         {"Hb2", GameHit::HOMERUN}, {"Hb0", GameHit::RUN}, {"Hb1", GameHit::RUN}, {"Hb2", GameHit::RUN},
                                         {"Hb3", GameHit::SINGLE}, {"Hb4", GameHit::DOUBLE}, {"Hb3", GameHit::RUN},
                                         {"Hb5", GameHit::HOMERUN}, {"Hb4", GameHit::RUN}, {"Hb5", GameHit::RUN}});
        // The quiet innings add no runs and so stay out of the story, but they count towards the
        // starters' innings. The home side leads and does not bat in the 9th, which leaves its key
        // out of the record.
        for (int inning = 2; inning <= 9; ++inning) {
            score.VisitorHitResults[inning] = Plays({{"Hp", GameHit::PITCHING}, {"Vb4", GameHit::OUT}});
            if (inning <= 8) score.HomeHitResults[inning] = Plays({{"Vp", GameHit::PITCHING}, {"Hb6", GameHit::OUT}});
        }
        // The totals are set by hand and must agree with the RUN plays above: one for the
        // visitors, and three, one and two for the home side.
        score.homeTeamScore = 6;
        score.visitorTeamScore = 1;
    }
    void TearDown() override {
        DataContainer::Instance().StringProvider = nullptr;
        BaseballTextTest::TearDown();
    }

    // Player ids are built from the team id, giving "Hb0" to "Hb8" and "Hp" for the home side. The
    // plays refer to players by these strings, so changing the scheme would detach the plays from
    // the rosters.
    static std::shared_ptr<BaseballTeam> Team(const std::string& id, const std::string& city, const std::string& name,
                                              const std::string& coach) {
        auto team = std::make_shared<BaseballTeam>(Platform::LoadTag{});
        team->Id = id;
        team->City = city;
        team->Name = name;
        team->CoachName = coach;
        for (int i = 0; i < 9; ++i) {
            auto b = std::make_shared<BaseballBatter>(Platform::LoadTag{});
            b->Id = id + "b" + std::to_string(i);
            b->Name = city + " batter " + std::to_string(i);
            team->listBatters.push_back(b);
        }
        auto p = std::make_shared<BaseballPitcher>(Platform::LoadTag{});
        p->Id = id + "p";
        p->Name = city + " ace";
        // Twenty runs in 50 innings give 20 * 9 / 50 = 3.60, the ERA expected for both starters;
        // the wins and losses give the 4-3 record.
        p->SeasonInningsPlayed = 50;
        p->seasonRuns = 20;
        p->SeasonWins = 4;
        p->SeasonLoses = 3;
        team->listPitchers.push_back(p);
        return team;
    }
    static GameHitList Plays(const std::vector<std::pair<std::string, int32_t>>& plays) {
        GameHitList list;
        for (const auto& [id, result] : plays) list.push_back(std::make_shared<GameHit>(id, result));
        return list;
    }
    // Expected names go through the writer's own link function, so these tests check where a name
    // appears and not how the link is built.
    static std::string Named(const Npc& player) { return "<b>" + BaseTreskoEngine::MakePlayerLink(player, true) + "</b>"; }
    std::string Batter(const BaseballTeam& team, int i) const { return Named(*team.listBatters[static_cast<size_t>(i)]); }

    // Author id "7" comes back as "j7" on the stored article. The two teams are read from the
    // fixture, so a test has to finish changing them before it calls this.
    std::string Write(const TreskoTeamStats& winnerStats, const TreskoTeamStats& loserStats, bool playoffs) {
        PersonaCommentator author;
        author.id = "7";
        author.name = "Ossian Brandt";
        return writer.GetArticleAboutGame(author, score, *home, *visitor, winnerStats, loserStats, playoffs, false, false);
    }

    // Declared first, so it is built before the writer, teams and score and destroyed after them.
    Logger::ScopedCanLogForTests quiet{false};
    BaseballTreskoEngine writer;
    std::shared_ptr<BaseballTeam> home, visitor;
    BaseballGameScore score;
};

TEST_F(BaseballGameRecapTest, TheRecapTellsTheDecisiveHalfInningsThePitchersAndTheStandings) {
    visitor->Conference = 1;
    // The arguments used here are wins, losses, place, games behind, lead and the first-placed
    // team. The loser gets a null first team, and the sentence is then expected to read "behind
    // F".
    const TreskoTeamStats winnerStats(10, 5, 1, 0, 3, home, 0, 0);
    const TreskoTeamStats loserStats(7, 8, 2, 1, 0, nullptr, 0, 0);
    const std::string text = Write(winnerStats, loserStats, false);

    const std::string hp = Named(*home->listPitchers[0]), vp = Named(*visitor->listPitchers[0]);
    // Besides filling tokens, the writer joins neighbouring sentences. The out and the strikeout
    // share a pitcher, so the second drops his name and becomes ", then fanned". The marker after
    // "Meanwhile," loses its capital, giving "perf50". The runners who score on a home run are
    // listed after it, and "RUN" turns plural with three runs but not with one.
    const std::string expected =
        "Intro0 <b>Harbor</b> the Harbor Owls the Port & Bay Gulls 6-1.\n\n"
        // The visitors' solo home run: nobody else scored, the home-run interview, the story stops.
        "Inning0 Port & Bay top 1st. Out: " + hp + " got " + Batter(*visitor, 0) + ", then fanned " + Batter(*visitor, 1) + ". " +
        Batter(*visitor, 2) + " homered from " + hp + " Scored0 run.\nInterview4 " + Batter(*visitor, 2) + " .\n\n\n" +
        // The home half: a big inning and the lead, told once.
        "Inning3 Harbor bottom 1st. Walk: " + Batter(*home, 0) + ". " + Batter(*home, 1) + " singled from " + vp + ", then " +
        Batter(*home, 2) + " homered, scoring " + Batter(*home, 0) + " and " + Batter(*home, 1) + " Scored3 runs.\nInterview4 " +
        Batter(*home, 2) + " Coach Reyes.\n Many: the Owls six runs the Gulls.\n\n" +
        // The home starter faced the visitors' nine innings, the visitors' starter eight.
        "Perf80 " + hp + " nine innings one hit one run one K. Exp02 3.60 ERA 4-3 Owls.\n\nMeanwhile, perf50 " + vp +
        " eight innings five hits six runs no Ks. Exp00 3.60 ERA 4-3 Gulls.\n\n" +
        "Regular Harbor 10-5, Port & Bay 7-8.\n<b>The Harbor Owls</b> first by 3 games.\n<b>The Port & Bay Gulls</b> 1 game behind F.";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(text.find("Vb3"), std::string::npos);
    // This batter singled and scored after the three-run home run, so finding him would mean the
    // story ran past its stopping point.
    EXPECT_EQ(text.find(Batter(*home, 3)), std::string::npos);

    // The name is markup-escaped once, and the stored article is the same text under the game's id.
    EXPECT_NE(text.find(TRICKY_ESCAPED), std::string::npos);
    EXPECT_EQ(text.find("<i>Ruiz"), std::string::npos);
    const auto stored = writer.GetArticleById(score.id);
    // The lines below dereference the article, so a failed lookup has to end the test here.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Title, "The Harbor Owls over the Gulls");
    EXPECT_EQ(stored->Content, text);
    EXPECT_EQ(stored->AuthorId, "j7");
}

// Compares just the end of the article, since the game is the same in every row and only the
// conferences, the standings and the playoff flag change.
TEST_F(BaseballGameRecapTest, TheConclusionReadsThePlayoffsAndTheStandings) {
    struct Case {
        const char* name;
        bool playoffs;
        int homeConference, visitorConference;
        TreskoTeamStats winner, loser;
        std::string ending;
    };
    // In the last row the teams share a conference and get one joint sentence. The visitors lost
    // the game but stand 2nd against 3rd, so they are named first, and the gap is 4 - 2 = 2 games.
    // The row before it covers the singular "1 game" and a first team that is known by name.
    const std::vector<Case> cases = {
        {"the playoffs have no standings", true, 0, 1, {10, 5, 1, 0, 3, nullptr, 2, 1}, {7, 8, 2, 1, 0, nullptr, 1, 2},
         "\n\nPlayoffs Harbor 6-1."},
        {"a leader by one game", false, 0, 1, {10, 5, 1, 0, 1, nullptr, 0, 0}, {7, 8, 3, 2, 0, home, 0, 0},
         "<b>The Harbor Owls</b> first by 1 game.\n<b>The Port & Bay Gulls</b> 2 games behind <b>the Harbor Owls</b>."},
        {"same conference: the better placed first, by the gap between them", false, 0, 0, {9, 6, 3, 4, 0, nullptr, 0, 0},
         {8, 7, 2, 2, 0, nullptr, 0, 0}, "Regular Harbor 9-6, Port & Bay 8-7.\n<b>The Port & Bay Gulls</b> over <b>the Harbor Owls</b> by 2 games."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        home->Conference = c.homeConference;
        visitor->Conference = c.visitorConference;
        const std::string text = Write(c.winner, c.loser, c.playoffs);
        // Without this check a text shorter than the ending would make the unsigned subtraction
        // wrap round, and substr would throw.
        ASSERT_GE(text.size(), c.ending.size());
        EXPECT_EQ(text.substr(text.size() - c.ending.size()), c.ending);
        EXPECT_EQ(c.playoffs, text.find("Regular") == std::string::npos);
    }
}

TEST_F(BaseballGameRecapTest, MissingPlayersLeaveTheirPartsOut) {
    // A half-inning whose first record names no pitcher of the other side tells nothing; the
    // visitors' starter unknown leaves his report empty and nothing after the link.
    visitor->listPitchers.clear();
    // The same standings serve both sides, because the playoff ending prints only the city and the
    // score.
    const TreskoTeamStats stats(1, 0, 1, 0, 0, nullptr, 0, 0);
    const std::string text = Write(stats, stats, true);
    // The home half was pitched by "Vp", who is no longer on the visitors' roster, so it
    // disappears. The visitors' half was pitched by "Hp" and stays.
    EXPECT_EQ(text.find("Inning3"), std::string::npos);
    EXPECT_NE(text.find("Inning0"), std::string::npos);
    EXPECT_NE(text.find("one K. Exp"), std::string::npos) << "the home starter still has his report";
    EXPECT_NE(text.find("Meanwhile, \n\nPlayoffs"), std::string::npos);
}

TEST(BaseballGameRecapData, TheTemplatesMustCoverEveryKindAndFillEveryToken) {
    // The resource root is a process-wide setting. It is needed only while the templates load and
    // is reset straight after, before anything is checked.
    Platform::Resources::SetRoot(std::string(VEXO_SOURCE_DIR) + "/data");
    auto data = std::make_shared<TreskoData>(*ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH));
    Platform::Resources::SetRoot("");
    {
        // The first report lives in its own block, so the errors searched for below can come only
        // from the second validation.
        ValidationReport report;
        data->Validate(report, "treskodata");
        EXPECT_TRUE(report.Ok()) << report.Text();
    }
    data->ArticleIntros.erase(std::remove_if(data->ArticleIntros.begin(), data->ArticleIntros.end(),
                                             [](const auto& s) { return s->Type == TreskoSampleType::Rally; }),
                              data->ArticleIntros.end());
    // A walk template has no run count to fill in, so naming RUN has to be rejected even though
    // BATTER is accepted.
    data->WalkLabels.front()->Text = "BATTER walked off the RUN";
    ValidationReport report;
    data->Validate(report, "treskodata");
    // Both breaks are looked for in one report, so validation must carry on after its first error.
    // Removing the Rally intros is reported by list name and kind number, 3; the walk template is
    // reported by its index and the offending token.
    const std::string errors = report.Text();
    EXPECT_NE(errors.find("ArticleIntros"), std::string::npos) << errors;
    EXPECT_NE(errors.find("game type 3"), std::string::npos) << errors;
    EXPECT_NE(errors.find("WalkLabels[0]"), std::string::npos) << errors;
    EXPECT_NE(errors.find("names RUN"), std::string::npos) << errors;
}

} // namespace
} // namespace VexoTest::Baseball
