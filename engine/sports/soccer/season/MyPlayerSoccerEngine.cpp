/*
 * Judges a my-player career by soccer rules, once Register has put a factory for it into
 * MyPlayerEngine under the soccer game type. The methods read titles and season or career numbers
 * from the player and one match's numbers from SoccerGameStats, then leave the common arithmetic
 * to MyPlayerSportRules. OnGameEnd also passes data on, handing the match's numbers to the
 * franchise player. Nothing is kept between calls.
 */
#include "engine/sports/soccer/season/MyPlayerSoccerEngine.h"

#include "engine/core/DataContainer.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/features/myplayer/MyPlayerSportRules.h"
#include "engine/sports/soccer/roster/SoccerPlayer.h"

namespace VexoEngine20 {
namespace {

using Rules = MyPlayerSportRules;
using P = SoccerPlayer;

// Tells the shared rules which soccer title answers which title condition; PlayerOfYear is
// answered by the position title. The designators must follow the order in which TitleConditions
// declares its fields, or this doesn't compile.
const Rules::TitleConditions TITLES{.AllStar = P::TITLE_ALL_STAR,
                                    .Mvp = P::TITLE_MVP,
                                    .PlayerOfWeek = P::TITLE_PLAYER_WEEK,
                                    .PlayerOfMonth = P::TITLE_PLAYER_MONTH,
                                    .PlayerOfYear = P::TITLE_POSITION_YEAR,
                                    .BestDefender = P::TITLE_BEST_DEFENDER,
                                    .ScoringTitle = P::TITLE_SCORING_TITLE};

} // namespace

void MyPlayerSoccerEngine::Register() {
    // The lambda captures nothing and builds a new engine on each call.
    MyPlayerEngine::RegisterSportRules(static_cast<int32_t>(DataContainer::GameType::Soccer),
                                       []() -> std::shared_ptr<IMyPlayerSportsRules> { return std::make_shared<MyPlayerSoccerEngine>(); });
}

int32_t MyPlayerSoccerEngine::GetCareerScore(const std::shared_ptr<Season>&, const std::shared_ptr<SportsPlayer>& originalPlayer,
                                             const std::shared_ptr<MyFranchisePlayer>&) {
    if (!originalPlayer) return 0;
    // One MVP title weighs as much as two all-star titles: 1 MVP and 3 all-star titles give 200 +
    // 300 = 500.
    return 200 * Rules::Titles(*originalPlayer, P::TITLE_MVP) + 100 * Rules::Titles(*originalPlayer, P::TITLE_ALL_STAR);
}

int32_t MyPlayerSoccerEngine::OnGameEnd(const std::shared_ptr<MyFranchisePlayer>& franchisePlayer,
                                        const std::shared_ptr<SportsPlayer>&, const std::shared_ptr<SoccerGameStats>& gameStats,
                                        const std::shared_ptr<MyPlayerMetadata>& myPlayerMetadata) {
    // Without a franchise player or match stats nothing is recorded and no bonus is paid. Missing
    // metadata is milder: the match is still recorded, and the bonus is worked out with a
    // multiplier of 0.
    if (!franchisePlayer || !gameStats) return 0;
    const auto& g = *gameStats;
    // The numbers are told apart by position alone, so their order is part of the contract with
    // the franchise player.
    franchisePlayer->OnGameEnd({double(g.Goals), double(g.Shots), double(g.ShotsOnTarget), double(g.Assists), double(g.Interceptions)});
    // A match scored -10 or worse pays nothing.
    return Rules::GameBonus(myPlayerMetadata ? myPlayerMetadata->GameScoreMultiplierForBonus : 0, 2 * int64_t{g.GetGameScore()} + 20);
}

bool MyPlayerSoccerEngine::CheckIfConditionIsUnlocked(const std::shared_ptr<MyFranchisePlayer>&,
                                                      const std::shared_ptr<SportsPlayer>& originalPlayer,
                                                      UnlockCondition condition, int32_t v,
                                                      const std::shared_ptr<SoccerGameStats>& game) {
    if (!originalPlayer) return false;
    const SportsPlayer& p = *originalPlayer;
    // A result that holds a value settles the condition, even when that value is false. An empty
    // one means it isn't a title condition, and the stats below decide.
    if (const auto won = Rules::TitleConditionUnlocked(p, condition, v, TITLES))
        return *won;
    const auto* player = dynamic_cast<const SoccerPlayer*>(&p);
    // From here on both the match and a soccer player are required, for the season and career
    // totals too.
    if (!game || !player) return false;
    switch (condition) {
    case UnlockCondition::PointsScoredInGame: return game->Goals >= v;
    case UnlockCondition::AssistsInGame: return game->Assists >= v;
    // Interceptions stand in for steals, and both conditions look at this one match; the season
    // count has its own case below.
    case UnlockCondition::StealsInGame:
    case UnlockCondition::Steals: return game->Interceptions >= v;
    case UnlockCondition::SeasonTotalPoints: return player->SeasonGoals >= v;
    case UnlockCondition::SeasonTotalAssists: return player->SeasonAssists >= v;
    case UnlockCondition::SeasonSteals: return player->SeasonInterceptions >= v;
    case UnlockCondition::CareerTotalPoints: return player->CareerGoals >= v;
    case UnlockCondition::CareerTotalAssists: return player->CareerAssists >= v;
    default: return false;
    }
}

int32_t MyPlayerSoccerEngine::GetApprovalCoachScore(const std::shared_ptr<SportsPlayer>& originalPlayer) {
    const auto* player = dynamic_cast<const SoccerPlayer*>(originalPlayer.get());
    // The games check also guards the division below. That division drops the fraction: 7 goals in
    // 12 games are 70 / 12 = 5.
    if (!player || player->SeasonGames == 0) return 0;
    // Goals per ten games, in whole goals.
    return Rules::ScaledScore(static_cast<float>(int64_t{player->SeasonGoals} * 10 / player->SeasonGames), 0, 10);
}

int32_t MyPlayerSoccerEngine::GetApprovalFansScore(const std::shared_ptr<SportsPlayer>& originalPlayer,
                                                   const std::shared_ptr<MyFranchisePlayer>& franchisePlayer) {
    if (!originalPlayer) return Rules::MIN_SCORE;
    const SportsPlayer& p = *originalPlayer;
    // Weighted sum of fame: a week title counts 1, a month title 2, a level, all-star or position
    // title 5, a rookie or MVP title 10. Level 2 with 3 week titles, 1 month title and 1 MVP title
    // gives 3 + 2 + 10 + 10 = 25.
    const int64_t n = Rules::Titles(p, P::TITLE_PLAYER_WEEK) + 2 * Rules::Titles(p, P::TITLE_PLAYER_MONTH) +
                      10 * (Rules::Titles(p, P::TITLE_ROOKIE_YEAR) + Rules::Titles(p, P::TITLE_MVP)) +
                      5 * (p.PlayerLevel + Rules::Titles(p, P::TITLE_ALL_STAR) + Rules::Titles(p, P::TITLE_POSITION_YEAR));
    return Rules::FansScore(n, p, franchisePlayer.get());
}

int32_t MyPlayerSoccerEngine::GetApprovalTeammatesScore(const std::shared_ptr<SportsPlayer>& originalPlayer) {
    const auto* player = dynamic_cast<const SoccerPlayer*>(originalPlayer.get());
    // No season match means no rating to average, so the score is 0.
    if (!player || player->SeasonGames == 0) return 0;
    return Rules::ScaledScore(static_cast<float>(player->GetAverageGameRating()), 2, 10);
}

std::string MyPlayerSoccerEngine::GetPlayerPositionLabel(const IStringProvider&, const SportsPlayer& player) const {
    // A player of another sport gets an empty label.
    const auto* p = dynamic_cast<const SoccerPlayer*>(&player);
    return p ? SoccerPlayer::PositionName(p->Position) : std::string();
}

} // namespace VexoEngine20
