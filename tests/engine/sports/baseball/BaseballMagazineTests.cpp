/*
 * Checks how the magazine writer fills a sub-article with league facts, and when it drops one.
 * Each test arranges a twelve-team league, the user's profile or the journal, then hands a short
 * text and an article kind to Piece, which returns the finished text, or nullopt when the facts
 * are missing. The journal and the data container are singletons, so the fixture clears the
 * journal before and after each test and removes the profile at the end. Where several picks are
 * allowed, the tests repeat the call twenty times and check only that each pick is an allowed one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BaseballTextFixture.h"
#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballMinorTeam.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/text/BaseballTreskoEngine.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/journal/ChroniclerEngine.h"

using namespace VexoEngine20;

namespace VexoTest::Baseball {
namespace {

using Kind = TreskoMagazineSample::ArticleType;

class BaseballMagazineTest : public BaseballTextTest {
protected:
    void SetUp() override {
        BaseballTextTest::SetUp();
        writer.Init(ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH));
        ChroniclerEngine::GetInstance().ClearChronicles();
        season = LeagueOf(12);
        for (size_t t = 0; t < season->ListTeams.size(); ++t) {
            auto& team = season->ListTeams[t];
            // Rankings run against the league order: T0 gets 12 and T11 gets 1, so the five lowest
            // belong to T7 to T11.
            team->PreviousPowerRanking = static_cast<int32_t>(12 - t);
            for (int i = 0; i < 2; ++i) {
                auto b = std::make_shared<BaseballBatter>(Platform::LoadTag{});
                // Id and name are the same text, such as T3b1, unless a test renames the batter.
                b->Id = b->Name = team->Id + "b" + std::to_string(i);
                team->listBatters.push_back(b);
            }
        }
        auto& container = DataContainer::Instance();
        container.Player = std::make_shared<PlayerProfile>();
        // The user runs T0; pieces about the user's own team depend on this id.
        container.Player->TeamId = "T0";
    }
    void TearDown() override {
        ChroniclerEngine::GetInstance().ClearChronicles();
        DataContainer::Instance().Player.reset();
        BaseballTextTest::TearDown();
    }
    std::shared_ptr<BaseballBatter> BatterOf(int team, int i) { return season->ListTeams[static_cast<size_t>(team)]->listBatters[static_cast<size_t>(i)]; }
    // The sub-article as the issue prints it, names put back.
    std::optional<std::string> Piece(Kind kind, const std::string& text) {
        // The writer parks names in this object and ResolveMarkup puts them back, so both calls
        // must use the same one.
        VerbatimValues values;
        const auto piece = writer.TransformMagazineArticle(season.get(), text, kind, values);
        if (!piece) return std::nullopt;
        return values.ResolveMarkup(*piece);
    }
    static std::string Link(const Npc& player) { return BaseTreskoEngine::MakePlayerLink(player, true); }

    // As a member it keeps the logger silent for the whole test, including the pieces that are
    // meant to fail.
    Logger::ScopedCanLogForTests quiet{false};
    BaseballTreskoEngine writer;
    std::shared_ptr<BaseballSeason> season;
};

TEST_F(BaseballMagazineTest, EachKindNamesItsPlayerAndTeam) {
    // The all-star level batter with the best last game; the first of equals in league order.
    for (int t : {3, 5}) {
        BatterOf(t, 1)->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
        // T3 and T5 are level at 30, so T3, earlier in the league, must be the one named.
        BatterOf(t, 1)->lastGameScore = 30;
    }
    BatterOf(5, 1)->Name = TRICKY_NAME;
    BatterOf(4, 0)->lastGameScore = 90; // not an all-star
    EXPECT_EQ(Piece(Kind::RecentGameScore, "PLAYER of TEAM."), Link(*BatterOf(3, 1)) + " of the Town T3 Club T3.");

    // Rookies with more than 20 games, the five best by season OPS.
    for (int t = 0; t < 7; ++t) {
        auto rookie = BatterOf(t, 0);
        rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
        // T6 has the most hits, 26 in 100 at-bats, but exactly 20 games is not enough. That leaves
        // T0 to T5, and T0 with 20 hits is the sixth of them, so neither T0 nor T6 may be named.
        rookie->SeasonGames = t == 6 ? 20 : 30;
        rookie->seasonAtBat = 100;
        rookie->seasonHits = 20 + t;
    }
    for (int i = 0; i < 20; ++i) {
        const auto piece = Piece(Kind::RookieOfYearPrediction, "PLAYER");
        ASSERT_TRUE(piece);
        EXPECT_TRUE(*piece != Link(*BatterOf(0, 0)) && *piece != Link(*BatterOf(6, 0))) << *piece;
    }

    // Journal entries: the entry's teams; the BigWin score; none without an entry or its loser.
    EXPECT_EQ(Piece(Kind::Trade, "TEAM and TEAM2"), std::nullopt);
    ChroniclerEngine::GetInstance().AddChronicle(Chronicle::ChronicleType::Trade, "", "T2", "T7");
    EXPECT_EQ(Piece(Kind::Trade, "TEAM and TEAM2"), "the Town T2 Club T2 and the Town T7 Club T7");
    // No team has the id "gone", so the loser cannot be named and the whole piece is dropped.
    ChroniclerEngine::GetInstance().AddChronicle(Chronicle::ChronicleType::BigWin, "T4", "gone", 12, 1);
    EXPECT_EQ(Piece(Kind::BigWin, "TEAM SCORE TEAM2"), std::nullopt);
    // Without this the entry with the unknown loser would still be in the journal for the next
    // BigWin piece.
    ChroniclerEngine::GetInstance().ClearChronicles();
    ChroniclerEngine::GetInstance().AddChronicle(Chronicle::ChronicleType::BigWin, "T4", "T1", 12, 1);
    EXPECT_EQ(Piece(Kind::BigWin, "TEAM SCORE TEAM2"), "the Town T4 Club T4 12-1 the Town T1 Club T1");
    // The entry holds only the batter's id; his tricky name has to be looked up in the league and
    // escaped.
    ChroniclerEngine::GetInstance().AddChronicle(Chronicle::ChronicleType::Training, BatterOf(5, 1)->Id, "T5");
    const auto training = Piece(Kind::Training, "PLAYER trains.");
    ASSERT_TRUE(training);
    EXPECT_NE(training->find(TRICKY_ESCAPED), std::string::npos) << *training;

    // The cup pick among the five lowest previous rankings (T7..T11 here).
    for (int i = 0; i < 20; ++i) {
        const auto pick = Piece(Kind::CupPrediction, "TEAM");
        ASSERT_TRUE(pick);
        // The name ends in the team id, as in "the Town T9 Club T9", so the digits after the last
        // T are the team number.
        const int number = std::stoi(pick->substr(pick->rfind('T') + 1));
        EXPECT_GE(number, 7) << *pick;
    }
    // This kind takes nothing from the league: even the word TEAM stays as written.
    EXPECT_EQ(Piece(Kind::QelDevelopers, "The TEAM behind the game."), "The TEAM behind the game.");
}

TEST_F(BaseballMagazineTest, MissingFactsDropThePiece) {
    EXPECT_EQ(Piece(Kind::RecentGameScore, "PLAYER"), std::nullopt) << "no all-star batter";
    EXPECT_EQ(Piece(Kind::MvpInterview, "PLAYER"), std::nullopt);
    EXPECT_EQ(Piece(Kind::MinorTeam, "TEAM"), std::nullopt) << "no farm team";
    EXPECT_EQ(Piece(Kind::StadiumChef, "CHEF"), std::nullopt);
    // A piece about the user's team in a league without one.
    DataContainer::Instance().Player->TeamId.clear();
    EXPECT_EQ(Piece(Kind::TeamToWatch, "TEAM").has_value(), true) << "another team is named";
    EXPECT_EQ(Piece(Kind::InternationalScout, "SCOUT of TEAM"), std::nullopt);

    // An empty farm team leaves a random name for the expander.
    auto farm = std::make_shared<BaseballMinorTeam>();
    farm->Name = "Mudcats";
    farm->CoachName = "Lou Vance";
    farm->Wins = 7;
    farm->Losses = 3;
    DataContainer::Instance().SetMinorTeam(farm);
    // With nobody on the farm team PLAYER turns into RNAME, which a later step fills in, while the
    // team, the 7-3 record and the coach are already set.
    EXPECT_EQ(Piece(Kind::MinorTeam, "TEAM at RECORD under COACH: PLAYER."), "the Mudcats at 7-3 under Lou Vance: RNAME.");
}

} // namespace
} // namespace VexoTest::Baseball
