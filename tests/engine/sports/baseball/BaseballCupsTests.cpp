// The three baseball cups (world, alumni, college): how their teams are built from the league's
// players, their format day by day, the refusals that leave everything as it was, and that the
// league itself is untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseballTextFixture.h"
#include "engine/core/ConfigAsset.h"
#include "engine/core/catalogue/ColorRgba.h"
#include "engine/league/SportsTeamStats.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/features/worldcup/WorldCupEngine.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/sports/baseball/season/BaseballAlumniCup.h"
#include "engine/sports/baseball/season/BaseballCupsCalendar.h"
#include "engine/sports/baseball/season/BaseballGameDay.h"
#include "engine/sports/baseball/season/BaseballWorldCup.h"
#include "engine/sports/baseball/season/MyPlayerCollegeCup.h"
#include "engine/sports/common/GeneratedNames.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/feed/PersonaData.h"
#include "engine/text/inbox/BasePostmanEngine.h"
#include "engine/text/inbox/PostmanData.h"
#include "platform/serialization/RecordOps.h"

using namespace VexoEngine20;
using namespace VexoTest::Baseball;
using Step = WorldCup::WorldCupStep;

namespace CupsTest {

// Supplies the one override the fixture needs: Init loads the postman texts from the Data/postman
// asset into postmanData. SetUp calls it by hand, before a cup can send its mails.
class Inbox final : public BasePostmanEngine {
public:
    void Init() override { postmanData = ConfigAsset::Load<PostmanData>("Data/postman"); }
};

// Builds count fresh continents with ids 0 to count - 1, the same numbers SetUp gives players as
// ContinentId. The name table has six entries, so count must not go above 6.
std::shared_ptr<ScoutingMetadata> Continents(int count) {
    auto m = std::make_shared<ScoutingMetadata>();
    const char* names[] = {"Northland", "Southmere", "Eastreach", "Westhollow", "Midsea", "Farcoast"};
    for (int i = 0; i < count; ++i) {
        auto c = std::make_shared<Continent>();
        c->Id = i;
        c->Name = names[i];
        c->WorldCupTeamName = std::string(names[i]) + " Stars";
        c->WorldCupTeamLogo = "logo" + std::to_string(i);
        // The half green channel checks the rounding of the conversion to text: 0.5 of 255 is
        // 127.5, which must come out as 80 in hex, so the team colour is expected as #FF8000.
        c->WorldCupTeamColor = std::make_shared<ColorRgba>(1.0f, 0.5f, 0.0f);
        // With a single name in the list, a coach drawn from it can only be Coachly, so the test
        // can compare CoachName exactly.
        c->ListNames = {"Coachly"};
        m->ListContinents.push_back(c);
    }
    return m;
}

// The champion's city and name (team ids are drawn afresh with each cup).
std::string CupTeamChampion(const WorldCup& cup) {
    // An id that matches no team, such as that of a cup without a champion, gives an empty string
    // instead of a null dereference. Comparing names rather than ids is what lets two separately
    // built cups be compared.
    const auto team = cup.GetTeamById(cup.ChampionTeamId);
    return team ? team->City + " " + team->Name : std::string();
}

// Each test gets its own league, inbox and feed, but DataContainer and the university and scouting
// engines are reached through global instances. A test that needs universities or continents has
// to load them itself, through CollegeLeague or InitMetadata.
class BaseballCupsTest : public BaseballTextTest {
protected:
    void SetUp() override {
        BaseballTextTest::SetUp();
        auto& dc = DataContainer::Instance();
        dc.Type = DataContainer::GameType::Baseball;
        dc.ListLastNames = std::make_shared<const std::vector<std::string>>(GeneratedPlayerNames());
        inbox.Init();
        feed.personaData = std::make_shared<PersonaData>();
        // Four teams: T0's players from continent 0 and university 100, T1's from 1 and 101, T2's
        // from 2 and 102; T3's are home-nation players of no listed university.
        league = std::make_shared<BaseballSeason>();
        const auto teams = GeneratedLeagueTeams(4);
        for (int t = 0; t < 4; ++t) {
            for (const auto& b : teams[t]->listBatters) {
                // The -1 marks a player of the home nation, the value by which the world cup test
                // recognises the sixth team's players. T1, for example, gets continent 1 and
                // university 101, while T3 gets -1 and 999, an id that CollegeLeague never
                // creates.
                b->ContinentId = t < 3 ? t : -1;
                b->UniversityId = t < 3 ? 100 + t : 999;
            }
            for (const auto& p : teams[t]->listPitchers) {
                p->ContinentId = t < 3 ? t : -1;
                p->UniversityId = t < 3 ? 100 + t : 999;
            }
            league->AddNewTeam(teams[t]);
        }
    }

    // Twenty universities 100..119, ranked in id order, the first ten in the first league.
    void CollegeLeague(int metadataCount = 20) {
        // Loads metadata first and then, only for the full set of twenty, the league itself. Ids
        // start at 100 so that the first three match the universities given to T0, T1 and T2; the
        // other seventeen have no alumni in the league.
        auto metas = std::make_shared<UniversityMetadatas>();
        for (int i = 0; i < metadataCount; ++i) {
            auto m = std::make_shared<UniversityMetadata>();
            m->Id = 100 + i;
            m->Name = "College " + std::to_string(i);
            m->Color = std::make_shared<ColorRgba>(0.0f, 0.0f, 1.0f);
            metas->ListMetadatas.push_back(m);
        }
        auto& engine = UniversityEngine::GetInstance();
        engine.InitMetadata(metas);
        // A smaller count stops here with metadata but no imported league list. CollegeLeague(1)
        // uses this to leave university 100 as the only one described.
        if (metadataCount < 20) return;
        UniversityEngine::UniversityList list;
        for (int i = 0; i < 20; ++i)
            list.push_back(std::make_shared<UniversityData>(100 + i, "Coach" + std::to_string(i), i + 1, i < 10));
        engine.ImportGameSave(list);
    }

    // Plays the cup to its end; the number of games of each day.
    static std::vector<size_t> PlayThrough(WorldCup& cup, IPersonaEngine& feed, IPostmanEngine& inbox) {
        std::vector<size_t> games;
        // The guard turns a cup that never finishes into a failed comparison instead of an endless
        // loop. The longest expected format has seven days, so twenty turns are ample.
        for (int guard = 0; cup.CurrentStep != Step::FINISHED && guard < 20; ++guard) {
            const auto day = std::dynamic_pointer_cast<BaseballGameDay>(cup.GetCurrentGameDay());
            // A missing day, or one that is not a baseball day, is counted as 0 games, so it shows
            // up as a mismatch in the caller's list of games per day.
            games.push_back(day ? day->GetListGameScores().size() : 0);
            std::set<std::string> seen;
            if (day)
                for (const auto& g : day->GetListGameScores()) {
                    // Home and visitor ids go into the same set, so a team that is at home in one
                    // game and away in another on the same day is caught as well.
                    EXPECT_TRUE(seen.insert(g->homeTeamId).second) << "a team plays twice on one day";
                    EXPECT_TRUE(seen.insert(g->visitorTeamId).second) << "a team plays twice on one day";
                }
            // The games have to be played before the step moves on, because the next step takes
            // its pairings from the results of this day.
            cup.GenerateCurrentDayGames();
            cup.StartNextStep(feed, inbox);
        }
        return games;
    }

    std::shared_ptr<BaseballSeason> league;
    Inbox inbox;
    BasePersonaEngine feed;
};

TEST_F(BaseballCupsTest, WorldCupTeamsComeFromTheContinentsOnCopiesOfThePlayers) {
    BaseballWorldCup cup;
    cup.GenerateTeams(*league, *Continents(5));
    // Five continents give five teams, and the home nation is added last as the sixth, at index 5.
    ASSERT_EQ(cup.ListTeams.size(), 6u);
    for (int i = 0; i < 5; ++i) {
        const auto& team = *cup.ListTeams[static_cast<size_t>(i)];
        EXPECT_EQ(team.Name, std::string(Continents(5)->ListContinents[static_cast<size_t>(i)]->WorldCupTeamName));
        EXPECT_EQ(team.Color, "#FF8000");
        EXPECT_EQ(team.CoachName, "Coachly");
        EXPECT_EQ(team.Logo, "logo" + std::to_string(i));
    }
    const auto& home = *cup.ListTeams[5];
    EXPECT_EQ(home.Name, "Ballplayers");
    EXPECT_EQ(home.City, "US");
    EXPECT_EQ(home.Color, "#3b3b6d");
    EXPECT_EQ(home.Logo, "eagle");

    for (size_t i = 0; i < 6; ++i) {
        const auto& team = *cup.ListTeams[i];
        // A continent short of players, or with none, still fields a full team.
        EXPECT_GE(team.listBatters.size(), 9u) << team.City;
        // Counts the batters who come from the league and belong to the team's own continent, with
        // -1 standing for the home nation at index 5. At most twelve may be taken, however many
        // the continent has; generated fillers are not counted because the league does not know
        // their ids.
        EXPECT_LE(std::count_if(team.listBatters.begin(), team.listBatters.end(), [&](const auto& b) {
                      return b->ContinentId == (i == 5 ? -1 : static_cast<int>(i)) && league->GetPlayerById(b->Id);
                  }),
                  12) << team.City;
        for (const auto& b : team.listBatters) {
            // A copy keeps the id of its original, so the lookup finds the league's player while
            // the address must differ. Fillers give null here and are skipped.
            const auto original = league->GetPlayerById(b->Id);
            if (original) { EXPECT_NE(original.get(), b.get()) << "the cup plays on the league's own player"; }
        }
    }
    // Players of continent 0 go to team 0 only, ordered by career OPS.
    const auto& first = cup.ListTeams[0]->listBatters;
    // Only T0 has players of continent 0, so the team must hold all of that club's batters up to
    // the limit of twelve. If T0 had 10 batters the expected number would be 10, and with 14 it
    // would be 12.
    const size_t fromLeague = static_cast<size_t>(
        std::count_if(first.begin(), first.end(), [&](const auto& b) { return league->GetPlayerById(b->Id) != nullptr; }));
    EXPECT_EQ(fromLeague, std::min<size_t>(12, league->ListTeams[0]->listBatters.size()));
    // No player has continent 4, so this team must consist of generated fillers alone.
    EXPECT_EQ(std::count_if(cup.ListTeams[4]->listBatters.begin(), cup.ListTeams[4]->listBatters.end(),
                            [&](const auto& b) { return league->GetPlayerById(b->Id) != nullptr; }),
              0);
}

TEST_F(BaseballCupsTest, EachCupsFormatDayByDayAndTheLeagueUntouched) {
    CollegeLeague();
    // The snapshot is taken after the league is complete and before a cup is built, so the
    // comparison at the end covers team building, play and the awarding of titles in all three
    // cups.
    const auto before = Platform::DeepClone(*league);
    struct Case {
        const char* name;
        std::shared_ptr<WorldCup> cup;
        // Six teams meeting once each make 15 games, played as five days of three, followed by two
        // semifinals and one final. The college cup has a single day of three games before the
        // same semifinals and final.
        std::vector<size_t> gamesPerDay; // every team plays each round-robin day: no byes
        bool titles;
        size_t feedPosts, mails; // at the end
    };
    // Kept under its own type besides its place in the case list, because its GenerateTeams takes
    // the id of the career player instead of continents and cannot be called through WorldCup.
    auto college = std::make_shared<MyPlayerCollegeCup>();
    const std::string careerPlayer = league->ListTeams[1]->listBatters[0]->Id;
    std::vector<Case> cases = {
        {"world", std::make_shared<BaseballWorldCup>(), {3, 3, 3, 3, 3, 2, 1}, true, 1, 1},
        {"alumni", std::make_shared<BaseballAlumniCup>(), {3, 3, 3, 3, 3, 2, 1}, true, 0, 0},
        {"college", college, {3, 2, 1}, false, 1, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast picks the way of building. A cup that fails it would have the college cup built
        // in its place and be started without teams, so a new kind of cup in the list needs a
        // matching branch here.
        if (auto* world = dynamic_cast<BaseballWorldCup*>(c.cup.get())) world->GenerateTeams(*league, *Continents(5));
        else college->GenerateTeams(*league, careerPlayer);
        c.cup->StartCup();
        // Feed and inbox are shared by the three cases and keep growing, so only the difference
        // from these counts belongs to the current cup.
        const size_t posts = feed.GetListMessages().size();
        const size_t mails = inbox.GetListAllMessages().size();
        EXPECT_EQ(PlayThrough(*c.cup, feed, inbox), c.gamesPerDay);
        EXPECT_EQ(feed.GetListMessages().size() - posts, c.feedPosts);
        EXPECT_EQ(inbox.GetListAllMessages().size() - mails, c.mails);

        ASSERT_EQ(c.cup->ListFinalePlayoffs.size(), 2u);
        EXPECT_TRUE(c.cup->ChampionTeamId == c.cup->ListFinalePlayoffs[0] || c.cup->ChampionTeamId == c.cup->ListFinalePlayoffs[1]);
        // One win in the semifinal and one in the final: a champion with any other number has
        // skipped or repeated a playoff round.
        EXPECT_EQ(c.cup->GetTeamStatsById(c.cup->ChampionTeamId)->PlayoffsWins, 2);
        // The semifinalists are the best four by percentage (ties keep the cup's order).
        std::vector<std::string> ranked = c.cup->GetListTeamIds();
        // A stable sort with a strict comparison leaves teams of equal percentage in the order of
        // GetListTeamIds. The rows are read after the final, so the check also relies on playoff
        // games not changing the ranking by Percentage.
        std::stable_sort(ranked.begin(), ranked.end(), [&](const auto& a, const auto& b) {
            return c.cup->GetTeamStatsById(a)->Percentage() > c.cup->GetTeamStatsById(b)->Percentage();
        });
        ranked.resize(4);
        auto semis = c.cup->ListFirstRoundPlayoffs;
        // Both lists are sorted by id so that they compare as sets; who meets whom in the
        // semifinals is not checked here.
        std::sort(semis.begin(), semis.end());
        std::sort(ranked.begin(), ranked.end());
        EXPECT_EQ(semis, ranked);

        for (const auto& team : c.cup->GetListTeams()) {
            const auto& bt = static_cast<const BaseballTeam&>(*team);
            const bool champion = team->Id == c.cup->ChampionTeamId;
            for (const auto& b : bt.listBatters) {
                // The title must be on every player of the winning team and on nobody else, and
                // the college cup gives it to no one. Since the cup's players are copies, a title
                // that reached the league's own players would fail the final DeepEquals.
                const bool has = std::count(b->ListTitles.begin(), b->ListTitles.end(), BaseballBatter::BATTER_TITLE_WORLD_CUP) > 0;
                EXPECT_EQ(has, champion && c.titles) << b->Name;
            }
            for (const auto& p : bt.listPitchers) {
                const bool has = std::count(p->ListTitles.begin(), p->ListTitles.end(), BaseballPitcher::PITCHER_TITLE_WORLD_CUP) > 0;
                EXPECT_EQ(has, champion && c.titles) << p->Name;
            }
        }
    }
    std::string where;
    EXPECT_TRUE(Platform::DeepEquals(*before, *league, &where)) << where;
}

TEST_F(BaseballCupsTest, TooFewTeamsOrAMissingTeamIsRefusedBeforeAnythingChanges) {
    // Building: too few continents, no college league, only the player's own university.
    {
        BaseballWorldCup cup;
        // Four continents and the home nation make five teams, one short of the six a cup needs.
        // The refusal must come before the first team is added, hence the check for an empty list.
        EXPECT_THROW(cup.GenerateTeams(*league, *Continents(4)), std::invalid_argument);
        EXPECT_TRUE(cup.ListTeams.empty());
    }
    {
        BaseballAlumniCup cup;
        EXPECT_THROW(cup.GenerateTeams(*league, *Continents(5)), std::invalid_argument);
        EXPECT_TRUE(cup.ListTeams.empty());
    }
    {
        CollegeLeague(1);
        MyPlayerCollegeCup cup;
        // T0's first batter went to university 100, the only one loaded, which leaves no opponents
        // to draw. Neither teams nor rows may remain from the attempt.
        EXPECT_THROW(cup.GenerateTeams(*league, league->ListTeams[0]->listBatters[0]->Id), std::invalid_argument);
        EXPECT_TRUE(cup.ListTeams.empty());
        EXPECT_TRUE(cup.ListTeamStats.empty());
        // The full league is loaded first so that the unknown player id is the only thing left to
        // refuse.
        CollegeLeague();
        EXPECT_THROW(cup.GenerateTeams(*league, "nobody"), std::invalid_argument);
        EXPECT_TRUE(cup.ListTeams.empty());
    }
    // Starting with five teams.
    {
        BaseballWorldCup cup;
        cup.GenerateTeams(*league, *Continents(5));
        // Removing a team after a proper build tests StartCup's own check, separately from the one
        // in GenerateTeams. Nothing may be half started: no flag, no rows and no days.
        cup.ListTeams.pop_back();
        EXPECT_THROW(cup.StartCup(), std::logic_error);
        EXPECT_FALSE(cup.HasStarted);
        EXPECT_TRUE(cup.ListTeamStats.empty());
        EXPECT_TRUE(cup.listGameDays.empty());
    }
    // A day naming a team the cup does not hold (a damaged save): nothing of the day is played.
    {
        BaseballWorldCup cup;
        cup.GenerateTeams(*league, *Continents(5));
        cup.StartCup();
        const auto day = cup.listGameDays[0];
        // The bad id goes into the last game on purpose. If teams were looked up game by game, the
        // earlier games would already have been played and counted when the exception came.
        day->GetListGameScores().back()->visitorTeamId = "ghost";
        EXPECT_THROW(cup.GenerateCurrentDayGames(), std::runtime_error);
        for (const auto& g : day->GetListGameScores()) EXPECT_FALSE(g->HasBeenPlayed());
        for (const auto& id : cup.GetListTeamIds()) {
            EXPECT_EQ(cup.GetTeamStatsById(id)->Wins, 0);
            EXPECT_EQ(cup.GetTeamStatsById(id)->Loses, 0);
        }
    }
}

TEST_F(BaseballCupsTest, WorldCupCoachingOffersFollowTheTeamsQualities) {
    // This cup never gets teams, so the offers have to follow from the coach's team and the league
    // passed in, not from ListTeams.
    BaseballWorldCup cup;
    struct Case {
        std::vector<int> awards;
        int steal;
        int style;
        std::vector<int32_t> expected;
    };
    // Whole vectors are compared, so the order of the offers counts too. Team 0 is offered with a
    // steal strategy of 4 or 5 but not with 3 or 0, which puts the limit between 3 and 4. The
    // first row shows that a team with no matching quality gets no offers.
    const Case cases[] = {
        {{}, 0, SportsTeam::COACHING_TEAM_BUILDING, {}},
        {{SportsTeam::AWARD_WORLD_CUP}, 4, BaseballTeam::COACHING_FOCUS_BATTERS, {5, 0, 1}},
        {{SportsTeam::AWARD_HALBRIN_AWARD}, 3, BaseballTeam::COACHING_FOCUS_PITCHERS, {2, 3}},
        {{}, 5, BaseballTeam::COACHING_FOCUS_HR, {0, 4}},
    };
    for (const auto& c : cases) {
        // A fresh team for each case keeps the awards of one from adding offers to the next.
        auto team = EmptyTeam("U");
        for (int award : c.awards) team->AddAwardTitle(award);
        team->stealStrategy = c.steal;
        team->CoachingStyle = c.style;
        EXPECT_EQ(cup.GetListInterestedTeamsForCoach(*league, *team), c.expected);
    }
}

TEST_F(BaseballCupsTest, AlumniCupFieldsTheSixBestRankedUniversitiesAndOffersTheBestFriends) {
    CollegeLeague();
    auto& engine = UniversityEngine::GetInstance();
    // Friendship 3 for the fourth and second, 1 for the fifth: equal friends keep the ranking.
    engine.GetUniversityById(103)->SetFriendship(3);
    engine.GetUniversityById(101)->SetFriendship(3);
    engine.GetUniversityById(104)->SetFriendship(1);
    BaseballAlumniCup cup;
    cup.GenerateTeams(*league, *Continents(5));
    ASSERT_EQ(cup.ListTeams.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        // An alumni team carries its university's id as text, unlike the world cup, whose team ids
        // are newly drawn. The sequence 100 to 105 also proves that the ranking order is kept.
        EXPECT_EQ(cup.ListTeams[i]->Id, std::to_string(100 + i));
        EXPECT_EQ(cup.ListTeams[i]->Color, "#0000FF");
        EXPECT_EQ(cup.ListTeams[i]->Name, "");
    }
    // University 100's alumni are T0's players; 103 has none and fields fillers only.
    const auto alumni = [&](size_t i) {
        // Counts the batters whose id the league knows, which separates real alumni from fillers.
        const auto& list = cup.ListTeams[i]->listBatters;
        return std::count_if(list.begin(), list.end(), [&](const auto& b) { return league->GetPlayerById(b->Id) != nullptr; });
    };
    EXPECT_GT(alumni(0), 0);
    EXPECT_EQ(alumni(3), 0);
    EXPECT_GE(cup.ListTeams[3]->listBatters.size(), 9u);

    // Universities 101 and 103 share friendship 3 and stay in ranking order, then comes 104 with
    // 1. The three whose friendship was never set, 100, 102 and 105, are not offered. The results
    // are places in ListTeams, not university ids.
    EXPECT_EQ(cup.GetListInterestedTeamsForCoach(*league, *EmptyTeam("U")), (std::vector<int32_t>{1, 3, 4}));
    cup.AcceptToCoachTeam(0);
    EXPECT_EQ(cup.CoachedContinentIdByPlayer, 0);
    EXPECT_EQ(cup.CoachUniversityId, 100);
    EXPECT_EQ(cup.GetCoachTeam(), cup.ListTeams[0]);
    // Place 9 is outside the six teams. It must clear the earlier choice, with both fields back at
    // -1, and not leave the coach with university 100.
    cup.AcceptToCoachTeam(9);
    EXPECT_EQ(cup.CoachedContinentIdByPlayer, -1);
    EXPECT_EQ(cup.CoachUniversityId, -1);
}

TEST_F(BaseballCupsTest, CollegeCupStartsFromRecordsAndGoesStraightToTheSemifinals) {
    CollegeLeague();
    const std::string careerPlayer = league->ListTeams[1]->listBatters[0]->Id;
    // Opponents and starting records are drawn at random, so the bounds below are tried on twelve
    // fixed seeds; a failure can be repeated with the same seed.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        Platform::ScopedRandomSeed s(seed);
        MyPlayerCollegeCup cup;
        cup.GenerateTeams(*league, careerPlayer);
        ASSERT_EQ(cup.ListTeams.size(), 6u);
        EXPECT_EQ(cup.playerTeamId, cup.ListTeams[0]->Id);
        // The career player is a T1 batter and so belongs to university 101, which CollegeLeague
        // names College 1. His own team always comes first, and the later loop makes sure it is
        // not drawn again as an opponent.
        EXPECT_EQ(cup.ListTeams[0]->Name, "College 1");
        EXPECT_NE(cup.ListTeams[0]->getPlayerById(careerPlayer), nullptr);
        EXPECT_EQ(cup.GetCoachTeam(), cup.ListTeams[0]);
        for (size_t i = 1; i < 6; ++i) EXPECT_NE(cup.ListTeams[i]->Name, "College 1");
        for (const auto& id : cup.GetListTeamIds()) {
            const auto row = cup.GetTeamStatsById(id);
            // Each team starts with 11 games already on its row. The player's team has at least 8
            // wins, so 8-3 is its weakest record, while an opponent can have at most 9, or 9-2.
            EXPECT_EQ(row->Wins + row->Loses, 11);
            if (id == cup.playerTeamId) EXPECT_GE(row->Wins, 8);
            else EXPECT_LE(row->Wins, 9);
        }
        cup.StartCup();
        // Only one round-robin day is scheduled, and the career player's team opens it at home
        // against the second team.
        ASSERT_EQ(cup.listGameDays.size(), 1u);
        const auto first = cup.listGameDays[0]->GetListGameScores();
        EXPECT_EQ(first[0]->homeTeamId, cup.playerTeamId);
        EXPECT_EQ(first[0]->visitorTeamId, cup.ListTeams[1]->Id);
        cup.GenerateCurrentDayGames();
        cup.StartNextStep(feed, inbox);
        EXPECT_EQ(cup.CurrentStep, Step::FIRST_ROUND);
        // The starting record stays the team's row: 12 games after the round-robin day.
        for (const auto& id : cup.GetListTeamIds())
            EXPECT_EQ(cup.GetTeamStatsById(id)->Wins + cup.GetTeamStatsById(id)->Loses, 12);
    }
}

TEST_F(BaseballCupsTest, TheCupsArePlayedInSpringTrainingWhenDueOnASeedOfTheSeason) {
    CollegeLeague();
    const auto before = Platform::DeepClone(*league);
    struct Case {
        int day;
        int worldWait, alumniWait;
        bool metadata;
        bool world, alumni;
        int worldWaitAfter, alumniWaitAfter;
    };
    // A wait of 0 on day 0 makes a cup due. A cup that is played sets its own wait to 4 and leaves
    // a nonzero wait of the other alone; when both are due, the world cup is played and the alumni
    // wait becomes 2. A world cup that cannot be built keeps its 0.
    const Case cases[] = {
        {0, 0, 3, true, true, false, 4, 3},  // the world cup alone
        {0, 1, 0, true, false, true, 1, 4},  // the alumni cup alone
        {0, 0, 0, true, true, false, 4, 2},  // a world cup puts off the alumni cup of the same spring
        {5, 0, 0, true, false, false, 0, 0}, // not in spring training
        {0, 0, 3, false, false, false, 0, 3}, // cannot be built: still due
        {0, 1, 0, false, false, true, 1, 4},  // the alumni cup needs no continents
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + ", waits " + std::to_string(c.worldWait) + "/" + std::to_string(c.alumniWait));
        // PlayDueCups changes the counters of the season it is given, so each case works on its
        // own copy of the snapshot.
        auto season = Platform::DeepClone(*before);
        season->CurrentDay = c.day;
        season->SeasonsBeforeWorldCup = c.worldWait;
        season->SeasonsBeforeAlumniCup = c.alumniWait;
        // The scouting engine is shared between the cases, so the metadata has to be set or
        // cleared every time; otherwise a case without continents would find those of the case
        // before it.
        if (c.metadata) ScoutingEngine::GetInstance().InitMetadata(Continents(5));
        else ScoutingEngine::GetInstance().InitMetadata(nullptr);
        const auto played = BaseballCupsCalendar::PlayDueCups(*season, feed, inbox);
        EXPECT_EQ(played.WorldCup != nullptr, c.world);
        EXPECT_EQ(played.AlumniCup != nullptr, c.alumni);
        // An entry is expected only where a world cup was due and the continents were missing. The
        // last case also lacks them but has a world wait of 1, so nothing is skipped.
        EXPECT_EQ(played.Skipped.size(), !c.metadata && c.worldWait == 0 ? 1u : 0u);
        EXPECT_EQ(season->SeasonsBeforeWorldCup, c.worldWaitAfter);
        EXPECT_EQ(season->SeasonsBeforeAlumniCup, c.alumniWaitAfter);
        for (const WorldCup* cup : std::initializer_list<const WorldCup*>{played.WorldCup.get(), played.AlumniCup.get()})
            if (cup) { EXPECT_EQ(cup->CurrentStep, Step::FINISHED); }
        // The league itself: only its counters moved.
        season->SeasonsBeforeWorldCup = before->SeasonsBeforeWorldCup;
        season->SeasonsBeforeAlumniCup = before->SeasonsBeforeAlumniCup;
        season->CurrentDay = before->CurrentDay;
        std::string where;
        EXPECT_TRUE(Platform::DeepEquals(*before, *season, &where)) << where;
    }
    // The same season plays the same cup, and the store keeps it.
    ScoutingEngine::GetInstance().InitMetadata(Continents(5));
    std::vector<std::string> champions;
    // Both runs start from equal copies of one season, so a seed derived from the season must lead
    // to the same champion. The comparison uses city and name because the team ids differ from cup
    // to cup.
    for (int run = 0; run < 2; ++run) {
        auto season = Platform::DeepClone(*before);
        season->SeasonsBeforeWorldCup = 0;
        champions.push_back(CupTeamChampion(*BaseballCupsCalendar::PlayDueCups(*season, feed, inbox).WorldCup));
    }
    EXPECT_EQ(champions[0], champions[1]);
    // The store is read after the second run and must hand back a finished cup with the same
    // champion.
    const auto stored = WorldCupEngine::GetInstance().GetCurrentWorldCup<BaseballWorldCup>();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(CupTeamChampion(*stored), champions[0]);
}

} // namespace CupsTest
