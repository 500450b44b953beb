// The soccer league around its matches: roster building and money, the knockout, the day
// routine, the offseason, the awards, the hall of fame and the generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SoccerFixtures.h"
#include "engine/core/DataContainer.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/catalogue/TeamData.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/league/SportsContract.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/soccer/Install.h"
#include "engine/sports/soccer/SoccerSport.h"
#include "engine/sports/soccer/roster/SoccerGenerator.h"
#include "engine/sports/soccer/roster/SoccerTeamData.h"
#include "engine/sports/soccer/season/SoccerAwarder.h"
#include "engine/sports/soccer/season/SoccerDataContainer.h"
#include "engine/sports/soccer/season/SoccerPlayoffsEngine.h"
#include "engine/sports/soccer/season/SoccerSeason.h"
#include "engine/sports/soccer/season/SoccerSeasonHistory.h"
#include "engine/sports/soccer/season/SoccerVexoEngine.h"
#include "engine/sports/soccer/text/SoccerTextGenerators.h"
#include "engine/text/feed/PersonaSample.h"
#include "engine/sports/soccer/text/SoccerTreskoEngine.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;
using namespace SoccerFixtures;

namespace {

using Step = SoccerSeason::PlayoffsStep;

// `teamId` names the club making an offer and is left out for contracts that a roster player
// already holds. `money` is what counts towards the payroll in the tests below.
std::shared_ptr<SportsContract> Contract(int years, double money, bool extension = false, const std::string& teamId = {}) {
    auto c = std::make_shared<SportsContract>(years, money, extension, false);
    c->teamId = teamId;
    return c;
}

// A season of hand-built clubs C0, C1, ... of rising skill.
std::shared_ptr<SoccerSeason> ClubLeague(int clubs) {
    auto season = std::make_shared<SoccerSeason>();
    // Skill follows the index, from 50 for C0 to 69 for C19. Tests that set wins as 20 - i turn
    // the table the other way round, so a ranking by skill would fail them.
    for (int i = 0; i < clubs; ++i) season->AddNewTeam(Club("C" + std::to_string(i), 50 + i));
    return season;
}

// `root` is declared before `saver`, so the save location is in place when the saver is made and
// outlives the fixture's reference to it. The fixed seed makes generated players and simulated
// matches repeatable.
struct WithLeague : ::testing::Test {
    ScopedSaveRoot root{"vexo-soccer-league"};
    Platform::ScopedRandomSeed seed{31};
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>();
    void SetUp() override {
        // The containers are singletons shared by the whole test program, so they are reset before
        // soccer is installed and the saver is hooked in; a reset after those steps could undo
        // them.
        Platform::ResetAllForTests();
        InstallSoccer();
        saver->Init();
        auto& data = DataContainer::Instance();
        data.DataSaver = saver;
        data.Type = DataContainer::GameType::Soccer;
        // The soccer container keeps a saver of its own. Both must point to the same one, since
        // tests save through the containers and then wait and load through `saver`.
        SoccerDataContainer::Instance().DataSaver = saver;
    }
    void TearDown() override {
        // Saves may still be on their way in the background, so they are waited for before the
        // singletons are reset and the save root goes out of scope.
        saver->WaitForWrites();
        Platform::ResetAllForTests();
    }
    // The user's profile, coaching the team of that id.
    std::shared_ptr<PlayerProfile> Coach(const std::string& teamId) {
        auto profile = std::make_shared<PlayerProfile>();
        profile->TeamId = teamId;
        // Storing the profile is part of the job: several tests call Coach for this effect and
        // ignore what it returns.
        DataContainer::Instance().SavePlayer(profile);
        return profile;
    }
};

TEST(SoccerRoster, TopUpsMoneyNeedsAndRetirements) {
    Platform::ScopedRandomSeed seed(4);
    const std::vector<std::string> names = {"Ashdown", "Brell"};
    // A roster of 1 keeper, 3 defenders, 3 midfielders and 9 forwards gains one weak keeper and one
    // weak defender on 1-year contracts for nothing; one meeting 2, 4, 3, 3 gains nobody.
    auto thin = Club("T", 60, 0);
    for (auto [line, n] : {std::pair{Line::Goalkeeper, 1}, {Line::Defense, 3}, {Line::Middle, 3}, {Line::Attack, 9}})
        for (int i = 0; i < n; ++i) thin->ListPlayers.push_back(Player(line, 60, "p"));
    // The roster has 1 + 3 + 3 + 9 = 16 players and lacks one keeper and one defender, which makes
    // 18. The surplus of forwards doesn't make up for a missing position.
    thin->FillEmptyPlayerSpots(names);
    ASSERT_EQ(thin->ListPlayers.size(), 18u);
    // New players are appended, so indices 16 and 17 are the two that were added.
    for (size_t i = 16; i < 18; ++i) {
        const auto& added = thin->ListPlayers[i];
        EXPECT_LE(added->GetPlayerRating(), 30);
        ASSERT_TRUE(added->CurrentContract);
        EXPECT_EQ(added->CurrentContract->duration, 1);
        EXPECT_EQ(added->CurrentContract->money, 0);
    }
    EXPECT_EQ(thin->GetGoaliePlayers().size(), 2u);
    auto full = Club("F", 60, 0);
    for (auto [line, n] : {std::pair{Line::Goalkeeper, 2}, {Line::Defense, 4}, {Line::Middle, 3}, {Line::Attack, 3}})
        for (int i = 0; i < n; ++i) full->ListPlayers.push_back(Player(line, 60, "p"));
    // Twelve players is a short squad, but the minimum of 2, 4, 3, 3 is met exactly, so the count
    // stays: positions trigger the top-up, not the roster size.
    full->FillEmptyPlayerSpots(names);
    EXPECT_EQ(full->ListPlayers.size(), 12u);

    // Needs: no keeper 2, two keepers 0, one keeper rated 66 two thirds.
    auto needs = [](const SoccerTeam& team) { return team.listTeamNeeds().front(); };
    auto noKeeper = Club("N", 60, 0);
    EXPECT_EQ(needs(*noKeeper).Item1, "Goalkeeper");
    EXPECT_DOUBLE_EQ(needs(*noKeeper).Item2, 2.0);
    EXPECT_DOUBLE_EQ(needs(*full).Item2, 0.0);
    auto oneKeeper = Club("O", 60, 0);
    oneKeeper->ListPlayers.push_back(Player(Line::Goalkeeper, 66, "k"));
    // A lone keeper's need is his rating over 99, about 66 / 99 = 0.67. The expected value is
    // taken from GetPlayerRating, so it holds even if the rating isn't quite the skill he was
    // built with.
    EXPECT_NEAR(needs(*oneKeeper).Item2, oneKeeper->ListPlayers[0]->GetPlayerRating() / 99.0, 1e-12);

    // Retirement: an AI club lets a 38-year-old go, the user's keeps him until 42.
    for (const bool user : {false, true}) {
        // The three players are a keeper aged 27 and two defenders, who are given the ages on both
        // sides of the limits. The man of 42 goes in both cases, the man of 38 from the AI club
        // alone.
        auto club = Club("R", 60, 3);
        club->ListPlayers[1]->Age = 38;
        club->ListPlayers[2]->Age = 42;
        const auto retired = club->RetireOldPlayers(user);
        EXPECT_EQ(retired.size(), user ? 1u : 2u);
        EXPECT_EQ(club->ListPlayers.size(), user ? 2u : 1u);
    }

    // Worth an extension: 24 with potential above 50, not at 25 unless rated 50.
    SoccerPlayer young = *Player(Line::Attack, 45, "y");
    young.Age = 24;
    // The potential is set from the computed rating so that the two add up to 52, just above the
    // limit of 50, whatever rating the position formula gives for a skill of 45.
    young.PotentialShooting = 52 - young.GetPlayerRating();
    EXPECT_TRUE(SoccerTeam::IsPlayerWorthyOfExtension(young));
    young.Age = 25;
    EXPECT_FALSE(SoccerTeam::IsPlayerWorthyOfExtension(young));

    // Payroll into the purse: 10 asked with 5 free moves 5, which then counts as payroll.
    auto purse = Club("P", 60, 1);
    purse->ListPlayers[0]->CurrentContract = Contract(2, 95);
    purse->SetTeamMoney(100);
    purse->AddMoneyFromPayrollToTransferMoney(10);
    EXPECT_DOUBLE_EQ(purse->TransferMoney(), 5);
    // The payroll was 95 of 100, so 5 was free. Counting the moved 5 as payroll brings it to 100,
    // and the same money can't be moved a second time.
    EXPECT_DOUBLE_EQ(purse->currentPayroll(), 100);

    // Rebuilding at mid-season: 3 x wins + ties below 20.
    for (auto [wins, ties, rebuilds] : {std::tuple{6, 1, true}, {6, 2, false}}) {
        auto club = Club("M", 60, 1);
        SoccerTeamStats row(club->Id);
        row.Wins = wins;
        row.Ties = ties;
        // Six wins and one tie make 19 and start a rebuild. One more tie makes exactly 20, which
        // is already enough to avoid it.
        club->ConsiderRebuildAtMidSeason(row);
        EXPECT_EQ(club->EconomyIsRebuilding, rebuilds) << wins << " " << ties;
    }
}

TEST(SoccerRoster, GenerationMoneyFollowsThePayroll) {
    // Team money is the payroll + 5, at least 40; the purse a quarter of it.
    for (auto [contract, money] : {std::pair{20.0, 40.0}, {50.0, 55.0}}) {
        // Seeded afresh in each pass, so both contract cases start from the same random sequence
        // and differ in the contract alone.
        Platform::ScopedRandomSeed seed(9);
        auto club = std::make_shared<SoccerTeam>("Ashford", "Anglers", "red");
        SoccerTeam::ExistingPlayers prepared;
        auto star = Player(Line::Attack, 60, "Star");
        star->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
        prepared["Ashford"] = {star};
        club->GenerateTeam({"Brell"}, &prepared, false, nullptr);
        EXPECT_EQ(club->ListPlayers.front()->Name, "Star") << "the city's prepared player joins first";
        // The prepared players are shared data. Contracts are changed on the club's players below,
        // which must not reach the prepared original.
        EXPECT_NE(club->ListPlayers.front(), star) << "as a copy";
        EXPECT_GE(club->ListPlayers.size(), SoccerTeam::GENERATED_ROSTER_SIZE);
        // The other contracts are zeroed so that the payroll equals the first player's contract:
        // 20 + 5 = 25 is lifted to the floor of 40, while 50 + 5 = 55 stands.
        for (const auto& p : club->ListPlayers) p->CurrentContract = Contract(1, 0);
        club->ListPlayers.front()->CurrentContract = Contract(1, contract);
        club->SetTeamMoney(std::max(club->currentPayroll() + 5, SoccerTeam::MIN_TEAM_MONEY));
        EXPECT_DOUBLE_EQ(club->TeamMoney(), money);
    }
    Platform::ScopedRandomSeed seed(9);
    auto pool = std::make_shared<SoccerTeam>(SportsTeam::FREE_AGENTS_NAME, SportsTeam::FREE_AGENTS_NAME, "#b0120a");
    SoccerTeam::ExistingPlayers prepared;
    // The prepared player is filed under the pool's own name, the key its city would look up, so
    // he stays out because the pool is treated differently and not because the key is missing.
    prepared[SportsTeam::FREE_AGENTS_NAME] = {Player(Line::Attack, 60, "Star")};
    pool->GenerateTeam({"Brell"}, &prepared, false, nullptr);
    for (const auto& p : pool->ListPlayers) {
        EXPECT_NE(p->Name, "Star") << "the pool never takes prepared players";
        if (p->PlayerLevel != SportsPlayer::PLAYER_LEVEL_ROOKIE) {
            EXPECT_GE(p->Age, 19) << "a grown player has a playing age";
        }
    }
    EXPECT_DOUBLE_EQ(pool->TransferMoney(), 0.25 * pool->TeamMoney());
}

TEST_F(WithLeague, TheBracketPairsTheTopSixteenAndATooSmallLeagueIsRefused) {
    auto small = ClubLeague(15);
    small->GenerateDaysForSeason(1);
    // Fifteen clubs are one short of the bracket. The checks that follow require the refusal to
    // come before the season type, the step or the list of days is touched, so a caller who
    // catches it still has a working league.
    EXPECT_THROW(small->StartPlayoffs(), std::invalid_argument);
    EXPECT_EQ(small->seasonType, Season::SEASON_TYPE_LEAGUE) << "nothing changed";
    EXPECT_EQ(small->CurrentPlayoffsStep, Step::None);
    EXPECT_EQ(small->ListGamedaysIds.size(), 1u);

    auto season = ClubLeague(20);
    // Club i has 20 - i wins: the table runs C0, C1, ... C19.
    for (int i = 0; i < 20; ++i) season->GetSoccerTeamStatsById("C" + std::to_string(i))->Wins = 20 - i;
    season->StartPlayoffs();
    const auto& bracket = season->ListPlayoffsWildcardTeamIds;
    ASSERT_EQ(bracket.size(), 16u);
    EXPECT_EQ(bracket[0], "C0");
    // Neighbours in the list play each other: positions 2k and 2k + 1 hold the clubs ranked k and
    // 15 - k, counted from 0. So C0 meets C15 at the front and C7 meets C8 at the end.
    EXPECT_EQ(bracket[1], "C15");
    EXPECT_EQ(bracket[14], "C7");
    EXPECT_EQ(bracket[15], "C8");
    for (const char* out : {"C16", "C17", "C18", "C19"}) EXPECT_EQ(std::count(bracket.begin(), bracket.end(), out), 0);
    EXPECT_EQ(season->getTeamById("C19")->DraftOrder, 0) << "the fewest wins draft first";
    // No league days were generated here, so the one day present is the first knockout day, with
    // 16 / 2 = 8 matches.
    ASSERT_EQ(season->ListGamedaysIds.size(), 1u);
    EXPECT_EQ(season->GetGameDay(0)->GetListGameScores().size(), 8u);
}

TEST_F(WithLeague, TheBracketTakesTheWholeTableWhateverTheClubsConferences) {
    auto season = ClubLeague(20);
    // The clubs' catalogue conferences alternate; the table still runs C0, C1, ... C19.
    for (int i = 0; i < 20; ++i) {
        season->getTeamById("C" + std::to_string(i))->Conference = i % 2;
        season->GetSoccerTeamStatsById("C" + std::to_string(i))->Wins = 20 - i;
    }
    season->StartPlayoffs();
    const auto& bracket = season->ListPlayoffsWildcardTeamIds;
    ASSERT_EQ(bracket.size(), 16u);
    EXPECT_EQ(bracket[0], "C0");
    // This pairing shows that conferences play no part. Drawn within a conference, C0 would meet
    // C14, the last even-numbered club among the sixteen, instead of C15 from the other half.
    EXPECT_EQ(bracket[1], "C15");
    for (const char* out : {"C16", "C17", "C18", "C19"}) EXPECT_EQ(std::count(bracket.begin(), bracket.end(), out), 0) << out;
}

// Walks one season through its phases by calling FinishCurrentGameDay alone, since that call also
// moves the season to its next phase. The order matters: the league days exist only after the
// preseason has ended, and the knockout days are added one at a time.
TEST_F(WithLeague, TheDayRoutineTurnsSpringIntoLeagueAndLeagueIntoAKnockoutToAChampion) {
    auto season = ClubLeague(20);
    Coach("C3");
    season->StartSpringTraining("C3", nullptr, nullptr);
    ASSERT_TRUE(season->IsPreseason);
    ASSERT_EQ(season->ListGamedaysIds.size(), 5u);
    for (int day = 0; day < SoccerSeason::PRESEASON_LENGTH; ++day)
        season->FinishCurrentGameDay(nullptr, "C3", nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(season->IsPreseason) << "preseason day 4 ends spring training";
    EXPECT_EQ(season->CurrentDay, 0);
    ASSERT_EQ(season->ListGamedaysIds.size(), 40u);
    for (const auto& row : season->ListTeamsStats) EXPECT_EQ(row->Wins + row->Loses + row->Ties, 0) << "the preseason is wiped";

    // A match stored live is not played again.
    const auto live = season->GetGameDay(0)->GetListGameScores()[0];
    live->Summary = "Completed";
    live->FinalHomeTeamScore = 9;
    // Finishing the last league day also starts the knockout, which is why the playoffs are
    // expected without any further call.
    for (int day = 0; day < season->DaysInSeason(); ++day)
        season->FinishCurrentGameDay(nullptr, "C3", nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(season->GetGameDay(0)->GetListGameScores()[0]->FinalHomeTeamScore, 9);
    EXPECT_TRUE(season->IsInPlayoffs());
    EXPECT_EQ(season->CurrentPlayoffsStep, Step::Wildcard);
    ASSERT_EQ(season->ListGamedaysIds.size(), 41u) << "a knockout day at index 40";
    // Each pair holds the matches of the current day and the step reached once it is finished.
    // Winners halve the field from 8 matches to 1, and a new day is added after each round but the
    // final, which gives 41 + 3 = 44 days.
    for (auto [matches, step] : {std::pair{8u, Step::FirstRound}, {4u, Step::SecondRound}, {2u, Step::Finale}, {1u, Step::Finished}}) {
        EXPECT_EQ(season->GetCurrentGameDay()->GetListGameScores().size(), matches);
        season->FinishCurrentGameDay(nullptr, "C3", nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(season->CurrentPlayoffsStep, step);
    }
    EXPECT_TRUE(season->IsSeasonComplete());
    EXPECT_EQ(season->ListGamedaysIds.size(), 44u);
    const auto& final = season->ListPlayoffsFinaleTeamIds;
    ASSERT_EQ(final.size(), 2u);
    EXPECT_TRUE(season->PlayoffsChampionTeamId == final[0] || season->PlayoffsChampionTeamId == final[1]);
    EXPECT_EQ(season->GetTeamPlayoffsRanking(season->PlayoffsChampionTeamId), 1);
    const auto& other = season->PlayoffsChampionTeamId == final[0] ? final[1] : final[0];
    EXPECT_EQ(season->GetTeamPlayoffsRanking(other), 2);
    // The second-round list includes the two finalists, so they are skipped here; the beaten clubs
    // share -1 instead of a place.
    for (const auto& id : season->ListPlayoffsSecondRoundTeamIds)
        if (id != final[0] && id != final[1]) {
            EXPECT_EQ(season->GetTeamPlayoffsRanking(id), -1) << "a beaten semi-finalist";
        }
    // Every knockout match had a winner.
    for (size_t d = 40; d < 44; ++d)
        for (const auto& score : season->GetGameDay(static_cast<int>(d))->GetListGameScores()) EXPECT_FALSE(score->IsDraw());
}

TEST_F(WithLeague, ChampionshipsAddTheirTitlesAndMoney) {
    // 1st title: 10; 2nd: 11 and 10; 3rd: 12 and 10; 4th: 10 only.
    auto season = ClubLeague(20);
    season->SetConfig(std::make_shared<SeasonConfig>());
    auto user = season->getTeamById("C5");
    season->ListPlayoffsTeamIds = {"C5", "C6"};
    season->PlayoffsChampionTeamId = "C5";
    // Each list is the running total after that many championships, because titles stay on the
    // club. The second adds 11 and 10, the third 12 and 10, the fourth just 10.
    const std::vector<std::vector<int32_t>> titles = {{10}, {10, 11, 10}, {10, 11, 10, 12, 10}, {10, 11, 10, 12, 10, 10}};
    const std::vector<double> money = {0.5, 1.5, 1.5, 1.5};
    for (size_t n = 0; n < titles.size(); ++n) {
        const double before = user->TeamMoney();
        season->AddTeamTitlesAtSeasonEnd(user.get(), nullptr);
        std::vector<int32_t> own;
        // The conference title is left out of the comparison, so the expected lists cover the
        // championship titles alone.
        for (int32_t t : user->ListTeamTitles)
            if (t != SportsTeam::AWARD_CONFERENCE_CHAMPION) own.push_back(t);
        EXPECT_EQ(own, titles[n]) << "championship " << n + 1;
        EXPECT_DOUBLE_EQ(user->TeamMoney() - before, money[n]) << "the playoffs' 0.5, and 1 more for a repeat champion";
    }
    // An AI champion below 50 in its purse gets 5; at 50 nothing.
    for (auto [purse, after] : {std::pair{48.0, 53.0}, {50.0, 50.0}}) {
        auto champion = season->getTeamById("C6");
        // Adds the difference so that the purse holds exactly the wanted amount. The second pass
        // starts from the 53 left by the first and therefore takes 3 away.
        champion->AddTransferMoney(purse - champion->TransferMoney());
        season->PlayoffsChampionTeamId = "C6";
        season->AddTeamTitlesAtSeasonEnd(user.get(), nullptr);
        EXPECT_DOUBLE_EQ(champion->TransferMoney(), after);
    }
    // 7 x 64 points + 50 + 75 + 100.
    auto row = season->GetSoccerTeamStatsById("C5");
    row->Wins = 20;
    row->Ties = 4;
    season->ListPlayoffsFinaleTeamIds = {"C5", "C6"};
    season->PlayoffsChampionTeamId = "C5";
    // Twenty wins and four ties are 64 points, so 7 x 64 = 448, and the three bonuses of 225
    // together make 673.
    EXPECT_EQ(season->GetSeasonScore("C5"), 673);
}

TEST_F(WithLeague, TheOffseasonMovesContractsThroughThePool) {
    auto season = ClubLeague(20);
    season->freeAgentsTeam = std::make_shared<SoccerTeam>(SportsTeam::FREE_AGENTS_NAME, SportsTeam::FREE_AGENTS_NAME, "#b0120a");
    auto club = season->getTeamById("C2");
    // Three-year contracts for the whole squad first, so that the two players changed below are
    // the ones whose contracts run out.
    for (const auto& p : club->ListPlayers) p->CurrentContract = Contract(3, 1);
    // Expiring: rated 24 is released and gone, rated 25 joins the pool.
    auto weak = club->ListPlayers[9];
    auto decent = club->ListPlayers[10];
    for (auto [p, skill] : {std::pair{weak, 24}, {decent, 25}}) {
        p->ShootingRating = p->PassingRating = p->TechnicityRating = p->DefenseRating = skill;
        p->CurrentContract = Contract(1, 1);
        p->CurrentContract->remainingDuration = 1;
    }
    // The release limit lies between 24 and 25, so the computed ratings are asserted first; a
    // change in the rating formula then fails here and not in the pool checks.
    ASSERT_EQ(weak->GetPlayerRating(), 24);
    ASSERT_EQ(decent->GetPlayerRating(), 25);
    const auto gone = season->ExpiredPlayersGoToFreeAgency(*club);
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0], decent);
    EXPECT_EQ(decent->LastTeamId, "C2");
    // Both players leave the club, 11 - 2 = 9, but the returned list names just the one who joined
    // the pool.
    EXPECT_EQ(club->ListPlayers.size(), 9u);
    // A reference to the live list, so the later checks see the pool as signings and arrivals
    // change it.
    auto& pool = season->GetFreeAgentsTeam()->ListPlayers;
    EXPECT_EQ(pool.size(), 1u);

    // The pool stays ordered by price.
    auto star = Player(Line::Attack, 90, "Star");
    auto modest = Player(Line::Attack, 40, "Modest");
    // Passed with the cheaper player first, so adding them in the given order would break the
    // sorting check below.
    season->addPlayersToFreeAgency({modest, star});
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end(), [](const auto& a, const auto& b) { return a->GetPlayerPrice() > b->GetPlayerPrice(); }));

    // A new contract above the signing club's budget is dropped; the other offer stays.
    auto buyer = season->getTeamById("C4");
    // With contracts at 0 the club's payroll is 0 and its whole 10 is free. The offer of 12
    // exceeds that and fails on price alone.
    for (const auto& p : buyer->ListPlayers) p->CurrentContract = Contract(2, 0);
    buyer->SetTeamMoney(10);
    const auto tooDear = Contract(1, 12, false, "C4");
    const auto other = Contract(1, 3, false, "C6");
    star->ListOfferedContract = {tooDear, other};
    season->PlayerAcceptsContract(star, *season->GetFreeAgentsTeam(), false, "C0", nullptr, tooDear);
    EXPECT_EQ(star->ListOfferedContract, (std::vector<std::shared_ptr<SportsContract>>{other}));
    // A refused contract must not half-complete: he belongs to no club and his other offer is
    // still there to be accepted next.
    EXPECT_EQ(season->GetPlayerTeamById(star->Id), nullptr);
    // One it can afford: the player moves from the pool to the club.
    season->PlayerAcceptsContract(star, *season->GetFreeAgentsTeam(), false, "C0", nullptr, other);
    EXPECT_EQ(season->GetPlayerTeamById(star->Id), season->getTeamById("C6"));
    EXPECT_EQ(std::count(pool.begin(), pool.end(), star), 0);

    // The last day's signings pass over a club with 4.9 of free money.
    for (const auto& team : season->ListTeams) {
        // Zero payroll again makes free money equal to team money, so 4.9 is exactly what each
        // club can spend.
        for (const auto& p : team->ListPlayers) p->CurrentContract = Contract(2, 0);
        team->SetTeamMoney(4.9);
    }
    auto bigOne = Player(Line::Attack, 95, "Big");
    // He must count as a big free agent, or the signing would pass him over for his price and the
    // 4.9 case would prove nothing.
    ASSERT_GE(bigOne->GetPlayerPrice(), SoccerSeason::BIG_FREE_AGENT_PRICE);
    season->addPlayersToFreeAgency({bigOne});
    season->SignRemainingBigFreeAgents("C0");
    EXPECT_EQ(season->GetPlayerTeamById(bigOne->Id), nullptr);
    // C7 becomes the one club with enough free money, so the destination is certain. His price is
    // above the budget of 6, so the contract is written for 6.
    season->getTeamById("C7")->SetTeamMoney(6);
    season->SignRemainingBigFreeAgents("C0");
    EXPECT_EQ(season->GetPlayerTeamById(bigOne->Id), season->getTeamById("C7"));
    EXPECT_DOUBLE_EQ(bigOne->CurrentContract->money, 6) << "the smaller of the budget and the price";
}

TEST_F(WithLeague, EndingTheOffseasonAtOnceRunsItsThirtyTwoDaysIntoSpringTraining) {
    auto season = ClubLeague(20);
    Coach("C0");
    // Starting the offseason already hands out the young players, so the squads are counted before
    // EndOffseason runs the remaining days and changes them further.
    season->StartOffseason("C0", nullptr);
    EXPECT_TRUE(season->IsOffseason);
    EXPECT_EQ(season->getTeamById("C0")->ListPlayers.size(), 11u) << "the user takes no young players";
    // C1 was built with skill 51, so its keeper is below 60 and it gets a spare: 11 + 3 + 1 = 15.
    // C19 stands at 69 and stops at 14.
    EXPECT_EQ(season->getTeamById("C1")->ListPlayers.size(), 11u + 3u + 1u) << "three young players and a spare keeper (best below 60)";
    EXPECT_EQ(season->getTeamById("C19")->ListPlayers.size(), 11u + 3u) << "a keeper rated 69: no spare";
    season->EndOffseason("C0", nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(season->IsOffseason);
    EXPECT_EQ(season->OffseasonDay, 0);
    EXPECT_TRUE(season->IsPreseason);
    EXPECT_EQ(season->ListGamedaysIds.size(), 5u);
}

TEST(SoccerAwards, LegendsScoresHallOfFameAndRankingMoves) {
    struct Score { double young; int youngDraw; double veteran; int veteranDraw; int y, v; };
    // The second and third cases give both sides equal ratings and draws, and the veterans still
    // finish one goal ahead, 2-3 and 4-5, so the game has a winner.
    for (const Score c : {Score{180, 0, 260, 3, 3, 4}, {100, 0, 100, 0, 2, 3}, {250, 0, 250, 0, 4, 5}}) {
        const auto s = SoccerAwarder::AllStarGameScore(c.young, c.youngDraw, c.veteran, c.veteranDraw);
        EXPECT_EQ(s.Young, c.y);
        EXPECT_EQ(s.Veteran, c.v);
    }
    SoccerSeason season;
    SoccerPlayer p = *Player(Line::Attack, 95, "Legend");
    p.Age = 33;
    p.ListTitles = {SoccerPlayer::TITLE_ALL_STAR, SoccerPlayer::TITLE_ALL_STAR, SoccerPlayer::TITLE_ALL_STAR, SoccerPlayer::TITLE_MVP};
    p.SeasonGames = 150;
    EXPECT_FALSE(season.IsPlayerWorthyOfTheHall(p));
    // Between the two checks the games rise from 150 to 201 and the level becomes all-star. Age,
    // rating and titles stay the same, so an outstanding career alone doesn't open the hall.
    p.SeasonGames = 201;
    p.PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    EXPECT_TRUE(season.IsPlayerWorthyOfTheHall(p));

    // A smaller rank is better, so going from 5 to 3 reads "+2" and from 2 to 4 reads "-2". A
    // previous rank of 0 means there was none, and the text stays empty.
    struct Move { int previous, rank; const char* text; };
    for (const Move m : {Move{5, 3, "+2"}, {2, 4, "-2"}, {3, 3, "="}, {0, 1, ""}})
        EXPECT_EQ(SoccerTreskoEngine::RankingMove(m.previous, m.rank), m.text);
}

TEST_F(WithLeague, TheWeekVoteResetsEveryGameScoreAndTheKeeperNeedsTwentyGames) {
    auto season = ClubLeague(20);
    season->getTeamById("C3")->ListPlayers[5]->LastGameScore = 40;
    season->getTeamById("C1")->ListPlayers[6]->LastGameScore = 40; // the earlier club wins the tie
    const auto winner = SoccerAwarder::VoteForPlayersOfWeek(*season, nullptr, "C0", nullptr);
    EXPECT_EQ(winner, season->getTeamById("C1")->ListPlayers[6]);
    // The reset covers the whole league and not just the winner; a score left behind would compete
    // again in next week's vote.
    for (const auto& p : season->GetAllListPlayers()) EXPECT_EQ(p->LastGameScore, 0);
    EXPECT_EQ(std::count(winner->ListTitles.begin(), winner->ListTitles.end(), SoccerPlayer::TITLE_PLAYER_WEEK), 1);

    for (const auto& p : season->GetAllListPlayers()) p->SeasonGames = 19;
    EXPECT_EQ(SoccerAwarder::VoteForGoalOfYear(*season, nullptr, "C0", nullptr), nullptr) << "19 games are too few";
    // The keeper is the first player Club builds. Giving one keeper his twentieth game makes him
    // the sole candidate, so C2's must win although clubs with higher skill have better ones.
    season->getTeamById("C2")->ListPlayers[0]->SeasonGames = 20;
    EXPECT_EQ(SoccerAwarder::VoteForGoalOfYear(*season, nullptr, "C0", nullptr), season->getTeamById("C2")->ListPlayers[0]);
    EXPECT_EQ(season->GoalYearPlayerId, season->getTeamById("C2")->ListPlayers[0]->Id);
}

TEST_F(WithLeague, TheGeneratorBuildsTwentyClubsFromTheCountry) {
    auto universities = std::make_shared<UniversityMetadatas>();
    for (int i = 0; i < 20; ++i) {
        auto u = std::make_shared<UniversityMetadata>();
        u->Id = i + 1;
        u->Name = "College " + std::to_string(i);
        universities->ListMetadatas.push_back(u);
    }
    // The generator test brings its own twenty universities and hands them over before anything is
    // generated, so new players have colleges to draw from.
    UniversityEngine::GetInstance().InitMetadata(universities);
    const auto teamData = SoccerDataContainer::Instance().GetSoccerTeamData();
    ASSERT_TRUE(teamData && !teamData->ListCountries.empty());
    const auto& country = *teamData->ListCountries.front();
    const auto& city = *country.ListCities.front();
    // The user's club takes the country's first city, so the generator has to leave that city out
    // when it places the nineteen others.
    auto user = std::make_shared<SoccerTeam>(city.name, "Harbourmen", city.color);
    Coach(user->Id);
    const auto season = SoccerGenerator::CreateNewSeason(user, country, std::make_shared<SeasonConfig>());
    ASSERT_EQ(season->ListTeams.size(), 20u);
    EXPECT_EQ(season->ListTeams.front(), user);
    std::set<std::string> cities, names;
    const auto usable = teamData->getListTeamNames();
    for (const auto& team : season->ListTeams) {
        cities.insert(team->City);
        names.insert(team->Name);
        // The user's own name is chosen by hand and needn't be in the usable list, so the name
        // check applies to the generated clubs.
        if (team != user) {
            EXPECT_NE(team->City, user->City);
            EXPECT_NE(std::find(usable.begin(), usable.end(), team->Name), usable.end()) << "no locked or VIP name";
        }
        EXPECT_GE(team->ListPlayers.size(), SoccerTeam::GENERATED_ROSTER_SIZE);
        for (const auto& p : team->ListPlayers) EXPECT_EQ(p->Gender, Npc::GENDER_MALE);
    }
    // Sets drop duplicates, so a size of 20 proves that no two clubs share a city; the next check
    // does the same for names.
    EXPECT_EQ(cities.size(), 20u);
    EXPECT_EQ(names.size(), 20u);
    EXPECT_EQ(season->ListGamedaysIds.size(), 40u);

    const auto rookies = SoccerGenerator::GenerateListPlayers(10, SportsPlayer::PLAYER_LEVEL_ROOKIE, false);
    ASSERT_EQ(rookies.size(), 10u);
    for (const auto& p : rookies) {
        EXPECT_FALSE(p->IsPlaying());
        EXPECT_EQ(p->Gender, Npc::GENDER_MALE);
        EXPECT_GT(p->Potential, 0);
    }
    // Rookies carry a Potential in soccer but no draft rating. Asking for one throws, so shared
    // draft code must not ask for it in this sport.
    EXPECT_THROW(SoccerRatingHelper::GetDraftRating(*rookies[0]), std::logic_error);
}

} // namespace

#include "engine/league/minor/MinorCoach.h"
#include "engine/sports/soccer/roster/SoccerMinorTeam.h"
#include "engine/sports/soccer/season/SoccerDraftClass.h"

namespace {

TEST(SoccerMinorTeamRules, ChanceTrainingSeasonChangeAndRecall) {
    Platform::ScopedRandomSeed seed(6);
    SoccerMinorTeam minor;
    EXPECT_DOUBLE_EQ(minor.GetCurrentPayroll(), 0);
    // Rated 50 on average, no coach, difficulty 10, after a club win: 0.4 - 0.1 + 0.25.
    for (int i = 0; i < 4; ++i) minor.ListPlayers.push_back(Player(Line::Middle, 50, "m"));
    minor.Difficulty = 10;
    // An average of 50 gives 0.4, a difficulty of 10 takes off 0.1 and the club's win adds 0.25,
    // which makes 0.55.
    EXPECT_NEAR(minor.GetWinChance(true), 0.55, 1e-12);

    // A fast rookie at 96 whose roll is below 90 reaches 101: trained, his entry gone.
    auto rookie = minor.ListPlayers[0];
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    rookie->PotentialSpeed = SoccerPlayer::PotentialLearningSpeed::Fast;
    rookie->Potential = 3;
    rookie->PotentialPassing = 5;
    ASSERT_TRUE(rookie->HasPotentialToTrain());
    // A fast learner gains 5 when the roll succeeds, so 96 becomes 101 and passes 100. The
    // training is then applied and his entry removed, which lets a later one start afresh.
    minor.MapPlayerIdAndTraining[rookie->Id] = 96;
    minor.MapPlayerIdAndTraining["gone"] = 1; // a recalled player's entry shrinks away
    // The four skills are summed so that the check holds whichever of them the training raises.
    const auto skills = [&] { return rookie->PassingRating + rookie->ShootingRating + rookie->TechnicityRating + rookie->DefenseRating; };
    const int before = skills();
    auto club = Club("U");
    // A negative difficulty adds to the chance: -100 is worth +1.0, which on top of the other
    // terms goes beyond certainty, so the win doesn't depend on a roll.
    minor.Difficulty = -100; // a sure win
    // The scripted value is used for the next integer drawn, so it must be set right before the
    // call. The script is cleared afterwards to give later draws back to the seed.
    Platform::RandomSource::ScriptInts({1}); // the training roll, below 90
    ASSERT_TRUE(minor.HandleMinorTeam(*club, true, nullptr));
    Platform::RandomSource::ClearScript();
    EXPECT_FALSE(minor.MapPlayerIdAndTraining.contains(rookie->Id));
    EXPECT_FALSE(minor.MapPlayerIdAndTraining.contains("gone"));
    EXPECT_GT(skills(), before) << "the potential training was applied";

    // Recall: a minor player joins the club for nothing; anyone else changes nothing.
    minor.RecallPlayerFromMinorTeam(*club, *minor.ListPlayers[1]);
    EXPECT_EQ(minor.ListPlayers.size(), 3u);
    EXPECT_EQ(club->ListPlayers.size(), 12u);
    EXPECT_EQ(club->ListPlayers.back()->CurrentContract->money, 0);
    // The club's first player isn't in the minor team. Recalling him must not add him a second
    // time, so the roster stays at 11 + 1 = 12.
    minor.RecallPlayerFromMinorTeam(*club, *club->ListPlayers[0]);
    EXPECT_EQ(club->ListPlayers.size(), 12u);
}

TEST_F(WithLeague, TheMinorTeamKeepsItsYoungAndFillsUpToTen) {
    SoccerMinorTeam minor;
    for (int i = 0; i < 12; ++i) {
        auto p = Player(Line::Defense, 40, "d" + std::to_string(i));
        // The season change adds a year before the age check: 26 becomes 27 and goes, 20 becomes
        // 21 and stays. Eight remain, and two new players bring the team to ten.
        p->Age = i < 4 ? 26 : 20; // a year older at the season change: four are then 27
        minor.ListPlayers.push_back(p);
    }
    minor.UpgradeTeamAfterSeason(false);
    ASSERT_EQ(minor.ListPlayers.size(), 10u);
    // The survivors keep their order, so the first eight places hold d4 to d11, and the newcomers
    // follow from index 8.
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(minor.ListPlayers[i]->Name, "d" + std::to_string(i + 4));
    EXPECT_EQ(minor.ListPlayers[8]->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);
}

TEST_F(WithLeague, TheDraftEngineTakesTheNeededPositionAndTheClassRenews) {
    SoccerDraftClass draft;
    draft.GeneratePlayers();
    ASSERT_EQ(draft.ListPlayers.size(), 100u);
    // Holding the old player keeps him in memory, so a new player can't be given the same address
    // and the comparison below really tells old from new.
    const auto first = draft.ListPlayers.front();
    draft.GeneratePlayers();
    EXPECT_EQ(draft.ListPlayers.size(), 100u);
    EXPECT_NE(draft.ListPlayers.front(), first) << "a new class";
    EXPECT_THROW(draft.GetDraftPickQuality(*first, 1), std::logic_error) << "soccer has no draft rating";

    // Needs of a club of two keepers and midfielders: defence 2 and attack 2, defence first.
    auto club = Club("N", 60, 0);
    for (auto line : {Line::Goalkeeper, Line::Goalkeeper, Line::Middle, Line::Middle}) club->ListPlayers.push_back(Player(line, 60, "x"));
    // The forward is put first on purpose: a choice by list order would take him, while the club's
    // needs take the defender. With the defender gone, the next need, attack, decides.
    draft.ListPlayers = {Player(Line::Attack, 50, "a"), Player(Line::Defense, 50, "d")};
    SoccerDraftEngine engine;
    EXPECT_EQ(engine.ChoosePlayerToDraft(draft, nullptr, *club), draft.ListPlayers[1]);
    draft.ListPlayers = {Player(Line::Attack, 50, "a")};
    EXPECT_EQ(engine.ChoosePlayerToDraft(draft, nullptr, *club), draft.ListPlayers[0]);
    EXPECT_EQ(draft.GetPlayerById(draft.ListPlayers[0]->Id), draft.ListPlayers[0]);
    EXPECT_EQ(draft.GetPlayerById("nobody"), nullptr);
}

} // namespace

#include "engine/sports/soccer/season/SoccerTrader.h"

namespace {

// A club of 2 keepers, 4 defenders, 3 midfielders and 3 forwards plus `extra` midfielders, each
// under a 2-year contract for 1, with money and a purse to spare.
std::shared_ptr<SoccerTeam> TradingClub(const std::string& id, int extra, int skill = 55) {
    auto team = Club(id, skill, 0);
    // The squad is laid out by line: keepers at 0 and 1, defenders at 2 to 5, then the
    // midfielders, then the forwards. It has 12 + extra players, and with extra = 2 the indices 6
    // to 10 are midfielders.
    for (auto [line, n] : {std::pair{Line::Goalkeeper, 2}, {Line::Defense, 4}, {Line::Middle, 3 + extra}, {Line::Attack, 3}})
        for (int i = 0; i < n; ++i) {
            auto p = Player(line, skill, id + "-" + std::to_string(team->ListPlayers.size()));
            // Ids are made from the club and index, like "O-10", so a test can look up a traded
            // player by a name it knows in advance.
            p->Id = p->Name;
            p->CurrentContract = Contract(2, 1);
            team->ListPlayers.push_back(p);
        }
    team->SetTeamMoney(200);
    team->AddTransferMoney(100);
    return team;
}

TEST(SoccerTransfers, RosterChecksSellersAndTheUsersTrade) {
    Platform::ScopedRandomSeed seed(2);
    // At least 13 players after the trade, and 4 defenders, 3 midfielders and forwards, 2 keepers.
    auto club = TradingClub("A", 1);
    const auto at = [&](Line line) {
        for (const auto& p : club->ListPlayers)
            if (p->Position == line) return std::shared_ptr<SportsPlayer>(p);
        return std::shared_ptr<SportsPlayer>();
    };
    struct Case { Line sent; bool ok; };
    // The club has 13 players, so sending one leaves 12 and is refused whatever his position. The
    // position minimums are tested on the club of 14 below.
    for (const Case c : {Case{Line::Middle, false}, {Line::Defense, false}, {Line::Goalkeeper, false}})
        EXPECT_EQ(SoccerTrader::IsTradeAcceptableRegardingRosterSize(*club, {at(c.sent)}, {}), c.ok) << static_cast<int>(c.sent);
    auto bigger = TradingClub("B", 2);
    EXPECT_TRUE(SoccerTrader::IsTradeAcceptableRegardingRosterSize(*bigger, {bigger->ListPlayers[9]}, {})) << "a spare midfielder may go";
    EXPECT_FALSE(SoccerTrader::IsTradeAcceptableRegardingRosterSize(*bigger, {bigger->ListPlayers[2]}, {})) << "not the fourth defender";

    // The seller's word on the first wanted player.
    struct Seller { bool rebuilding; int age, skill, remaining; bool moves; };
    // While rebuilding, the seller keeps a man of 26 and lets one of 27 go. Otherwise it keeps a
    // player of 70, well above its own 55, unless he is in his last contract year; one of its
    // usual level may leave.
    for (const Seller s : {Seller{true, 26, 55, 2, false}, {true, 27, 55, 2, true}, {false, 30, 70, 2, false}, {false, 30, 70, 1, true},
                           {false, 30, 55, 2, true}}) {
        auto buyer = TradingClub("Buy", 2);
        auto seller = TradingClub("Sell", 2);
        seller->EconomyIsRebuilding = s.rebuilding;
        // A spare midfielder, so the seller still has 13 players and enough of each line after the
        // sale. The refusals then come from the seller's own judgement and not from the roster
        // rule.
        auto wanted = seller->ListPlayers[10];
        wanted->Age = s.age;
        wanted->ShootingRating = wanted->PassingRating = wanted->TechnicityRating = wanted->DefenseRating = s.skill;
        wanted->CurrentContract->remainingDuration = s.remaining;
        TradeOffer offer(buyer->Id, seller->Id, wanted->GetTransferPrice() + 1, {wanted->Id});
        SoccerTrader::AcceptTrade(offer, *buyer, *seller);
        EXPECT_EQ(buyer->GetSoccerPlayerById(wanted->Id) != nullptr, s.moves) << s.rebuilding << " " << s.age << " " << s.skill << " " << s.remaining;
        EXPECT_DOUBLE_EQ(buyer->TransferMoney(), 100) << "no money changes hands";
    }
    // A buyer short of the fee cancels.
    auto poor = TradingClub("Poor", 2);
    auto seller = TradingClub("S2", 2);
    // Empties the purse, so even a fee of 3 can't be paid. The offer is then dropped whole, and
    // the buyer's 14 players stay as they were.
    poor->AddTransferMoney(-poor->TransferMoney());
    SoccerTrader::AcceptTrade(TradeOffer(poor->Id, seller->Id, 3, {seller->ListPlayers[10]->Id}), *poor, *seller);
    EXPECT_EQ(poor->ListPlayers.size(), 14u);

    // The user's trade: both sides' players and money move, each player carrying at least 5 fans.
    auto user = TradingClub("U", 2);
    auto other = TradingClub("O", 2);
    SoccerTrader::PlayerList mine = {user->ListPlayers[9]}, theirs = {other->ListPlayers[10]};
    const int userFans = user->Popularity();
    // The user pays 10 and gets 4, so his purse goes from 100 to 94 and the other club's to 106.
    // On success the two lists are emptied as well, which is why they are variables and can't be
    // reused for another trade.
    ASSERT_TRUE(SoccerTrader::ValidateTrade(*user, *other, mine, theirs, 10, 4));
    EXPECT_TRUE(mine.empty() && theirs.empty());
    EXPECT_TRUE(user->GetSoccerPlayerById("O-10"));
    EXPECT_TRUE(other->GetSoccerPlayerById("U-9"));
    EXPECT_DOUBLE_EQ(user->TransferMoney(), 94);
    EXPECT_DOUBLE_EQ(other->TransferMoney(), 106);
    // He gives up one player and gains one, and both carry the minimum of 5 fans, so the total
    // doesn't move.
    EXPECT_EQ(user->Popularity(), userFans);
    SoccerTrader::PlayerList stranger = {other->ListPlayers[0]};
    SoccerTrader::PlayerList none;
    EXPECT_FALSE(SoccerTrader::ValidateTrade(*user, *other, stranger, none, 0, 0)) << "not the user's player";
    EXPECT_EQ(SoccerTrader::IsTradeAcceptableForSecondTeam({}, {}, nullptr, 0, 0, *other), 1000);

    // A league's trade day: rated 55 every line is wanted (55 / 99 is above 0.5); each AI club
    // bids once at most, never to itself, the user's club never; the sellers keep their lines.
    std::vector<std::shared_ptr<SoccerTeam>> league = {TradingClub("L0", 2), TradingClub("L1", 2), TradingClub("L2", 2)};
    for (const auto& team : league) {
        // A fifth defender gives each club one it can sell without falling below four, so more
        // than the midfielders can be bid for.
        auto spare = Player(Line::Defense, 55, team->Id + "-spare");
        spare->Id = spare->Name;
        spare->CurrentContract = Contract(2, 1);
        team->ListPlayers.push_back(spare);
    }
    const auto offers = SoccerTrader::GenerateTradeOffersBetweenTeams(league, "L0", nullptr);
    ASSERT_FALSE(offers.empty());
    // L0 is the user's club, which leaves two AI clubs with at most one bid each.
    EXPECT_LE(offers.size(), 2u);
    for (const auto& offer : offers) {
        EXPECT_NE(offer->proposingTeamId, "L0");
        EXPECT_NE(offer->proposingTeamId, offer->secondTeamId);
        ASSERT_EQ(offer->listWantedPlayersId.size(), 1u);
        const auto seller = std::find_if(league.begin(), league.end(), [&](const auto& t) { return t->Id == offer->secondTeamId; });
        ASSERT_NE(seller, league.end());
        // The offers are proposals: the wanted player must still be with the club he is wanted
        // from.
        EXPECT_TRUE((*seller)->GetSoccerPlayerById(offer->listWantedPlayersId[0]));
        EXPECT_GT(offer->TransferMoney, 0);
    }
}

} // namespace

namespace {

TEST(SoccerTransfers, MakeItWorkRefusesStarsAndClubsWithoutBetterSpares) {
    auto coach = TradingClub("C", 2, 60);
    auto star = Player(Line::Attack, 95, "Star");
    ASSERT_GE(star->GetPlayerRating(), SoccerTrader::MAX_RATING_FOR_MAKE_IT_WORK_TRADE);
    EXPECT_FALSE(SoccerTrader::MakeItWork(*coach, {}, {star}, nullptr)) << "rated 90 or more: none";
    auto good = Player(Line::Attack, 75, "Good");
    // His rating puts him in the range that is settled by comparing ratings. The club's own
    // players stand at 60, none above his 75, so there is nobody to build a deal around.
    ASSERT_LE(good->GetPlayerRating(), SoccerTrader::MAKE_IT_WORK_BY_RATINGS);
    EXPECT_FALSE(SoccerTrader::MakeItWork(*coach, {}, {good}, nullptr)) << "no spare rated above him";
    EXPECT_FALSE(SoccerTrader::MakeItWork(*coach, {}, {}, nullptr));
    // With a spare better than the wanted player the completion starts from him.
    auto weak = Player(Line::Attack, 40, "Weak");
    const auto made = SoccerTrader::MakeItWork(*coach, {}, {weak}, nullptr);
    // A deal may still fail to come together, so none is accepted. When there is one, it must open
    // with a player rated above the man wanted.
    if (made) {
        ASSERT_FALSE(made->empty());
        EXPECT_GT((*made)[0]->GetPlayerRating(), weak->GetPlayerRating());
    }
}

// Texts by key: every key reads as itself.
class KeyStrings final : public IStringProvider {
public:
    // The overloads with arguments drop them, so the club names and the score that the draw test
    // looks for must reach the text by another way than these format arguments.
    std::string GetString(const std::string& res) const override { return res; }
    std::string GetString(const std::string& res, const FormatArg&) const override { return res; }
    std::string GetString(const std::string& res, const FormatArg&, const FormatArg&) const override { return res; }
    std::vector<std::string> GetStringArray(const std::string&) const override { return {"a", "b", "c", "d", "e", "f"}; }
};

// After a decided knockout match the fans post and the summary follows; a draw posts its own summary
// only. The interviews asked for after the first and third fan are the base feed's, which posts none.
TEST_F(WithLeague, TheFeedAfterAMatchFollowsTheResult) {
    SoccerPersonaEngine feed;
    feed.Init();
    const KeyStrings strings;
    const auto home = Club("H");
    const auto visitor = Club("V");
    struct Case {
        int homeGoals, visitorGoals, fans;
        size_t fanPosts, interviews;
    };
    // One feed object serves the four cases, and the exact post count below requires each call to
    // leave just its own match's posts. The 1-1 case asks for four fans and must get none.
    for (const Case& c : {Case{2, 1, 4, 4, 0}, Case{0, 3, 2, 2, 0}, Case{1, 3, 3, 3, 0}, Case{1, 1, 4, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.homeGoals) + "-" + std::to_string(c.visitorGoals) + ", " + std::to_string(c.fans) + " fans");
        SoccerGameScore score;
        score.homeTeamId = "H";
        score.visitorTeamId = "V";
        score.FinalHomeTeamScore = c.homeGoals;
        score.FinalVisitorTeamScore = c.visitorGoals;
        feed.GenerateMessagesForGame(strings, score, *home, *visitor, true, "H", c.fans);
        const auto posts = feed.GetListMessages();
        size_t fans = 0, journalists = 0;
        for (const auto& p : posts) {
            fans += p->AuthorId == PersonaSample::FAN_ID ? 1 : 0;
            // rfind with position 0 looks at the first character alone, so this counts author ids
            // that begin with 'j'.
            journalists += p->AuthorId.rfind('j', 0) == 0 ? 1 : 0;
        }
        EXPECT_EQ(fans, c.fanPosts);
        EXPECT_EQ(journalists, c.interviews);
        ASSERT_EQ(posts.size(), c.fanPosts + c.interviews + 1) << "the summary, no team post in the playoffs";
        if (c.homeGoals == c.visitorGoals) {
            const std::string& text = posts.front()->Content;
            EXPECT_NE(text.find("City H"), std::string::npos) << text;
            EXPECT_NE(text.find("City V"), std::string::npos) << text;
            EXPECT_NE(text.find("1-1"), std::string::npos) << text;
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(text.front()))) << text;
        }
    }
}

// The asynchronous save writes what season and profile held when it was asked for, so the caller
// may go on at once; a logo is bought only once and only with the points for it.
TEST_F(WithLeague, TheAsynchronousSaveAndTheLogoPurchase) {
    auto season = ClubLeague(4);
    const auto profile = Coach("C0");
    auto& store = SoccerDataContainer::Instance();
    store.SaveSeason(season, true);
    const auto team = season->getTeamById("C0");
    team->TrainingPoints = 30;
    // Waits for the pending writes and then reads from the saver, so the checks see what was
    // stored and not the season object in memory.
    const auto load = [&] {
        saver->WaitForWrites();
        return saver->Load<std::shared_ptr<SoccerSeason>>(SoccerDataContainer::PREFS_SEASON, true);
    };

    auto written = SoccerVexoEngine::SaveSeasonAndPlayerAsync(*season, false);
    // The change comes between the request and the end of the write. Finding 30 on loading shows
    // that the season was captured when the save was asked for.
    team->TrainingPoints = 99; // changed while the save is on its way
    written.get();
    ASSERT_TRUE(load());
    EXPECT_EQ(load()->getTeamById("C0")->TrainingPoints, 30);
    // The purchase cases count down from these 30 points, so the 99 has to be undone first.
    team->TrainingPoints = 30;

    TeamName logo;
    logo.name = "Herons";
    struct Case {
        int32_t price;
        bool bought;
        int32_t pointsAfter;
    };
    // Beyond the points, then exactly the points, then the same logo again.
    for (const Case& c : {Case{31, false, 30}, Case{30, true, 0}, Case{0, false, 0}}) {
        SCOPED_TRACE(c.price);
        logo.LogoPrice = c.price;
        const bool before = profile->HasUnlockedLogo("Herons");
        // The result is waited for in the refused cases too, so UnlockLogo has to return a usable
        // future even when it buys nothing.
        SoccerVexoEngine::UnlockLogo(*season, *profile, *team, logo).get();
        EXPECT_EQ(team->TrainingPoints, c.pointsAfter);
        EXPECT_EQ(profile->HasUnlockedLogo("Herons"), before || c.bought);
        if (c.bought) {
            // A purchase changes the season's points and the profile's logos, so both are read
            // back from storage; saving one without the other would give a logo for nothing or
            // take points without one.
            EXPECT_EQ(load()->getTeamById("C0")->TrainingPoints, 0);
            const auto stored = saver->Load<std::shared_ptr<PlayerProfile>>(DataContainer::PREFS_PLAYER, true);
            ASSERT_TRUE(stored);
            EXPECT_TRUE(stored->HasUnlockedLogo("Herons"));
        }
    }
}

} // namespace
