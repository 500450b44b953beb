// The player model, the squads and the choice of plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FootballFixtures.h"
#include "engine/sports/football/game/FootballGame.h"
#include "engine/sports/football/roster/FootballPlayer.h"
#include "engine/sports/football/roster/FootballRatingHelper.h"
#include "engine/sports/football/roster/FootballTeam.h"
#include "engine/league/SportsContract.h"
#include "engine/text/inbox/BasePostmanEngine.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using Platform::RandomSource;
using P = FootballPlayer;
using S = FootballGameStrategy;

namespace {

// Reads the price's base, which only the price itself uses.
struct PriceProbe : P {
    // The using declaration below makes the inherited method public without overriding it, so the
    // probe measures the player's own calculation.
    PriceProbe() : P(Platform::LoadTag{}) {}
    using P::GetBasePrice;
};

// The four line ratings are equal, so a rating test has one number to follow whichever side of the
// ball the position belongs to. The static counter gives each player a different id across the
// tests here. Career figures are not filled in.
std::shared_ptr<P> Lineman(int position, int rating) {
    static int made = 0;
    auto p = std::make_shared<P>(Platform::LoadTag{});
    p->Id = "p" + std::to_string(++made);
    p->playerPosition = position;
    p->offensiveLinePassingRating = p->offensiveLineRunningRating = rating;
    p->defensiveLinePassingRating = p->defensiveLineRunningRating = rating;
    return p;
}

// A quarterback whose rating is completion percentage + 20 (within one point).
std::shared_ptr<P> Passer(const std::string& id, int completions) {
    auto p = std::make_shared<P>(Platform::LoadTag{});
    p->Id = id;
    p->playerPosition = P::POSITION_QUATERBACK;
    // With 100 attempts the completions are the percentage itself.
    p->careerPassingAttempts = 100;
    p->careerPassingMade = completions;
    return p;
}

// Adds up the chosen fields through pointers to members. A sum of 0 shows that each of them is 0
// as long as none is negative.
int Career(const P& p, std::initializer_list<int32_t P::*> fields) {
    int sum = 0;
    for (auto f : fields) sum += p.*f;
    return sum;
}

TEST(FootballPlayer, GenerationDrawsOnlyThePositionsKinds) {
    Platform::ScopedRandomSeed seed(5);
    const auto qb = P::generatePlayer("Ashdown", P::POSITION_QUATERBACK, 1, 0);
    EXPECT_GT(qb->careerPassingAttempts, 0);
    EXPECT_GT(qb->careerPassingMade, 0);
    EXPECT_GT(qb->careerRushingAttempts, 0);
    EXPECT_GT(qb->offensiveLinePassingRating, 0);
    EXPECT_EQ(Career(*qb, {&P::careerReceivingTargets, &P::careerDefenseTkl, &P::careerFgAttempts, &P::careerPuntsMade}), 0);
    EXPECT_EQ(qb->defensiveLinePassingRating + qb->defensiveLineRunningRating, 0);
    // InitialGames is a floating-point field, but generation must put a whole number in it; the
    // cast would drop any fraction and the comparison would fail.
    EXPECT_DOUBLE_EQ(qb->InitialGames, static_cast<int>(qb->InitialGames));

    const auto guard = P::generatePlayer("Brackley", P::POSITION_GUARD, 2, 0);
    EXPECT_GT(guard->careerRushingAttempts, 0);
    EXPECT_GT(guard->offensiveLineRunningRating, 0);
    EXPECT_EQ(Career(*guard, {&P::careerPassingAttempts, &P::careerReceivingTargets, &P::careerDefenseTkl,
                              &P::careerFgAttempts, &P::careerPuntsMade}),
              0);
    const auto safety = P::generatePlayer("Corran", P::POSITION_SAFETY, 1, 0);
    EXPECT_GT(safety->careerDefenseTkl, 0);
    EXPECT_GT(safety->defensiveLineRunningRating, 0);
    EXPECT_EQ(safety->offensiveLinePassingRating, 0);
    const auto rookie = P::generatePlayer("Dunmore", P::POSITION_KICKER, 0, 0);
    EXPECT_GT(rookie->Potential, 0);
    EXPECT_GT(rookie->careerFgAttempts, 0);
}

TEST(FootballPlayer, RatingsWithoutHistoryAndTheirBounds) {
    // A player with no career at all, so each ratio has a zero divisor. The results differ on
    // purpose by method: receiving gives 0, passing gives 16 and the average of passing yards
    // gives 1.
    P empty{Platform::LoadTag{}};
    empty.playerPosition = P::POSITION_WIDE_RECEIVER;
    EXPECT_EQ(FootballRatingHelper::getReceivingRating(empty), 0);
    EXPECT_EQ(FootballRatingHelper::GetPassingRating(empty), 16);
    EXPECT_DOUBLE_EQ(empty.getPassingYardsAverage(), 1);
    // The unguarded ratios of the record give 0 too, not a non-finite value.
    EXPECT_DOUBLE_EQ(empty.getReceivingAverageYards(), 0);
    EXPECT_DOUBLE_EQ(empty.getFieldGoalSuccessPercentage(), 0);
    EXPECT_DOUBLE_EQ(empty.getFieldGoalYardsAverage(), 0);
    EXPECT_EQ(FootballRatingHelper::getSacksRating(empty), 0);
    EXPECT_EQ(empty.GetPlayerRating(), 50); // the floor

    // An ordinary guard's rating is his line rating held between 50 and 94: 20 gives 50, 80 stays
    // 80 and 97 gives 94. With a UniqueId the range is higher: 60 gives 93 and 99 gives 98.
    struct Case {
        int lineRating;
        bool legendary;
        int rating;
    } cases[] = {{60, true, 93}, {97, false, 94}, {99, true, 98}, {20, false, 50}, {80, false, 80}};
    for (const auto& c : cases) {
        auto guard = Lineman(P::POSITION_GUARD, c.lineRating);
        if (c.legendary) guard->UniqueId = "legend";
        EXPECT_EQ(guard->GetPlayerRating(), c.rating) << c.lineRating << (c.legendary ? " legendary" : "");
    }
    auto hurt = Lineman(P::POSITION_TACKLE, 90);
    // The injury takes a fifth off: 90 becomes 72. The squad test below expects the same 72 for
    // four days, so between these two the length of the injury makes no difference.
    hurt->InjuryDays = 2;
    EXPECT_EQ(hurt->GetPlayerRatingAdjusted(), 72);
    EXPECT_EQ(Passer("q", 70)->GetPlayerRating(), 90);
}

TEST(FootballPlayer, PriceBaseAndTheRookieCap) {
    PriceProbe rookie;
    // The potential stays at 5 while the level changes, so the half point between 2.0 and 1.5
    // comes from the level alone.
    rookie.PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    rookie.Potential = 5;
    EXPECT_FLOAT_EQ(rookie.GetBasePrice(), 2.0f);
    rookie.PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    EXPECT_FLOAT_EQ(rookie.GetBasePrice(), 1.5f);
    Platform::ScopedRandomSeed seed(12);
    // Codes 8 and 9 are left out because they are positions without players. Ten players for each
    // of the others give the random generation room to leave the range of 1 to 12.
    for (int position : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16})
        for (int i = 0; i < 10; ++i) {
            auto p = P::generatePlayer("Elstow", position, SportsPlayer::PLAYER_LEVEL_ROOKIE, 1.3);
            EXPECT_LE(p->GetPlayerPrice(), 12) << position;
            EXPECT_GE(p->GetPlayerPrice(), 1) << position;
        }
}

TEST(FootballPlayer, RolloverClearsTheSeasonAndAgesTheLines) {
    // A 31-year-old loses 5 points of line rating on a draw of 49 (60 to 55) and none on a draw of
    // 50. The rows of 33 and 34 script no draw, so their loss has to be certain. At 29 nothing
    // changes.
    struct Case {
        int ageBefore;
        int d100; // drawn only for a player of 31 to 33
        int potentialBonus, lineRating;
    } cases[] = {{33, 0, -1, 55}, {34, 0, -3, 55}, {31, 49, -1, 55}, {31, 50, -1, 60}, {29, 0, 0, 60}};
    for (const auto& c : cases) {
        auto p = Lineman(P::POSITION_CENTER, 60);
        p->Age = c.ageBefore;
        p->seasonRushingYards = 40;
        p->seasonPuntsYards = 3;
        p->lastGameScore = 12;
        // A 0 in the table means that nothing is scripted. The script is cleared after the
        // rollover so that a draw left unused cannot reach the next case.
        if (c.d100) RandomSource::ScriptInts({c.d100});
        p->UpdatePlayerAfterSeason(false);
        RandomSource::ClearScript();
        EXPECT_EQ(p->PotentialBonus, c.potentialBonus) << c.ageBefore;
        EXPECT_EQ(p->offensiveLinePassingRating, c.lineRating) << c.ageBefore;
        EXPECT_EQ(p->defensiveLineRunningRating, c.lineRating) << c.ageBefore;
        EXPECT_EQ(p->seasonRushingYards + p->seasonPuntsYards + p->lastGameScore, 0);
    }
    auto young = Lineman(P::POSITION_CENTER, 60);
    // One point moves from potential to bonus: 3 and 0 become 2 and 1.
    young->Potential = 3;
    young->UpdatePlayerAfterSeason(false);
    EXPECT_EQ(young->Potential, 2);
    EXPECT_EQ(young->PotentialBonus, 1);
    auto allStar = Lineman(P::POSITION_CENTER, 60);
    // The title goes straight into the list because AddTitle can raise the level by itself, as the
    // MVP check in the next test shows. Here the level has to come from the rollover.
    allStar->ListTitles = {P::TITLE_PLAYER_ALL_STAR};
    allStar->UpdatePlayerAfterSeason(true);
    EXPECT_EQ(allStar->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ALL_STAR);
}

TEST(FootballPlayer, GameEventsMoveTheGameScore) {
    auto qb = Passer("q", 60);
    auto safety = Lineman(P::POSITION_SAFETY, 70);
    // The same event counts against the quarterback who threw the ball and for the safety who
    // caught it, so the position decides the sign: -50 and 20.
    qb->onPassInterception();
    safety->onPassInterception();
    EXPECT_EQ(qb->lastGameScore, -50);
    EXPECT_EQ(safety->lastGameScore, 20);
    EXPECT_EQ(safety->seasonDefenseInterceptions, 1);
    // A pass of 31 yards adds 10 and the sack takes 25, which leaves the quarterback at -65.
    qb->onPassSuccessful(31);
    qb->onSack();
    EXPECT_EQ(qb->lastGameScore, -50 + 10 - 25);
    auto receiver = Lineman(P::POSITION_WIDE_RECEIVER, 50);
    // The catch is worth 7 and the miss costs 4, for a net 3; both count as targets.
    receiver->onReception(true, 15);
    receiver->onReception(false, 9);
    EXPECT_EQ(receiver->lastGameScore, 7 - 4);
    EXPECT_EQ(receiver->seasonReceivingTargets, 2);
    // Moves the game's 3 into the season's score and then zeroes the game, so a second call would
    // add nothing more.
    receiver->ResetLastGamescore();
    EXPECT_EQ(receiver->SeasonGamescore, 3);
    EXPECT_EQ(receiver->lastGameScore, 0);
    auto mvp = Lineman(P::POSITION_CENTER, 60);
    mvp->AddTitle(P::TITLE_PLAYER_MVP);
    EXPECT_TRUE(mvp->IsMvp());
    EXPECT_EQ(mvp->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ALL_STAR);
}

TEST(FootballTeam, FourthDownKicksFromTheDistanceAndOvertime) {
    Platform::ScopedRandomSeed seed(3);
    const auto book = FootballGameStrategies::BuiltIn();
    // A team without players will do: the choice of a play rests on the situation, the plays and
    // the coaching fields, not on a roster.
    FootballTeam team;
    // The limits are sharp: 34 still brings a field goal and 35 a punt, 6 a field goal and 5 an
    // ordinary play. Overtime overrules the distance, so 10 gives a punt there.
    struct Case {
        int distance;
        bool overtime;
        int type; // -1: a play from scrimmage
    } cases[] = {{30, false, S::TYPE_FG}, {34, false, S::TYPE_FG}, {35, false, S::TYPE_PUNT},
                 {10, true, S::TYPE_PUNT}, {6, false, S::TYPE_FG},  {5, false, -1}};
    for (const auto& c : cases)
        for (int i = 0; i < 10; ++i) {
            // Downs count from 0, so 3 is the fourth. The call is repeated because the choice of a
            // play can draw at random.
            const auto play = team.GetOffensiveStrategy(3, 4, c.distance, book->listOffenseStrategies, c.overtime);
            ASSERT_TRUE(play);
            if (c.type >= 0) {
                EXPECT_EQ(play->type, c.type) << c.distance;
            } else {
                // Types below TYPE_PUNT are taken as plays from scrimmage, so the order of the
                // type constants matters to this check.
                EXPECT_LT(play->type, S::TYPE_PUNT) << c.distance;
            }
        }
    // Earlier downs never kick, learner or not.
    for (int i = 0; i < 50; ++i) {
        // A distance of 30 would bring a field goal on fourth down; on the third it must not,
        // however the draws fall in fifty tries.
        EXPECT_LT(team.GetOffensiveStrategy(2, 4, 30, book->listOffenseStrategies, false)->type, S::TYPE_PUNT);
        EXPECT_TRUE(team.GetDefensiveStrategy(0, 10, 60, book->listDefenseStrategies));
    }
}

TEST(FootballTeam, TheLearnersAdviceIsTakenPartOfTheTime) {
    Platform::ScopedRandomSeed seed(4);
    const auto book = FootballGameStrategies::BuiltIn();
    FootballTeam team;
    team.CoachingOffenseStrategy = S::TYPE_RUNNING_PLAY;
    // The arguments are play id, success, distance from goal, down, yards to go and whether it was
    // an offence play. One success makes o_long the learner's advice for the situation asked about
    // below.
    team.StrategyLearner->OnGameFinished(
        {std::make_shared<FootballStrategyContext>("o_long", true, 60, 0, 10, true)});
    // A first draw of 70 takes the learner's play. With 69 the advice is left aside, and the
    // further draws lead to the running type that the coach has set.
    RandomSource::ScriptInts({70});
    EXPECT_EQ(team.GetOffensiveStrategy(0, 10, 60, book->listOffenseStrategies, false)->id, "o_long");
    RandomSource::ScriptInts({69, 59, 0});
    EXPECT_EQ(team.GetOffensiveStrategy(0, 10, 60, book->listOffenseStrategies, false)->type, S::TYPE_RUNNING_PLAY);
}

TEST(FootballTeam, SquadOrderFieldsTheBestHealthyPlayerAtEachSlot) {
    FootballTeam team;
    // A passer rates 20 above his completions, so 70 completions make qb90. The three are added
    // out of order, so the ranking cannot come from the order of arrival.
    team.AddNewPlayer(Passer("qb70", 50), false);
    team.AddNewPlayer(Passer("qb90", 70), false);
    team.AddNewPlayer(Passer("qb80", 60), false);
    // Codes 4, 5 and 6 have two starters each, which makes ten places beside the quarterback.
    for (int code : {1, 2, 3, 4, 4, 5, 5, 6, 6, 7}) team.AddNewPlayer(Lineman(code, 60 + code), false);
    auto hurtStar = Lineman(P::POSITION_CORNER_BACK, 90);
    hurtStar->Id = "hurt";
    hurtStar->InjuryDays = 4; // adjusted 72
    auto healthy = Lineman(P::POSITION_CORNER_BACK, 80);
    healthy->Id = "healthy";
    team.AddNewPlayer(hurtStar, false);
    team.AddNewPlayer(healthy, false);
    auto punter = Lineman(P::POSITION_KICKOFF_RETURNER, 10);
    auto kicker = Lineman(P::POSITION_KICKER, 10);
    team.AddNewPlayer(punter, false);
    team.AddNewPlayer(kicker, false);
    team.OrganizePositions();

    const auto offence = team.GetListPlayersOnOffense(false);
    // One quarterback, ten others and the two spare quarterbacks: 13.
    ASSERT_EQ(offence.size(), 13u);
    EXPECT_EQ(offence[0]->Id, "qb90");
    std::vector<int> codes;
    for (size_t i = 1; i < 11; ++i) codes.push_back(offence[i]->playerPosition);
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 3, 4, 4, 5, 5, 6, 6, 7}));
    EXPECT_EQ(offence[11]->Id, "qb80"); // the other quarterbacks after the other starters
    EXPECT_EQ(offence[12]->Id, "qb70");
    const auto defence = team.GetListPlayersOnDefense(false);
    ASSERT_EQ(defence.size(), 2u);
    // He plays at 80 against the hurt star's 72, although the star was added first and is rated 90
    // when fit.
    EXPECT_EQ(defence[0]->Id, "healthy");
    const auto special = team.GetListPlayersOnSpecialTeam();
    ASSERT_EQ(special.size(), 2u);
    // The kicker leads the special team even though he joined after the punter.
    EXPECT_EQ(special[0], kicker);
    // Jerseys are unique among teammates.
    std::set<int> numbers;
    // The helpers set no jersey number, so the team has to hand them out. Insert reports false for
    // a number already seen.
    for (const auto& p : team.ListPlayers) EXPECT_TRUE(numbers.insert(p->JerseyNumber).second);
}

TEST(FootballTeam, GenerationFromAuthoredPlayersAndTheFillUp) {
    Platform::ScopedRandomSeed seed(6);
    FootballTeam::ExistingPlayers authored;
    // More receivers than a team takes: 25 of the 30 are kept, and the remaining positions have
    // nobody authored, so they must be filled up.
    for (int i = 0; i < 30; ++i) {
        auto p = P::generatePlayer("Fenwick", P::POSITION_WIDE_RECEIVER, 1, 1.0);
        p->Id = "wr" + std::to_string(i);
        authored["Harbourton"].push_back(p);
    }
    FootballTeam team("Harbourton", "Gulls", "grey");
    team.Id = "G";
    team.GenerateTeam(FootballTest::Names(), &authored, false);
    EXPECT_EQ(team.countPlayersAtPosition(P::POSITION_WIDE_RECEIVER), 25);
    int required = 0;
    for (int code = 0; code <= 16; ++code) {
        // Two codes have no players, and the receivers are counted apart because the 25 authored
        // ones need not match the required number.
        if (code == 8 || code == 9 || code == P::POSITION_WIDE_RECEIVER) continue;
        EXPECT_EQ(team.countPlayersAtPosition(code), FootballTeam::getRequireNumberOfPlayersAtPosition(code)) << code;
        required += FootballTeam::getRequireNumberOfPlayersAtPosition(code);
    }
    EXPECT_EQ(team.ListPlayers.size(), 25u + static_cast<size_t>(required));
    // The copies are the team's own, with generation contracts.
    EXPECT_NE(team.getFootballPlayerById("wr0"), authored["Harbourton"][0]);
    EXPECT_TRUE(team.getFootballPlayerById("wr0")->CurrentContract);
    // The authored players are all receivers, so the kicker must come from the fill-up. Such a
    // player is modest and cheap: normal level, line rating of 60 at most, no potential, and one
    // year for no money.
    const auto kicker = team.GetListPlayersOnSpecialTeam().front();
    EXPECT_EQ(kicker->playerPosition, P::POSITION_KICKER);
    EXPECT_EQ(kicker->PlayerLevel, SportsPlayer::PLAYER_LEVEL_NORMAL);
    EXPECT_LE(kicker->offensiveLinePassingRating, 60);
    EXPECT_EQ(kicker->Potential, 0);
    EXPECT_EQ(kicker->CurrentContract->money, 0);
    EXPECT_EQ(kicker->CurrentContract->duration, 1);
    // The budget is set from the finished squad's payroll plus 5, so it can be right only after
    // the last contract is in place.
    EXPECT_DOUBLE_EQ(team.TeamMoney(), team.currentPayroll() + 5);

    const auto random = FootballTest::Generated("R");
    EXPECT_GE(random->ListPlayers.size(), 34u);
    for (int code = 0; code <= 16; ++code) {
        if (code == 8 || code == 9) continue;
        EXPECT_TRUE(random->doesItHaveEnoughPlayersAtPosition(code)) << code;
    }
}

TEST(FootballTeam, CustomPlaysAndTheirBonuses) {
    using Risk = S::RiskLevel;
    using Balance = S::PassingPlayBalance;
    // In these rows the probability follows the risk alone: 40 for Extreme, 20 for Intermediate, 0
    // for Regular. The two rows of type 0 carry no passing bonus. Positions and balance move the
    // bonuses, which stay within 8 either way even with six positions listed.
    struct Case {
        int type;
        std::vector<int32_t> positions;
        Risk risk;
        Balance balance;
        int run, pass, probability;
    } cases[] = {{0, {1, 2}, Risk::Extreme, Balance::Balanced, 7, 0, 40},
                 {1, {1, 2, 6, 7}, Risk::Intermediate, Balance::PassingMax, -8, 8, 20},
                 {1, {6}, Risk::Regular, Balance::RunMax, 3, -5, 0},
                 {0, {0, 1, 2, 6, 7, 7}, Risk::Extreme, Balance::RunMax, 8, 0, 40}};
    for (const auto& c : cases) {
        const S play("Mine", c.type, true, c.risk, c.positions, c.balance);
        EXPECT_EQ(play.runBonus, c.run) << c.type << " " << c.positions.size();
        EXPECT_EQ(play.passBonus, c.pass) << c.type << " " << c.positions.size();
        EXPECT_EQ(play.RiskProbability, c.probability);
        EXPECT_TRUE(play.IsCustom);
        // A result of 0 from rfind at position 0 means that the id begins with the prefix. The
        // prefix has 7 characters, so 7 more make the 14 checked next.
        EXPECT_EQ(play.id.rfind("custom_", 0), 0u);
        EXPECT_EQ(play.id.size(), 14u);
    }
    S defence;
    defence.malusShortPass = 3;
    defence.malusMediumPass = 9;
    // The long malus is not set here and reads 20, while short and medium give back what was
    // assigned. The formatted text shows just those two.
    EXPECT_EQ(defence.getPassingMalus(S::TYPE_PASSING_LONG_PLAY), 20);
    EXPECT_EQ(defence.getPassingMalus(S::TYPE_PASSING_MEDIUM_PLAY), 9);
    EXPECT_EQ(defence.GetFormattedPassingMalus(), "3/9yds");

    FootballTeam team;
    auto mine = std::make_shared<S>("Mine", 0, true, Risk::Regular, std::vector<int32_t>{1}, Balance::Balanced);
    team.AddNewCustomStrategy(mine);
    // Gives the learner a node for the custom play. Removing the play has to remove that node as
    // well, or the learner could go on advising a play that the team no longer has.
    team.StrategyLearner->OnGameFinished({std::make_shared<FootballStrategyContext>(mine->id, true, 50, 0, 10, true)});
    // An unknown id must leave the list as it is.
    team.RemoveCustomStrategyById("nothing");
    EXPECT_EQ(team.GetListCustomStrategies().size(), 1u);
    team.RemoveCustomStrategyById(mine->id);
    EXPECT_TRUE(team.GetListCustomStrategies().empty());
    EXPECT_TRUE(team.StrategyLearner->mapOffenseStrategyIdAndNode.empty());
}

TEST(FootballTeam, CustomPlaysJoinTheChoiceOnTheSideThatRunsThem) {
    Platform::ScopedRandomSeed seed(8);
    const auto book = FootballGameStrategies::Load();
    auto home = FootballTest::Generated("H");
    auto visitor = FootballTest::Generated("V");
    // Without custom plays the choice gets the catalogue itself.
    FootballTeam::StrategyList joined;
    // The addresses are compared, not the contents: with nothing to add, the catalogue is returned
    // without a copy. The caller lends joined for the case where a longer list has to be built.
    EXPECT_EQ(&home->PlaysWithCustom(book->listOffenseStrategies, true, joined), &book->listOffenseStrategies);

    using Risk = S::RiskLevel;
    using Balance = S::PassingPlayBalance;
    // A coach who favours running makes it likely that the custom running play is chosen during
    // the game.
    home->CoachingOffenseStrategy = S::TYPE_RUNNING_PLAY;
    auto homeRun = std::make_shared<S>("Home run", S::TYPE_RUNNING_PLAY, true, Risk::Regular,
                                       std::vector<int32_t>{P::POSITION_HALFBACK}, Balance::Balanced);
    auto homeWall = std::make_shared<S>("Home wall", S::TYPE_RUNNING_PLAY, false, Risk::Regular,
                                        std::vector<int32_t>{P::POSITION_LINEBACKER}, Balance::Balanced);
    auto visitorWall = std::make_shared<S>("Visitor wall", S::TYPE_RUNNING_PLAY, false, Risk::Regular,
                                           std::vector<int32_t>{P::POSITION_LINEBACKER}, Balance::Balanced);
    home->AddNewCustomStrategy(homeRun);
    home->AddNewCustomStrategy(homeWall);
    visitor->AddNewCustomStrategy(visitorWall);
    const auto& offence = home->PlaysWithCustom(book->listOffenseStrategies, true, joined);
    // One play more, although the home team has two of its own: the defence play must not join the
    // offence's choice.
    ASSERT_EQ(offence.size(), book->listOffenseStrategies.size() + 1);
    EXPECT_EQ(offence.back(), homeRun);

    FootballGame game(home, visitor);
    while (!game.isFinished) game.PlayNextSnap(nullptr, *book);
    // Counts the results of one play on one side of the ball. The id alone is not enough, because
    // a list holds offence and defence entries together.
    const auto ran = [](const FootballGame::ResultList& results, const S& play, bool asDefence) {
        return std::count_if(results.begin(), results.end(), [&](const auto& r) {
            return r->StrategyId == play.id && r->IsDefense == asDefence;
        });
    };
    // Results are filed with the team that had the ball: its offence play and the defence it met.
    EXPECT_GT(ran(game.HomeStrategiesResults, *homeRun, false), 0) << "the home offence runs its own play";
    EXPECT_GT(ran(game.HomeStrategiesResults, *visitorWall, true), 0) << "the visitors defend with theirs";
    EXPECT_EQ(ran(game.VisitorStrategiesResults, *homeRun, false), 0);
    EXPECT_EQ(ran(game.HomeStrategiesResults, *homeWall, true), 0) << "a defence play never meets its own offence";
    EXPECT_GT(ran(game.VisitorStrategiesResults, *homeWall, true), 0);
}

// Records who the expiring-contract mails are about.
class RecordingInbox final : public BasePostmanEngine {
public:
    std::vector<std::string> mailedPlayerIds;
    void Init() override {}
    void SendContractExpiringMessage(const SportsTeam&, const SportsPlayer& player) override {
        // The ids are kept in the order of sending, and the test compares that order too.
        mailedPlayerIds.push_back(player.Id);
    }
};

TEST(FootballTeam, ExpiringContractMailsATenthOfTheTimeForEachPlayer) {
    FootballTeam team;
    // Players 0 and 2 have one year left and players 1 and 3 have three, so those due to be rolled
    // for alternate with those to be passed over.
    for (int i = 0; i < 4; ++i) {
        auto p = Lineman(P::POSITION_GUARD, 60);
        p->Morale = 50;
        // One year left, nothing signed beyond it; the others have years to go.
        p->CurrentContract = std::make_shared<SportsContract>(i % 2 == 0 ? 1 : 3, 5, false, false);
        // Pushed straight into the list, so the order of the scripted rolls is the order of the
        // players here.
        team.ListPlayers.push_back(p);
    }
    const auto& first = team.ListPlayers[0];
    const auto& third = team.ListPlayers[2];
    // A roll mails when it is strictly below 0.1f widened to double, about 0.10000000149. That is
    // why 0.1000000014 mails and the widened value itself does not.
    struct Case {
        double firstRoll, thirdRoll;
        std::vector<std::string> mailed;
    } cases[] = {{0.5, 0.05, {third->Id}},
                 {0.0999, 0.0, {first->Id, third->Id}},
                 // The tenth is single precision: a hair above 0.1 still mails, the widened value does not.
                 {0.1000000014, static_cast<double>(0.1f), {first->Id}}};
    for (const auto& c : cases) {
        // A mail lowers morale, so each case starts again from 50.
        for (const auto& p : team.ListPlayers) p->Morale = 50;
        RecordingInbox inbox;
        // The 0.75 is a marker behind the two expected rolls. If a player with years to go were
        // rolled for as well, he would use it up and the check after the call would not find it.
        RandomSource::ScriptDoubles({c.firstRoll, c.thirdRoll, 0.75});
        team.sendMessagesForExpiringContract(inbox);
        EXPECT_EQ(RandomSource::NextDouble(), 0.75) << "a roll only for the expiring contracts";
        RandomSource::ClearScript();
        EXPECT_EQ(inbox.mailedPlayerIds, c.mailed) << c.firstRoll;
        for (const auto& p : team.ListPlayers) {
            const bool mailed = std::find(c.mailed.begin(), c.mailed.end(), p->Id) != c.mailed.end();
            // The mail costs 16 points of morale, 50 to 34; the others keep theirs.
            EXPECT_EQ(p->Morale, mailed ? 50 - 16 : 50) << p->Id;
        }
    }
}

TEST(FootballTeam, NeedsAndTheSeasonsEnd) {
    FootballTeam team;
    team.AddNewPlayer(Lineman(P::POSITION_GUARD, 80), false);
    team.AddNewPlayer(Lineman(P::POSITION_KICKER, 10), false);
    const auto needs = team.listTeamNeeds();
    ASSERT_EQ(needs.size(), 2u);
    // Item1 is the position code written as text and Item2 the size of the need. The kicker's line
    // rating of 10 counts as 50, the floor of a player's rating, which gives 0.9.
    EXPECT_EQ(needs[0].Item1, "4");
    EXPECT_DOUBLE_EQ(needs[0].Item2, 1.2); // (200 - 80) / 100
    EXPECT_DOUBLE_EQ(needs[1].Item2, 0.9); // (140 - 50) / 100
    team.PointsScored = 100;
    team.Elo = 1500;
    // The season's end clears the points and puts Elo back to its start value, whatever the season
    // made of it.
    team.upgradeTeamAfterSeason(false, true);
    EXPECT_EQ(team.PointsScored, 0);
    EXPECT_EQ(team.Elo, SportsTeam::ELO_START);
}

TEST(FootballStrategyLearner, LeverageRatingsAndAdvice) {
    // High is 2, medium 1 and low 0. At 15 from goal on down 2, 3 yards to go give 1 but 4 give 0.
    // A later down does not always mean more: at 10 from goal, down 1 gives 2 while down 3 gives
    // just 1.
    struct Case {
        int distance, down, toGo, leverage;
    } cases[] = {{12, 2, 2, 2}, {50, 1, 10, 1}, {50, 0, 10, 0}, {14, 0, 10, 1}, {15, 2, 3, 1},
                 {15, 2, 4, 0}, {10, 1, 9, 2},  {10, 3, 3, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(FootballStrategyNode::getLeverageType(FootballStrategyContext(c.distance, c.down, c.toGo, true)),
                  c.leverage)
            << c.distance << " " << c.down << " " << c.toGo;

    FootballStrategyNode node("play");
    for (bool success : {true, true})
        node.OnPlay(FootballStrategyContext("play", success, 12, 2, 2, true)); // high leverage
    for (bool success : {false, false}) node.OnPlay(FootballStrategyContext("play", success, 50, 0, 10, true)); // low
    // The ratings match the mean of the overall share and the share at the same leverage. Overall
    // it is 2 of 4, or 0.5. High leverage has 2 of 2, so 0.75; low has 0 of 2, so 0.25. Medium has
    // no plays and counts as 0, so 0.25 again.
    EXPECT_DOUBLE_EQ(node.GetNodeRating(FootballStrategyContext(12, 2, 2, true)), 0.75);
    EXPECT_DOUBLE_EQ(node.GetNodeRating(FootballStrategyContext(50, 0, 10, true)), 0.25);
    EXPECT_DOUBLE_EQ(node.GetNodeRating(FootballStrategyContext(50, 1, 10, true)), 0.25);
    // The debug's situations as named: 10 from goal on fourth down is medium by the leverage rule.
    EXPECT_EQ(node.GetDebugKnowledge(), "High leverage: 0.25\nMedium leverage: 0.25\nLow leverage: 0.25\n");

    FootballStrategyNode full("full");
    // One short of the limit: the first play below still counts and the second is ignored, so the
    // successes stay at 1 along with the count.
    full.count = FootballStrategyNode::MAX_COUNT - 1;
    full.OnPlay(FootballStrategyContext("full", true, 50, 0, 10, true));
    full.OnPlay(FootballStrategyContext("full", true, 50, 0, 10, true));
    EXPECT_EQ(full.count, FootballStrategyNode::MAX_COUNT);
    EXPECT_EQ(full.successesCount, 1);

    FootballStrategyLearner learner;
    // A learner that knows nothing answers with null, so callers must check before they read the
    // id.
    EXPECT_EQ(learner.GetBestStrategy(FootballStrategyContext(50, 0, 10, true), true), nullptr);
    // The successful play "d" belongs to the defence. If the two sides shared their knowledge, it
    // would beat both offence plays, which failed.
    learner.OnGameFinished({std::make_shared<FootballStrategyContext>("first", false, 50, 0, 10, true),
                            std::make_shared<FootballStrategyContext>("d", true, 50, 0, 10, false),
                            std::make_shared<FootballStrategyContext>("second", false, 50, 0, 10, true)});
    const std::string* advised = learner.GetBestStrategy(FootballStrategyContext(50, 0, 10, true), true);
    ASSERT_TRUE(advised);
    EXPECT_EQ(*advised, "first"); // all at 0: the first learned
    EXPECT_EQ(*learner.GetBestStrategy(FootballStrategyContext(50, 0, 10, false), false), "d");
    // Now "second" has one success in two plays against none for "first", so it overtakes the play
    // learned earlier.
    learner.OnGameFinished({std::make_shared<FootballStrategyContext>("second", true, 50, 0, 10, true)});
    EXPECT_EQ(*learner.GetBestStrategy(FootballStrategyContext(50, 0, 10, true), true), "second");
    // Checks just the beginning of the text: the offence comes first, and its nodes start with the
    // play learned first.
    EXPECT_EQ(learner.GetDebugKnowledge().rfind("Offense\nNode for first: High leverage: 0\n", 0), 0u);
}

} // namespace
