/*
 * Turns a basketball player's record into the numbers and answers the my-player career asks for.
 * Titles feed the career score, the fans' score and the title badges; per-game averages feed the
 * teammates' score; the box score feeds the other badges and the franchise player's game record.
 * Register hands a factory to the career engine, and the methods then work from their arguments
 * alone, so they need no order among themselves. A missing player, or one of another sport where
 * basketball figures are needed, gives a low or empty answer instead of an error.
 */
#include "engine/sports/basketball/season/MyPlayerBasketEngine.h"

#include <array>

#include "engine/core/DataContainer.h"
#include "engine/features/MyPlayerFriend.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/features/myplayer/MyPlayerSportRules.h"
#include "engine/sports/basketball/roster/BasketballPlayer.h"
#include "engine/sports/basketball/roster/BasketballRatingHelper.h"

namespace VexoEngine20 {
namespace {

using Rules = MyPlayerSportRules;
using P = BasketballPlayer;

// The coach's scale: a per-game measure of 70 .. 130. The career has no such measure yet, so a
// player with games stands at its bottom.
constexpr float COACH_MEASURE = 0;

// Pairs each title condition with the basketball title that is counted for it; PlayerOfYear reads
// TITLE_POSITION_YEAR. Designated initialisers must keep the order in which the struct declares
// its fields.
const Rules::TitleConditions TITLES{.AllStar = P::TITLE_ALL_STAR,
                                    .Mvp = P::TITLE_MVP,
                                    .PlayerOfWeek = P::TITLE_PLAYER_WEEK,
                                    .PlayerOfMonth = P::TITLE_PLAYER_MONTH,
                                    .PlayerOfYear = P::TITLE_POSITION_YEAR,
                                    .BestDefender = P::TITLE_DEFENDER_YEAR,
                                    .ScoringTitle = P::TITLE_SCORING_TITLE};

} // namespace

// Registers a factory under the number of the basketball game type. Each call of the lambda builds
// a new engine, which loses nothing because the engine keeps no state between calls.
void MyPlayerBasketEngine::Register() {
    MyPlayerEngine::RegisterSportRules(static_cast<int32_t>(DataContainer::GameType::Basketball),
                                       []() -> std::shared_ptr<IMyPlayerSportsRules> { return std::make_shared<MyPlayerBasketEngine>(); });
}

// An MVP title weighs twice an All-Star title: 2 MVP and 3 All-Star titles give 200 * 2 + 100 * 3
// = 700.
int32_t MyPlayerBasketEngine::GetCareerScore(const std::shared_ptr<Season>&, const std::shared_ptr<SportsPlayer>& originalPlayer,
                                             const std::shared_ptr<MyFranchisePlayer>&) {
    if (!originalPlayer) return 0;
    return 200 * Rules::Titles(*originalPlayer, P::TITLE_MVP) + 100 * Rules::Titles(*originalPlayer, P::TITLE_ALL_STAR);
}

int32_t MyPlayerBasketEngine::OnGameEnd(const std::shared_ptr<MyFranchisePlayer>& franchisePlayer,
                                        const std::shared_ptr<SportsPlayer>&, const std::shared_ptr<BasketGameStats>& gameStats,
                                        const std::shared_ptr<MyPlayerMetadata>&) {
    // The three figures go by position: points, rebounds, assists. With either pointer null
    // nothing is recorded, and the result is still 0.
    if (franchisePlayer && gameStats)
        franchisePlayer->OnGameEnd({double(gameStats->PointsMade()), double(gameStats->ReboundsMade()), double(gameStats->assists)});
    // A basketball game pays no bonus of its own.
    return 0;
}

bool MyPlayerBasketEngine::CheckIfConditionIsUnlocked(const std::shared_ptr<MyFranchisePlayer>&,
                                                      const std::shared_ptr<SportsPlayer>& originalPlayer,
                                                      UnlockCondition condition, int32_t v,
                                                      const std::shared_ptr<BasketGameStats>& game) {
    if (!originalPlayer) return false;
    const SportsPlayer& p = *originalPlayer;
    // An empty result means the condition is not about titles and the checks go on. A held false
    // is an answer too and ends here, so title conditions need no box score.
    if (const auto won = Rules::TitleConditionUnlocked(p, condition, v, TITLES))
        return *won;
    const auto* player = dynamic_cast<const BasketballPlayer*>(&p);
    // Everything below needs a game as well as a basketball player, the season and career totals
    // included: without a box score they answer false.
    if (!game || !player) return false;
    switch (condition) {
    case UnlockCondition::PointsScoredInGame: return game->PointsMade() >= v;
    case UnlockCondition::ReboundsInGame: return game->ReboundsMade() >= v;
    case UnlockCondition::AssistsInGame: return game->assists >= v;
    case UnlockCondition::StealsInGame: return game->steals >= v;
    case UnlockCondition::BlocksInGame: return game->blocks >= v;
    case UnlockCondition::SeasonTotalPoints: return player->GetSeasonPointsMade() >= v;
    case UnlockCondition::SeasonTotalRebounds: return player->GetSeasonRebounds() >= v;
    case UnlockCondition::SeasonTotalAssists: return player->SeasonAssists >= v;
    case UnlockCondition::CareerGames: return player->PlayedGames() >= v;
    case UnlockCondition::CareerTotalPoints: return player->GetCareerPointsMade() >= v;
    case UnlockCondition::CareerTotalRebounds: return player->GetCareerRebounds() >= v;
    case UnlockCondition::CareerTotalAssists: return player->careerAssists >= v;
    default: return false;
    }
}

// A missing player and one without games this season both get 0, before the scale is used.
int32_t MyPlayerBasketEngine::GetApprovalCoachScore(const std::shared_ptr<SportsPlayer>& originalPlayer) {
    if (!originalPlayer || originalPlayer->SeasonGames == 0) return 0;
    return Rules::ScaledScore(COACH_MEASURE, 70, 130);
}

int32_t MyPlayerBasketEngine::GetApprovalFansScore(const std::shared_ptr<SportsPlayer>& originalPlayer,
                                                   const std::shared_ptr<MyFranchisePlayer>& franchisePlayer) {
    if (!originalPlayer) return Rules::MIN_SCORE;
    const SportsPlayer& p = *originalPlayer;
    // Example: level 4 with one All-Star title, one MVP, one monthly and two weekly titles gives 2
    // + 2 * 1 + 10 * 1 + 5 * (4 + 1) = 39. The level counts as much as a yearly title, so it moves
    // the sum even for a player without titles.
    const int64_t n = Rules::Titles(p, P::TITLE_PLAYER_WEEK) + 2 * Rules::Titles(p, P::TITLE_PLAYER_MONTH) +
                      10 * Rules::Titles(p, P::TITLE_MVP) +
                      5 * (p.PlayerLevel + Rules::Titles(p, P::TITLE_ALL_STAR) + Rules::Titles(p, P::TITLE_DEFENDER_YEAR) +
                           Rules::Titles(p, P::TITLE_SCORING_TITLE));
    return Rules::FansScore(n, p, franchisePlayer.get());
}

int32_t MyPlayerBasketEngine::GetApprovalTeammatesScore(const std::shared_ptr<SportsPlayer>& originalPlayer) {
    // The cast of a null pointer gives null, so this one test covers a missing player and one of
    // another sport.
    const auto* player = dynamic_cast<const BasketballPlayer*>(originalPlayer.get());
    if (!player || player->SeasonGames == 0) return 0;
    // Each half runs from 1 to 50 and is cut to a whole number before the sum. 3 assists and 7.5
    // rebounds a game give 25.5 each, so 25 + 25 = 50; 6 and 15 give 100.
    const int64_t assists = Platform::TruncateToInt(NumberExtensions::Remap(static_cast<float>(player->GetSeasonAssistsPerGame()), 0, 6, 1, 50));
    const int64_t rebounds = Platform::TruncateToInt(NumberExtensions::Remap(static_cast<float>(player->GetSeasonReboundsPerGame()), 0, 15, 1, 50));
    return Rules::Clamp(assists + rebounds);
}

// The slots are numbered, not named, so this order gives Stat1 to Stat5 their basketball meaning.
// For a player of another sport the friend is left as he was.
void MyPlayerBasketEngine::ImportFriendRatings(MyPlayerFriend& f, const SportsPlayer& player) const {
    const auto* p = dynamic_cast<const BasketballPlayer*>(&player);
    if (!p) return;
    f.Stat1 = BasketballRatingHelper::GetShootingRating(*p);
    f.Stat2 = BasketballRatingHelper::Get3PtsShootingRating(*p);
    f.Stat3 = BasketballRatingHelper::GetReboundsRating(*p);
    f.Stat4 = BasketballRatingHelper::GetPassingRating(*p);
    f.Stat5 = BasketballRatingHelper::GetDefenseRating(*p);
}

std::string MyPlayerBasketEngine::GetPlayerPositionLabel(const IStringProvider&, const SportsPlayer& player) const {
    static constexpr std::array<const char*, 5> LABELS{"PG", "SG", "SF", "PF", "C"};
    const auto* p = dynamic_cast<const BasketballPlayer*>(&player);
    // The range test comes before the cast to size_t, where a negative position would turn into a
    // huge index. Position 0 gives PG, 4 gives C, and anything outside gives an empty label.
    return p && p->Position >= 0 && p->Position < static_cast<int32_t>(LABELS.size()) ? LABELS[static_cast<size_t>(p->Position)] : "";
}

} // namespace VexoEngine20
