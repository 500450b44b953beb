/*
 * Judges a my-player career by baseball results: title counts, season and career batting figures
 * and one game's statistics become scores, bonuses and yes-or-no unlocks. Register hands the
 * career engine a factory for these rules, and the other methods then work from their arguments,
 * sharing nothing but the constant TITLES table. Counting titles, scaling and bonuses go through
 * MyPlayerSportRules. Coach and teammate approval and the season and career batting unlocks need a
 * batter, so a pitcher gets 0 or false there, while friend ratings handle both roles.
 */
#include "engine/sports/baseball/season/MyPlayerBaseballEngine.h"

#include "engine/core/DataContainer.h"
#include "engine/features/MyPlayerFriend.h"
#include "engine/features/myplayer/MyPlayerEngine.h"
#include "engine/features/myplayer/MyPlayerSportRules.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/roster/BaseballRatingHelper.h"

namespace VexoEngine20 {
namespace {

using Rules = MyPlayerSportRules;

// A friend's ratings are the helper's on a scale where 80 is the top.
int32_t FriendScale(int rating) { return rating * 100 / 80; }

// The home-run title stands for the scoring title.
using E = MyPlayerBaseballEngine;
// Pairs the shared title conditions with baseball's title numbers, so that
// CheckIfConditionIsUnlocked can leave them to TitleConditionUnlocked.
const Rules::TitleConditions TITLES{.AllStar = E::TITLE_ALL_STAR,
                                    .Mvp = E::TITLE_MVP,
                                    .PlayerOfWeek = E::TITLE_PLAYER_WEEK,
                                    .PlayerOfMonth = E::TITLE_PLAYER_MONTH,
                                    .PlayerOfYear = E::TITLE_POSITION_YEAR,
                                    .BestDefender = E::TITLE_DEFENDER_YEAR,
                                    .ScoringTitle = E::TITLE_HR_TITLE};

} // namespace

// The factory builds a new engine on each call, which costs no progress because the class has no
// fields of its own.
void MyPlayerBaseballEngine::Register() {
    MyPlayerEngine::RegisterSportRules(static_cast<int32_t>(DataContainer::GameType::Baseball),
                                       []() -> std::shared_ptr<IMyPlayerSportsRules> { return std::make_shared<MyPlayerBaseballEngine>(); });
}

// Two MVP titles and three all-star titles give 2 * 200 + 3 * 100 = 700. A null player scores 0.
int32_t MyPlayerBaseballEngine::GetCareerScore(const std::shared_ptr<Season>&, const std::shared_ptr<SportsPlayer>& originalPlayer,
                                               const std::shared_ptr<MyFranchisePlayer>&) {
    if (!originalPlayer) return 0;
    return 200 * Rules::Titles(*originalPlayer, TITLE_MVP) + 100 * Rules::Titles(*originalPlayer, TITLE_ALL_STAR);
}

// Books the game on the franchise player first and then returns the bonus. With no franchise
// player or no statistics nothing is booked and the bonus is 0.
int32_t MyPlayerBaseballEngine::OnGameEnd(const std::shared_ptr<MyFranchisePlayer>& franchisePlayer,
                                          const std::shared_ptr<SportsPlayer>&, const std::shared_ptr<BaseballGameStats>& gameStats,
                                          const std::shared_ptr<MyPlayerMetadata>& myPlayerMetadata) {
    if (!franchisePlayer || !gameStats) return 0;
    const auto& g = *gameStats;
    // The five numbers carry no names, so their order is the contract: at-bats, hits, home runs,
    // steals, walks.
    franchisePlayer->OnGameEnd({double(g.AtBat), double(g.Hits), double(g.Hr), double(g.Steals), double(g.Walks)});
    // Without metadata the multiplier passed on is 0; the game has been booked by then all the
    // same.
    return Rules::GameBonus(myPlayerMetadata ? myPlayerMetadata->GameScoreMultiplierForBonus : 0, g.GetGamescore());
}

// Conditions are tried from the least demanding to the most: titles and career games need just the
// player, the rest also need a finished game, and the season and career batting rows need a batter
// besides.
bool MyPlayerBaseballEngine::CheckIfConditionIsUnlocked(const std::shared_ptr<MyFranchisePlayer>&,
                                                        const std::shared_ptr<SportsPlayer>& originalPlayer,
                                                        UnlockCondition condition, int32_t v,
                                                        const std::shared_ptr<BaseballGameStats>& game) {
    if (!originalPlayer) return false;
    const SportsPlayer& p = *originalPlayer;
    // An empty result means the condition is not about a title and the search goes on; a false
    // inside it is a final answer.
    if (const auto won = Rules::TitleConditionUnlocked(p, condition, v, TITLES))
        return *won;
    if (condition == UnlockCondition::CareerGames)
        return p.PlayedGames() >= v;
    // The statistics rows are answered after a game only.
    if (!game) return false;
    switch (condition) {
    case UnlockCondition::Hits: return game->Hits >= v;
    case UnlockCondition::Homeruns: return game->Hr >= v;
    case UnlockCondition::Steals: return game->Steals >= v;
    default: break;
    }
    // Asked after the single-game rows, so a pitcher can still unlock those but none of the season
    // or career rows below.
    const auto* batter = dynamic_cast<const BaseballBatter*>(&p);
    if (!batter) return false;
    switch (condition) {
    case UnlockCondition::SeasonHits: return batter->seasonHits >= v;
    case UnlockCondition::SeasonHomeRuns: return batter->seasonHomeruns >= v;
    case UnlockCondition::SeasonSteals: return batter->seasonSteals >= v;
    case UnlockCondition::CareerHits: return batter->Hits() >= v;
    case UnlockCondition::CareerHomeRuns: return batter->Homeruns() >= v;
    case UnlockCondition::CareerSteals: return batter->Steals() >= v;
    default: return false;
    }
}

// A ratio of 0.05 becomes 5, the middle of the range from 0 to 10. Pitchers and batters without a
// game this season get 0.
int32_t MyPlayerBaseballEngine::GetApprovalCoachScore(const std::shared_ptr<SportsPlayer>& originalPlayer) {
    const auto* batter = dynamic_cast<const BaseballBatter*>(originalPlayer.get());
    if (!batter || batter->SeasonGames == 0) return 0;
    // Home runs per hundred plate appearances; ten or more please him fully.
    return Rules::ScaledScore(static_cast<float>(batter->GetSeasonHrRatio() * 100), 0, 10);
}

// Three weekly titles, one monthly, one MVP, one all-star and a player level of 2 add up to 3 + 2
// + 10 + 5 * (2 + 1) = 30, which FansScore then turns into the score.
int32_t MyPlayerBaseballEngine::GetApprovalFansScore(const std::shared_ptr<SportsPlayer>& originalPlayer,
                                                     const std::shared_ptr<MyFranchisePlayer>& franchisePlayer) {
    if (!originalPlayer) return Rules::MIN_SCORE;
    const SportsPlayer& p = *originalPlayer;
    const int64_t n = Rules::Titles(p, TITLE_PLAYER_WEEK) + 2 * Rules::Titles(p, TITLE_PLAYER_MONTH) +
                      10 * Rules::Titles(p, TITLE_MVP) +
                      5 * (p.PlayerLevel + Rules::Titles(p, TITLE_ALL_STAR) + Rules::Titles(p, TITLE_DEFENDER_YEAR) +
                           Rules::Titles(p, TITLE_HR_TITLE));
    return Rules::FansScore(n, p, franchisePlayer.get());
}

// The season average is placed between .200 and .320, so .260 lies in the middle.
int32_t MyPlayerBaseballEngine::GetApprovalTeammatesScore(const std::shared_ptr<SportsPlayer>& originalPlayer) {
    const auto* batter = dynamic_cast<const BaseballBatter*>(originalPlayer.get());
    if (!batter || batter->SeasonGames == 0) return 0;
    return Rules::ScaledScore(static_cast<float>(batter->SeasonAverage()), 0.2f, 0.32f);
}

// The four slots depend on the role: a batter fills them with hitting, power, speed and defense, a
// pitcher with ERA, command, strikeouts and defense. For another kind of player the friend stays
// as he was.
void MyPlayerBaseballEngine::ImportFriendRatings(MyPlayerFriend& f, const SportsPlayer& player) const {
    if (const auto* batter = dynamic_cast<const BaseballBatter*>(&player)) {
        f.Stat1 = FriendScale(BaseballRatingHelper::GetHittingRating(*batter));
        f.Stat2 = FriendScale(BaseballRatingHelper::GetPowerRating(*batter));
        f.Stat3 = FriendScale(BaseballRatingHelper::GetSpeedRating(*batter));
        f.Stat4 = FriendScale(BaseballRatingHelper::GetDefenseRating(*batter));
    } else if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player)) {
        f.Stat1 = FriendScale(BaseballRatingHelper::GetEraRating(*pitcher));
        f.Stat2 = FriendScale(BaseballRatingHelper::GetCommandRating(*pitcher));
        f.Stat3 = FriendScale(BaseballRatingHelper::GetStrikeoutsRating(*pitcher));
        f.Stat4 = FriendScale(BaseballRatingHelper::GetDefenseRating(*pitcher));
    }
}

// A player who is not a baseball player gets an empty label instead of an error.
std::string MyPlayerBaseballEngine::GetPlayerPositionLabel(const IStringProvider&, const SportsPlayer& player) const {
    const auto* p = dynamic_cast<const BaseballPlayer*>(&player);
    return p ? p->GetPositionLetter() : std::string();
}

} // namespace VexoEngine20
