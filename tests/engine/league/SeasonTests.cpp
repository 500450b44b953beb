/*
 * Checks the season rules first on bare seasons, then on a small league that plays several days,
 * and finally through JSON, cloning and the save store. SmallLeague builds the league for the
 * later tests, which script the random rolls only after it returns, so that building the league
 * cannot use them up. The round trips compare whole object graphs and also check that derived
 * types and shared references survive.
 */
#include <gtest/gtest.h>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "TestLeague.h"
#include "platform/serialization/Json.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;
using Platform::RandomSource;

namespace {

// Registration runs once for the suite, before its first test, while the seed is a member and so
// is set afresh for every test.
struct SeasonTest : ::testing::Test {
    static void SetUpTestSuite() { Testing::RegisterRecords(); }
    Platform::ScopedRandomSeed seed{7};
};

// During the season trades are open on day 44 and closed on day 45. In the offseason they also
// wait for offseason day 4, and the limit on the current day still holds: day 45 with offseason
// day 4 is closed.
TEST_F(SeasonTest, TradeWindow) {
    struct Case {
        int day;
        bool offseason;
        int offseasonDay;
        bool open;
    };
    // The first entry names its type so that the type of the list can be deduced; the entries in
    // plain braces then convert to it.
    for (Case c : {Case{44, false, 0, true}, {45, false, 0, false}, {10, true, 3, false}, {10, true, 4, true},
                   {45, true, 4, false}, {0, true, 0, false}}) {
        TestSeason s;
        s.CurrentDay = c.day;
        s.IsOffseason = c.offseason;
        s.OffseasonDay = c.offseasonDay;
        EXPECT_EQ(s.AreTradesOpen(), c.open) << c.day << "/" << c.offseason << "/" << c.offseasonDay;
    }
}

TEST_F(SeasonTest, DraftWindowStaysOpenFourDays) {
    TestSeason s; // draft day 6
    // With the draft on day 6 the window covers days 6, 7, 8 and 9, and day 10 is the first closed
    // day.
    for (auto [day, open] : {std::pair{5, false}, {6, true}, {9, true}, {10, false}}) {
        s.CurrentDay = day;
        EXPECT_EQ(s.IsDraftOpen(), open) << day;
    }
    // Day 7 lies inside the window, so it is the drafted flag alone that closes it here.
    s.CurrentDay = 7;
    s.SetHasDraftedPlayers(true);
    EXPECT_FALSE(s.IsDraftOpen());
}

TEST_F(SeasonTest, DifficultyLevelIsBounded) {
    TestSeason s;
    s.ChangeDdaLevel(3);
    EXPECT_EQ(s.DdaLevel, 3);
    // The level stays between -5 and 10. Requests far outside, up to the ends of the 32-bit range,
    // stop at the nearer bound instead of wrapping round.
    s.ChangeDdaLevel(100);
    EXPECT_EQ(s.DdaLevel, 10);
    s.ChangeDdaLevel(INT32_MIN);
    EXPECT_EQ(s.DdaLevel, -5);
    s.ChangeDdaLevel(INT32_MAX);
    EXPECT_EQ(s.DdaLevel, 10);
}

TEST_F(SeasonTest, PlayoffRanking) {
    TestSeason s;
    s.ListPlayoffsTeamIds = {"A", "B", "C"};
    s.ListPlayoffsFinaleTeamIds = {"A", "B"};
    s.PlayoffsChampionTeamId = "A";
    // A is in both lists and is champion, and its best result decides: 1 for the champion, 2 for
    // the other finalist, 3 for a team that missed the final and -1 for one outside the playoffs.
    for (auto [team, rank] : {std::pair{"A", 1}, {"B", 2}, {"C", 3}, {"D", -1}}) EXPECT_EQ(s.GetTeamPlayoffsRanking(team), rank) << team;
}

TEST_F(SeasonTest, HallOfFame) {
    TestSeason s;
    TestTeam team;
    auto player = std::make_shared<TestPlayer>();
    s.AddPlayerToHallOfFame(team, player, nullptr, true);
    ASSERT_TRUE(s.MapHallOfFame.contains(team.Id));
    EXPECT_EQ(s.MapHallOfFame.at(team.Id).size(), 1u);
    // The overload that takes an id adds to the same list as the one that takes the team, so the
    // same player is now in it twice.
    s.AddPlayerToHallOfFame(team.Id, player);
    EXPECT_EQ(s.MapHallOfFame.at(team.Id).size(), 2u) << "no duplicate check";

    // The threshold itself is enough.
    player->Rating = GameConsts::HOF_RATING_THRESHOLD;
    EXPECT_TRUE(s.IsPlayerWorthyOfTheHall(*player));
}

TEST_F(SeasonTest, CupCountdowns) {
    TestSeason s;
    s.IsPreseason = true;
    EXPECT_TRUE(s.IsWorldCupAvailable());
    EXPECT_FALSE(s.IsAlumniCupAvailable());
    // Playing the World Cup restarts its own countdown at 4 and moves an alumni countdown of 0 to
    // 2.
    s.SeasonsBeforeAlumniCup = 0;
    s.OnWorldCupPlayed();
    EXPECT_EQ(s.SeasonsBeforeWorldCup, 4);
    EXPECT_EQ(s.SeasonsBeforeAlumniCup, 2);
    // A countdown of -1 is left alone by the World Cup, and the alumni cup stays available with
    // it.
    s.SeasonsBeforeAlumniCup = -1;
    s.OnWorldCupPlayed();
    EXPECT_EQ(s.SeasonsBeforeAlumniCup, -1);
    EXPECT_TRUE(s.IsAlumniCupAvailable());
    // The preseason flag is still set, so this shows that the offseason flag is enough to close
    // the cup.
    s.IsOffseason = true;
    EXPECT_FALSE(s.IsAlumniCupAvailable());
    s.OnAlumniCupPlayed();
    EXPECT_EQ(s.SeasonsBeforeAlumniCup, 4);
}

// Gives the fields values from a finished year, then checks which ones the restart clears and
// which ones it leaves for the next year.
TEST_F(SeasonTest, RestartPreparesTheNextYear) {
    TestSeason s;
    s.StartSeason();
    EXPECT_EQ(s.Id.size(), 36u);
    s.CurrentDay = 40;
    s.seasonType = Season::SEASON_TYPE_PLAYOFFS;
    s.arePlayoffsFinished = true;
    s.PlayoffsDay = 9;
    s.currentPlayoffsStep = 3;
    s.PlayoffsChampionTeamId = "A";
    s.ListPlayoffsTeamIds = {"A"};
    s.ListPlayoffsFinaleTeamIds = {"A"};
    s.SetHasDraftedPlayers(true);
    s.IsOffseason = true;
    s.OffseasonDay = 12;
    s.listMadeTradeOffers = {"k"};
    s.IsPreseason = true;
    s.TradeBlock["A"] = {"p"};
    s.ListGamedaysIds = {"g"};
    s.ChangeDdaLevel(2);
    // Scripted just before the restart, which draws the new fans' trend; a 2 gives the defensive
    // one.
    RandomSource::ScriptInts({2});
    s.RestartSeason();

    EXPECT_FALSE(s.IsInPlayoffs());
    EXPECT_TRUE(s.PlayoffsChampionTeamId.empty());
    EXPECT_FALSE(s.arePlayoffsFinished);
    // The playoff day and step go back to 1, whereas the current day and the offseason day go back
    // to 0.
    EXPECT_EQ(s.PlayoffsDay, 1);
    EXPECT_EQ(s.currentPlayoffsStep, 1);
    EXPECT_TRUE(s.ListPlayoffsTeamIds.empty() && s.ListPlayoffsFinaleTeamIds.empty() && s.listMadeTradeOffers.empty());
    EXPECT_EQ(s.CurrentDay, 0);
    EXPECT_FALSE(s.HasDraftedPlayers || s.IsOffseason);
    EXPECT_EQ(s.OffseasonDay, 0);
    // A countdown may pass below zero, so -1 is a valid value and not an error mark.
    EXPECT_EQ(s.SeasonsBeforeWorldCup, -1);
    EXPECT_EQ(s.SeasonsBeforeAlumniCup, 2);
    EXPECT_EQ(s.FansTrend, Season::FANS_TREND_DEFENSE);
    // Left to the sport's own restart.
    EXPECT_TRUE(s.IsPreseason);
    EXPECT_EQ(s.TradeBlock.size(), 1u);
    EXPECT_EQ(s.ListGamedaysIds.size(), 1u);
    EXPECT_EQ(s.DdaLevel, 2);
}

TEST_F(SeasonTest, TrainingCostsTheTeamItsPoints) {
    TestSeason s;
    TestTeam team;
    TestPlayer player{Platform::LoadTag{}};
    // The price is taken from the bonus before it is raised: 50 * 2 + 50 = 150, which leaves 30 of
    // the 180 points. The second training costs 50 * 3 + 50 = 200, more than the 30 left, yet the
    // bonus still rises.
    player.TrainingBonus = 1; // level normal: 50 * (1 + 1) + 50
    team.TrainingPoints = 180;
    s.TrainPlayer(player, team);
    EXPECT_EQ(team.TrainingPoints, 30);
    EXPECT_EQ(player.TrainingBonus, 2);
    s.TrainPlayer(player, team); // callers check the price; the points stop at 0
    EXPECT_EQ(team.TrainingPoints, 0);
    EXPECT_EQ(player.TrainingBonus, 3);
}

TEST_F(SeasonTest, ModeFlagsAndCareerCheck) {
    TestSeason s;
    // Without a config every mode reads as off.
    EXPECT_FALSE(s.IsHardMode() || s.IsExtremeMode() || s.IsWomenLeague() || s.IsChallengeMode());
    auto config = std::make_shared<SeasonConfig>();
    config->ChangeToExtremeDifficulty();
    config->IsWomenLeague = true;
    // The season shares this config instead of copying it, so the changes made through the local
    // pointer below show up in the season's answers. Switching to one difficulty also clears the
    // other.
    s.SetConfig(config);
    EXPECT_TRUE(s.IsExtremeMode() && s.IsWomenLeague());
    EXPECT_FALSE(s.IsHardMode());
    config->ChangeToHardDifficulty();
    EXPECT_TRUE(s.IsHardMode() && !s.IsExtremeMode());
    config->ChangeToRegularDifficulty();
    EXPECT_FALSE(s.IsHardMode() || s.IsExtremeMode());

    PlayerProfile profile;
    // A reputation of 0 loses the team and 1 is enough to keep it.
    profile.OwnerReputation = 0;
    EXPECT_FALSE(s.CanKeepTeamInCareerMode(profile));
    profile.OwnerReputation = 1;
    EXPECT_TRUE(s.CanKeepTeamInCareerMode(profile));
}

// Four teams of two players; the home team wins on a roll of 50 or less.
std::shared_ptr<TestSeason> SmallLeague() {
    auto season = std::make_shared<TestSeason>();
    season->SetConfig(std::make_shared<SeasonConfig>());
    season->StartSeason();
    for (const char* city : {"Ashford", "Brill", "Corran", "Dunmore"}) {
        auto team = std::make_shared<TestTeam>(city, "Club");
        for (int i = 0; i < 2; ++i) {
            // Both branches convert to one pointer type, but the second object stays a TestKeeper.
            // The mix gives the round trips two concrete types to restore.
            auto player = i == 0 ? std::make_shared<TestPlayer>() : std::make_shared<TestKeeper>();
            player->Name = std::string(city) + " " + std::to_string(i);
            // The contract takes the id the team already has, so the team must be built before its
            // players.
            player->CurrentContract = std::make_shared<SportsContract>(2, 5 + i, false, false, team->Id, 50);
            team->AddNewPlayer(player, false);
        }
        season->AddNewTeam(team);
    }
    return season;
}

TEST_F(SeasonTest, SeasonAdvancedOverSeveralDays) {
    auto season = SmallLeague();
    // Day by day, the games Ashford-Dunmore then Brill-Corran.
    RandomSource::ScriptInts({10, 90, 20, 80, 30, 70, 40, 60, 51, 50});
    // Each day uses two rolls, the first for Ashford at home and the second for Brill. Ashford
    // wins with 10, 20, 30 and 40 and loses with 51; Brill loses with 90, 80, 70 and 60 and wins
    // with 50, the highest winning roll.
    for (int day = 0; day < 5; ++day) season->PlayDay();
    // Nothing left means that the five days drew at least the ten scripted rolls.
    EXPECT_EQ(RandomSource::ScriptedIntsLeft(), 0u);
    EXPECT_EQ(season->CurrentDay, 5);
    EXPECT_FALSE(season->HasToFinishDay);
    EXPECT_EQ(season->ListGamedaysIds.size(), 5u);

    struct Row {
        int team, wins, loses;
        const char* streak;
        const char* l10;
    };
    // The guests mirror their hosts: Dunmore (3) has the reverse of Ashford (0), and Corran (2)
    // the reverse of Brill (1). The last day breaks a run of four, so each streak restarts at 1,
    // and L10 lists the oldest game first.
    for (Row r : {Row{0, 4, 1, "L1", "W#W#W#W#L#"}, Row{3, 1, 4, "W1", "L#L#L#L#W#"}, Row{1, 1, 4, "W1", "L#L#L#L#W#"},
                  Row{2, 4, 1, "L1", "W#W#W#W#L#"}}) {
        const auto& team = season->ListTeams[static_cast<size_t>(r.team)];
        auto row = season->GetTeamStatsById(team->Id);
        EXPECT_EQ(row->Wins, r.wins) << team->City;
        EXPECT_EQ(row->Loses, r.loses) << team->City;
        EXPECT_EQ(row->Streak, r.streak) << team->City;
        EXPECT_EQ(team->L10, r.l10) << team->City;
        EXPECT_EQ(team->OverallWins, r.wins);
        for (const auto& p : team->ListPlayers) EXPECT_EQ(p->SeasonGames, 5);
    }
    auto ashfordStar = season->ListTeams[0]->ListPlayers[0];
    // From 50, four wins at 10 each give 90, and the loss constant is then added for the last day.
    EXPECT_EQ(ashfordStar->Morale, 50 + 4 * 10 + GameConsts::MORAL_LOSS_MALUS);
    EXPECT_EQ(season->GetPlayerById(ashfordStar->Id), ashfordStar);
    EXPECT_EQ(season->GetTeamById<TestTeam>(season->ListTeams[2]->Id), season->ListTeams[2]);
    // An unknown id gives an empty pointer.
    EXPECT_FALSE(season->GetTeamById<TestTeam>("missing"));
    EXPECT_FALSE(season->IsSeasonComplete());
}

TEST_F(SeasonTest, PolymorphicSeasonRoundTrips) {
    auto season = SmallLeague();
    RandomSource::ScriptInts({10, 90, 51, 50});
    season->PlayDay();
    season->PlayDay();
    auto& hallTeam = season->ListTeams[1];
    // One player of each concrete type enters the hall, whose entries are read back below by type
    // name.
    season->AddPlayerToHallOfFame(hallTeam->Id, hallTeam->ListPlayers[0]);
    season->AddPlayerToHallOfFame(hallTeam->Id, hallTeam->ListPlayers[1]);
    season->TradeBlock["T"] = {"a", "b"};
    season->ListTeams[0]->HasPlayedAgainstRival(true, true);
    season->SeasonConfig->ScenarioId = "S1";

    auto json = Platform::Json::Write(*season);
    auto back = Platform::Json::Read<TestSeason>(json, "season.json");
    // Receives the place of the first difference, so that a failure names the field.
    std::string where;
    EXPECT_TRUE(Platform::DeepEquals(*season, back, &where)) << where;
    const auto& hall = back.MapHallOfFame.at(hallTeam->Id);
    ASSERT_EQ(hall.size(), 2u);
    EXPECT_EQ(hall[0]->TypeName(), TestPlayer::kTypeName);
    EXPECT_EQ(hall[1]->TypeName(), TestKeeper::kTypeName);
    EXPECT_EQ(back.ListTeams[0]->HasRecentlyWonAgainstRival, std::optional<bool>(true));

    auto clone = Platform::DeepClone(*season);
    EXPECT_TRUE(Platform::DeepEquals(*season, *clone, &where)) << where;
    // Shared references stay shared: the inducted player is the roster's player.
    EXPECT_EQ(clone->MapHallOfFame.at(hallTeam->Id)[1], clone->ListTeams[1]->ListPlayers[1]);
    // The clone shares objects only within itself; its players are not the ones of the source
    // season.
    EXPECT_NE(clone->ListTeams[1]->ListPlayers[1], hallTeam->ListPlayers[1]);
}

TEST_F(SeasonTest, SeasonRoundTripsThroughTheSaveStore) {
    // The save root comes before the saver, so it is in place when Init runs and is destroyed
    // after the saver.
    ScopedSaveRoot root("league-season");
    DataSaver saver;
    saver.Init();
    // Held through the base pointer, so that saving and loading have to find the concrete season
    // type themselves.
    std::shared_ptr<Season> season = SmallLeague();
    auto& team = static_cast<TestSeason&>(*season).ListTeams[2];
    season->AddPlayerToHallOfFame(team->Id, team->ListPlayers[1]);
    team->ListPlayers[0]->ListOfferedContract.push_back(std::make_shared<SportsContract>(3, 12.5, true, false));

    saver.Save(DataContainer::PREFS_SEASON, season, false);
    auto loaded = saver.Load<std::shared_ptr<Season>>(DataContainer::PREFS_SEASON, false);
    ASSERT_TRUE(loaded);
    // Must hold before the static_cast further down, which does not check the type.
    ASSERT_EQ(loaded->TypeName(), TestSeason::kTypeName);
    std::string where;
    EXPECT_TRUE(Platform::DeepEqualsRecord(*season, *loaded, &where)) << where;
    auto& back = static_cast<TestSeason&>(*loaded);
    EXPECT_EQ(back.MapHallOfFame.at(team->Id)[0], back.ListTeams[2]->ListPlayers[1]) << "shared in the file too";
    EXPECT_EQ(back.MapHallOfFame.at(team->Id)[0]->TypeName(), TestKeeper::kTypeName);
}

// An entry for an abstract type has to say which concrete type it is. Here it gives only a name,
// so the load must throw, and the message must contain the base type it could not build.
TEST_F(SeasonTest, AbstractMemberWithoutTypeFailsTheLoad) {
    const std::string json = R"({"MapHallOfFame": {"T": [{"Name": "nobody"}]}})";
    try {
        Platform::Json::Read<TestSeason>(json, "season.json");
        // Reached only if the read returns. An exception of another type is not caught here and
        // fails the test as well.
        FAIL() << "expected a SerializationError";
    } catch (const Platform::SerializationError& e) {
        EXPECT_NE(std::string(e.what()).find("SportsPlayer"), std::string::npos) << e.what();
    }
}

} // namespace
