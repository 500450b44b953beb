/*
 * Supplies football's answers to the franchise-player mode: career score, game bonus, unlock
 * conditions, approval scores and position labels. Register hands MyPlayerEngine a factory for
 * these rules, and the shared arithmetic, such as counting titles and scaling scores, is left to
 * MyPlayerSportRules. Players arrive as the general SportsPlayer type, so methods that need
 * football statistics cast first and fall back to zero, false or an empty label when the cast
 * fails.
 */
#include "engine/sports/football/season/MyPlayerFootballEngine.h"

#include <array>

#include "engine/core/DataContainer.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/features/myplayer/MyPlayerSportRules.h"
#include "engine/sports/football/roster/FootballPlayer.h"

namespace VexoEngine20 {
namespace {

using Rules = MyPlayerSportRules;
using P = FootballPlayer;

// Football answers only these four title conditions: player of the year, best defender and the
// scoring title unlock nothing here.
const Rules::TitleConditions TITLES{.AllStar = P::TITLE_PLAYER_ALL_STAR,
                                    .Mvp = P::TITLE_PLAYER_MVP,
                                    .PlayerOfWeek = P::TITLE_PLAYER_WEEK,
                                    .PlayerOfMonth = P::TITLE_PLAYER_MONTH,
                                    .PlayerOfYear = std::nullopt,
                                    .BestDefender = std::nullopt,
                                    .ScoringTitle = std::nullopt};

} // namespace

// The factory is stored under the number of the football game type and builds a fresh rules object
// at each call.
void MyPlayerFootballEngine::Register() {
    MyPlayerEngine::RegisterSportRules(static_cast<int32_t>(DataContainer::GameType::Football),
                                       []() -> std::shared_ptr<IMyPlayerSportsRules> { return std::make_shared<MyPlayerFootballEngine>(); });
}

// An MVP title counts 200, an All-Star title 100 and a played game 1: 2 MVP titles, 3 All-Star
// titles and 150 games give 400 + 300 + 150 = 850. The sum is clamped to 0..INT32_MAX before it is
// narrowed to 32 bits.
int32_t MyPlayerFootballEngine::GetCareerScore(const std::shared_ptr<Season>&, const std::shared_ptr<SportsPlayer>& originalPlayer,
                                               const std::shared_ptr<MyFranchisePlayer>&) {
    if (!originalPlayer) return 0;
    const int64_t score = 200 * Rules::Titles(*originalPlayer, P::TITLE_PLAYER_MVP) +
                          100 * Rules::Titles(*originalPlayer, P::TITLE_PLAYER_ALL_STAR) +
                          Platform::TruncateToInt<int64_t>(originalPlayer->PlayedGames());
    return static_cast<int32_t>(std::clamp<int64_t>(score, 0, INT32_MAX));
}

int32_t MyPlayerFootballEngine::OnGameEnd(const std::shared_ptr<MyFranchisePlayer>& franchisePlayer,
                                          const std::shared_ptr<SportsPlayer>&, const std::shared_ptr<FootballGameStats>& gameStats,
                                          const std::shared_ptr<MyPlayerMetadata>& myPlayerMetadata) {
    // Without a franchise player or game statistics nothing is recorded and no bonus is given.
    if (!franchisePlayer || !gameStats) return 0;
    const auto& g = *gameStats;
    // The values are told apart by position alone, so their order must stay: passes made,
    // attempts, total yards, touchdowns.
    franchisePlayer->OnGameEnd({double(g.PassingMade), double(g.PassingAttempts), double(g.TotalYards()), double(g.Touchdowns)});
    // Missing metadata only sets the multiplier to 0; the game has been recorded already.
    return Rules::GameBonus(myPlayerMetadata ? myPlayerMetadata->GameScoreMultiplierForBonus : 0, g.GetGamescore());
}

bool MyPlayerFootballEngine::CheckIfConditionIsUnlocked(const std::shared_ptr<MyFranchisePlayer>&,
                                                        const std::shared_ptr<SportsPlayer>& originalPlayer,
                                                        UnlockCondition condition, int32_t v,
                                                        const std::shared_ptr<FootballGameStats>& game) {
    if (!originalPlayer) return false;
    const SportsPlayer& p = *originalPlayer;
    // Title conditions are tried first. A filled result ends the check even when it is false; only
    // an empty one goes on to the switch.
    if (const auto won = Rules::TitleConditionUnlocked(p, condition, v, TITLES))
        return *won;
    // Despite the name this is a football player of any position. It is null for another sport's
    // player, which keeps both career passing conditions locked.
    const auto* qb = dynamic_cast<const FootballPlayer*>(&p);
    switch (condition) {
    case UnlockCondition::CareerGames: return p.PlayedGames() >= v;
    // These two count the season's passing, as the career screens show it.
    case UnlockCondition::CareerTotalPoints: return qb && qb->seasonPassingTouchdown >= v;
    case UnlockCondition::CareerTotalAssists: return qb && qb->seasonPassingMade >= v;
    // A game's rows need more than the value.
    case UnlockCondition::PointsScoredInGame: return game && game->Touchdowns > v;
    // With v = 20, 20 completed passes leave this locked and 21 unlock it, while the career
    // conditions above unlock at exactly v.
    case UnlockCondition::AssistsInGame: return game && game->PassingMade > v;
    case UnlockCondition::RushYardsGame: return game && game->TotalRushingYards > v;
    default: return false;
    }
}

int32_t MyPlayerFootballEngine::GetApprovalCoachScore(const std::shared_ptr<SportsPlayer>& originalPlayer) {
    const auto* qb = dynamic_cast<const FootballPlayer*>(originalPlayer.get());
    // A season without games scores 0, as there is no passing record to judge yet.
    if (!qb || qb->SeasonGames == 0) return 0;
    return Rules::ScaledScore(static_cast<float>(qb->GetSeasonPassingPercentage()), 0.45f, 0.68f);
}

int32_t MyPlayerFootballEngine::GetApprovalFansScore(const std::shared_ptr<SportsPlayer>& originalPlayer,
                                                     const std::shared_ptr<MyFranchisePlayer>& franchisePlayer) {
    if (!originalPlayer) return Rules::MIN_SCORE;
    const SportsPlayer& p = *originalPlayer;
    // A weekly title weighs 1, a monthly one 2, an MVP title 10, and each player level, All-Star
    // title and MVP candidacy 5. Level 4 with one All-Star title, 3 weekly titles and 1 monthly
    // title gives 3 + 2 + 5 x (4 + 1) = 30.
    const int64_t n = Rules::Titles(p, P::TITLE_PLAYER_WEEK) + 2 * Rules::Titles(p, P::TITLE_PLAYER_MONTH) +
                      10 * Rules::Titles(p, P::TITLE_PLAYER_MVP) +
                      5 * (p.PlayerLevel + Rules::Titles(p, P::TITLE_PLAYER_ALL_STAR) +
                           Rules::Titles(p, P::TITLE_PLAYER_MVP_CANDIDATE));
    return Rules::FansScore(n, p, franchisePlayer.get());
}

int32_t MyPlayerFootballEngine::GetApprovalTeammatesScore(const std::shared_ptr<SportsPlayer>& originalPlayer) {
    const auto* qb = dynamic_cast<const FootballPlayer*>(originalPlayer.get());
    // The check for zero games also protects the division below.
    if (!qb || qb->SeasonGames == 0) return 0;
    return Rules::ScaledScore(static_cast<float>(qb->seasonPassingTouchdown / qb->SeasonGames), 0, 4);
}

std::string MyPlayerFootballEngine::GetPlayerPositionLabel(const IStringProvider&, const SportsPlayer& player) const {
    // The index is the player's position number, so the order is fixed and the empty entries at 8
    // and 9 hold places: DE must stay at 10. A number outside 0..16 gives an empty label.
    static constexpr std::array<const char*, 17> LABELS{"QB", "HB", "FB", "C",  "G",  "T", "WR", "TE", "",
                                                        "",   "DE", "DT", "LB", "CB", "S", "K",  "P"};
    const auto* p = dynamic_cast<const FootballPlayer*>(&player);
    return p && p->playerPosition >= 0 && p->playerPosition < static_cast<int32_t>(LABELS.size())
               ? LABELS[static_cast<size_t>(p->playerPosition)]
               : "";
}

} // namespace VexoEngine20
