// The duel over every pair of dice, the lineup grid, the player's figures and a match line.
#include <gtest/gtest.h>

#include <cmath>

#include "SoccerFixtures.h"
#include "engine/sports/soccer/game/SoccerGameHelper.h"
#include "engine/sports/soccer/game/SoccerGameStats.h"
#include "platform/system/RandomSource.h"

using namespace VexoEngine20;
using namespace SoccerFixtures;

namespace {

// Tallies of one sweep over the dice; the members start at zero, so a fresh value can be added to
// at once.
struct DiceCount {
    int wins = 0, attackCriticals = 0, defenseCriticals = 0;
};

// Walks all 60 x 60 = 3600 roll pairs, so the counts are exact and need no random seed. The bool
// results add as 0 or 1. A change in the die size would have to reach both loop limits.
DiceCount CountOverAllDice(int attack, int defense) {
    DiceCount c;
    for (int a = 1; a <= 60; ++a)
        for (int b = 1; b <= 60; ++b) {
            const auto r = SoccerGameHelper::Resolve(attack, defense, a, b);
            c.wins += r.IsSuccess;
            c.attackCriticals += r.IsCriticalFailForAttack;
            c.defenseCriticals += r.IsCriticalFailForDefense;
        }
    return c;
}

// The win counts can be checked by hand. With equal skills the attacker wins when a >= b, which is
// 60 x 61 / 2 = 1830 pairs. With 20 more he loses only when b - a is 21 or more, 39 + 38 + ... + 1
// = 780 pairs, leaving 2820. With 20 less he needs a - b of 20 or more, 40 + ... + 1 = 820 pairs.
TEST(SoccerDuel, WinsOverAllThirtySixHundredRollPairs) {
    struct Case { int attack, defense, wins; };
    for (const Case c : {Case{50, 50, 1830}, Case{70, 50, 2820}, Case{30, 50, 820}}) {
        const auto count = CountOverAllDice(c.attack, c.defense);
        EXPECT_EQ(count.wins, c.wins) << c.attack << " vs " << c.defense;
        // A critical corner is ten low rolls (1 to 10) against eleven high ones (50 to 60), so 10
        // x 11 = 110 pairs for either side. The rolls alone decide it, which is why the number
        // stays the same for the three skill pairings.
        EXPECT_EQ(count.attackCriticals, 110);
        EXPECT_EQ(count.defenseCriticals, 110);
    }
}

TEST(SoccerDuel, CriticalFailuresOverrideTheTotals) {
    // Far stronger attack, yet the attacker's low roll against a high one loses; and the reverse.
    const auto lost = SoccerGameHelper::Resolve(500, 0, 10, 50);
    EXPECT_FALSE(lost.IsSuccess);
    EXPECT_TRUE(lost.IsCriticalFailForAttack);
    // The plain totals would differ by 510 - 50 = 460, so a duel settled by a critical roll does
    // not report the raw gap. The mirrored case below has totals of 50 against 510 and reports 0.
    EXPECT_EQ(lost.Difference, 10);
    const auto won = SoccerGameHelper::Resolve(0, 500, 50, 10);
    EXPECT_TRUE(won.IsSuccess);
    EXPECT_TRUE(won.IsCriticalFailForDefense);
    EXPECT_EQ(won.Difference, 0);
    // Just off either critical corner the totals decide; a tie goes to the attacker.
    EXPECT_FALSE(SoccerGameHelper::Resolve(500, 0, 11, 50).IsCriticalFailForAttack);
    // With the defender's roll at 11 the corner is missed and the sums count again: 0 + 50 against
    // 500 + 11, a clear loss.
    EXPECT_FALSE(SoccerGameHelper::Resolve(0, 500, 50, 11).IsSuccess);
    EXPECT_TRUE(SoccerGameHelper::Resolve(40, 40, 20, 20).IsSuccess);
}

// The five cases fit (70 + attack - defense - b) / 60. Equal skills against a roll of 60 give 10 /
// 60, against 40 they give 30 / 60, and 20 against 60 with a roll of 30 gives 0.
TEST(SoccerDuel, ExpectedGoalsReadTheDefenderRollOnly) {
    struct Case { int attack, defense, b; double xg; };
    for (const Case c : {Case{50, 50, 10, 1.0}, Case{50, 50, 60, 1.0 / 6}, Case{20, 60, 30, 0.0},
                         Case{60, 60, 40, 0.5}, Case{0, 10, 60, 0.0}}) {
        // Lowest, middle and highest attacker rolls must give the same figure. These include pairs
        // inside a critical corner, such as 60 against 10, so a critical result must leave the
        // expected goals alone too.
        for (int a : {1, 30, 60})
            EXPECT_DOUBLE_EQ(SoccerGameHelper::Resolve(c.attack, c.defense, a, c.b).XG, c.xg) << c.attack << " " << c.b;
    }
}

TEST(SoccerDuel, TheAttackerRollsFirst) {
    Platform::ScopedRandomSeed seed(1);
    // The order of the two scripted rolls is the point of the test. Read as attacker 55 and
    // defender 5 they are a critical failure for the defence; drawn the other way round they would
    // be one for the attack.
    Platform::RandomSource::ScriptInts({55, 5});
    EXPECT_TRUE(SoccerGameHelper::DoSkillTest(0, 100).IsCriticalFailForDefense);
}

TEST(SoccerDuel, AShootingGoalkeeperLosesAHundred) {
    Platform::ScopedRandomSeed seed(1);
    auto keeper = Player(Line::Goalkeeper, 60, "K");
    auto forward = Player(Line::Attack, 60, "F");
    // 60 + 30 against 60 + 30 for the forward; the keeper has 100 less.
    Platform::RandomSource::ScriptInts({30, 30, 30, 30});
    // Four equal rolls are scripted for the two kicks, so the dice cancel out and the difference
    // shows the skills alone.
    EXPECT_EQ(SoccerGameHelper::TryToKickToGoal(*forward, *keeper, 30, 0, 1).Difference, 0);
    EXPECT_EQ(SoccerGameHelper::TryToKickToGoal(*keeper, *keeper, 30, 0, 1).Difference, -100);
}

TEST(SoccerTeamGrid, FormationsPlaceElevenOnTheGrid) {
    auto team = std::make_shared<SoccerTeam>(Platform::LoadTag{});
    int skill = 90;
    // Sixteen players with falling skill, 90 down to 75, so no two are equally rated and the
    // choice of starters is unambiguous. Every line has at least one player more than the first
    // formation uses, so some must stay on the bench.
    for (auto [line, n] : {std::pair{Line::Goalkeeper, 2}, {Line::Defense, 5}, {Line::Middle, 5}, {Line::Attack, 4}})
        for (int i = 0; i < n; ++i) team->ListPlayers.push_back(Player(line, skill--, "P"));
    team->OrganizePositions();
    // Gives the wings of one line's starters in order of rating. Comparing the whole vector
    // therefore checks three things at once: how many play, which places are taken, and that the
    // better player gets the place further to the left. A player lined up on another line is left
    // out by the position test.
    auto at = [&](Line line) {
        std::vector<Wing> wings;
        for (const auto& p : team->GetListPlayersAtPositionSortedByRating(line))
            if (p->IsPlaying() && p->CurrentLineupPosition == line) wings.push_back(p->CurrentLineupWing);
        return wings;
    };
    EXPECT_EQ(team->GetListPlayingPlayers().size(), 11u);
    EXPECT_EQ(at(Line::Goalkeeper), (std::vector<Wing>{Wing::PureCenter}));
    // The first keeper has skill 90 and the second 89, so the better one must be in goal.
    EXPECT_EQ(team->GetPlayingGoalie(), team->ListPlayers[0]);
    EXPECT_EQ(at(Line::Defense), (std::vector<Wing>{Wing::Left, Wing::CenterLeft, Wing::CenterRight, Wing::Right}));
    EXPECT_EQ(at(Line::Middle), (std::vector<Wing>{Wing::Left, Wing::PureCenter, Wing::Right}));
    EXPECT_EQ(at(Line::Attack), (std::vector<Wing>{Wing::Left, Wing::PureCenter, Wing::Right}));

    // The pattern is changed first and the players are then placed again. The second call has to
    // clear the earlier lineup as well: if the two surplus forwards kept their places, the count
    // below would pass eleven.
    team->CurrentFormation = SoccerTeam::FormationPattern::Formation451;
    team->OrganizePositions();
    EXPECT_EQ(at(Line::Attack), (std::vector<Wing>{Wing::Left}));
    EXPECT_EQ(team->GetListPlayingPlayers().size(), 11u);
}

TEST(SoccerTeamGrid, ShortRostersAndSpareKeepers) {
    auto ten = Club("T", 60, 10);
    EXPECT_EQ(ten->GetListPlayingPlayers().size(), 1u) << "ten players: only the keeper plays";

    // Twelve with four keepers: holes in defence and midfield go to bench keepers, never on the right.
    auto team = std::make_shared<SoccerTeam>(Platform::LoadTag{});
    // The keepers get rising skills of 50 to 53 and all stay below the field players' 60, so the
    // roster has a clear order among the keepers.
    for (int i = 0; i < 4; ++i) team->ListPlayers.push_back(Player(Line::Goalkeeper, 50 + i, "K"));
    for (int i = 0; i < 8; ++i) team->ListPlayers.push_back(Player(i < 3 ? Line::Defense : Line::Middle, 60, "F"));
    team->OrganizePositions();
    EXPECT_EQ(team->GetListPlayingPlayers().size(), 11u);
    // Eight field players cannot fill eleven places, so at least three keepers are in the lineup
    // and at least two of them stand outside the goal. The condition in the loop is therefore met,
    // and the check on the wing really runs.
    for (const auto& p : team->GetListPlayingPlayers())
        if (p->IsGoalie() && p->CurrentLineupPosition != Line::Goalkeeper) {
            EXPECT_NE(p->CurrentLineupWing, Wing::Right);
        }
}

TEST(SoccerPlayerFigures, PriceAndTransferPriceByRating) {
    for (auto [rating, price] : {std::pair{50, 4}, {70, 8}, {85, 14}, {99, 33}}) {
        auto p = Player(Line::Middle, rating, "M");
        // The rating is computed from the skills, so it is confirmed first. If the helper built a
        // player with another rating, the price would be compared with the wrong row.
        ASSERT_EQ(p->GetPlayerRating(), rating);
        EXPECT_EQ(p->GetPlayerPrice(), price) << rating;
    }
    for (auto [rating, transfer] : {std::pair{30, 1.0}, {40, 5.0}, {60, 6.0}, {70, 22.5}, {80, 63.5}, {99, 253.5}}) {
        auto p = Player(Line::Middle, rating, "M");
        EXPECT_DOUBLE_EQ(p->GetTransferPrice(), transfer) << rating;
    }
}

// Starts with a keeper who makes three stops and then lets one goal in: the first argument of
// OnStopOrGoal tells a goal from a stop.
TEST(SoccerMatchLine, ScoresCardsAndRatios) {
    SoccerGameStats keeper("k", Line::Goalkeeper);
    for (int i = 0; i < 3; ++i) keeper.OnStopOrGoal(false, true);
    keeper.OnStopOrGoal(true, true);
    EXPECT_EQ(keeper.GetGameScore(), -4);
    EXPECT_DOUBLE_EQ(keeper.GetGameScoreAsSoccerRating(), 5.6);

    SoccerGameStats scorer("s", Line::Attack);
    scorer.Goals = 1;
    // One goal gives 7 overall, 8 in attack and 1 in defence, so the overall score is not the sum
    // of the other two. Code that shows them side by side cannot derive one from the rest.
    EXPECT_EQ(scorer.GetGameScore(), 7);
    EXPECT_EQ(scorer.GetOffenseGameScore(), 8);
    EXPECT_EQ(scorer.GetDefenseGameScore(), 1);
    // No pass was attempted, so the ratio has no divisor and has to read as zero.
    EXPECT_EQ(scorer.PassingSuccessPercentage(), 0.0);

    SoccerGameStats booked("b", Line::Defense);
    booked.OnFoul(true, false);
    EXPECT_FALSE(booked.HasRedCard());
    booked.OnFoul(true, false);
    EXPECT_EQ(booked.RedCards, 1) << "a second yellow is a red";
    // Yellow cards after the second go on adding reds, so RedCards is a running count and can pass
    // one.
    booked.OnFoul(true, false);
    EXPECT_EQ(booked.RedCards, 2);
}

} // namespace

#include "engine/sports/soccer/roster/SoccerBadges.h"

namespace {

TEST(SoccerPlayerGeneration, LinesShapeTheDrawnSkills) {
    Platform::ScopedRandomSeed seed(5);
    // A fixed seed makes the two hundred draws repeatable, while their number gives the limits a
    // fair chance of being reached. The keeper's shooting limit is the highest field draw times
    // his share: 90 x 0.4 = 36.
    for (int i = 0; i < 200; ++i) {
        const auto keeper = SoccerPlayer::GeneratePlayer("K", Line::Goalkeeper, 1, 1.0, nullptr);
        EXPECT_GE(keeper->GoalkeeperRating, 50);
        EXPECT_LE(keeper->GoalkeeperRating, 90);
        EXPECT_LE(keeper->ShootingRating, 36) << "a keeper keeps 40 % of his field draws";
        const auto forward = SoccerPlayer::GeneratePlayer("F", Line::Attack, 1, 1.0, nullptr);
        EXPECT_EQ(forward->GoalkeeperRating, 50) << "field players keep goalkeeping at the floor";
        EXPECT_LE(forward->ShootingRating, 90);
    }
}

TEST(SoccerPlayerGeneration, BadgesComeFromTheLinesCatalogue) {
    Platform::ScopedRandomSeed seed(6);
    SoccerBadges always = SoccerBadges::Standard();
    // A chance of 101 lies above even a d100 roll of 100, and a minimum rating of 0 shuts nobody
    // out. Together they make the badge certain, so the test can ask which badge was given and not
    // whether one was.
    always.ProbabilityToGetBadge = 101;
    always.MinRatingToGetBadge = 0;
    for (Line line : {Line::Attack, Line::Middle, Line::Defense, Line::Goalkeeper}) {
        const auto p = SoccerPlayer::GeneratePlayer("P", line, 1, 1.0, &always);
        // Stops the test before the first element is read, since an empty list would make the
        // index below invalid.
        ASSERT_EQ(p->ListBadges.size(), 1u);
        EXPECT_EQ(always.GetBadgeByType(p->ListBadges[0])->Position, line);
    }
    // A catalogue with no entries answers with an empty list or a null pointer, so callers of
    // GetBadgeByType must be ready for null.
    EXPECT_TRUE(SoccerBadges{}.GetAvailableBadgesByPosition(Line::Attack).empty());
    EXPECT_EQ(SoccerBadges{}.GetBadgeByType(SoccerPlayer::BadgeType::ROULETTE_MAN), nullptr);
}

} // namespace

namespace {

TEST(SoccerSeasonEnd, CountersMoveAndPotentialIsReleased) {
    Platform::ScopedRandomSeed seed(2);
    auto p = Player(Line::Attack, 60, "A");
    p->Age = 22;
    p->SeasonGoals = 12;
    p->SeasonXg = 9.5;
    p->Potential = 2;
    p->PotentialShooting = 2;
    // Season counters are added to the career and set back to zero, then one step of potential is
    // spent: Potential falls from 2 to 1 and PotentialBonus records it. The two points held in
    // PotentialShooting lift the skill from 60 to 62.
    p->UpdatePlayerAfterSeason(false);
    EXPECT_EQ(p->CareerGoals, 12);
    EXPECT_EQ(p->SeasonGoals, 0);
    EXPECT_DOUBLE_EQ(p->CareerXg, 9.5);
    EXPECT_EQ(p->Potential, 1);
    EXPECT_EQ(p->PotentialBonus, 1);
    EXPECT_EQ(p->ShootingRating, 62) << "two points of potential released over the three training steps";

    auto fromPreseason = Player(Line::Attack, 60, "B");
    fromPreseason->Age = 22;
    fromPreseason->SeasonGoals = 3;
    fromPreseason->Potential = 2;
    // With the flag set the goals still move to the career, but the age stays 22 and the potential
    // stays 2. The flag thus skips the ageing and training half of the update, not the
    // bookkeeping.
    fromPreseason->UpdatePlayerAfterSeason(true);
    EXPECT_EQ(fromPreseason->CareerGoals, 3);
    EXPECT_EQ(fromPreseason->Age, 22);
    EXPECT_EQ(fromPreseason->Potential, 2);

    auto rookie = Player(Line::Middle, 60, "R");
    rookie->GeneratePotential();
    EXPECT_TRUE(rookie->HasPotentialToTrain());
    EXPECT_EQ(rookie->PassingRating + rookie->PotentialPassing, 60) << "the potential is taken off the skill";
}

} // namespace

#include "engine/league/scouting/ScoutingEngine.h"

namespace {

// The figures build on one another: the current season's value first, then the saved history, then
// projections over that history. The player stays 27 throughout, and later steps depend on the
// counters set in earlier ones.
TEST(SoccerWar, SeasonValueHistoryAndProjection) {
    auto p = Player(Line::Attack, 60, "W");
    p->Age = 27;
    EXPECT_EQ(p->GetSeasonWar(40), 0) << "no games played";
    p->SeasonGames = 40;
    p->SeasonGoals = 20;  // season game score 10 x 0.6 x 20 = 120
    // Forward base 33.7: replacement truncate(33.7 / 40 x 40 x 0.8) = 26.
    EXPECT_NEAR(p->GetSeasonWar(40), (120 - 26) * 0.05, 1e-9);
    // The twenty goals are still there, so this shows that the games played decide, whatever the
    // other counters hold.
    p->SeasonGames = 0;
    EXPECT_EQ(p->GetSeasonWar(40), 0);

    EXPECT_EQ(p->GetProjectedWar(), 0) << "fewer than three saved seasons";
    EXPECT_EQ(p->GetWarForAge(30), 0);
    EXPECT_EQ(p->GetBestPlayerWorldScore(), 0);
    p->SeasonGames = 40;
    p->SaveSeasonWar();
    ASSERT_EQ(p->ListSeasonWars.size(), 1u);
    EXPECT_NEAR(p->ListSeasonWars[0], 4.7, 1e-9);

    // Replaces the saved value by four known seasons. Only the last three enter the projection, so
    // the leading 1.0 must have no effect: 0.3 for age plus 0.8 x (0.2 + 0.9 + 2.4) = 2.8 gives
    // 3.1.
    p->ListSeasonWars = {1.0, 2.0, 3.0, 4.0};
    const double projected = (30 - 27) * 0.1 + (2.0 * 0.1 + 3.0 * 0.3 + 4.0 * 0.6) * 0.8;
    EXPECT_NEAR(p->GetProjectedWar(), projected, 1e-9);
    EXPECT_NEAR(p->GetWarForAge(27), projected, 1e-9);
    // Past ages index the history from its end. Age 26 is one year back and reads the fourth
    // entry, 24 is three years back and reads the second, and 22 would fall before the first,
    // which gives 0.
    EXPECT_NEAR(p->GetWarForAge(26), 4.0, 1e-9) << "the last saved season";
    EXPECT_NEAR(p->GetWarForAge(24), 2.0, 1e-9);
    EXPECT_NEAR(p->GetWarForAge(23), 1.0, 1e-9) << "the first saved season";
    EXPECT_EQ(p->GetWarForAge(22), 0) << "before the history";
    // Beyond the current age the window of three slides on by a year, and earlier projections
    // become its input. Age 28 reads two real seasons and the projection for 27; age 29 reads one
    // real season, that projection and the result for 28.
    const double at28 = SoccerPlayer::GetWeightedWarFromWars({3.0, 4.0, projected}, 28);
    const double at29 = SoccerPlayer::GetWeightedWarFromWars({4.0, projected, at28}, 29);
    EXPECT_NEAR(p->GetWarForAge(28), at28, 1e-9);
    EXPECT_NEAR(p->GetWarForAge(29), at29, 1e-9);
    EXPECT_TRUE(std::isfinite(p->GetWarForAge(400))) << "a far age is walked, not recursed three ways";
    // Weighs the running season first and then the last two saved ones. SeasonGames is 40 again
    // here, so the running season is worth 4.7 and the sum is 2.115 + 1.4 + 0.6 = 4.115.
    EXPECT_NEAR(p->GetBestPlayerWorldScore(), 0.45 * 4.7 + 0.35 * 4.0 + 0.2 * 3.0, 1e-9);
    EXPECT_EQ(SoccerPlayer::GetWeightedWarFromWars({1.0, 2.0}, 25), 0);
}

TEST(SoccerFavouritePlayer, LevelUpsRaiseSkillsWithinTheCap) {
    struct Case { int level, shooting, defense; };
    // For this defender level 3 adds one to both skills and level 2 adds ten to defence alone,
    // while levels 1 and 4 change neither. The call applies the step of the given level only, not
    // those of the levels below it.
    for (const Case c : {Case{3, 61, 61}, Case{2, 60, 70}, Case{1, 60, 60}, Case{4, 60, 60}}) {
        auto p = Player(Line::Defense, 60, "F");
        p->LevelUpFavoritePlayer(c.level);
        EXPECT_EQ(p->ShootingRating, c.shooting) << "level " << c.level;
        EXPECT_EQ(p->DefenseRating, c.defense) << "level " << c.level;
    }
    auto top = Player(Line::Defense, 95, "T");
    // The ten points would take 95 to 105, so the cap of 99 applies. The level 3 step that follows
    // must leave the capped skill there and still raise shooting to 96.
    top->LevelUpFavoritePlayer(2);
    top->LevelUpFavoritePlayer(3);
    EXPECT_EQ(top->DefenseRating, 99);
    EXPECT_EQ(top->ShootingRating, 96);

    auto keeper = Player(Line::Goalkeeper, 80, "K");
    keeper->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    keeper->ForcePlayerToBeBad();
    EXPECT_EQ(keeper->GoalkeeperRating, 30);
    EXPECT_EQ(keeper->PassingRating, 30);
    EXPECT_EQ(keeper->PlayerLevel, SportsPlayer::PLAYER_LEVEL_NORMAL);
    auto field = Player(Line::Attack, 80, "A");
    field->ForcePlayerToBeBad();
    EXPECT_EQ(field->GoalkeeperRating, 80) << "only a keeper's goalkeeping is capped";

    Platform::ScopedRandomSeed seed(4);
    auto unread = Player(Line::Middle, 60, "U");
    // A zero stands for a skill that was never read in. OnPlayerGenerated has to fill it with a
    // positive value, drawn under the seed above.
    unread->TechnicityRating = 0;
    unread->OnPlayerGenerated();
    EXPECT_GT(unread->TechnicityRating, 0);
}

TEST(SoccerPlayerGeneration, OriginComesFromTheScoutingWorld) {
    Platform::ScopedRandomSeed seed(8);
    auto& scouting = ScoutingEngine::GetInstance();
    auto world = std::make_shared<ScoutingMetadata>();
    auto continent = std::make_shared<Continent>();
    // The world has one continent with one city and one name, so whatever is drawn the origin is
    // known in advance. Only the choice between the given name and the continent's name is left to
    // chance.
    continent->Id = 3;
    continent->ListCities = {"Varnholt"};
    continent->ListNames = {"Quellan"};
    world->ListContinents = {continent};
    scouting.InitMetadata(world);
    int renamed = 0;
    for (int i = 0; i < 100; ++i) {
        const auto p = SoccerPlayer::GeneratePlayer("Orig", Line::Middle, 1, 1.0, nullptr);
        EXPECT_EQ(p->ContinentId, 3);
        EXPECT_EQ(p->OriginCity, "Varnholt");
        renamed += p->Name == "Quellan";
    }
    // The wide band around 50 of 100 accepts a draw of about one half without tying the test to an
    // exact sequence of random numbers.
    EXPECT_GT(renamed, 30);
    EXPECT_LT(renamed, 70);
    // The scouting engine is a single shared instance. Without the reset the world set up here
    // would stay loaded for the next player and for later tests.
    scouting.ResetForTests();
    const auto homeless = SoccerPlayer::GeneratePlayer("Orig", Line::Middle, 1, 1.0, nullptr);
    EXPECT_EQ(homeless->ContinentId, -1) << "no world loaded: no origin";
    EXPECT_EQ(homeless->Name, "Orig");
}

} // namespace

#include "engine/league/SeasonConfig.h"

namespace {

TEST(SoccerMatchOptions, SeasonModesAndModifiers) {
    SeasonConfig hard;
    hard.IsHardMode = true;
    const SoccerGameConfig league(&hard, "U", false);
    EXPECT_EQ(league.UserTeamId, "U");
    EXPECT_TRUE(league.IsHardMode);
    EXPECT_FALSE(league.IsExtremeMode);
    EXPECT_FALSE(league.IsEliminationGame);
    EXPECT_EQ(league.EasyModeMalus, 5);
    // The elimination flag comes from the argument and not from the season settings, so it holds
    // even when no settings are given.
    const SoccerGameConfig knockout(nullptr, "U", true);
    EXPECT_TRUE(knockout.IsEliminationGame);
    EXPECT_FALSE(knockout.IsHardMode) << "no settings, no modes";

    SoccerGameConfig mp;
    // The list holds a repeated 5 and a 42. The values 0 and 5 switch on hard mode and super tech
    // between them, the repeat changes nothing, and 42 sets none of the flags checked here.
    mp.ImportFromModifiers({0, 5, 5, 42});
    EXPECT_TRUE(mp.IsHardMode);
    EXPECT_TRUE(mp.IsSuperTech);
    EXPECT_FALSE(mp.IsExtremeMode || mp.IsSuperDefense || mp.IsSuperAttack || mp.IsSuperGks || mp.IsRookieFriday);
    EXPECT_FALSE(mp.IsMpMode);
}

} // namespace
