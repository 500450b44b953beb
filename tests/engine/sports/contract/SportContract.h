#pragma once
// The contract every sport's game keeps, written once: a sport joins it with a traits type and one
// line in its own file, <Sport>Contract.cpp:
//     INSTANTIATE_TYPED_TEST_SUITE_P(Hockey, SportContract, HockeyContract);
// and its library in this folder's vexo_test_folder in CMakeLists.txt.
//
// The traits (all static):
//   using Game, Team, Score, Day;           // the game, its team, its game score, its game day
//   std::shared_ptr<Team> MakeTeam(id);    // a generated team, drawn from the seeded source
//   std::shared_ptr<Team> EmptyTeam(id);   // a team without players
//   std::shared_ptr<Game> MakeGame(home, visitor);
//   void PlayPartWay(Game&);               // to a point in the middle of the game, unfinished
//   int BoxScorePoints(const Game&, bool home);  // the side's points as its box score counts them
//   std::shared_ptr<Score> ScoreOf(const Game&); // the result a finished game books
// and, where the sport needs them:
//   void AfterLoad(Game&);                 // what a loaded game gets from its host (no journal, ...)
//   void CheckRestored(const Game&);       // the sport's own checks of a game restored mid-way
//   static constexpr bool DRAWS_ALLOWED = true; void CheckDraw(const Game&, const Score&);
//                                          // a sport with draws: its rule for a tied final score
//   static constexpr const char* PENDING_MEND = "...";  // skips the result check until a known
//                                          // fault of the sport is mended (say which)
// PlayNextStep(Game&) is the sport's, next to its game (engine/sports/common/PlayToEnd.h).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Logger.h"
#include "engine/sports/common/GameResult.h"
#include "engine/sports/common/PlayToEnd.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/RandomSource.h"

namespace VexoTest {

// Seeded games each check plays; enough that a fault in one game of twenty shows at once.
inline constexpr int CONTRACT_GAMES = 200;
// No game of any sport takes this many steps: a game still going has a rule that never ends it.
inline constexpr int64_t CONTRACT_MAX_STEPS = 200'000;

template <class Traits>
class SportContract : public ::testing::Test {
protected:
    using Game = typename Traits::Game;
    using Score = typename Traits::Score;

    static std::shared_ptr<Game> NewGame() {
        auto home = Traits::MakeTeam("H");
        auto visitor = Traits::MakeTeam("V");
        return Traits::MakeGame(home, visitor);
    }
    static void AfterLoad(Game& game) {
        if constexpr (requires { Traits::AfterLoad(game); }) Traits::AfterLoad(game);
    }
    // A finished game's booked result: the final score, and the winner it names.
    static void ExpectBookedAsPlayed(const Game& game, int index) {
        const auto score = Traits::ScoreOf(game);
        ASSERT_TRUE(score) << index;
        const auto played = VexoEngine20::GameResult::FinalScore::Of(game);
        EXPECT_EQ(score->GetHomeTeamScore(), played.homeScore) << index;
        EXPECT_EQ(score->GetVisitorTeamScore(), played.visitorScore) << index;
        if (played.homeScore > played.visitorScore) {
            EXPECT_EQ(score->GetWinnerTeamId(), played.homeTeamId) << index;
            EXPECT_EQ(score->GetLoserTeamId(), played.visitorTeamId) << index;
        } else if (played.visitorScore > played.homeScore) {
            EXPECT_EQ(score->GetWinnerTeamId(), played.visitorTeamId) << index;
            EXPECT_EQ(score->GetLoserTeamId(), played.homeTeamId) << index;
        } else if constexpr (requires { requires Traits::DRAWS_ALLOWED; }) {
            Traits::CheckDraw(game, *score);
        } else {
            ADD_FAILURE() << "game " << index << " finished tied " << played.homeScore << "-" << played.visitorScore;
        }
    }
};

TYPED_TEST_SUITE_P(SportContract);

TYPED_TEST_P(SportContract, ASeededGameEndsAndPlaysTheSameAgain) {
    using Game = typename TypeParam::Game;
    std::shared_ptr<Game> first, second;
    for (auto* game : {&first, &second}) {
        Platform::ScopedRandomSeed seed(31);
        *game = this->NewGame();
        PlayToEnd(**game, CONTRACT_MAX_STEPS);
        EXPECT_TRUE(VexoEngine20::IsGameFinished(**game));
    }
    std::string where;
    EXPECT_TRUE(Platform::DeepEquals(*first, *second, &where)) << where;
}

TYPED_TEST_P(SportContract, AGameRestoredMidWayPlaysOnIdentically) {
    using Game = typename TypeParam::Game;
    Platform::ScopedRandomSeed seed(77);
    auto game = this->NewGame();
    TypeParam::PlayPartWay(*game);
    ASSERT_FALSE(VexoEngine20::IsGameFinished(*game));
    const auto bytes = Platform::Nrbf::Write(game);
    auto restored = Platform::Nrbf::Read<std::shared_ptr<Game>>(bytes);
    ASSERT_TRUE(restored);
    this->AfterLoad(*restored);
    std::string where;
    EXPECT_TRUE(Platform::DeepEquals(*restored, *game, &where)) << where;
    if constexpr (requires { TypeParam::CheckRestored(*restored); }) TypeParam::CheckRestored(*restored);

    auto original = Platform::DeepClone(*game);
    this->AfterLoad(*original);
    Platform::RandomSource::Seed(5);
    PlayToEnd(*original, CONTRACT_MAX_STEPS);
    Platform::RandomSource::Seed(5);
    PlayToEnd(*restored, CONTRACT_MAX_STEPS);
    ASSERT_TRUE(VexoEngine20::IsGameFinished(*original));
    EXPECT_EQ(VexoEngine20::GameResult::FinalScore::Of(*restored).homeScore,
              VexoEngine20::GameResult::FinalScore::Of(*original).homeScore);
    EXPECT_EQ(VexoEngine20::GameResult::FinalScore::Of(*restored).visitorScore,
              VexoEngine20::GameResult::FinalScore::Of(*original).visitorScore);
    EXPECT_TRUE(Platform::DeepEquals(*restored, *original, &where)) << where;
}

TYPED_TEST_P(SportContract, AGameWithAnEmptySideStillEnds) {
    Platform::ScopedRandomSeed seed(3);
    // No normal game: what a sport logs about a side without players is not this check's concern.
    VexoEngine20::Logger::ScopedCanLogForTests quiet(false);
    for (bool emptyHome : {false, true}) {
        auto full = TypeParam::MakeTeam("F");
        auto empty = TypeParam::EmptyTeam("E");
        auto game = emptyHome ? TypeParam::MakeGame(empty, full) : TypeParam::MakeGame(full, empty);
        PlayToEnd(*game, CONTRACT_MAX_STEPS);
        EXPECT_TRUE(VexoEngine20::IsGameFinished(*game)) << (emptyHome ? "empty home side" : "empty visitors");
    }
}

TYPED_TEST_P(SportContract, TheWinnerBookedAndTheBoxScoreMatchTheFinalScore) {
    if constexpr (requires { TypeParam::PENDING_MEND; }) GTEST_SKIP() << TypeParam::PENDING_MEND;
    Platform::ScopedRandomSeed seed(2024);
    for (int i = 0; i < CONTRACT_GAMES; ++i) {
        auto game = this->NewGame();
        PlayToEnd(*game, CONTRACT_MAX_STEPS);
        ASSERT_TRUE(VexoEngine20::IsGameFinished(*game)) << i;
        this->ExpectBookedAsPlayed(*game, i);
        const auto played = VexoEngine20::GameResult::FinalScore::Of(*game);
        EXPECT_EQ(TypeParam::BoxScorePoints(*game, true), played.homeScore) << "home, game " << i;
        EXPECT_EQ(TypeParam::BoxScorePoints(*game, false), played.visitorScore) << "visitors, game " << i;
        if (this->HasFailure()) break; // one game shows the fault
    }
}

TYPED_TEST_P(SportContract, ADayOfGamesSavesAndLoads) {
    using Day = typename TypeParam::Day;
    Platform::ScopedRandomSeed seed(12);
    auto day = std::make_shared<Day>();
    for (int i = 0; i < 3; ++i) {
        auto game = this->NewGame();
        PlayToEnd(*game, CONTRACT_MAX_STEPS);
        day->AddGameScore(TypeParam::ScoreOf(*game));
    }
    day->PrepareForSave();
    auto loaded = Platform::Nrbf::Read<std::shared_ptr<Day>>(Platform::Nrbf::Write(day));
    ASSERT_TRUE(loaded);
    std::string where;
    EXPECT_TRUE(Platform::DeepEquals(*loaded, *day, &where)) << where;
    ASSERT_EQ(loaded->GetListGameScores().size(), 3u);
    const auto& first = loaded->GetListGameScores().front();
    EXPECT_EQ(loaded->GetGameScoreById(first->id), first);
    EXPECT_EQ(loaded->GetGameScoreByTeamId(first->visitorTeamId), first);
    EXPECT_EQ(loaded->GetGameScoreByTeamId("nobody"), nullptr);
}

// Two sides without players: no one can score, and the game still ends within the steps any game
// takes, with a winner (or a draw where the sport has them).
TYPED_TEST_P(SportContract, AGameNoSideCanWinStillEndsWithAResult) {
    Platform::ScopedRandomSeed seed(8);
    VexoEngine20::Logger::ScopedCanLogForTests quiet(false);
    auto game = TypeParam::MakeGame(TypeParam::EmptyTeam("A"), TypeParam::EmptyTeam("B"));
    const int64_t steps = PlayToEnd(*game, CONTRACT_MAX_STEPS);
    ASSERT_TRUE(VexoEngine20::IsGameFinished(*game)) << "still going after " << steps << " steps";
    this->ExpectBookedAsPlayed(*game, 0);
}

TYPED_TEST_P(SportContract, AFinishedGameIgnoresAFurtherStep) {
    Platform::ScopedRandomSeed seed(64);
    auto game = this->NewGame();
    PlayToEnd(*game, CONTRACT_MAX_STEPS);
    ASSERT_TRUE(VexoEngine20::IsGameFinished(*game));
    const auto finished = Platform::DeepClone(*game);
    PlayNextStep(*game);
    std::string where;
    EXPECT_TRUE(Platform::DeepEquals(*game, *finished, &where)) << where;
}

REGISTER_TYPED_TEST_SUITE_P(SportContract, ASeededGameEndsAndPlaysTheSameAgain, AGameRestoredMidWayPlaysOnIdentically,
                            AGameWithAnEmptySideStillEnds, TheWinnerBookedAndTheBoxScoreMatchTheFinalScore,
                            ADayOfGamesSavesAndLoads, AGameNoSideCanWinStillEndsWithAResult,
                            AFinishedGameIgnoresAFurtherStep);

} // namespace VexoTest
