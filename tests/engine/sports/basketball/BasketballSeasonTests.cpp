// The basketball season's bookkeeping: the calendar's pairings, games played once, Elo's K by the
// home team, popularity after a game, rivals from losses by the day's margin, standings, and the
// weekly trade step with the user's offers; the day's saves write a played day once.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BasketballTextFixture.h"
#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/sports/basketball/game/BasketballGame.h"
#include "engine/sports/basketball/season/BasketballDraftClass.h"
#include "engine/sports/basketball/season/BasketballSeason.h"
#include "engine/text/inbox/BasePostmanEngine.h"
#include "platform/system/RandomSource.h"

using namespace VexoTest::Basketball;
using Platform::RandomSource;

namespace {

// Records the rivals the story engine is asked to make.
class RecordingStory final : public INeverendingEngine {
public:
    // Ids in the order CreateNewRival was called, so a test can check both which team became a
    // rival and that no second call followed.
    std::vector<std::string> rivals;
    void Init(std::shared_ptr<NeverendingData>) override {}
    void SendBallparkSponsorMessage(const std::shared_ptr<SportsTeam>&, IPostmanEngine&) override {}
    bool OnSeasonDayPassed(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&,
                           const std::shared_ptr<SportsTeam>&, int32_t, bool, IPostmanEngine&) override {
        return false;
    }
    void CreateNewRival(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&,
                        const std::shared_ptr<SportsTeam>& rival, IPostmanEngine&) override {
        // A null rival is recorded as "none" rather than dropped, so a call made without a team
        // still shows up in the comparison.
        rivals.push_back(rival ? rival->Id : "none");
    }
    void OnSeasonFinished(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&,
                          const std::shared_ptr<SportsTeam>&, bool, IPostmanEngine&) override {}
    bool HasStartedVantrelChapter(const std::shared_ptr<PlayerProfile>&) override { return false; }
    void DisableRivalry(const std::shared_ptr<PlayerProfile>&, const std::shared_ptr<SportsTeam>&) override {}
};

// Keeps the subject of each generic message and drops the rest, so a test can count messages and
// tell which kind was sent without reading their text.
class RecordingInbox final : public BasePostmanEngine {
public:
    std::vector<std::string> subjects;
    void Init() override {}
    void SendGenericMessage(const std::string&, const std::string& subject, const std::string&, const std::string&,
                            bool) override {
        subjects.push_back(subject);
    }
};

// A team whose needs are given outright.
class NeedsTeam final : public BasketballTeam {
public:
    // Built through the load tag, so the code that uses this team sets the id, city and players
    // itself before adding it to a season.
    NeedsTeam() : BasketballTeam(Platform::LoadTag{}) {}
    // Pairs of a position, written as a string, and how strongly it is needed: {"4", 2.0} asks for
    // a center. Overriding listTeamNeeds with this list keeps the trade test independent of how
    // needs are worked out from a roster.
    std::vector<Pair<std::string, double>> needs;
    std::vector<Pair<std::string, double>> listTeamNeeds() const override { return needs; }
};

// The bonus is the distance from 59, the rating a blank player is taken to have: a rating of 70
// gives a bonus of 11, and 80 gives 21. If the blank player's base attributes change, this
// constant has to move with them.
std::shared_ptr<BasketballPlayer> Rated(const std::string& id, int position, int rating) {
    auto p = Blank(id, position);
    p->TrainingBonus = rating - 59;
    return p;
}

class BasketballSeasonTest : public BasketballTextTest {
protected:
    // A league of `teams` teams "T0".. of ten players each.
    std::shared_ptr<BasketballSeason> League(int teams) {
        auto season = std::make_shared<BasketballSeason>();
        for (int i = 0; i < teams; ++i) {
            BasketballTeam::PlayerList players;
            // With ten players, p % 5 puts two at each of the positions 0 to 4, all rated 70, so
            // the teams are equal in strength. Ids such as "T1p7" stay unique across the league.
            for (int p = 0; p < 10; ++p) players.push_back(Rated("T" + std::to_string(i) + "p" + std::to_string(p), p % 5, 70));
            auto team = TeamOf("T" + std::to_string(i), players);
            team->SetPopularity(100);
            season->AddNewTeam(team);
        }
        return season;
    }
    // Today's only game, with the given score already booked.
    static std::shared_ptr<BasketballGameScore> Played(const std::string& home, const std::string& visitor, int homeScore,
                                                       int visitorScore) {
        // A score of 0 to 0 built here stands for a game still to be played; any other score makes
        // it a game already played. Several tests below rely on that difference.
        auto score = std::make_shared<BasketballGameScore>();
        score->homeTeamId = home;
        score->visitorTeamId = visitor;
        score->finalHomeTeamScore = homeScore;
        score->finalVisitorTeamScore = visitorScore;
        return score;
    }
};

TEST_F(BasketballSeasonTest, EveryTeamPlaysOnceADay) {
    const auto season = League(30);
    season->GenerateDaysForSeason(3);
    ASSERT_EQ(season->ListGamedaysIds.size(), 3u);
    for (int d = 0; d < 3; ++d) {
        const auto day = season->GetGameDay(d);
        ASSERT_TRUE(day);
        // Fifteen games have thirty places for teams. Thirty different ids in the set below
        // therefore prove that no team appears twice in a day and that none is left out.
        ASSERT_EQ(day->listGameScores.size(), 15u);
        std::set<std::string> seen;
        for (const auto& g : day->listGameScores) {
            seen.insert(g->homeTeamId);
            seen.insert(g->visitorTeamId);
        }
        EXPECT_EQ(seen.size(), 30u);
    }
    // The days are indexed 0 to 2, and asking for one past the end gives an empty pointer instead
    // of failing.
    EXPECT_FALSE(season->GetGameDay(3));
}

// Each row starts from fresh teams, since the update changes both ratings in place. With even odds
// the winner takes half of K, so 32, 24 and 16 show as changes of 16, 12 and 8. The rows at 2100
// and 2101, and at 2399 and 2400, pin the exact edges of the bands.
TEST_F(BasketballSeasonTest, EloKIsChosenByTheHomeTeam) {
    struct Case {
        int home, visitor;
        bool homeWins;
        int homeAfter, visitorAfter;
    };
    const Case cases[] = {
        {1500, 1500, true, 1516, 1484},  // K 32, even odds
        {1500, 1500, false, 1484, 1516},
        {2100, 2100, true, 2116, 2084},  // still K 32
        {2101, 2101, true, 2113, 2089},  // K 24
        {2399, 2399, true, 2411, 2387},
        {2400, 2400, true, 2408, 2392},  // K 16
        {2400, 1000, true, 2400, 1000},  // a sure thing gains nothing
        {2100, 3000, true, 2131, 2969},  // the visitor's rating does not choose K
    };
    for (const auto& c : cases) {
        auto home = TeamOf("H", {}), visitor = TeamOf("V", {});
        home->Elo = c.home;
        visitor->Elo = c.visitor;
        // The fraction of a change is cut off, not rounded. For 2100 beating 3000 the expected
        // score is about 0.0056, so the gain is 32 x 0.9944 = 31.8, booked as 31. For 2400 beating
        // 1000 it is about 0.005, booked as 0.
        BasketballSeason::UpdateEloFromGame(*home, *visitor, c.homeWins ? "H" : "V");
        EXPECT_EQ(home->Elo, c.homeAfter) << c.home << " v " << c.visitor;
        EXPECT_EQ(visitor->Elo, c.visitorAfter) << c.home << " v " << c.visitor;
        // Both sides must move by the same whole number. Cutting each new rating separately would
        // break this: 3000 - 31.8 would give 2968 where 2969 is expected.
        EXPECT_EQ(home->Elo + visitor->Elo, c.home + c.visitor);
    }
}

TEST_F(BasketballSeasonTest, AGameBooksPointsPopularityStreakAndStandings) {
    const auto season = League(2);
    auto home = season->getTeamById("T0"), visitor = season->getTeamById("T1");
    home->SetPopularity(50);
    visitor->SetPopularity(10);
    visitor->RivalTeamId = "T0";
    home->RivalTeamId = "T1";
    BasketballGame game(Platform::LoadTag{});
    game.HomeTeam = home;
    game.VisitorTeam = visitor;
    game.HomeTeamScore = 80;
    game.VisitorTeamScore = 91;
    // The home team is booked before the visitor, and each step reads the other team's popularity
    // as it stands at that moment. Here the loser is at home, so the visitor's gain is worked out
    // from 48, not 50.
    season->UpdateTeamsFromGame(game, "", nullptr, nullptr);
    // The winner gains a twentieth of the loser's popularity, more from a rival: 50 / 20 x 1.2 = 3,
    // after the loser lost its own share (50 / 22 x 1.2 = 2.7, so 2): 48 / 20 x 1.2 = 2.88, so 2.
    EXPECT_EQ(home->Popularity(), 48);
    EXPECT_EQ(visitor->Popularity(), 12);
    EXPECT_EQ(home->PointsScored, 80);
    EXPECT_EQ(home->PointsAllowed, 91);
    EXPECT_EQ(visitor->PointsScored, 91);
    EXPECT_EQ(season->TeamStatsById("T1")->Wins, 1);
    EXPECT_EQ(season->TeamStatsById("T0")->Loses, 1);
    // The standings carry a streak of their own, which has to agree with the one on the team after
    // each game.
    EXPECT_EQ(season->TeamStatsById("T1")->Streak, visitor->Streak);

    // Without a rival, a loser of popularity 10 still loses 1; a winner over a team of 50 gains 2.
    struct Case {
        int winnerPopularity, loserPopularity;
        bool rivals;
        int winnerAfter, loserAfter;
    };
    // A change is never less than 1: 10 / 20 = 0.5 and 10 / 22 = 0.45 both count as 1, giving 31
    // and 9. Against 50, a rival winner gets 50 / 20 x 1.2 = 3, while without the rivalry 2.5 is
    // cut to 2. The loser's share is cut to 2 in both rows, so only the winner's side shows the
    // rivalry factor.
    for (const Case c : {Case{30, 10, false, 31, 9}, Case{30, 50, true, 33, 48}, Case{30, 50, false, 32, 48}}) {
        const auto s = League(2);
        auto w = s->getTeamById("T0"), l = s->getTeamById("T1");
        w->SetPopularity(c.winnerPopularity);
        l->SetPopularity(c.loserPopularity);
        if (c.rivals) w->RivalTeamId = "T1";
        BasketballGame g(Platform::LoadTag{});
        g.HomeTeam = w; // the winner at home is booked first, against the loser's popularity as it was
        g.VisitorTeam = l;
        g.HomeTeamScore = 90;
        g.VisitorTeamScore = 80;
        s->UpdateTeamsFromGame(g, "", nullptr, nullptr);
        EXPECT_EQ(w->Popularity(), c.winnerAfter) << c.loserPopularity << " " << c.rivals;
        EXPECT_EQ(l->Popularity(), c.loserAfter) << c.loserPopularity << " " << c.rivals;
    }
}

// The user's team is T0, at home, so the margin is the visitor's score less the home score: 84 -
// 80 = 4 makes a rival on day 12 and 83 - 80 = 3 does not. From day 50 a margin of 1 is enough.
TEST_F(BasketballSeasonTest, PlayedGamesAreNotPlayedAgainAndRivalsComeFromLossesByTheDaysMargin) {
    struct Case {
        const char* what;
        int day;
        int userScore, otherScore;
        bool rival;
    };
    const Case cases[] = {
        {"a loss by 4 on day 12", 12, 80, 84, true},
        {"a loss by 3 on day 12", 12, 80, 83, false},
        {"any loss from day 50", 50, 80, 81, true},
        {"a loss by 5 before day 4", 3, 80, 90, false},
        {"a win", 12, 90, 80, false},
    };
    for (const auto& c : cases) {
        const auto season = League(2);
        auto user = season->getTeamById("T0");
        auto day = std::make_shared<BasketballGameDay>();
        day->listGameScores.push_back(Played("T0", "T1", c.userScore, c.otherScore));
        season->AddGameDay(day);
        // Earlier days are only places in the calendar here.
        season->ListGamedaysIds.insert(season->ListGamedaysIds.begin(), size_t(c.day), std::string("earlier"));
        season->CurrentDay = c.day;
        RecordingStory story;
        RecordingInbox inbox;
        season->GenerateGamesForCurrentDay(nullptr, user, nullptr, season->MapIdsAndTeams(), nullptr, &inbox, &story);
        EXPECT_EQ(day->listGameScores[0]->finalHomeTeamScore, c.userScore) << c.what << ": not played again";
        EXPECT_EQ(story.rivals, c.rival ? std::vector<std::string>{"T1"} : std::vector<std::string>{}) << c.what;
        // The rival check reads the score already booked, but the standings must stay at zero: a
        // played game is not counted a second time when its day is run again.
        EXPECT_EQ(season->TeamStatsById("T0")->Wins + season->TeamStatsById("T0")->Loses, 0) << c.what;
    }
}

TEST_F(BasketballSeasonTest, AnUnplayedGameIsPlayedAndBookedForBothTeams) {
    const auto season = League(2);
    auto day = std::make_shared<BasketballGameDay>();
    day->listGameScores.push_back(Played("T0", "T1", 0, 0));
    season->AddGameDay(day);
    // The user's team, the inbox and the story engine are all null here, so a day has to be
    // playable without any of them.
    season->GenerateGamesForCurrentDay(nullptr, nullptr, nullptr, season->MapIdsAndTeams(), nullptr, nullptr, nullptr);
    // The reference is to the score object held by the shared pointer, not to the vector's slot,
    // so it stays valid when another game is pushed onto the list below.
    const auto& score = *day->listGameScores[0];
    // A game has to end with a winner. A tie would leave nobody to book the win for, and 0 to 0
    // would still read as unplayed.
    EXPECT_NE(score.finalHomeTeamScore, score.finalVisitorTeamScore);
    EXPECT_EQ(score.summary, "Completed");
    const auto& home = *season->TeamStatsById("T0");
    const auto& visitor = *season->TeamStatsById("T1");
    EXPECT_EQ(home.Wins + home.Loses, 1);
    EXPECT_EQ(home.Wins, visitor.Loses);
    EXPECT_EQ(season->getTeamById("T0")->PointsScored, score.finalHomeTeamScore);

    // A game of a team the league does not have fails the day.
    day->listGameScores.push_back(Played("T0", "ghost", 0, 0));
    // CurrentDay has not moved, so this runs the same day again. The first game now has a score
    // and is passed over, which leaves the game with the unknown id "ghost" as the one that fails.
    EXPECT_THROW(season->GenerateGamesForCurrentDay(nullptr, nullptr, nullptr, season->MapIdsAndTeams(), nullptr,
                                                    nullptr, nullptr),
                 std::out_of_range);
}

// The step runs on day 14 but not on day 13, and day 0 is left out although it too is a multiple
// of seven. Switching notifications off silences the message only; the offers are still made and
// stored.
TEST_F(BasketballSeasonTest, TheTradeStepKeepsOneToThreeOffersForTheUser) {
    struct Case {
        const char* what;
        int day;
        bool notifications;
        bool step;
    };
    const Case cases[] = {
        {"day 14", 14, true, true},
        {"day 14, notifications off", 14, false, true},
        {"day 13 is no trade day", 13, true, false},
        {"day 0 is none either", 0, true, false},
    };
    for (const auto& c : cases) {
        auto season = std::make_shared<BasketballSeason>();
        // The user's team has five centers rated 80 and five forwards; five AI teams short of a
        // center each offer a forward.
        BasketballTeam::PlayerList userPlayers;
        // Position 4 is center and 2 is forward. The ratings run from 80 down to 76, which gives
        // the user more centers than a team needs and something to offer each of the five AI
        // teams.
        for (int i = 0; i < 5; ++i) userPlayers.push_back(Rated("c" + std::to_string(i), 4, 80 - i));
        for (int i = 0; i < 5; ++i) userPlayers.push_back(Rated("u" + std::to_string(i), 2, 60));
        auto user = TeamOf("U", userPlayers);
        season->AddNewTeam(user);
        for (int t = 0; t < 5; ++t) {
            auto ai = std::make_shared<NeedsTeam>();
            ai->Id = "A" + std::to_string(t);
            ai->City = "City " + ai->Id;
            ai->needs = {{"4", 2.0}};
            BasketballTeam::PlayerList players{Rated(ai->Id + "f", 2, 75)};
            // The roster's size ends the loop, not p: after the one forward it adds nine players
            // of position 0, none of them a center, so the need for position 4 is a real gap in
            // the roster as well.
            for (int p = 0; players.size() < 10; ++p) players.push_back(Rated(ai->Id + "-" + std::to_string(p), 0, 60));
            ai->SetListPlayers(players);
            season->AddNewTeam(ai);
        }
        season->CurrentDay = c.day;
        season->IsAcceptingTradeNotifications = c.notifications;
        // The container is a singleton and keeps offers from one case to the next. Without this
        // reset, the offers of day 14 would still be there when the days without a trade step
        // expect none.
        DataContainer::Instance().saveTradeOffers<TradeOffer>({});
        RecordingInbox inbox;
        // Fixes the draw of how many offers are kept, so the count of 2 below is certain. On days
        // without the step the value may go unused, and ClearScript keeps it from leaking into the
        // next case.
        RandomSource::ScriptInts({2});
        season->GenerateTradeOffers("U", &inbox, nullptr);
        const auto stored = DataContainer::Instance().getListTradeOffers<TradeOffer>();
        RandomSource::ClearScript();
        if (!c.step) {
            EXPECT_TRUE(stored.empty()) << c.what;
            EXPECT_TRUE(inbox.subjects.empty()) << c.what;
            continue;
        }
        EXPECT_EQ(stored.size(), 2u) << c.what << ": five offers, two kept by the draw";
        for (const auto& o : stored) EXPECT_EQ(o->secondTeamId, "U");
        EXPECT_EQ(inbox.subjects.size(), c.notifications ? 1u : 0u) << c.what;
        if (c.notifications) {
            EXPECT_EQ(inbox.subjects[0], "trade_offers");
        }
        // An offer to the user is only stored. No player changes hands until the user answers, so
        // the roster keeps its ten.
        EXPECT_EQ(user->ListPlayers.size(), 10u) << "the user's offers wait for the user";
    }
}

// Each list, the step and the day start from a value other than the cleared one, so a field the
// restart forgets shows up. The contest city may be that of either team, so both are accepted.
TEST_F(BasketballSeasonTest, TheRestartClearsThePlayoffRounds) {
    const auto season = League(2);
    season->ListPlayoffsWildcardTeamIds = {"T0"};
    season->ListPlayoffsFirstRoundTeamIds = {"T1"};
    season->ListPlayoffsSecondRoundTeamIds = {"T0"};
    season->CurrentPlayoffsStep = BasketballSeason::PlayoffsStep::Finale;
    season->CurrentDay = 40;
    season->RestartSeason();
    EXPECT_TRUE(season->ListPlayoffsWildcardTeamIds.empty());
    EXPECT_TRUE(season->ListPlayoffsFirstRoundTeamIds.empty());
    EXPECT_TRUE(season->ListPlayoffsSecondRoundTeamIds.empty());
    EXPECT_EQ(season->CurrentPlayoffsStep, BasketballSeason::PlayoffsStep::None);
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_TRUE(season->LegendsContestCity == "City T0" || season->LegendsContestCity == "City T1");
}

TEST_F(BasketballSeasonTest, TheDailyDraftStepRevealsAFavouriteAndSavesTheClass) {
    const auto season = League(2);
    auto& data = DataContainer::Instance();
    // The work is handed back as a future. Calling get waits for it to end and rethrows whatever
    // it threw, which the check for logic_error further down depends on.
    season->manageDraftClass(nullptr, nullptr).get(); // no class yet: nothing to do

    auto draftClass = std::make_shared<BasketballDraftClass>();
    auto prospect = Rated("prospect", 4, 70);
    draftClass->ListPlayers = {prospect};
    draftClass->AddFavoritePlayer(*prospect);
    data.SaveDraftClass(draftClass);
    // A failure of the reveal reaches the caller through the future.
    RandomSource::ScriptInts({74}); // below 75 reveals
    EXPECT_THROW(season->manageDraftClass(season->getTeamById("T0").get(), nullptr).get(), std::logic_error);
    // The metadata is set only after the expected failure. The same call with the same scripted
    // draw then succeeds, so setting it earlier would leave nothing to throw.
    ScoutingEngine::GetInstance().InitMetadata(ScoutingMetadata::Load());
    // Writes still queued from SaveDraftClass must finish before the observer is installed, or
    // they would be counted as writes of the daily step.
    saver->WaitForWrites();
    int draftWrites = 0;
    // Only a store that has a written size and the draft's own key counts. The lambda holds
    // draftWrites by reference, so the observer is removed again before the test ends.
    DataSaver::SetStoreObserverForTests([&](const std::string& key, std::optional<size_t> written) {
        if (written && key == DataContainer::PREFS_DRAFT) ++draftWrites;
    });
    RandomSource::ScriptInts({74});
    season->manageDraftClass(season->getTeamById("T0").get(), nullptr).get();
    RandomSource::ClearScript();
    saver->WaitForWrites();
    const auto saved = data.GetDraftClass<BasketballDraftClass>();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetRevealedPlayersCount(), 1);
    EXPECT_EQ(draftWrites, 1);
    // Nobody left to reveal: the stored class is as it was, and nothing is written.
    season->manageDraftClass(season->getTeamById("T0").get(), nullptr).get();
    saver->WaitForWrites();
    DataSaver::SetStoreObserverForTests(nullptr);
    EXPECT_EQ(draftWrites, 1);
    EXPECT_EQ(data.GetDraftClass<BasketballDraftClass>()->GetRevealedPlayersCount(), 1);
}

// A day whose games are all played cannot change: once written so, the cache's saves leave it.
// A day with a game still to play is written by every save.
TEST_F(BasketballSeasonTest, APlayedDayIsWrittenOnceAndADayStillToPlayOnEverySave) {
    const auto season = League(4);
    // Builds a day without adding it to the season, so the same helper serves the empty day that
    // is only asked about.
    const auto dayOf = [](std::vector<std::shared_ptr<BasketballGameScore>> scores) {
        auto day = std::make_shared<BasketballGameDay>();
        day->listGameScores = std::move(scores);
        return day;
    };
    const auto played = dayOf({Played("T0", "T1", 90, 80), Played("T2", "T3", 70, 75)});
    const auto half = dayOf({Played("T0", "T2", 88, 81), Played("T1", "T3", 0, 0)});
    const auto none = dayOf({Played("T0", "T3", 0, 0)});
    for (const auto& day : {played, half, none}) season->AddGameDay(day);
    EXPECT_TRUE(season->IsGameDayFinished(*played));
    EXPECT_FALSE(season->IsGameDayFinished(*half));
    EXPECT_FALSE(season->IsGameDayFinished(*none));
    // A day without games does not count as finished. If it did, it could be written once while
    // empty and then skipped by later saves.
    EXPECT_FALSE(season->IsGameDayFinished(*dayOf({})));
    saver->WaitForWrites();

    std::map<std::string, int> writes;
    DataSaver::SetStoreObserverForTests([&](const std::string& key, std::optional<size_t> written) {
        // A rfind from position 0 that returns 0 is a test for the prefix. What follows the prefix
        // is the day's id, so writes are counted separately for each day.
        if (written && key.rfind(DataContainer::PREFS_GAMEDAY, 0) == 0) ++writes[key.substr(std::strlen(DataContainer::PREFS_GAMEDAY))];
    });
    // Only two of the three days are saved directly. With the two rounds of SaveGamedays after it,
    // the played day comes to 1 + 0, the half played one to 1 + 2 and the unplayed one to 0 + 2.
    for (const auto& day : {played, half}) {
        season->SaveGameDay(day);
        saver->WaitForWrites();
    }
    for (int i = 0; i < 2; ++i) {
        season->SaveGamedays();
        saver->WaitForWrites();
    }
    DataSaver::SetStoreObserverForTests(nullptr);
    // The map gives 0 for an id it has never seen, so a day that was not written at all fails the
    // comparison instead of going unnoticed.
    EXPECT_EQ(writes[played->id], 1);
    EXPECT_EQ(writes[half->id], 3);
    EXPECT_EQ(writes[none->id], 2);
    // What was written is the played day.
    const auto stored = DataContainer::Instance().GetGameDay<BasketballGameDay>(played->id);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->listGameScores.size(), 2u);
    EXPECT_EQ(stored->listGameScores[1]->finalVisitorTeamScore, 75);
}

} // namespace
