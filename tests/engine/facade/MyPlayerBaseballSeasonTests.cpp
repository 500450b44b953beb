// A my-player career followed through a real baseball season, day by day through the facade: his
// box-score line reaches the career each game, and his points, badges, sponsor rewards and mails
// move as the career's rules say.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ConfigAsset.h"
#include "engine/core/DataContainer.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/personality/WillData.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/league/universities/UniversityData.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/core/Logger.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/VexoEngine.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/features/neverending/NeverendingData.h"
#include "engine/features/myplayer/MyPlayerMetadata.h"
#include "engine/features/myplayer/MyPlayerSportRules.h"
#include "engine/league/SeasonConfig.h"
#include "engine/sports/baseball/BaseballSport.h"
#include "engine/sports/baseball/game/BaseballGameConsts.h"
#include "engine/sports/baseball/game/BaseballGameHelper.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "platform/system/RandomSource.h"
#include "tests/engine/sports/baseball/BaseballSeasonFixtures.h"

namespace VexoTest::Facade {
namespace {

using namespace VexoEngine20;

class MyPlayerBaseballSeason : public Baseball::BaseballSaveFolderTest {
protected:
    void SetUp() override {
        BaseballSaveFolderTest::SetUp();
        BaseballDataContainer::Instance().DataSaver = saver;
        // The sport mode's start-up, with the assets the user's days read.
        VexoEngine mode;
        mode.DataSaver = saver;
        auto story = NeverendingData::Load();
        story->ImportFromJson();
        mode.NeverendingData = story;
        mode.TreskoData = ConfigAsset::Load<TreskoData>(TreskoData::RESOURCE_PATH);
        mode.ScoutingMetadata = ScoutingMetadata::Load();
        mode.UniversityMetadatas = UniversityMetadatas::Load();
        mode.MornelMetadata = MornelMetadata::Load();
        mode.WillData = WillData::Load();
        mode.ProceduralTextMetadata = ProceduralTextMetadata::Load();
        mode.MyPlayerMetadata = MyPlayerMetadata::Load();
        auto& engine = MyPlayerEngine::GetInstance();
        engine.ResetForTests();
        mode.Init(DataContainer::GameType::Baseball);
        auto& data = DataContainer::Instance();
        data.Player = std::make_shared<PlayerProfile>();
        data.Player->TeamId = "T0";
        engine.ChooseSportRules();
    }
    void TearDown() override {
        MyPlayerEngine::GetInstance().ResetForTests();
        DataContainer::Instance().DropTextGenerators();
        BaseballSaveFolderTest::TearDown();
    }
    Logger::ScopedCanLogForTests quiet{false};
};

// The rookie's points for a game, as his level pays them: half a level less in his first twenty.
int32_t LevelPoints(int32_t base, const SportsPlayer& p) {
    int32_t points = base * (p.PlayerLevel + 1);
    if (p.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE && p.SeasonGames < 20) points -= base / 2;
    return points;
}

// The user's line-up: the last of its nine makes room for him when he is not in it.
void KeepInLineup(BaseballTeam& team, const BaseballBatter& me) {
    auto& batters = team.listBatters;
    const auto lineup = static_cast<std::ptrdiff_t>(BaseballGameConsts::BATTING_LINEUP_COUNT);
    const auto it = std::find_if(batters.begin(), batters.end(), [&](const auto& b) { return b.get() == &me; });
    if (it != batters.end() && it - batters.begin() >= lineup && static_cast<std::ptrdiff_t>(batters.size()) >= lineup)
        std::iter_swap(it, batters.begin() + (lineup - 1));
}

TEST_F(MyPlayerBaseballSeason, HisLinesReachTheCareerEveryGameAndPayAsTheRulesSay) {
    Platform::RandomSource::Seed(3);
    auto season = BaseballSport::NewSeason(Baseball::GeneratedLeagueTeams(10));
    season->SeasonConfig = std::make_shared<SeasonConfig>();
    season->SeasonConfig->IsMyFranchisePlayerMode = true;
    auto& engine = MyPlayerEngine::GetInstance();
    const auto& meta = *engine.MyPlayerMetadata;
    const auto team = season->GetBaseballTeamById("T0");
    ASSERT_NE(team, nullptr);
    const auto me = team->listBatters.front();
    me->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    engine.CreateFranchisePlayer(*me, false, true);
    const auto record = engine.GetPlayer();
    ASSERT_NE(record, nullptr);
    const auto sponsor = meta.GetSponsorById("sp_brightwick");
    ASSERT_NE(sponsor, nullptr);
    engine.SignWithSponsor(*sponsor);
    // Signing brings the sponsor's friend and his one welcome mail; game days write none.
    ASSERT_EQ(engine.GetInboxMessages().size(), 1u);
    const auto gamesReward = sponsor->ListRewards.at(0);
    ASSERT_EQ(gamesReward->UnlockCondition, UnlockCondition::SeasonGames);

    // Each badge the season can bring, and when it holds after a game.
    struct BadgeRule {
        const char* id;
        std::function<bool(const BaseballBatter&, const BaseballGameStats&)> holds;
    };
    const std::vector<BadgeRule> rules = {
        {"b_train", [](const BaseballBatter&, const BaseballGameStats&) { return true; }},
        {"b_career_100", [](const BaseballBatter& b, const BaseballGameStats&) { return b.PlayedGames() >= 100; }},
        {"b_games_10", [](const BaseballBatter& b, const BaseballGameStats&) { return b.SeasonGames >= 10; }},
        {"b_hits_3", [](const BaseballBatter&, const BaseballGameStats& g) { return g.Hits >= 3; }},
        {"b_hr_1", [](const BaseballBatter&, const BaseballGameStats& g) { return g.Hr >= 1; }},
        {"b_sb_1", [](const BaseballBatter&, const BaseballGameStats& g) { return g.Steals >= 1; }},
        {"b_season_hits_40", [](const BaseballBatter& b, const BaseballGameStats&) { return b.seasonHits >= 40; }},
        {"b_season_hr_8", [](const BaseballBatter& b, const BaseballGameStats&) { return b.seasonHomeruns >= 8; }},
    };
    std::set<std::string> expectedBadges;
    const auto completeRewards = [&] {
        int64_t sum = 0;
        for (const auto& cat : meta.BadgesCategories->ListCategories)
            if (!cat->ListBadges.empty() && cat->HasAllBadgesUnlocked(*record)) sum += cat->RewardFranchisePoints;
        return sum;
    };

    int games = 0, restDays = 0, sponsorPaid = 0, fullLevelGames = 0;
    double lastAtBats = 0;
    while (!season->IsInPlayoffs()) {
        const int day = season->CurrentDay;
        const int32_t pointsBefore = record->FranchisePoints;
        const int32_t seasonGamesBefore = me->SeasonGames;
        const int64_t categoriesBefore = completeRewards();
        // The user bats him most days: back in the line-up when the rotation took him out, but
        // not every day, so his rest days come too.
        if (day % 4 != 0) KeepInLineup(*team, *me);
        Platform::RandomSource::Seed(BaseballSport::DaySeed(*season));
        ASSERT_TRUE(VexoEngine::FinishGameDay(season, nullptr, false));
        const auto played = season->GetGameDay(day);
        const auto score = played ? played->GetGameScoreByTeamId(team->Id) : nullptr;
        if (!score) continue;
        ++games;
        const auto plays = BaseballGameHelper::GetListHitResultsForBatter(score->GetHitResultsForTeam(team->Id), *me);
        if (plays.empty()) {
            // A rest day: his level pays, nothing else; his last line stays.
            ++restDays;
            EXPECT_EQ(me->SeasonGames, seasonGamesBefore) << "day " << day;
            EXPECT_EQ(record->FranchisePoints, pointsBefore + LevelPoints(meta.BaseBonusTpPerGamePerLevel, *me)) << "day " << day;
            EXPECT_EQ(record->LastGameStats1, lastAtBats) << "day " << day;
            EXPECT_EQ(record->SponsorReward0Count, sponsorPaid) << "day " << day;
            continue;
        }
        const auto line = BaseballGameHelper::GetBoxscoreStatsForBatter(plays);
        lastAtBats = line.AtBat;
        // His line of the day, as the box score has it.
        EXPECT_EQ(record->LastGameStats1, line.AtBat) << "day " << day;
        EXPECT_EQ(record->LastGameStats2, line.Hits) << "day " << day;
        EXPECT_EQ(record->LastGameStats3, line.Hr) << "day " << day;
        EXPECT_EQ(record->LastGameStats4, line.Steals) << "day " << day;
        EXPECT_EQ(record->LastGameStats5, line.Walks) << "day " << day;
        EXPECT_EQ(me->SeasonGames, seasonGamesBefore + 1) << "day " << day;

        // The points: his level, the line's game score, the sponsor's season-games reward once he
        // has ten games, and a category's reward the day it completes.
        const bool sponsorPays = me->SeasonGames >= gamesReward->UnlockConditionValue;
        sponsorPaid += sponsorPays ? 1 : 0;
        if (me->SeasonGames >= 20) ++fullLevelGames;
        const int64_t expected = int64_t{pointsBefore} + LevelPoints(meta.BaseBonusTpPerGamePerLevel, *me) +
                                 MyPlayerSportRules::GameBonus(meta.GameScoreMultiplierForBonus, line.GetGamescore()) +
                                 (sponsorPays ? gamesReward->FranchisePointsReward : 0) + completeRewards() - categoriesBefore;
        EXPECT_EQ(record->FranchisePoints, expected) << "day " << day;
        EXPECT_EQ(record->SponsorReward0Count, sponsorPaid) << "day " << day;

        for (const auto& rule : rules)
            if (rule.holds(*me, line)) expectedBadges.insert(rule.id);
        EXPECT_EQ(std::set<std::string>(record->ListUnlockedBadges.begin(), record->ListUnlockedBadges.end()), expectedBadges)
            << "day " << day;
    }
    EXPECT_EQ(games, season->DaysInSeason());
    // A regular of the small league's season, rested now and then: past his twentieth game (a
    // rookie's half level gone), paid by the sponsor from his tenth.
    EXPECT_GT(restDays, 0);
    EXPECT_EQ(me->SeasonGames, games - restDays);
    EXPECT_GT(me->SeasonGames, 30);
    EXPECT_EQ(fullLevelGames, me->SeasonGames - 19);
    EXPECT_EQ(sponsorPaid, me->SeasonGames - 9);
    EXPECT_TRUE(record->IsBadgeUnlocked("b_games_10"));
    EXPECT_EQ(record->SponsorReward1Count, 0);
    EXPECT_EQ(engine.GetInboxMessages().size(), 1u);
    EXPECT_EQ(me->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);

    // His at-bats make him a regular at the season's end, and his games then pay a full level more.
    EXPECT_GT(me->seasonAtBat, 160);
    me->UpdatePlayerAfterSeason(false);
    EXPECT_EQ(me->PlayerLevel, SportsPlayer::PLAYER_LEVEL_NORMAL);
    engine.OnSeasonEnd();
    EXPECT_EQ(record->SponsorLevel, 2);
    const int32_t before = record->FranchisePoints;
    engine.OnGameEnd<BaseballGameStats>(me, nullptr);
    EXPECT_EQ(record->FranchisePoints, before + 2 * meta.BaseBonusTpPerGamePerLevel);
}

} // namespace
} // namespace VexoTest::Facade
