// The league's shared mechanics on baseball and basketball players and teams made by the sports'
// own generators: standings, trades, free agency, scouting, the college league and scenario goals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/league/Season.h"
#include "platform/serialization/RecordOps.h"
#include "engine/league/scenarios/Scenario.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/standings/StandingsCalculator.h"
#include "engine/league/trades/FreeAgentFinder.h"
#include "engine/league/trades/Trader.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballGenerator.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/basketball/Install.h"
#include "engine/sports/basketball/roster/BasketballPlayer.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using GameType = DataContainer::GameType;

namespace {

// The clubs below are generated from these names, while the college league test takes its names
// from the container.
const std::vector<std::string> NAMES = {"Hollis", "Varga", "Penrose", "Tallis", "Brannock", "Quell"};

class LeagueOnSportsTest : public ::testing::Test {
protected:
    // The reset runs before the new saver is put in the container, so a test starts without the
    // state of the one before.
    void SetUp() override {
        InstallBasketball();
        Platform::ResetAllForTests();
        saver = std::make_shared<DataSaver>();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
    }
    void TearDown() override { Platform::ResetAllForTests(); }

    // The id and conference are set by the caller because the standings test orders the clubs by
    // conference and matches them to their rows by id.
    static std::shared_ptr<BaseballTeam> BaseballClub(const std::string& id, int32_t conference) {
        auto team = std::make_shared<BaseballTeam>("City " + id, "Club " + id, "#123456");
        team->Id = id;
        team->Conference = conference;
        team->generateTeam(NAMES, nullptr, nullptr, true);
        return team;
    }
    static std::shared_ptr<BasketballTeam> BasketballClub(const std::string& id) {
        auto team = std::make_shared<BasketballTeam>("City " + id, "Club " + id, "#654321");
        team->Id = id;
        team->GenerateTeam(NAMES, {});
        return team;
    }

    ScopedSaveRoot root{"vexo-league-sports"};
    // Held for the whole test, so a test sees the same clubs and players on each run. An extra
    // generation put in the middle of a test shifts the draws of everything generated after it.
    Platform::ScopedRandomSeed seed{1000};
    std::shared_ptr<DataSaver> saver;
};

TEST_F(LeagueOnSportsTest, StandingsAndTradesOnGeneratedTeams) {
    DataContainer::Instance().Type = GameType::Baseball;
    // Clubs "a" and "c" share conference 1 and "b" stands alone in conference 0, which the
    // expected order below depends on.
    std::vector<std::shared_ptr<BaseballTeam>> teams = {BaseballClub("a", 1), BaseballClub("b", 0), BaseballClub("c", 1)};
    std::vector<std::shared_ptr<SportsTeamStats>> rows;
    for (const auto& [id, wins] : std::vector<std::pair<std::string, int32_t>>{{"a", 3}, {"b", 5}, {"c", 7}}) {
        rows.push_back(std::make_shared<SportsTeamStats>(id));
        rows.back()->Wins = wins;
        // Every club has played ten games: 3 wins and 7 losses, 5 and 5, 7 and 3.
        rows.back()->Loses = 10 - wins;
    }
    StandingsCalculator<BaseballTeam> standings(teams, rows);
    ASSERT_EQ(standings.listTeams.size(), 3u);
    // Conferences stay together, with 1 ahead of 0, and wins decide within one. So "c" with 7
    // leads "a" with 3, and "b" comes last although its 5 wins beat those of "a".
    EXPECT_EQ(standings.listTeams[0]->Id, "c");
    EXPECT_EQ(standings.listTeams[1]->Id, "a");
    EXPECT_EQ(standings.listTeams[2]->Id, "b");

    // A one-for-one swap between two generated rosters.
    auto& first = *teams[0];
    auto& second = *teams[1];
    const Trader::PlayerList offered = {first.listBatters.front()}, wanted = {second.listBatters.front()};
    const int32_t verdict = Trader::IsTradeAcceptableForSecondTeam(offered, wanted, nullptr, nullptr, nullptr, -1, -1,
                                                                   Trader::BASEBALL_AUTO_TRADE_QUALITY_THRESHOLD);
    // The players are generated, so the test does not fix whether the swap is accepted. It only
    // requires that the verdict does not go above HARD_REFUSAL.
    EXPECT_LT(verdict, Trader::HARD_REFUSAL + 1);
    // The list after the team holds the players coming in and the last one those leaving, the
    // reverse of the order in the call above. A payroll of 100 that gains a contract of 12 and
    // loses one of 7 becomes 105.
    const auto [now, next] = Trader::getTeamPayrollWithTrade(first, wanted, offered);
    EXPECT_DOUBLE_EQ(now, first.currentPayroll() + wanted[0]->ContractFormatted() - offered[0]->ContractFormatted());
    EXPECT_GE(next, 0);

    // Basketball keeps a star rated above 94.
    DataContainer::Instance().Type = GameType::Basketball;
    auto club = BasketballClub("k");
    std::shared_ptr<SportsPlayer> best = club->GetBestPlayer();
    ASSERT_TRUE(best);
    // Whether the generated club has such a star depends on the draws, so this check runs only
    // when its best player is rated 95 or more.
    if (best->GetPlayerRating() > 94) {
        EXPECT_EQ(Trader::IsTradeAcceptableForSecondTeam({club->ListPlayers.back()}, {best}, nullptr, nullptr, nullptr, -1, -1, 85),
                  Trader::HARD_REFUSAL);
    }
    // A player with a UniqueId must be refused as well. This needs no condition on the rating, so
    // it is checked on every run.
    best->UniqueId = "legend";
    EXPECT_EQ(Trader::IsTradeAcceptableForSecondTeam({club->ListPlayers.back()}, {best}, nullptr, nullptr, nullptr, -1, -1, 85),
              Trader::HARD_REFUSAL);
}

TEST_F(LeagueOnSportsTest, BaseballFreeAgencyReadsProjectedWar) {
    DataContainer::Instance().Type = GameType::Baseball;
    auto batter = BaseballBatter::GenerateBatter("Hollis", "1B", SportsPlayer::PLAYER_LEVEL_NORMAL, 0);
    batter->Age = 30;
    batter->ListSeasonWars = {4, 4, 4}; // 0.8 x 4 + 0.1 x (30 - 30) = 3.2
    EXPECT_NEAR(batter->GetProjectedWar(), 3.2, 1e-9);
    // At a projected WAR of 3.2 an offer of 35 drops to 19, while one of 29 stays as it is. The
    // cut thus depends on the size of the offer as well as on the player.
    EXPECT_DOUBLE_EQ(FreeAgentFinder::AdjustOfferPricePerGameType(*batter, 35), 19);
    EXPECT_DOUBLE_EQ(FreeAgentFinder::AdjustOfferPricePerGameType(*batter, 29), 29);
    batter->ListSeasonWars = {7, 7, 7}; // 5.6: kept
    EXPECT_DOUBLE_EQ(FreeAgentFinder::AdjustOfferPricePerGameType(*batter, 35), 35);
    auto pitcher = BaseballPitcher::GeneratePitcher("Varga", SportsPlayer::PLAYER_LEVEL_ALL_STAR, true, 0);
    EXPECT_DOUBLE_EQ(FreeAgentFinder::AdjustOfferPricePerGameType(*pitcher, 35), 35);
    // The low seasons are put back, so the batter would again be cut to 19 in baseball. In a
    // basketball game his offer stays at 35: the container's game type decides, not the class of
    // the player.
    DataContainer::Instance().Type = GameType::Basketball;
    batter->ListSeasonWars = {4, 4, 4};
    EXPECT_DOUBLE_EQ(FreeAgentFinder::AdjustOfferPricePerGameType(*batter, 35), 35);

    // A generated team's offers to generated free agents: within the caps, to players of a need.
    DataContainer::Instance().Type = GameType::Baseball;
    auto team = BaseballClub("fa", 0);
    // The money is set relative to the payroll, so the club has 120 to spare whatever its
    // generated contracts add up to.
    team->SetTeamMoney(team->currentPayroll() + 120);
    std::vector<std::shared_ptr<BaseballPlayer>> agents;
    // Batters and pitchers go into one list of the common baseball class, and the cast further
    // down tells them apart again for their different caps.
    for (const auto& b : BaseballGenerator::GenerateListBatters(20, SportsPlayer::PLAYER_LEVEL_ELITE)) agents.push_back(b);
    for (const auto& p : BaseballGenerator::GenerateListPitchers(10, SportsPlayer::PLAYER_LEVEL_ALL_STAR)) agents.push_back(p);
    FreeAgentFinder::SearchForPotentialFreeAgents(*team, agents, 25);
    int offers = 0;
    const auto needs = team->listTeamNeeds();
    for (const auto& a : agents) {
        for (const auto& c : a->ListOfferedContract) {
            ++offers;
            EXPECT_LE(c->money, dynamic_cast<BaseballPitcher*>(a.get()) ? 30 : 40);
            EXPECT_EQ(c->teamId, "fa");
        }
        // Only agents who got an offer have to match a need; the others say nothing about the
        // search.
        if (a->ListOfferedContract.empty()) continue;
        // A need counts only with a weight above zero, and it is enough that the agent can play at
        // one such position.
        EXPECT_TRUE(std::any_of(needs.begin(), needs.end(), [&](const auto& n) { return n.Item2 > 0 && a->IsPlayingAtPosition(n.Item1); }));
    }
    // An upper limit only: a search that makes no offer at all would pass as well.
    EXPECT_LE(offers, 3);
}

TEST_F(LeagueOnSportsTest, AScoutingSeasonWithBaseballProspects) {
    DataContainer::Instance().Type = GameType::Baseball;
    auto& engine = ScoutingEngine::GetInstance();
    engine.InitMetadata(ScoutingMetadata::Load());
    auto coach = BaseballClub("coach", 0);
    using Accuracy = ScoutingReport::ScoutingReportAccuracy;
    int decisions = 0;
    // Runs 37 days, 46 to 82 inclusive, so the last day handled is also the season's last day as
    // passed to the engine.
    for (int day = 46; day <= 82; ++day) {
        // Waits for the day to finish, because the scouts are read straight afterwards.
        engine.GenerateScoutingDay(coach.get(), nullptr, day, 82).get();
        // A waiting scout is answered on the same day. The counter runs through the three
        // accuracies in turn, 0, 1, 2 and then 0 again, so all of them are used once three
        // decisions have come up.
        for (const auto& scout : *engine.GetListScouts())
            if (scout->IsWaitingADecision) engine.SetScoutingDecision(coach.get(), *scout, static_cast<Accuracy>(decisions++ % 3), nullptr);
    }
    // There is one scout for each continent of the metadata.
    ASSERT_EQ(engine.GetListScouts()->size(), engine.ScoutingMetadata->ListContinents.size());
    const auto prospects = engine.GetListAllProspects();
    ASSERT_FALSE(prospects.empty());
    for (const auto& p : prospects) {
        EXPECT_TRUE(dynamic_cast<BaseballBatter*>(p.get()) || dynamic_cast<BaseballPitcher*>(p.get()));
        EXPECT_EQ(p->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);
        EXPECT_GE(p->Age, 20);
        EXPECT_LE(p->Age, 26);
        // A scouted prospect must carry the continent he was found on, so a negative id is not
        // accepted.
        EXPECT_GE(p->ContinentId, 0);
    }
    const auto& reports = engine.GetListScoutingReports();
    ASSERT_FALSE(reports.empty());
    for (const auto& r : reports) {
        EXPECT_LE(r->Rating, 80);
        EXPECT_GE(r->Rating, 0);
        EXPECT_FALSE(r->ReportText.empty());
        // A "{0}" left in the text would mean that the report template was never filled in.
        EXPECT_EQ(r->ReportText.find("{0}"), std::string::npos) << r->ReportText;
    }
    // The prospects come back as the sport's own classes.
    const size_t count = prospects.size();
    // The restart drops what the engine holds in memory, so the prospects read below must come
    // from the save. The metadata is loaded again before they are asked for.
    engine.RestartGame();
    engine.InitMetadata(ScoutingMetadata::Load());
    const auto loaded = engine.GetListAllProspects();
    ASSERT_EQ(loaded.size(), count);
    // The cast fails if the save lost the concrete class and gave back a plain player.
    EXPECT_TRUE(dynamic_cast<BaseballPlayer*>(loaded.front().get()));
    // Closing runs asynchronously, so the list is checked only after it has finished.
    engine.CloseScoutingSeason(nullptr, nullptr).get();
    EXPECT_TRUE(engine.GetListAllProspects().empty());
}

TEST_F(LeagueOnSportsTest, UniversitySpecialtiesOnEachSportsPlayers) {
    DataContainer::Instance().Type = GameType::Baseball;
    auto batter = BaseballBatter::GenerateBatter("Hollis", "2B", SportsPlayer::PLAYER_LEVEL_ROOKIE, 0);
    auto pitcher = BaseballPitcher::GeneratePitcher("Varga", SportsPlayer::PLAYER_LEVEL_ROOKIE, true, 0);
    // Round numbers replace the generated ones so that a change of a few percent gives an exact
    // whole number to compare with.
    batter->initialHits = 200;
    batter->initialHomeruns = 40;
    batter->initialSteals = 30;
    pitcher->initialHits = 100;
    pitcher->initialStrikeouts = 100;
    // The first argument, 3, is the id the prospects further down are matched on.
    UniversityData university(3, "Hollis", 2, true);
    struct Case {
        int32_t first, second;
        int32_t hits, homeruns, steals, defenseBonus; // batter after
        int32_t pHits, pStrikeouts;                   // pitcher after
    };
    // The first pair of strategies changes only the pitcher, the other two only the batter. The
    // steps are five percent: 200 hits become 210, 40 home runs 42, and a pitcher's 100 hits
    // allowed 95. For steals 30 x 1.05 = 31.5 is cut to 31.
    for (const auto& c : std::vector<Case>{{4, 6, 200, 40, 30, 0, 95, 105},
                                           {0, 1, 210, 42, 30, 0, 100, 100},
                                           {2, 3, 200, 40, 31, 10, 100, 100}}) {
        // The specialties change the player in place, so each case starts from fresh clones and
        // the bonuses don't add up from one case to the next.
        auto b = std::static_pointer_cast<BaseballBatter>(Platform::DeepClone(*batter));
        auto p = std::static_pointer_cast<BaseballPitcher>(Platform::DeepClone(*pitcher));
        university.FirstStrategy = c.first;
        university.SecondStrategy = c.second;
        // The end of the loop body switches this off, so it has to be set again for each case.
        university.IsInFirstLeague = true;
        university.ApplySpecialtiesOnPlayer(*b);
        university.ApplySpecialtiesOnPlayer(*p);
        EXPECT_EQ(b->initialHits, c.hits) << c.first << c.second;
        EXPECT_EQ(b->initialHomeruns, c.homeruns);
        EXPECT_EQ(b->initialSteals, c.steals);
        // The defense rating was not overwritten above, so the bonus is measured against the
        // generated value.
        EXPECT_EQ(b->DefenseRating, batter->DefenseRating + c.defenseBonus);
        EXPECT_EQ(p->initialHits, c.pHits);
        EXPECT_EQ(p->initialStrikeouts, c.pStrikeouts);
        university.IsInFirstLeague = false;
        // The strategies of the case are still set here, so only the league can be the reason that
        // nothing changes.
        auto untouched = std::static_pointer_cast<BaseballBatter>(Platform::DeepClone(*batter));
        university.ApplySpecialtiesOnPlayer(*untouched);
        EXPECT_EQ(untouched->initialHits, 200) << "a second-league university changes nothing";
    }

    DataContainer::Instance().Type = GameType::Basketball;
    auto guard = BasketballPlayer::GeneratePlayer("Tallis", 0, SportsPlayer::PLAYER_LEVEL_ROOKIE, 0);
    // Cloned before the specialties are applied, since the player himself is about to change.
    const auto before = std::static_pointer_cast<BasketballPlayer>(Platform::DeepClone(*guard));
    university.IsInFirstLeague = true;
    university.FirstStrategy = UniversityData::STRATEGY_SHOOTING;
    university.SecondStrategy = UniversityData::STRATEGY_DEFENSE;
    university.ApplySpecialtiesOnPlayer(*guard);
    EXPECT_DOUBLE_EQ(guard->BaseFieldGoalPercentage, before->BaseFieldGoalPercentage + 0.01);
    // The same kind of specialty is worth 5 points in basketball and 10 in the baseball case
    // above, so the bonus depends on the sport.
    EXPECT_EQ(guard->DefenseRating, before->DefenseRating + 5);
    // Neither of the two strategies touches assists, so they must stay exactly as generated.
    EXPECT_DOUBLE_EQ(guard->BaseAssistsPerGame, before->BaseAssistsPerGame);

    // The class ranking uses the sport's draft grade: the university's own prospects, best first.
    std::vector<std::shared_ptr<SportsPlayer>> draftClass;
    for (int i = 0; i < 8; ++i) {
        auto p = BasketballPlayer::GeneratePlayer("P" + std::to_string(i), i % 5, SportsPlayer::PLAYER_LEVEL_ROOKIE, 0);
        // The even players go to university 3 and the odd ones to university 4, four to each.
        p->UniversityId = i % 2 == 0 ? 3 : 4;
        draftClass.push_back(p);
    }
    university.OnListPlayersGenerated(draftClass);
    EXPECT_EQ(university.listUniversityRankedPlayers.size(), 4u);
    EXPECT_EQ(university.StatsProspects, 8);
    // Player 1 belongs to university 4 and so has no rank here, which is answered with -1. That
    // makes 0 a real rank, as the next check allows.
    EXPECT_EQ(university.GetPlayerUniversityRanking(*draftClass[1]), -1);
    EXPECT_GE(university.GetPlayerUniversityRanking(*draftClass[0]), 0);
}

TEST_F(LeagueOnSportsTest, TheAuthoredCollegeLeagueAndScenarioGoals) {
    DataContainer::Instance().Type = GameType::Basketball;
    auto& universities = UniversityEngine::GetInstance();
    universities.InitMetadata(UniversityMetadatas::Load());
    // The fixture sets no names of its own, so this uses the list the container provides.
    universities.GenerateUniversitiesForTeams(DataContainer::Instance().GetListLastNames());
    ASSERT_EQ(universities.GetListUniversities()->size(), 20u);
    const auto& metadata = *universities.UniversityMetadatas->GetMetadataById(universities.GetListUniversities()->front()->Id);
    // With null as the second argument the name is the one written in the metadata.
    EXPECT_EQ(universities.GetUniversityName(metadata, nullptr), metadata.Name);

    // Goals on a basketball roster: the MVP title and the all-stars of the team's players.
    auto club = BasketballClub("goal");
    class OneTeamSeason : public Season {
    public:
        // The season has to be given its team before any lookup, since GetTeamById reads the
        // team's id without a null check. The other overrides return fixed neutral answers, so the
        // goals can only be met through this roster.
        std::shared_ptr<BasketballTeam> Team;
        int DraftDay() const override { return 1; }
        int DaysInSeason() const override { return 1; }
        int DraftRoundsNumber() const override { return 1; }
        void AddNewTeam(const std::shared_ptr<SportsTeam>&) override {}
        void GenerateGameDayForDay(int) override {}
        void SaveGamedays() override {}
        bool IsSeasonComplete() const override { return false; }
        std::shared_ptr<SportsTeam> GetTeamById(const std::string& id) const override { return id == Team->Id ? Team : nullptr; }
        std::shared_ptr<SportsTeamStats> GetTeamStatsById(const std::string&) const override { return nullptr; }
        std::shared_ptr<SportsPlayer> GetPlayerById(const std::string&) const override { return nullptr; }
        bool IsPlayerWorthyOfTheHall(const SportsPlayer&) const override { return false; }
        std::string_view TypeName() const override { return "OneTeamSeason"; }
    } season;
    season.Team = club;
    VictoryCondition mvp;
    mvp.Type = VictoryCondition::VictoryConditionType::MVP;
    // Checked before and after the title with the same condition object, so the answer has to come
    // from the roster as it is at the time of the call.
    EXPECT_FALSE(mvp.IsConditionSatisfied(season, "goal"));
    club->ListPlayers.front()->AddTitle(BasketballPlayer::TITLE_MVP);
    EXPECT_TRUE(mvp.IsConditionSatisfied(season, "goal"));
    VictoryCondition allStars;
    allStars.Type = VictoryCondition::VictoryConditionType::ALL_STAR;
    // Generation may have made all-stars of its own, so everyone is first set to normal. After the
    // next line there are exactly two.
    for (const auto& p : club->ListPlayers) p->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    club->ListPlayers[0]->PlayerLevel = club->ListPlayers[1]->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    // Two all-stars meet a goal of 2 and miss a goal of 3, so the value is a minimum that counts
    // when it is reached exactly.
    allStars.ConditionIntValue = 2;
    EXPECT_TRUE(allStars.IsConditionSatisfied(season, "goal"));
    allStars.ConditionIntValue = 3;
    EXPECT_FALSE(allStars.IsConditionSatisfied(season, "goal"));

    const auto scenarios = ScenarioMetadatas::Load();
    // Asserted because the next line dereferences the scenario; its list of conditions must hold
    // at least one entry as well.
    ASSERT_NE(scenarios->GetScenarioById("SCNCUP1"), nullptr);
    EXPECT_EQ(scenarios->GetScenarioById("SCNCUP1")->ListVictoryConditions.front()->Type, VictoryCondition::VictoryConditionType::CUPS_WON);
}

} // namespace
