// The hockey game day: the games, the rivalry, the turn into the playoffs and through them.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "HockeyFixtures.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/core/IStringProvider.h"
#include "engine/sports/hockey/season/HockeySeason.h"
#include "engine/sports/hockey/text/HockeyTextEngines.h"
#include "engine/text/feed/PersonaMessage.h"
#include "engine/text/inbox/BasePostmanEngine.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"
#include "tests/common/KeyStrings.h"

using namespace VexoEngine20;

namespace {

// The day routine needs a postman to call. This one adds no set-up of its own, so the tests can
// pass a real object where null would not do.
class NoMail final : public BasePostmanEngine {
public:
    void Init() override {}
};

// Remembers the rivals it was asked to make.
class RivalStory final : public INeverendingEngine {
public:
    std::vector<std::string> rivals;
    int daysPassed = 0;
    void Init(std::shared_ptr<NeverendingData>) override {}
    void SendBallparkSponsorMessage(const std::shared_ptr<SportsTeam>&, IPostmanEngine&) override {}
    bool OnSeasonDayPassed(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&, const std::shared_ptr<SportsTeam>&,
                           int32_t, bool, IPostmanEngine&) override {
        // Counts calls, so a test can tell one call per day from one call per game.
        ++daysPassed;
        return false;
    }
    // Records the request and changes no club. A rivalry set on a club in these tests therefore
    // comes from the test itself.
    void CreateNewRival(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&, const std::shared_ptr<SportsTeam>& rival,
                        IPostmanEngine&) override {
        rivals.push_back(rival->Id);
    }
    void OnSeasonFinished(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&, const std::shared_ptr<SportsTeam>&,
                          bool, IPostmanEngine&) override {}
    bool HasStartedVantrelChapter(const std::shared_ptr<PlayerProfile>&) override { return false; }
    void DisableRivalry(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&) override {}
};

// Texts by key; the game adjectives the end summary needs.
VexoTest::KeyStrings SummaryStrings() { return VexoTest::KeyStrings({{"game_adjectives", {"close", "tight", "clear", "solid", "big", "rout"}}}); }

struct HockeyDay : ::testing::Test {
    ScopedSaveRoot root{"vexo-hockey-day"};
    Platform::ScopedRandomSeed seed{12};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    NoMail mail;
    RivalStory story;
    void SetUp() override {
        Platform::ResetAllForTests();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
    }
    void TearDown() override {
        saver->WaitForWrites();
        // Runs after the last write has ended, so no background write outlives the state it
        // belongs to.
        Platform::ResetAllForTests();
    }
    // Sixteen clubs, eight in each conference, with the regular season's calendar.
    static std::shared_ptr<HockeySeason> League() {
        auto season = VexoTest::HockeyLeague(16);
        for (size_t i = 0; i < season->ListTeams.size(); ++i)
            season->ListTeams[i]->Conference = i < 8 ? SportsTeam::CONFERENCE_WEST : SportsTeam::CONFERENCE_EAST;
        // The calendar is made once the conferences are set, and covers the regular season alone.
        // Playoff days are added later, as the season reaches them.
        season->GenerateDaysForSeason(season->DaysInSeason());
        return season;
    }
    // Finishes one day with the coach at T0 unless told otherwise. Texts and feed are null, so the
    // routine must cope without them; mail and story are the doubles above.
    void Finish(HockeySeason& season, const std::string& coach = "T0") {
        season.FinishCurrentGameDay(nullptr, coach, nullptr, nullptr, &mail, nullptr, &story);
    }
};

TEST_F(HockeyDay, TheDayPlaysEveryGameBooksItAndAdvances) {
    auto season = League();
    Finish(*season);
    EXPECT_EQ(season->CurrentDay, 1);
    int wins = 0, losses = 0;
    for (const auto& row : season->ListTeamsStats) {
        wins += row->Wins;
        losses += row->Loses;
        // Overtime losses are a part of the losses and not an addition to them, so wins and losses
        // still balance.
        EXPECT_LE(row->OvertimeLoses, row->Loses);
    }
    // Sixteen clubs play eight games in a day, which gives eight wins and eight losses.
    EXPECT_EQ(wins, 8);
    EXPECT_EQ(losses, 8);
    // Asks for day 0 by number, because the season has already moved on to day 1.
    for (const auto& score : season->GetGameDay(0)->GetListGameScores()) {
        EXPECT_FALSE(score->Summary.empty());
        EXPECT_NE(score->FinalHomeTeamScore, score->FinalVisitorTeamScore);
        const auto winner = season->GetHockeyTeamStatsById(score->GetWinnerTeamId());
        // Every club has played once, so the winner's row must hold exactly one win. A win booked
        // to the wrong side would leave a 0 here.
        EXPECT_EQ(winner->Wins, 1) << "the winner booked matches the score";
    }
    EXPECT_EQ(story.daysPassed, 1);
}

TEST_F(HockeyDay, ACoachsClubTheLeagueLacksOrTwoClubsOfOneIdFailTheDayBeforeAnyGame) {
    auto season = League();
    EXPECT_THROW(Finish(*season, "nobody"), std::invalid_argument);
    // Clubs 2 and 3 now share an id, which makes a lookup by id ambiguous. The coach's club T0 is
    // still valid, so this failure comes from the duplicate.
    season->ListTeams[3]->Id = "T2";
    EXPECT_THROW(Finish(*season), std::runtime_error);
    EXPECT_EQ(season->CurrentDay, 0);
    // An empty summary marks a game as not played. The checks therefore ran before the first game,
    // and a failed day leaves nothing half booked.
    for (const auto& score : season->GetGameDay(0)->GetListGameScores()) EXPECT_TRUE(score->Summary.empty());
}

TEST_F(HockeyDay, AHeavyEnoughLossMakesTheWinnerTheRival) {
    struct Case {
        int day, margin;
        bool hasRival, makesRival;
    };
    // The margin needed shrinks as the season goes on: a loss by 4 is too small on day 9 but
    // enough on day 10, and by day 49 a single goal does. On day 3 even 9 goals make no rival, and
    // a club that has one gets no second.
    const Case cases[] = {
        {3, 9, false, false}, {4, 5, false, true}, {9, 4, false, false}, {10, 4, false, true},
        {49, 1, false, true}, {50, 1, false, true}, {30, 9, true, false},
    };
    // One calendar for every case: each case plays its own day.
    auto season = League();
    for (const auto& c : cases) {
        // Leaves just this case's request in the list for the comparison below.
        story.rivals.clear();
        // The finished day moves the season on by one, so the day is set anew for each case. No
        // day appears twice in the table, so each case finds its game unplayed.
        season->CurrentDay = c.day;
        // An empty id stands for no rival and also clears the T15 another case may have set.
        season->ListTeams[0]->createNewRival(c.hasRival ? "T15" : "");
        // The coach's game of the day, already played and lost by the margin.
        const auto score = season->GetTodayTeamGameScore("T0");
        ASSERT_TRUE(score);
        const bool coachAtHome = score->homeTeamId == "T0";
        // The coach's club gets 1 goal and its opponent 1 + margin, whichever side is at home. A
        // margin of 4 gives 1-5 at home and 5-1 away.
        score->FinalHomeTeamScore = coachAtHome ? 1 : 1 + c.margin;
        score->FinalVisitorTeamScore = coachAtHome ? 1 + c.margin : 1;
        // A summary that is not empty marks the game as played, so the routine keeps this score
        // and does not simulate the game.
        score->Summary = "Completed";
        const std::string winner = coachAtHome ? score->visitorTeamId : score->homeTeamId;
        Finish(*season);
        EXPECT_EQ(story.rivals, c.makesRival ? std::vector<std::string>{winner} : std::vector<std::string>{})
            << "day " << c.day << ", lost by " << c.margin;
    }
    EXPECT_EQ(HockeySeason::RivalMarginForDay(50), 0) << "from day 50 any loss qualifies";
}

// The last regular day turns into the playoffs; playoff days then run to the champion.
TEST_F(HockeyDay, TheLastRegularDayStartsThePlayoffsAndTheDaysPlayThemToTheEnd) {
    auto season = League();
    // Days count from 0, so the last of the 82 regular days is 81, and finishing it leads to day
    // 82.
    season->CurrentDay = season->DaysInSeason() - 1;
    Finish(*season);
    EXPECT_TRUE(season->IsInPlayoffs());
    EXPECT_EQ(season->CurrentDay, 82);
    // The 82 regular days plus the first playoff day, which was added by the turn into the
    // playoffs.
    ASSERT_EQ(season->ListGamedaysIds.size(), 83u);
    // All sixteen clubs take part, so the first playoff day has eight games.
    EXPECT_EQ(season->GetCurrentGameDay()->GetListGameScores().size(), 8u);
    int days = 0;
    while (!season->IsSeasonComplete()) {
        // Bounds the loop: a playoff that finds no champion fails the test where it would
        // otherwise run for ever.
        ASSERT_LT(days, 30);
        Finish(*season);
        ++days;
    }
    EXPECT_FALSE(season->PlayoffsChampionTeamId.empty());
    // The playoff counter stands one ahead of the days played: after N finished days it reads N +
    // 1.
    EXPECT_EQ(season->PlayoffsDay, days + 1);
    const auto champion = season->GetHockeyTeamStatsById(season->PlayoffsChampionTeamId);
    EXPECT_EQ(champion->PlayoffsWins, 4);
}

TEST_F(HockeyDay, TheCoachsGameAloneGetsItsFeedPostsAndATieCountsTheAwayClubAsWinner) {
    VexoTest::KeyStrings strings = SummaryStrings();
    HockeyPersonaEngine feed;
    feed.Init();
    auto season = League();
    std::string coachGame;
    for (const auto& score : season->GetGameDay(0)->GetListGameScores())
        if (score->homeTeamId == "T0" || score->visitorTeamId == "T0") coachGame = score->id;
    ASSERT_FALSE(coachGame.empty());
    // Unlike Finish, this passes texts and a feed, without which no posts could be made.
    season->FinishCurrentGameDay(&strings, "T0", &feed, nullptr, &mail, nullptr, &story);
    const auto posts = feed.GetListMessages();
    ASSERT_FALSE(posts.empty());
    // Posts with an empty game id belong to no game and are passed over. Those with an id must all
    // name the coach's game, although eight games were played.
    for (const auto& post : posts)
        if (!post->GamescoreId.empty()) { EXPECT_EQ(post->GamescoreId, coachGame) << post->Content; }

    // A tied score (a finished game never is one): the away club is the winner.
    feed.ClearMessages();
    const auto home = season->ListTeams[1], away = season->ListTeams[0];
    // Built by hand, because the simulation gives no draw. The coach's club T0 is the visitor
    // here.
    HockeyGameScore tied;
    tied.homeTeamId = home->Id;
    tied.visitorTeamId = away->Id;
    tied.FinalHomeTeamScore = tied.FinalVisitorTeamScore = 3;
    feed.GenerateMessagesForGame(strings, tied, *home, *away, true, home->Id);
    // Guards against an empty proof: if no post named both clubs, the loop would pass without
    // having compared anything.
    bool summarised = false;
    for (const auto& post : feed.GetListMessages()) {
        // Both values are positions in the text. The winner is expected to be named before the
        // loser, so the smaller position shows whom the feed took for the winner.
        const auto winner = post->Content.find(away->getTeamCompleteName(true)), loser = post->Content.find(home->getTeamCompleteName(true));
        if (winner == std::string::npos || loser == std::string::npos) continue;
        summarised = true;
        EXPECT_LT(winner, loser) << post->Content;
    }
    EXPECT_TRUE(summarised);
}

TEST_F(HockeyDay, APlayedDayIsWrittenOnceAndNotAgainWithTheDaysAfterIt) {
    auto season = League();
    std::map<std::string, int> writes;
    // The callback holds a reference to the local map, so it has to be removed again before the
    // test ends. Calls without a written size are not counted.
    DataSaver::SetStoreObserverForTests([&](const std::string& key, std::optional<size_t> written) {
        if (written) ++writes[key];
    });
    const auto key = [&](int day) { return DataContainer::PREFS_GAMEDAY + season->ListGamedaysIds[static_cast<size_t>(day)]; };
    for (int day = 0; day < 4; ++day) {
        if (day == 1) writes.clear(); // the calendar's first writes are behind
        Finish(*season);
        season->SaveGamedays();
        // Waits inside the loop, so the writes of one day are counted before the next day begins
        // and before the map is cleared.
        saver->WaitForWrites();
    }
    DataSaver::SetStoreObserverForTests(nullptr);
    // Counting began after day 0 was played and saved. Three more saves of the whole calendar must
    // leave its file alone, and a key not in the map reads as 0.
    EXPECT_EQ(writes[key(0)], 0) << "day 0 was written played and never changed after";
    for (int day = 1; day < 4; ++day) EXPECT_EQ(writes[key(day)], 1) << "day " << day;
}

} // namespace

