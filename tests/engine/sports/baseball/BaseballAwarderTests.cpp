// The baseball awards: the calendar of honours, each award's eligibility on both sides of its
// threshold, and the award articles over the shipped templates (names in markup, empty squads, a
// team without a coach).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseballTextFixture.h"
#include "engine/core/ConfigAsset.h"
#include "engine/core/Logger.h"
#include "engine/core/ValidationReport.h"
#include "engine/league/SportsContract.h"
#include "engine/league/scouting/DraftScout.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/season/BaseballAwarder.h"
#include "engine/sports/baseball/season/BaseballNewsRoom.h"
#include "engine/sports/baseball/text/BaseballPersonaEngine.h"
#include "engine/sports/baseball/text/BaseballPostmanEngine.h"
#include "engine/sports/baseball/text/BaseballTreskoEngine.h"
#include "engine/text/articles/TreskoArticle.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/feed/PersonaData.h"

using namespace VexoEngine20;

namespace VexoTest::Baseball {
namespace {

// The id doubles as the name, and both position fields get the same value, so the player stands at
// his preferred position. Statistics other than games are left for each test to set.
std::shared_ptr<BaseballBatter> Batter(const std::string& id, const std::string& position, int games) {
    auto b = std::make_shared<BaseballBatter>(Platform::LoadTag{});
    b->Id = b->Name = id;
    b->preferedPosition = b->currentPosition = position;
    b->SeasonGames = games;
    return b;
}

// A pitcher's role here is only the IsStarter flag; a test that needs a starter working as a
// reliever sets IsSetAsReliever itself.
std::shared_ptr<BaseballPitcher> Pitcher(const std::string& id, bool isStarter, int games) {
    auto p = std::make_shared<BaseballPitcher>(Platform::LoadTag{});
    p->Id = p->Name = id;
    p->IsStarter = isStarter;
    p->SeasonGames = games;
    return p;
}

// Titles are plain integers in one list, so the constant passed in must come from the player's own
// class, batter or pitcher.
bool Has(const SportsPlayer& player, int title) {
    return std::find(player.ListTitles.begin(), player.ListTitles.end(), title) != player.ListTitles.end();
}

// Holds a two-team league, the text engines and a log of award names. The award listener and the
// string provider are set outside the fixture, so they must be set and cleared around each test.
class BaseballAwarderTest : public BaseballTextTest {
protected:
    // The base fixture is set up first, then the engines, and the league last. The listener
    // captures this fixture and appends each award's name to awards, which lets tests check which
    // awards ran, how often and in what order.
    void SetUp() override {
        BaseballTextTest::SetUp();
        feed.Init();
        inbox.Init();
        writer.Init(ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH));
        DataContainer::Instance().StringProvider = &strings;
        BaseballAwarder::SetAwardListener([this](const BaseballAwardNotice& n) { awards.push_back(n.Award); });
        season = LeagueOf(2);
        // These two keep pointing at the teams of the league made here. A test that assigns a new
        // season must reach its teams through season->ListTeams instead.
        first = season->ListTeams[0];
        second = season->ListTeams[1];
    }
    // The listener holds a pointer to this fixture and the provider a pointer into it, so both are
    // cleared before the object goes away. The base fixture is taken down last, the reverse of
    // SetUp.
    void TearDown() override {
        BaseballAwarder::SetAwardListener(nullptr);
        DataContainer::Instance().StringProvider = nullptr;
        BaseballTextTest::TearDown();
    }
    size_t Count(const std::string& award) const { return static_cast<size_t>(std::count(awards.begin(), awards.end(), award)); }
    // A team with a batter and a starter that every running award can name.
    void FillLeague() {
        // Both teams get identical numbers, so the best players of the two teams tie. Within a
        // team, batting average and last game score rise with the index: batter 3 hits 33 / 100
        // and scored 13, pitcher 3 scored 43.
        for (const auto& team : season->ListTeams) {
            for (int i = 0; i < 4; ++i) {
                auto b = Batter(team->Id + "b" + std::to_string(i), "1B", 30);
                b->seasonAtBat = 100;
                b->seasonHits = 30 + i;
                b->lastGameScore = 10 + i;
                b->ListSeasonWars = {1.0, 2.0};
                team->listBatters.push_back(b);
                // Indexes 0 to 2 are starters and index 3 is a reliever, which gives the closer
                // and saves awards a candidate in each team.
                auto p = Pitcher(team->Id + "p" + std::to_string(i), i < 3, 30);
                p->SeasonInningsPlayed = 50;
                p->seasonRuns = 20 + i;
                p->lastGameScore = 40 + i;
                p->ListSeasonWars = {1.0, 2.0};
                team->listPitchers.push_back(p);
            }
        }
    }

    // Switches logging off for the test. It is declared before the engines, so it is built before
    // them and destroyed after them.
    Logger::ScopedCanLogForTests quiet{false};
    BaseballPersonaEngine feed;
    BaseballPostmanEngine inbox;
    BaseballTreskoEngine writer;
    std::shared_ptr<BaseballSeason> season;
    std::shared_ptr<BaseballTeam> first, second;
    std::vector<std::string> awards;
};

TEST_F(BaseballAwarderTest, TheCalendarNamesEachDaysAwardsOnly) {
    struct Case {
        int day;
        bool playoffs;
        std::vector<std::string> expected;
    };
    // The full list is compared, so order and repeats count: day 79 must give six MVP candidates
    // before the final awards. Day 35 appears twice to show that the same day gives nothing in the
    // playoffs, and days 41 and 80 check the days right after an award day.
    const std::vector<Case> cases = {
        {35, false, {BaseballAwarder::AWARD_PITCHER_WEEK, BaseballAwarder::AWARD_BATTER_WEEK}},
        {40, false, {BaseballAwarder::AWARD_ALL_STAR_GAME}},
        {60, false, {BaseballAwarder::AWARD_PITCHER_MONTH, BaseballAwarder::AWARD_BATTER_MONTH}},
        {80, false, {}},
        {79, false, {BaseballAwarder::AWARD_MVP_CANDIDATE, BaseballAwarder::AWARD_MVP_CANDIDATE, BaseballAwarder::AWARD_MVP_CANDIDATE,
                     BaseballAwarder::AWARD_MVP_CANDIDATE, BaseballAwarder::AWARD_MVP_CANDIDATE, BaseballAwarder::AWARD_MVP_CANDIDATE,
                     BaseballAwarder::AWARD_MVP_PITCHER, BaseballAwarder::AWARD_CLOSER, BaseballAwarder::AWARD_MVP_BATTER,
                     BaseballAwarder::AWARD_SAVES}},
        {35, true, {}},
        {41, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        // A new league for each case, because a vote leaves titles behind and the weekly one also
        // clears game scores. The fixture's inbox carries over, so mails are counted as a
        // difference.
        season = LeagueOf(2);
        FillLeague();
        season->CurrentDay = c.day;
        season->seasonType = c.playoffs ? Season::SEASON_TYPE_PLAYOFFS : Season::SEASON_TYPE_LEAGUE;
        awards.clear();
        const size_t mailsBefore = inbox.GetListAllMessages().size();
        season->ManageAwardsForPlayers(strings, feed, &writer, inbox, "");
        EXPECT_EQ(awards, c.expected);
        // Day 60 also mails the pitchers' world ranking (eight eligible pitchers).
        if (c.day == 60) {
            EXPECT_EQ(inbox.GetListAllMessages().size(), mailsBefore + 2);
        }
    }
}

// Calls the weekly vote directly, without the calendar. Both teams' best pitchers stand at 43 and
// their best batters at 13, so the tie rule decides. The winning pitcher is a reliever, so the
// award is not kept for starters.
TEST_F(BaseballAwarderTest, AWeekAwardStartsTheNextWeekFromNothing) {
    FillLeague();
    season->CurrentDay = 5;
    BaseballAwarder::VoteForPlayersOfWeek(strings, *season, feed, "", inbox);
    // Equal scores: the one met first in league order.
    EXPECT_TRUE(Has(*first->listPitchers[3], BaseballPitcher::PITCHER_TITLE_PLAYER_WEEK));
    EXPECT_TRUE(Has(*first->listBatters[3], BaseballBatter::BATTER_TITLE_PLAYER_WEEK));
    // Scores are cleared for the whole league, not just for the winners; otherwise a good game of
    // this week would count again in the next vote.
    for (const auto& b : season->AllListBatters()) EXPECT_EQ(b->LastGameScore(), 0);
    for (const auto& p : season->AllListPitchers()) EXPECT_EQ(p->LastGameScore(), 0);
}

TEST_F(BaseballAwarderTest, ContestsTakeOnlyPlayersWithEnoughGames) {
    season->CurrentDay = 39;
    // Day 39: a home-run candidate needs more than 19 games, a strikeout candidate more than 6.
    auto nineteen = Batter("nineteen", "1B", 19);
    // The player one game short has 30 home runs against 1, so only the games rule can give the
    // title to the other.
    nineteen->seasonHomeruns = 30;
    auto twenty = Batter("twenty", "1B", 20);
    twenty->seasonHomeruns = 1;
    first->listBatters = {nineteen, twenty};
    // Four pitchers at 7 games pass the limit and the fifth, at 6, does not.
    for (int i = 0; i < 4; ++i) first->listPitchers.push_back(Pitcher("k" + std::to_string(i), true, 7));
    first->listPitchers.push_back(Pitcher("six", true, 6));
    BaseballAwarder::VoteForPowerContest(*season, feed, inbox);
    BaseballAwarder::VoteForPitchingContest(*season, feed, inbox);
    EXPECT_TRUE(Has(*twenty, BaseballBatter::BATTER_TITLE_POWER_CONTEST));
    EXPECT_FALSE(Has(*nineteen, BaseballBatter::BATTER_TITLE_POWER_CONTEST));
    // Four eligible pitchers: no strikeout contest.
    EXPECT_EQ(Count(BaseballAwarder::AWARD_PITCHING_CONTEST), 0u);
    // One more game makes the fifth pitcher eligible, and five are enough for the contest. The
    // count of 1 then belongs to this second vote, since the first added nothing.
    first->listPitchers.back()->SeasonGames = 7;
    BaseballAwarder::VoteForPitchingContest(*season, feed, inbox);
    EXPECT_EQ(Count(BaseballAwarder::AWARD_PITCHING_CONTEST), 1u);
}

TEST_F(BaseballAwarderTest, DefendersNeedSixtyOneGamesAndACatchersLevelCountsTwice) {
    auto sixty = Batter("sixty", "SS", 60);
    // The best rating of all, but at 60 games he is one short, so the shortstop award goes to a
    // rating of 50.
    sixty->DefenseRating = 99;
    auto sixtyOne = Batter("sixtyOne", "SS", 61);
    sixtyOne->DefenseRating = 50;
    auto catcher = Batter("catcher", "C", 70);
    catcher->DefenseRating = 40;
    catcher->PlayerLevel = 3;
    auto otherCatcher = Batter("otherCatcher", "C", 70);
    otherCatcher->DefenseRating = 45;
    otherCatcher->PlayerLevel = 0;
    auto hitter = Batter("hitter", "DH", 80);
    // He has the games and the highest rating among those who do, yet a designated hitter has no
    // defender award to win.
    hitter->DefenseRating = 90;
    auto clumsy = Batter("clumsy", "LF", 80);
    // Errors are taken off the rating: 5 - 5 = 0.
    clumsy->DefenseRating = 5;
    clumsy->SeasonErrors = 5;
    first->listBatters = {sixty, sixtyOne, catcher, hitter, clumsy};
    second->listBatters = {otherCatcher};
    // 40 + 2 x 3 = 46, just ahead of the other catcher's 45 + 0 = 45. On rating alone the order
    // would be reversed.
    EXPECT_EQ(BaseballAwarder::GetDefenderScore(*catcher), 46);
    // The vote runs over the list of position acronyms and names the best player at each position
    // across both teams.
    BaseballAwarder::VoteForDefenderOfTheYear(*season, strings.GetStringArray("batter_positions_acronyms"), feed, inbox, &writer, "");
    EXPECT_TRUE(Has(*sixtyOne, BaseballBatter::BATTER_TITLE_DEFENDER_YEAR));
    EXPECT_FALSE(Has(*sixty, BaseballBatter::BATTER_TITLE_DEFENDER_YEAR));
    EXPECT_TRUE(Has(*catcher, BaseballBatter::BATTER_TITLE_DEFENDER_YEAR));
    EXPECT_FALSE(Has(*otherCatcher, BaseballBatter::BATTER_TITLE_DEFENDER_YEAR));
    EXPECT_FALSE(Has(*hitter, BaseballBatter::BATTER_TITLE_DEFENDER_YEAR));
    // A score of 0 names nobody.
    EXPECT_FALSE(Has(*clumsy, BaseballBatter::BATTER_TITLE_DEFENDER_YEAR));
    // One award for shortstop and one for catcher; positions without a qualified player send no
    // notice.
    EXPECT_EQ(Count(BaseballAwarder::AWARD_DEFENDER), 2u);
}

// One award is shared by pitchers and batters: a qualifying foreign pitcher takes it, and
// otherwise it goes to a foreign batter.
TEST_F(BaseballAwarderTest, TheInternationalBestOnBothSidesOfEachThreshold) {
    struct Case {
        const char* name;
        double innings;
        int runs;
        bool alreadyHolds;
        bool pitcherWins;
    };
    // The earned run average is 9 x runs / innings, so 299 runs in 900 innings give 2.99 and 300
    // give 3.00, which is no longer low enough. The third case has a tiny average but too few
    // innings. The last would win at 1.00 but already holds the title.
    for (const Case c : {Case{"era 2.99", 900, 299, false, true}, Case{"era 3.00", 900, 300, false, false},
                         Case{"81.9 innings", 81.9, 1, false, false}, Case{"already named", 900, 100, true, false}}) {
        SCOPED_TRACE(c.name);
        season = LeagueOf(2);
        auto pitcher = Pitcher("foreignPitcher", true, 30);
        pitcher->ContinentId = 2;
        pitcher->SeasonInningsPlayed = c.innings;
        pitcher->seasonRuns = c.runs;
        if (c.alreadyHolds) pitcher->ListTitles.push_back(BaseballPitcher::PITCHER_TITLE_INTERNATIONAL_PLAYER);
        // He keeps the continent of a new player and has no runs against him, so only his origin
        // can keep him from the title.
        auto home = Pitcher("homePitcher", true, 30);
        home->SeasonInningsPlayed = 900;
        auto batter = Batter("foreignBatter", "1B", 80);
        // Continent 0 counts as a foreign one here; it does not mean that no continent was set.
        batter->ContinentId = 0;
        batter->seasonAtBat = 201;
        batter->seasonHits = 60;
        auto fewAtBats = Batter("fewAtBats", "1B", 80);
        fewAtBats->ContinentId = 1;
        // At 200 at-bats he is one short, so his .600 average loses to 60 / 201 = .299. He also
        // stands first in the list, so the other batter does not win by order.
        fewAtBats->seasonAtBat = 200;
        fewAtBats->seasonHits = 120;
        season->ListTeams[0]->listPitchers = {pitcher, home};
        season->ListTeams[1]->listBatters = {fewAtBats, batter};
        BaseballAwarder::VoteForInternationalBest(*season, inbox, feed);
        // In the last case the title is there because the test put it there. The next check, that
        // the batter wins, shows that the pitcher was passed over.
        EXPECT_EQ(Has(*pitcher, BaseballPitcher::PITCHER_TITLE_INTERNATIONAL_PLAYER), c.pitcherWins || c.alreadyHolds);
        EXPECT_EQ(Has(*batter, BaseballBatter::BATTER_TITLE_INTERNATIONAL_PLAYER), !c.pitcherWins);
        EXPECT_FALSE(Has(*fewAtBats, BaseballBatter::BATTER_TITLE_INTERNATIONAL_PLAYER));
        EXPECT_FALSE(Has(*home, BaseballPitcher::PITCHER_TITLE_INTERNATIONAL_PLAYER));
    }
}

TEST_F(BaseballAwarderTest, TheSavesLeaderIsARelieverAndAStarterSetAsRelieverCounts) {
    auto starter = Pitcher("starter", true, 30);
    // The most saves of the three, but he still works as a starter, so they do not count for this
    // title.
    starter->SeasonSaves = 40;
    auto reliever = Pitcher("reliever", false, 30);
    reliever->SeasonSaves = 10;
    auto moved = Pitcher("moved", true, 30);
    // This flag outweighs IsStarter. He therefore competes with the reliever and wins by 12 saves
    // to 10.
    moved->IsSetAsReliever = true;
    moved->SeasonSaves = 12;
    first->listPitchers = {starter, reliever, moved};
    first->listBatters = {Batter("b", "1B", 30)};
    BaseballAwarder::VoteForMvpPlayers(strings, *season, feed, inbox, "");
    EXPECT_FALSE(Has(*starter, BaseballPitcher::PITCHER_TITLE_SAVES_TITLE));
    EXPECT_FALSE(Has(*reliever, BaseballPitcher::PITCHER_TITLE_SAVES_TITLE));
    EXPECT_TRUE(Has(*moved, BaseballPitcher::PITCHER_TITLE_SAVES_TITLE));
}

// The title is given, but without a pitcher to pair him with no post goes out and the team's count
// of rookie awards stays at 0.
TEST_F(BaseballAwarderTest, ABatterRookieWithoutAPitcherRookieGetsHisTitleQuietly) {
    auto rookie = Batter("rookie", "1B", 30);
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    rookie->seasonAtBat = 100;
    rookie->seasonHits = 30;
    first->listBatters = {rookie};
    first->listPitchers = {Pitcher("veteran", true, 30)};
    const size_t posts = feed.GetListMessages().size();
    BaseballAwarder::VoteForRookieOfYear(strings, *season, feed, inbox, "");
    EXPECT_TRUE(Has(*rookie, BaseballBatter::BATTER_TITLE_ROOKIE_YEAR));
    EXPECT_EQ(feed.GetListMessages().size(), posts);
    EXPECT_EQ(first->RookieYearCount, 0);
}

TEST_F(BaseballAwarderTest, TheCoachOfTheYearScore) {
    struct Case {
        int firstWins, firstLoses, secondWins, secondLoses;
        double firstScore;
        bool named;
    };
    // 70 wins score 70; 41 wins score 0; a 10-win lead scores the wins.
    for (const Case c : {Case{70, 11, 60, 21, 70, true}, Case{41, 40, 40, 41, 0, false}, Case{55, 26, 45, 36, 55, true}}) {
        SCOPED_TRACE(c.firstWins);
        season = LeagueOf(2);
        season->ListTeamsStats[0]->Wins = c.firstWins;
        season->ListTeamsStats[0]->Loses = c.firstLoses;
        season->ListTeamsStats[1]->Wins = c.secondWins;
        season->ListTeamsStats[1]->Loses = c.secondLoses;
        // The last argument is the win total of the rival that the lead is measured against, here
        // the only other team.
        EXPECT_DOUBLE_EQ(BaseballAwarder::GetCoachOfTheYearScore(*season, *season->ListTeams[0], c.secondWins), c.firstScore);
        const size_t mails = inbox.GetListAllMessages().size();
        awards.clear();
        // Without an article writer the vote still sends its mail and records the team.
        BaseballAwarder::VoteForCoachOfTheYear(*season, nullptr, inbox);
        EXPECT_EQ(inbox.GetListAllMessages().size(), mails + (c.named ? 1 : 0));
        // The season is new in each case, so an empty id means that this vote named nobody.
        EXPECT_EQ(season->CoachYearTeamId, c.named ? "T0" : "");
    }
}

// Each article kind over the shipped templates: a name that holds markup comes out escaped once,
// an empty squad or list still makes an article, a team without a coach leaves its name blank.
TEST_F(BaseballAwarderTest, TheAwardArticles) {
    const PersonaCommentator reporter;
    auto star = Batter("star", "SS", 80);
    star->Name = TRICKY_NAME;
    // Escaping turns the opening bracket into <lt>, so the article must hold "<lt>b>Wall". A
    // second pass would escape that bracket again and give "<lt>lt>b>Wall", which the search would
    // not find.
    star->Nickname = "The <b>Wall</b>";
    auto ace = Pitcher("ace", true, 30);
    ace->Name = TRICKY_NAME;
    first->City = "Port & Bay";
    first->CoachName.clear();
    const std::vector<BaseballTreskoEngine::TeamAnd<BaseballBatter>> batters = {{first, star}};
    const std::vector<BaseballTreskoEngine::TeamAnd<BaseballPitcher>> pitchers = {{first, ace}};
    const std::vector<ITreskoEngine::TeamPlayer> pairs = {{first, star}};
    struct Case {
        const char* kind;
        std::function<std::string()> write;
        std::vector<std::string> holds;
    };
    const std::vector<std::string> named = {TRICKY_ESCAPED, "Port & Bay", "<lt>b>Wall"};
    // The writers are stored as functions and run only in the loop below, so a failure is reported
    // under its own case name. The power rankings case expects the user's own team in bold and the
    // other team plain.
    const std::vector<Case> cases = {
        {"all-star", [&] { return writer.CreateArticleAboutAllStarGame(reporter, batters, pitchers, batters, pitchers, "5 - 6", "the Veterans", "Port & Bay", first->CoachName, "Hana"); }, named},
        {"all-star, empty squads", [&] { return writer.CreateArticleAboutAllStarGame(reporter, {}, {}, {}, {}, "0 - 1", "the Veterans", "Oldtown", "", ""); }, {"Oldtown", "0 - 1"}},
        {"position players", [&] { return writer.CreateArticleAboutPositionPlayersOfYear(reporter, pairs, {}, {}); }, named},
        {"position players, nobody", [&] { return writer.CreateArticleAboutPositionPlayersOfYear(reporter, {}, {}, {}); }, {}},
        {"defenders", [&] { return writer.CreateArticleAboutDefendersOfYear(reporter, pairs); }, named},
        {"power rankings", [&] { return writer.CreateArticleAboutPowerRankings(reporter, {first, second}, first->Id); }, {"<b>1. Port & Bay Club T0</b>", "2. Town T1 Club T1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each writer returns the id of the article it stored, and the article is then looked up
        // by that id.
        const auto article = writer.GetArticleById(c.write());
        ASSERT_TRUE(article);
        EXPECT_FALSE(article->Title.empty());
        // These look for the raw tags of the tricky names, not for tags in general, since the
        // writer uses bold markup of its own.
        EXPECT_EQ(article->Content.find("<i>Ruiz"), std::string::npos);
        EXPECT_EQ(article->Content.find("<b>Wall"), std::string::npos);
        for (const auto& text : c.holds) EXPECT_NE(article->Content.find(text), std::string::npos) << text << " in " << article->Content;
        // Every token was filled.
        for (const char* token : {"BATTERS", "PITCHERS", "CAPTAIN", "COACH1", "SCORE", "WINNER", "CITY"})
            EXPECT_EQ(article->Content.find(token), std::string::npos) << token;
    }
    // A ranking without teams is refused, unlike the empty squads and lists above.
    EXPECT_THROW(writer.CreateArticleAboutPowerRankings(reporter, {}, ""), std::invalid_argument);
}

TEST_F(BaseballAwarderTest, TheCalendarsInterviewScoutingAndPickDays) {
    struct Case {
        int day;
        bool interview, scouting;
    };
    // Interviews are open from day 10 to day 69 inclusive. Scouting opens on day 46 and is still
    // open on day 70, after interviews have closed.
    for (const Case c : {Case{9, false, false}, Case{10, true, false}, Case{45, true, false}, Case{46, true, true},
                         Case{69, true, true}, Case{70, false, true}}) {
        SCOPED_TRACE(c.day);
        season->CurrentDay = c.day;
        EXPECT_EQ(season->CanHaveInterview(), c.interview);
        EXPECT_EQ(season->IsInternationalScoutingOpen(), c.scouting);
    }
    // Spring training: no vote, no scouting, and day 0 is the pick day until the pick is made.
    FillLeague();
    season->IsPreseason = true;
    season->CurrentDay = 0;
    season->ManageAwardsForPlayers(strings, feed, &writer, inbox, "");
    EXPECT_TRUE(awards.empty());
    EXPECT_FALSE(season->IsInternationalScoutingOpen());
    EXPECT_TRUE(season->IsInternationalPickDay());
    // One continent with one surname and one city leaves the player generator no choice, so the
    // origin can be checked exactly.
    ScoutingMetadata metadata;
    auto continent = std::make_shared<Continent>();
    continent->Id = 3;
    continent->ListNames = {"Okonjo"};
    continent->ListCities = {"Port Lagoon"};
    metadata.ListContinents = {continent};
    const size_t mine = first->GetListAllPlayers().size(), theirs = second->GetListAllPlayers().size();
    // The first team is passed as the one whose pick is done, so it gains nobody here, while the
    // other team receives one generated player.
    season->OnInternationalPickDone(*first, nullptr, metadata);
    EXPECT_EQ(first->GetListAllPlayers().size(), mine);
    ASSERT_EQ(second->GetListAllPlayers().size(), theirs + 1);
    // The day is still 0; it is the finished pick that ends the pick day.
    EXPECT_FALSE(season->IsInternationalPickDay());
    // The newcomer is recognised by continent 3, the only one in the metadata. He must arrive with
    // a contract of length 1, and the pointer is checked before it is read.
    for (const auto& p : second->GetListAllPlayers())
        if (p->ContinentId == 3) {
            EXPECT_EQ(p->OriginCity, "Port Lagoon");
            EXPECT_EQ(p->Gender, Npc::GENDER_MALE);
            ASSERT_TRUE(p->CurrentContract);
            EXPECT_EQ(p->CurrentContract->duration, 1);
        }
}

TEST_F(BaseballAwarderTest, TheNewsRoomsPowerRankingsAndUserRows) {
    struct Case {
        int day;
        bool playerMode;
        bool rankings;
        size_t userMails; // mails to the user's team on top of the rankings' own
    };
    // Day 43 is the trade deadline; in player mode it is silent.
    for (const Case c : {Case{0, false, false, 0}, Case{7, false, true, 0}, Case{77, false, true, 0}, Case{84, false, false, 0},
                         Case{43, false, false, 1}, Case{43, true, false, 0}}) {
        SCOPED_TRACE(c.day);
        season = LeagueOf(2);
        FillLeague();
        // The second team has the higher Elo and must rank first, which shows that list order does
        // not decide. Both previous rankings stay at -1 on days without a ranking.
        season->ListTeams[0]->Elo = 1400;
        season->ListTeams[1]->Elo = 1600;
        // A new season needs its config set before the player mode can be written through
        // SeasonConfig.
        season->SetConfig(std::make_shared<BaseballSeasonConfig>());
        season->SeasonConfig->IsMyFranchisePlayerMode = c.playerMode;
        season->CurrentDay = c.day;
        const size_t mails = inbox.GetListAllMessages().size();
        BaseballNewsRoom::SendNewsMessages(*season, feed, &writer, inbox, nullptr, nullptr, season->ListTeams[0].get());
        EXPECT_EQ(inbox.GetListAllMessages().size(), mails + (c.rankings ? 1 : 0) + c.userMails);
        EXPECT_EQ(season->ListTeams[1]->PreviousPowerRanking, c.rankings ? 1 : -1);
        EXPECT_EQ(season->ListTeams[0]->PreviousPowerRanking, c.rankings ? 2 : -1);
    }
}

// Day 20's draft mail is signed by the leader of the draft scouts; without one it names nobody.
TEST_F(BaseballAwarderTest, TheDraftBeginningMailNamesTheLeaderScout) {
    season->SetConfig(std::make_shared<BaseballSeasonConfig>());
    season->CurrentDay = 20;
    // Collects the bodies by subject, so other mails in the inbox do not disturb the count. It
    // reads the inbox afresh at each call.
    const auto draftMails = [&] {
        std::vector<std::string> bodies;
        for (const auto& m : inbox.GetListAllMessages())
            if (m && m->subject == "The draft is coming") bodies.push_back(m->body);
        return bodies;
    };
    BaseballNewsRoom::SendNewsMessages(*season, feed, &writer, inbox, nullptr, nullptr, first.get());
    ASSERT_EQ(draftMails().size(), 1u);
    // The two spaces surround the missing name.
    EXPECT_NE(draftMails().front().find("Coach coach,  here."), std::string::npos) << draftMails().front();
    ScoutingEngine::GetInstance().GetDraftScouts().LeaderScout = std::make_shared<DraftScout>(TRICKY_NAME, 0, 40, "Ashbury");
    // Sending again on the same day adds a second mail, this time with a leader.
    BaseballNewsRoom::SendNewsMessages(*season, feed, &writer, inbox, nullptr, nullptr, first.get());
    const auto bodies = draftMails();
    ASSERT_EQ(bodies.size(), 2u);
    // Exactly one body may carry the name: the earlier mail keeps its text. Counting avoids
    // relying on the order of the inbox.
    EXPECT_EQ(std::count_if(bodies.begin(), bodies.end(),
                            [](const std::string& b) { return b.find(", " + TRICKY_ESCAPED + " here.") != std::string::npos; }),
              1);
    // The scouting engine is a single shared instance, so a leader left there would sign mails in
    // later tests.
    ScoutingEngine::GetInstance().GetDraftScouts().LeaderScout.reset();
}

// The shipped templates pass; a squad message that drops a list token is named with its file.
TEST_F(BaseballAwarderTest, TheArticleTemplatesNameTheirLists) {
    // Works on a copy of the loaded templates, so replacing its lists below does not change the
    // loaded object.
    auto data = *ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH);
    ValidationReport shipped;
    data.Validate(shipped, "treskodata.json");
    EXPECT_TRUE(shipped.Ok()) << shipped.Text();
    auto sample = std::make_shared<PersonaTreskoSample>();
    // Three of the four list tokens are present, so only PITCHERS2 can be reported. The emptied
    // defenders list is the second problem.
    sample->Message = "BATTERS1 and PITCHERS1 against BATTERS2.";
    data.ListAllStarMessages = {sample};
    data.ListDefendersYearMessages.clear();
    ValidationReport report;
    data.Validate(report, "treskodata.json");
    // Stops the test on any other count, because the lines below index both entries. Problems come
    // in the order of the checks, all-star messages before defenders.
    ASSERT_EQ(report.Problems().size(), 2u) << report.Text();
    EXPECT_EQ(report.Problems()[0].Member, "ListAllStarMessages[0]");
    EXPECT_EQ(report.Problems()[0].Message, "must name PITCHERS2");
    EXPECT_EQ(report.Problems()[1].Member, "ListDefendersYearMessages");
    // The asset name is the one handed to Validate.
    EXPECT_EQ(report.Problems()[1].Asset, "treskodata.json");
}

} // namespace
} // namespace VexoTest::Baseball
