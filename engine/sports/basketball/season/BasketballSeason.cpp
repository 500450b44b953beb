/*
 * Runs the basketball season day by day: it pairs the teams, simulates the games nobody has played
 * and books each result. A result flows from the finished game to the Elo ratings, then for each
 * team to its roster, points, popularity and streak, and last to its standings row. Simulated
 * games enter that path through GenerateScoreForGameScore, and any other finished game can enter
 * it at UpdateTeamsFromGame. The draft reveal and the trade offers are separate steps that load
 * and save their data through DataContainer.
 */
#include "engine/sports/basketball/season/BasketballSeason.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/features/INeverendingEngine.h"
#include "engine/league/minor/IdleGeneratorsData.h"
#include "engine/league/trades/TradeOffer.h"
#include "engine/sports/basketball/game/BasketballGame.h"
#include "engine/sports/basketball/roster/BasketballMinorTeam.h"
#include "engine/sports/basketball/season/BasketballDraftClass.h"
#include "engine/sports/basketball/season/BasketballTrader.h"
#include "engine/sports/common/PlayToEnd.h"
#include "engine/sports/common/SportSeasonImpl.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {

// The season template's members are instantiated here for the basketball types, with
// SportSeasonImpl.h included above for their bodies.
template class SportSeason<BasketballTeam, SportsTeamStats, BasketballGameDay>;

void BasketballSeason::Visit(Platform::Archive& a) {
    SportSeason::Visit(a);
    a.Field("ListPlayoffsWildcardTeamIds", ListPlayoffsWildcardTeamIds);
    a.Field("ListPlayoffsFirstRoundTeamIds", ListPlayoffsFirstRoundTeamIds);
    a.Field("ListPlayoffsSecondRoundTeamIds", ListPlayoffsSecondRoundTeamIds);
    a.Field("CurrentPlayoffsStep", CurrentPlayoffsStep);
    a.Field("IsEasyMode", IsEasyMode);
    a.Field("IsAcceptingTradeNotifications", IsAcceptingTradeNotifications);
}

// The day passed in is ignored; the day 1 rule reads CurrentDay, so that must be set before the
// call.
void BasketballSeason::GenerateGameDayForDay(int) {
    auto ids = ShuffledTeamIds();
    // On day 1 the first team is not left for last.
    if (!ids.empty() && !ListTeams.empty() && ListTeams.front() && ids.back() == ListTeams.front()->Id && CurrentDay == 1)
        ListExtensions::Shuffle(ids);
    AddGameDay(DayOfPairs(ids));
}

void BasketballSeason::RestartSeason() {
    SportSeason::RestartSeason();
    CurrentPlayoffsStep = PlayoffsStep::None;
}

// Empties the three round lists only; ListPlayoffsTeamIds and CurrentPlayoffsStep stay as they
// are.
void BasketballSeason::ClearPlayoffRounds() {
    ListPlayoffsWildcardTeamIds.clear();
    ListPlayoffsFirstRoundTeamIds.clear();
    ListPlayoffsSecondRoundTeamIds.clear();
}

// The map shares the season's team objects, so a game played on them changes the season's teams
// themselves. Null teams get no entry.
BasketballSeason::TeamMap BasketballSeason::MapIdsAndTeams() const {
    TeamMap map;
    for (const auto& team : ListTeams)
        if (team) map.emplace(team->Id, team);
    return map;
}

// ---- A day's games ----

void BasketballSeason::GenerateGamesForCurrentDay(const std::shared_ptr<PlayerProfile>& player,
                                                  const std::shared_ptr<BasketballTeam>& playerTeam,
                                                  IAnalyticsSender* analyticsSender, const TeamMap& mapIdsAndTeams,
                                                  IOnCourtPersonaEngine* onCourtPersonaEngine,
                                                  IPostmanEngine* postmanEngine, INeverendingEngine* neverendingEngine) {
    const auto gameDay = GetCurrentGameDay();
    if (!gameDay) return;
    for (const auto& gameScore : gameDay->listGameScores) {
        if (!gameScore) continue;
        // A game already played, or one with a summary, is not simulated again, so a second call
        // on the same day does not book its result twice. The rival check below still looks at
        // such games.
        if (!gameScore->hasBeenPlayed() && gameScore->summary.empty())
            GenerateScoreForGameScore(*gameScore, mapIdsAndTeams, onCourtPersonaEngine, analyticsSender);
        // A rival from a loss by enough points: five at first, one less every ten days.
        if (!playerTeam || !playerTeam->RivalTeamId.empty() || CurrentDay < RIVAL_FIRST_DAY) continue;
        if (gameScore->homeTeamId != playerTeam->Id && gameScore->visitorTeamId != playerTeam->Id) continue;
        if (gameScore->GetLoserTeamId() != playerTeam->Id) continue;
        const int32_t margin = std::abs(gameScore->finalHomeTeamScore - gameScore->finalVisitorTeamScore);
        // The division is whole: with a starting margin of 5, day 25 needs 5 - 2 = 3 points, so a
        // loss by 3 counts and one by 2 does not. From day 50 the limit is 0 or less and every
        // loss counts.
        if (margin < RIVAL_MARGIN - CurrentDay / 10) continue;
        if (!neverendingEngine || !postmanEngine) continue;
        neverendingEngine->CreateNewRival(player, playerTeam, getTeamById(gameScore->GetWinnerTeamId()), *postmanEngine);
    }
}

void BasketballSeason::GenerateScoreForGameScore(BasketballGameScore& gameScore, const TeamMap& mapIdsAndTeams,
                                                 IOnCourtPersonaEngine*, IAnalyticsSender* analyticsSender) {
    const auto home = mapIdsAndTeams.find(gameScore.homeTeamId);
    const auto visitor = mapIdsAndTeams.find(gameScore.visitorTeamId);
    // A team id missing from the map is an error and stops the day's remaining games, while a null
    // team in the map only leaves this game without a score.
    if (home == mapIdsAndTeams.end() || visitor == mapIdsAndTeams.end())
        throw std::out_of_range("a game of a team that is not in the league: " + gameScore.homeTeamId + " against " +
                                gameScore.visitorTeamId);
    if (!home->second || !visitor->second) return;
    BasketballGame game(home->second, visitor->second, false, false);
    // The game must be played out before its score is copied and its result booked, as both steps
    // read the final points.
    PlayToEnd(game);
    gameScore.initFromGame(&game);
    // No user here: every team of a simulated game is booked as an AI team.
    UpdateTeamsFromGame(game, std::string(), nullptr, analyticsSender);
}

void BasketballSeason::UpdateTeamsFromGame(const BasketballGame& game, const std::string& playerTeamId,
                                           IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender) {
    if (!game.HomeTeam || !game.VisitorTeam) return;
    // An equal score would go to the visitor. UpdateTeamFromGame uses the same comparison, so the
    // ratings and the records agree on the winner.
    const std::string winnerId = game.HomeTeamScore > game.VisitorTeamScore ? game.HomeTeam->Id : game.VisitorTeam->Id;
    UpdateEloFromGame(*game.HomeTeam, *game.VisitorTeam, winnerId);
    // The order matters where the game holds the season's own teams: a beaten home team has
    // already lost popularity when the visitor's gain is worked out from it.
    UpdateTeamFromGame(game, playerTeamId, *game.HomeTeam, postmanEngine, analyticsSender);
    UpdateTeamFromGame(game, playerTeamId, *game.VisitorTeam, postmanEngine, analyticsSender);
}

void BasketballSeason::UpdateEloFromGame(BasketballTeam& homeTeam, BasketballTeam& visitorTeam,
                                         const std::string& winnerTeamId) {
    // The home team's rating alone picks the step size for both sides. ELO_LOW_MAX itself still
    // counts as low, and ELO_HIGH_FROM already as high.
    const int32_t k = homeTeam.Elo <= ELO_LOW_MAX ? ELO_K_LOW : homeTeam.Elo < ELO_HIGH_FROM ? ELO_K_MIDDLE : ELO_K_HIGH;
    // The home team's expected share of the win: 0.5 for equal ratings, about 0.91 when it stands
    // 400 points higher.
    const double expected = 1.0 / (std::pow(10.0, (double(visitorTeam.Elo) - double(homeTeam.Elo)) / 400.0) + 1.0);
    const double score = winnerTeamId == homeTeam.Id ? 1.0 : 0.0;
    // Rounded down, not towards zero. With k = 20 and an expected 0.91, a home win gives 1.8, so
    // 1, and a home loss gives -18.2, so -19. The visitor gets the exact opposite, which keeps the
    // sum of the two ratings unless one is clamped.
    const int32_t delta = Platform::TruncateToInt(std::floor(k * (score - expected)));
    homeTeam.Elo = Platform::SaturateToInt32(int64_t{homeTeam.Elo} + delta);
    visitorTeam.Elo = Platform::SaturateToInt32(int64_t{visitorTeam.Elo} - delta);
}

void BasketballSeason::UpdateTeamFromGame(const BasketballGame& game, const std::string& playerTeamId,
                                          const BasketballTeam& gameTeam, IPostmanEngine* postmanEngine,
                                          IAnalyticsSender*) {
    // The result is booked on the season's team with this id, which may be another object than the
    // game's. A team the season does not know is skipped.
    const auto team = getTeamById(gameTeam.Id);
    if (!team || !game.HomeTeam || !game.VisitorTeam) return;
    const auto row = TeamStatsById(gameTeam.Id);
    const bool isHome = game.HomeTeam && game.HomeTeam->Id == gameTeam.Id;
    const auto& opponent = isHome ? game.VisitorTeam : game.HomeTeam;
    const std::string winnerId = game.HomeTeamScore > game.VisitorTeamScore ? game.HomeTeam->Id : game.VisitorTeam->Id;
    const bool hasWon = winnerId == gameTeam.Id;

    // The list is copied first because both names may refer to one team, whose roster would
    // otherwise be read while it is being replaced.
    team->SetListPlayers(BasketballTeam::PlayerList(gameTeam.ListPlayers.begin(), gameTeam.ListPlayers.end()));
    team->AddPointsScored(isHome ? game.HomeTeamScore : game.VisitorTeamScore);
    team->AddPointsAllowed(isHome ? game.VisitorTeamScore : game.HomeTeamScore);
    // Only the other teams have their positions reorganised after a game; the user's line-up is
    // left as he set it.
    if (team->Id != playerTeamId) {
        team->OrganizePositions();
    } else {
        // The farm team advances only with regular-season games, not in the preseason or the
        // playoffs.
        if (!IsPreseason && !IsInPlayoffs()) {
            auto& data = DataContainer::Instance();
            if (const auto farm = data.GetMinorTeam<BasketballMinorTeam>()) {
                // Training points need both a true result here and generator data. The farm team
                // is saved below in either case, since the call may have changed it.
                if (farm->HandleMinorTeam(*team, hasWon, postmanEngine))
                    if (const auto generators = data.GetIdleGeneratorsData<IdleGeneratorsData>()) {
                        const int32_t points = farm->GeneratePoints(*generators);
                        if (points > 0) team->AddTrainingPoints(points);
                    }
                data.SaveMinorTeam<BasketballMinorTeam>();
            }
        }
        team->HasPlayedAgainstRival(opponent && opponent->Id == team->RivalTeamId, hasWon);
    }
    // Without a standings row the roster and points are still booked, but popularity, streak and
    // the win or loss are not.
    if (row) UpdateTeamStatsAfterGame(game, *team, *row, hasWon);
}

void BasketballSeason::UpdateTeamStatsAfterGame(const BasketballGame& game, BasketballTeam& foundTeam,
                                                SportsTeamStats& teamStats, bool hasWon) {
    const bool isHome = game.HomeTeam && game.HomeTeam->Id == foundTeam.Id;
    const auto& opponent = isHome ? game.VisitorTeam : game.HomeTeam;
    const bool againstRival = opponent && !foundTeam.RivalTeamId.empty() && opponent->Id == foundTeam.RivalTeamId;
    const double rivalFactor = againstRival ? RIVAL_POPULARITY_FACTOR : 1.0;
    if (hasWon) {
        const double loserPopularity = opponent ? opponent->Popularity() : 0;
        // A win pays by the loser's popularity, a loss costs by the team's own, and either moves
        // at least 1. For example, a divisor of 10 and a rival factor of 2 turn a popularity of 34
        // into 6.8, so 6; a popularity of 3 without rivalry gives 0.3, cut to 0 and raised to 1.
        const int32_t gain = std::max(1, Platform::TruncateToInt(loserPopularity / POPULARITY_GAIN_DIVISOR * rivalFactor));
        foundTeam.AddPopularity(gain);
    } else {
        const int32_t loss =
            std::max(1, Platform::TruncateToInt(foundTeam.Popularity() / POPULARITY_LOSS_DIVISOR * rivalFactor));
        foundTeam.AddPopularity(-loss);
    }
    foundTeam.UpdateStreak(hasWon, IsInPlayoffs(), false);
    // Playoff results have their own counters, so they leave the regular wins and losses
    // unchanged.
    if (IsInPlayoffs()) {
        if (hasWon)
            ++teamStats.PlayoffsWins;
        else
            ++teamStats.PlayoffsLoses;
    } else if (hasWon) {
        ++teamStats.Wins;
    } else {
        ++teamStats.Loses;
    }
    // Copied after UpdateStreak, so the standings row shows the streak with this game in it.
    teamStats.Streak = foundTeam.Streak;
}

// ---- The draft class ----

bool BasketballSeason::IsGameDayFinished(const BasketballGameDay& day) const {
    // A day without games is not finished: all_of alone would be true for an empty list. A null
    // score also keeps the day open.
    const auto& scores = day.GetListGameScores();
    return !scores.empty() &&
           std::all_of(scores.begin(), scores.end(), [](const auto& score) { return score && score->hasBeenPlayed(); });
}

// The work is done before this returns, so the future is ready at once. Failures are not thrown
// from here; the caller sees them only by calling get() on the future.
std::shared_future<void> BasketballSeason::manageDraftClass(SportsTeam* playerTeam, IPostmanEngine* postmanEngine) {
    try {
        auto& data = DataContainer::Instance();
        // The day's reveal attempt draws on the stored class; a day that reveals nobody leaves it
        // as it is and writes nothing.
        const auto stored = data.ReadDraftClass<BasketballDraftClass>();
        // Only the id is carried over to the class loaded below for changing; an empty id means
        // nobody is revealed today.
        const std::string revealed = stored ? stored->DrawProspectToReveal() : std::string();
        if (!revealed.empty()) {
            const auto draftClass = data.GetDraftClass<BasketballDraftClass>();
            draftClass->ForceRevealPlayer(playerTeam, *draftClass->GetPlayerById(revealed), postmanEngine);
            // Written through the saver's own call, so that it lands with the rest of the day when
            // the caller saves the day as one: a class a day ahead of its season would draw the
            // next day's reveal differently after a restart.
            data.SaveDraftClass(draftClass);
        }
        std::promise<void> saved;
        saved.set_value();
        return saved.get_future().share();
    } catch (...) {
        std::promise<void> failed;
        failed.set_exception(std::current_exception());
        return failed.get_future().share();
    }
}

// ---- Trades ----

void BasketballSeason::GenerateTradeOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                                           IAnalyticsSender* analyticsSender) {
    // With an interval of 7, for example, offers come on days 7, 14 and 21. Day 0 is ruled out
    // separately because its remainder is 0 too.
    if (CurrentDay <= 0 || CurrentDay % TRADE_DAYS_INTERVAL != 0 || IsOffseason || IsPreseason) return;
    // A failure is logged and goes no further. Trades accepted before it stay in force, but the
    // user's offers are then not saved.
    try {
        Logger::Log(CREATING_TRADE_OFFERS_LOG);
        const auto offers = BasketballTrader::generateTradeOffersBetweenTeams(ListTeams, playerTeamId, analyticsSender);
        std::vector<std::shared_ptr<TradeOffer>> forUser;
        for (const auto& offer : offers) {
            if (!offer) continue;
            // Offers to the user's team wait for his answer; the others are carried out at once,
            // in list order, and skipped if either team is not found.
            if (offer->secondTeamId == playerTeamId) {
                forUser.push_back(offer);
                continue;
            }
            const auto proposing = getTeamById(offer->proposingTeamId);
            const auto second = getTeamById(offer->secondTeamId);
            if (proposing && second) BasketballTrader::AcceptTrade(*offer, *proposing, *second);
        }
        // Up to the maximum, all offers stay. Above it, the first few are kept, their number drawn
        // at random; as the list is longer than the maximum, resize only shortens it and adds no
        // null offers.
        if (forUser.size() > size_t{MAX_USER_TRADE_OFFERS})
            forUser.resize(size_t(RandomExtension::NextInt(1, MAX_USER_TRADE_OFFERS)));
        if (!forUser.empty() && IsAcceptingTradeNotifications && postmanEngine) {
            const auto* strings = DataContainer::Instance().StringProvider;
            const auto userTeam = getTeamById(playerTeamId);
            if (strings && userTeam) {
                const std::string body = forUser.size() == 1
                                             ? strings->GetString("trade_one_offer")
                                             : strings->GetString("trade_several_offers", FormatArg(int(forUser.size())));
                postmanEngine->SendGenericMessage(strings->GetString("trade_inbox_sender", FormatArg(userTeam->City)),
                                                  strings->GetString("trade_offers"), body, TRADES_TAG, false);
            }
        }
        // Runs whether or not a message went out, so turning notifications off hides the mail but
        // not the offers. An empty list is passed on as well.
        DataContainer::Instance().saveTradeOffers(forUser);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace VexoEngine20
