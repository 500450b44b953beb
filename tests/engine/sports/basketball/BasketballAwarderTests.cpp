// The regular season's awards: who may take part (games played, level, conference), who wins on
// equal measures, how many runners-up, the coaches, the mails and the article's lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BasketballTextFixture.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/sports/basketball/season/BasketballAwarder.h"
#include "engine/sports/basketball/text/BasketballPersonaEngine.h"
#include "engine/text/articles/BaseTreskoEngine.h"
#include "engine/text/articles/TreskoArticle.h"
#include "engine/text/inbox/BasePostmanEngine.h"

using namespace VexoTest::Basketball;
using Awarder = BasketballAwarder;
using P = BasketballPlayer;

namespace {

// Records the subjects of the mails and the award announcements.
class RecordingInbox final : public BasePostmanEngine {
public:
    // Both forms of the generic message write here, so a test counts a mail no matter which of the
    // two the awarder uses.
    std::vector<std::string> subjects;
    std::vector<std::string> legendsArticles;
    std::vector<std::string> positionArticles;
    std::vector<std::string> coachYearTeams;
    void Init() override {}
    void SendGenericMessage(const std::string&, const std::string& subject, const std::string&, const std::string&,
                            bool) override {
        subjects.push_back(subject);
    }
    void SendGenericMessage(const std::string&, const std::string& subject, const std::string&, const std::string&, bool,
                            VerbatimValues) override {
        subjects.push_back(subject);
    }
    void SendLegendsContestMessage(const std::string& articleId) override { legendsArticles.push_back(articleId); }
    void SendPositionPlayersOfYearMessage(const std::string& articleId) override { positionArticles.push_back(articleId); }
    void SendCoachOfTheYearAwardMessage(const SportsTeam& team) override { coachYearTeams.push_back(team.Id); }
};

// Keeps what the awards hand to the article writer.
class RecordingArticles final : public BaseTreskoEngine {
public:
    std::vector<std::string> west, east, positions;
    std::string firstCoach, secondCoach;
    // Keeps the ids in the order received, which lets the tests check the ranking and not only who
    // was chosen.
    static std::vector<std::string> Ids(const std::vector<TeamPlayer>& pairs) {
        std::vector<std::string> ids;
        for (const auto& p : pairs) ids.push_back(p.Item2->Id);
        return ids;
    }
    // The id returned here links the recorders: GetArticleById knows only "allstar", and the inbox
    // notes the id it is handed. A test can so follow the article from its writing to its
    // announcement.
    std::string CreateArticleAboutAllStarGame(const PersonaCommentator&, const std::vector<TeamPlayer>& w,
                                              const std::vector<TeamPlayer>& e, const std::string& c1,
                                              const std::string& c2) override {
        west = Ids(w);
        east = Ids(e);
        firstCoach = c1;
        secondCoach = c2;
        return "allstar";
    }
    std::string CreateArticleAboutPositionPlayersOfYear(const PersonaCommentator&, const std::vector<TeamPlayer>& list,
                                                        const std::vector<std::string>&,
                                                        const std::vector<std::string>&) override {
        positions = Ids(list);
        return "positions";
    }
    // Any other id gives null, so the all-star headline can reach the feed only if the awarder
    // passes on the id it was given.
    std::shared_ptr<TreskoArticle> GetArticleById(const std::string& id) override {
        if (id != "allstar") return nullptr;
        return std::make_shared<TreskoArticle>("j1", "Writer", "The all-star night", "text", id);
    }
    // This and the two overrides after it return empty text; no check in these tests reads them.
    std::string GetArticleAboutGame(const PersonaCommentator&, const GameScore&, const SportsTeam&, const SportsTeam&,
                                    const TreskoTeamStats&, const TreskoTeamStats&, bool, bool, bool) override {
        return {};
    }
    std::string CreateArticleAboutPowerRankings(const PersonaCommentator&, const TeamList&, const std::string&) override {
        return {};
    }
    std::string CreateArticleAboutGamescore(const Season*, const GameScore&, const SportsTeam&, const SportsTeam&,
                                            const TreskoTeamStats&, const TreskoTeamStats&, const PersonaCommentator&,
                                            bool) override {
        return {};
    }
};

// MVP and season efficiency both equal to `eff` over `games` games (assists only).
std::shared_ptr<P> Efficient(const std::string& id, int eff, int games = 10, int position = 0) {
    // The season total grows with the games, so the value per game stays at `eff`: 10 over 33
    // games is 330 assists, over 51 games 510. Tests can thus change the games played without
    // changing the ranking.
    auto p = Blank(id, position);
    p->SeasonGames = games;
    p->SeasonAssists = eff * games;
    return p;
}

// Tells only whether the title is there, not how often. A player can win the same title again, so
// a test about repeats has to count for itself.
bool Has(const P& p, int title) { return std::count(p.ListTitles.begin(), p.ListTitles.end(), title) > 0; }

// Tests fill `teams` and, where standings matter, `rows`, then run a vote and look at the players,
// the feed and the two recorders.
class BasketballAwarderTest : public BasketballTextTest {
protected:
    void SetUp() override {
        // The override replaces the base version, so without this call the text fixture would not
        // be set up.
        BasketballTextTest::SetUp();
        feed.Init();
    }
    // Builds the league from the present teams and rows at each call, so a test may replace them
    // between two votes.
    BasketballLeague League() const { return BasketballLeague(teams, rows); }
    // Gives wins[i] to teams[i], so `teams` must be filled first and be at least as long. Rows are
    // added to those already there; a test that loops over cases has to clear them itself.
    void AddRows(std::vector<int> wins) {
        for (size_t i = 0; i < wins.size(); ++i) {
            auto row = std::make_shared<SportsTeamStats>(teams[i]->Id);
            row->Wins = wins[i];
            rows.push_back(row);
        }
    }

    BasketballPersonaEngine feed;
    RecordingInbox inbox;
    RecordingArticles articles;
    BasketballLeague::Teams teams;
    BasketballLeague::StatsList rows;
};

// The ranking is b 30, c 30, e 25, a 20, d 10, f 5. The first is the MVP, the next three are
// candidates, and d and f get nothing.
TEST_F(BasketballAwarderTest, MvpTiesGoToTheLeagueOrderAndOnlyThreeRunnersUp) {
    auto a = Efficient("a", 20), b = Efficient("b", 30), c = Efficient("c", 30), d = Efficient("d", 10),
         e = Efficient("e", 25), f = Efficient("f", 5);
    // The order of the teams is part of the test: b comes before c only because T1 is listed
    // before T2.
    teams = {TeamOf("T1", {a, b}), TeamOf("T2", {c, d}), TeamOf("T3", {e, f})};
    Awarder::voteForMvpPlayers(League(), feed, "T1", inbox);
    EXPECT_TRUE(Has(*b, P::TITLE_MVP)) << "equal with c, whose team comes later";
    for (const auto& p : {c, e, a}) EXPECT_TRUE(Has(*p, P::TITLE_MVP_CANDIDATE)) << p->Id;
    for (const auto& p : {d, f}) EXPECT_TRUE(p->ListTitles.empty()) << p->Id;
    EXPECT_EQ(b->Popularity, a->Popularity + 1) << "the MVP gains 2, a runner-up 1";
    // Candidate a also plays for the user's team T1, yet there is one mail only: it goes out for
    // the winner, not for the runners-up.
    EXPECT_EQ(inbox.subjects, (std::vector<std::string>{"Most valuable player"}));
    EXPECT_FALSE(feed.GetListMessages().empty());

    // A league of two: the MVP and one runner-up.
    auto x = Efficient("x", 3), y = Efficient("y", 4);
    // Fewer players than places: the runners-up have to stop at the end of the ranking instead of
    // always taking three.
    teams = {TeamOf("T9", {x, y})};
    Awarder::voteForMvpPlayers(League(), feed, "T1", inbox);
    EXPECT_TRUE(Has(*y, P::TITLE_MVP));
    EXPECT_TRUE(Has(*x, P::TITLE_MVP_CANDIDATE));
}

// The two limits are tested on both sides. An all-star needs more than 32 games; the defender's
// award and the three crowns need more than 50. With 33 games the player passes the first and
// still fails the second.
TEST_F(BasketballAwarderTest, GamesPlayedDecideWhoTakesPartInTheSeasonAwards) {
    struct Case {
        const char* what;
        int games;
        bool allStar, defender;
    };
    const Case cases[] = {
        {"32 games", 32, false, false},
        {"33 games", 33, true, false},
        {"50 games", 50, true, false},
        {"51 games", 51, true, true},
    };
    for (const auto& c : cases) {
        auto p = Efficient("p", 10, c.games);
        // One steal a game in every row, so the rows differ in the games played and not in how
        // well he defends.
        p->SeasonSteals = c.games;
        // The eastern team has no players, but its standings row is needed: the all-star vote
        // refuses a league with fewer than two rows.
        teams = {TeamOf("T1", {p}, SportsTeam::CONFERENCE_WEST), TeamOf("T2", {}, SportsTeam::CONFERENCE_EAST)};
        // AddRows appends, so the rows of the previous case would otherwise stay in the standings.
        rows.clear();
        AddRows({3, 1});
        Awarder::voteForAllStarPlayers(League(), feed, articles, inbox, "T1");
        Awarder::VoteForDpoy(League(), feed, inbox);
        Awarder::VoteForTripleCrowns(League());
        EXPECT_EQ(Has(*p, P::TITLE_ALL_STAR), c.allStar) << c.what;
        EXPECT_EQ(Has(*p, P::TITLE_DEFENDER_YEAR), c.defender) << c.what;
        // He is the only candidate, so once admitted he takes all three crowns, although the test
        // gives him neither points nor rebounds. The games played are what decides.
        for (int crown : {P::TITLE_SCORING_TITLE, P::TITLE_REBOUNDS_TITLE, P::TITLE_AST_TITLE})
            EXPECT_EQ(Has(*p, crown), c.defender) << c.what << " crown " << crown;
    }
}

// Twelve western players with 10 to 21 a game compete for ten places, so w0 and w1 miss out. The
// East has only three, and all of them go: a short conference is not filled up from elsewhere.
TEST_F(BasketballAwarderTest, AllStarsTenAConferenceWestFirstLedByTheTwoBestRecords) {
    BasketballTeam::PlayerList westPlayers, eastPlayers;
    for (int i = 0; i < 12; ++i) westPlayers.push_back(Efficient("w" + std::to_string(i), 10 + i, 40));
    for (int i = 0; i < 3; ++i) eastPlayers.push_back(Efficient("e" + std::to_string(i), 10 + i, 40));
    auto other = Efficient("o", 99, 40); // a third conference takes no part
    // The western players are split, w0 to w5 on W1 and the better w6 to w11 on W2, with the East
    // between them. The right order can therefore only come from ranking the whole conference.
    teams = {TeamOf("W1", BasketballTeam::PlayerList(westPlayers.begin(), westPlayers.begin() + 6), SportsTeam::CONFERENCE_WEST),
             TeamOf("E1", eastPlayers, SportsTeam::CONFERENCE_EAST),
             TeamOf("W2", BasketballTeam::PlayerList(westPlayers.begin() + 6, westPlayers.end()), SportsTeam::CONFERENCE_WEST),
             TeamOf("X1", {other}, 2)};
    // Wins by team: W1 40, E1 50, W2 50, X1 60. E1 and W2 tie for the second coaching place.
    AddRows({40, 50, 50, 60});
    Awarder::voteForAllStarPlayers(League(), feed, articles, inbox, "W1");

    EXPECT_EQ(articles.west, (std::vector<std::string>{"w11", "w10", "w9", "w8", "w7", "w6", "w5", "w4", "w3", "w2"}));
    EXPECT_EQ(articles.east, (std::vector<std::string>{"e2", "e1", "e0"}));
    EXPECT_FALSE(Has(*westPlayers[0], P::TITLE_ALL_STAR));
    // w2, with 12 a game, is the tenth and last man in.
    EXPECT_TRUE(Has(*westPlayers[2], P::TITLE_ALL_STAR));
    EXPECT_FALSE(Has(*other, P::TITLE_ALL_STAR));
    // The conference limit holds for players only: the best record names the first coach even
    // though his team's player may not take part.
    EXPECT_EQ(articles.firstCoach, "Coach X1");
    EXPECT_EQ(articles.secondCoach, "Coach E1") << "equal records keep the standings' order";
    EXPECT_EQ(inbox.legendsArticles, (std::vector<std::string>{"allstar"}));
    // The newest message in the feed carries the headline of the article that GetArticleById
    // returns for the id.
    EXPECT_EQ(feed.GetListMessages().back()->Content, "The all-star night");
}

// Two coaches are needed, and one row names only one. The player has 40 games and could be chosen,
// so his empty title list shows that the standings are checked before anything is written.
TEST_F(BasketballAwarderTest, AllStarsWithoutTwoStandingsRowsAreRefusedBeforeAnyChange) {
    auto p = Efficient("p", 10, 40);
    teams = {TeamOf("T1", {p})};
    AddRows({5});
    EXPECT_THROW(Awarder::voteForAllStarPlayers(League(), feed, articles, inbox, "T1"), std::invalid_argument);
    EXPECT_TRUE(p->ListTitles.empty());
    EXPECT_EQ(p->PlayerLevel, SportsPlayer::PLAYER_LEVEL_NORMAL);
    EXPECT_TRUE(inbox.legendsArticles.empty());
}

// The scores are 20, 31 and 31. The tie goes to b, listed before c, and b plays for the user's
// team T2, which gets the mail.
TEST_F(BasketballAwarderTest, PlayerOfTheWeekNeedsAGameScoreAndResetsThemAll) {
    auto a = Blank("a"), b = Blank("b"), c = Blank("c");
    a->LastGameScore = 20;
    b->LastGameScore = 31;
    c->LastGameScore = 31;
    teams = {TeamOf("T1", {a}), TeamOf("T2", {b, c})};
    Awarder::voteForPlayersOfWeek(League(), feed, "T2", inbox);
    EXPECT_TRUE(Has(*b, P::TITLE_PLAYER_WEEK));
    EXPECT_FALSE(Has(*c, P::TITLE_PLAYER_WEEK));
    // The reset covers everyone, not just the winner. A score left standing would compete again in
    // the next week: c's 31 would win without a game.
    for (const auto& p : {a, b, c}) EXPECT_EQ(p->LastGameScore, 0) << p->Id;
    EXPECT_EQ(inbox.subjects, (std::vector<std::string>{"Player of the week"}));

    // A week without games since the reset: nobody.
    Awarder::voteForPlayersOfWeek(League(), feed, "T2", inbox);
    // Counted and not asked through Has, which would be true from the first week in any case. The
    // mail count below stays at one for the same reason.
    EXPECT_EQ(std::count(b->ListTitles.begin(), b->ListTitles.end(), P::TITLE_PLAYER_WEEK), 1);
    EXPECT_EQ(inbox.subjects.size(), 1u);
}

// The veteran leads with 30 and takes the month, but the rookie award looks only at players of
// rookie level. There 12 beats 11 although rookie2 is listed first, so the ranking decides and not
// the list order.
TEST_F(BasketballAwarderTest, MonthAndRookieAwards) {
    auto vet = Efficient("vet", 30), rookie = Efficient("rookie", 12), rookie2 = Efficient("rookie2", 11);
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    rookie2->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    teams = {TeamOf("T1", {rookie2, vet, rookie})};
    Awarder::voteForPlayerOfMonth(League(), feed, "T1", inbox);
    Awarder::voteForRookieOfYear(League(), feed, "T1", inbox);
    EXPECT_TRUE(Has(*vet, P::TITLE_PLAYER_MONTH));
    EXPECT_TRUE(Has(*rookie, P::TITLE_ROOKIE_YEAR));
    EXPECT_FALSE(Has(*vet, P::TITLE_ROOKIE_YEAR));
    EXPECT_EQ(inbox.subjects, (std::vector<std::string>{"Player of the month", "Rookie of the year"}));

    // No rookie: no award, no mail.
    teams = {TeamOf("T1", {vet})};
    Awarder::voteForRookieOfYear(League(), feed, "T1", inbox);
    EXPECT_EQ(inbox.subjects.size(), 2u);
}

// Goes down the ranking c 50, pg 40, c2 35, sf 30, sg 20, pf 10, late 1. c2 is passed over because
// the centre is already taken; pf fills the fifth position, and that ends the search before late.
TEST_F(BasketballAwarderTest, PositionsOfTheYearStopAtTheFifthPositionInEfficiencyOrder) {
    auto c = Efficient("c", 50, 10, P::POSITION_CENTER), pg = Efficient("pg", 40, 10, P::POSITION_PG),
         c2 = Efficient("c2", 35, 10, P::POSITION_CENTER), sf = Efficient("sf", 30, 10, P::POSITION_SF),
         sg = Efficient("sg", 20, 10, P::POSITION_SG), pf = Efficient("pf", 10, 10, P::POSITION_PF),
         late = Efficient("late", 1, 10, P::POSITION_PG);
    // Listed out of order on purpose of the check: the sequence expected below can come only from
    // the efficiency.
    teams = {TeamOf("T1", {late, pf, sg}), TeamOf("T2", {sf, c2, pg, c})};
    Awarder::VoteForPositionPlayersOfTheYear(League(), strings.GetStringArray("player_positions_acronyms"),
                                             strings.GetStringArray("player_positions"), feed, inbox, articles);
    EXPECT_EQ(articles.positions, (std::vector<std::string>{"c", "pg", "sf", "sg", "pf"}));
    for (const auto& p : {c, pg, sf, sg, pf}) EXPECT_TRUE(Has(*p, P::TITLE_POSITION_YEAR)) << p->Id;
    EXPECT_FALSE(Has(*c2, P::TITLE_POSITION_YEAR));
    EXPECT_FALSE(Has(*late, P::TITLE_POSITION_YEAR));
    EXPECT_EQ(inbox.positionArticles, (std::vector<std::string>{"positions"}));
}

// The mail names the coach with the most wins, whichever team he has; the title is entered only if
// that team is the user's. The first two rows stand on either side of the limit, 12 and 13 wins.
TEST_F(BasketballAwarderTest, CoachOfTheYearNeedsThirteenWinsAndTheTitleGoesOnlyToTheUsersTeam) {
    struct Case {
        const char* what;
        std::vector<int> wins;
        const char* winner; // "" for none
        bool userTitled;
    };
    const Case cases[] = {
        {"twelve wins at best", {12, 12, 3}, "", false},
        {"the user's team with thirteen", {13, 12, 3}, "U", true},
        {"another team with more", {40, 41, 3}, "A", false},
        {"equal: the league's order", {41, 41, 3}, "U", true},
    };
    for (const auto& c : cases) {
        // New teams for each row, so a title won in an earlier case does not count in this one.
        teams = {TeamOf("U", {}), TeamOf("A", {}), TeamOf("B", {})};
        rows.clear();
        AddRows(c.wins);
        // A recorder of its own for each row, since the check reads the first entry and the shared
        // inbox would still hold an earlier winner.
        RecordingInbox mails;
        Awarder::voteForCoachOfTheYear(League(), *teams[0], mails);
        // The first element may be read only when there is one; no mail is turned into the empty
        // name that the first row expects.
        EXPECT_EQ(mails.coachYearTeams.empty() ? std::string() : mails.coachYearTeams.front(), c.winner) << c.what;
        EXPECT_EQ(teams[0]->ListTeamTitles.size(), c.userTitled ? 1u : 0u) << c.what;
        if (c.userTitled) {
            EXPECT_EQ(teams[0]->ListTeamTitles.front(), SportsTeam::AWARD_COACH_YEAR);
        }
        // Team A wins the third row and is named in the mail, and even then its own title list
        // stays empty.
        EXPECT_TRUE(teams[1]->ListTeamTitles.empty()) << c.what;
    }
}

// Every ranking is empty here, so a vote that takes the first player without looking would fail.
// The all-star vote is left out because it throws without two standings rows.
TEST_F(BasketballAwarderTest, AnEmptyLeagueElectsNobody) {
    Awarder::voteForPlayerOfMonth(League(), feed, "T1", inbox);
    Awarder::voteForPlayersOfWeek(League(), feed, "T1", inbox);
    Awarder::voteForMvpPlayers(League(), feed, "T1", inbox);
    Awarder::voteForRookieOfYear(League(), feed, "T1", inbox);
    Awarder::VoteForDpoy(League(), feed, inbox);
    Awarder::VoteForTripleCrowns(League());
    // The lists of position names are empty as well, so with no player chosen none of them may be
    // read.
    Awarder::VoteForPositionPlayersOfTheYear(League(), {}, {}, feed, inbox, articles);
    EXPECT_TRUE(inbox.subjects.empty());
    // Without a winner in any position no article may be announced either.
    EXPECT_TRUE(inbox.positionArticles.empty());
}

} // namespace
