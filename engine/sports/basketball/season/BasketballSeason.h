#pragma once
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/league/SportsTeamStats.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "engine/sports/basketball/season/BasketballGameDay.h"
#include "engine/sports/basketball/season/BasketballLeague.h"
#include "engine/sports/basketball/text/IOnCourtPersonaEngine.h"
#include "engine/sports/common/SportSeason.h"

namespace VexoEngine20 {

class BasketballGame;
class IAnalyticsSender;
class INeverendingEngine;

class IPostmanEngine;
class PlayerProfile;

// The basketball league of one save: thirty teams in two conferences and their standings rows,
// the free-agent pool, the calendar of game days with its storage and look-ups (the season
// frame), the playoff rounds, and the bookkeeping after each game: Elo, points, popularity,
// streaks and standings, the user's farm game and rivalry. Regular days 0..81, preseason days
// 0..7. Saved whole under "PREFS_SEASON"; its game days are saved apart, one record each.
class BasketballSeason : public SportSeason<BasketballTeam, SportsTeamStats, BasketballGameDay> {
    VEXO_RECORD(BasketballSeason)
public:
    static constexpr int32_t DAYS_IN_SEASON = 82;
    static constexpr int32_t PRESEASON_DAYS = 8;
    static constexpr int32_t DRAFT_DAY = 60;
    static constexpr int32_t DRAFT_ROUNDS = 2;
    static constexpr int32_t TEAMS_COUNT = 30;
    // Game days the cache keeps between look-ups.
    static constexpr size_t CACHED_DAYS = 7;
    // Elo: K by the home team's rating.
    static constexpr int32_t ELO_K_LOW = 32;
    static constexpr int32_t ELO_K_MIDDLE = 24;
    static constexpr int32_t ELO_K_HIGH = 16;
    static constexpr int32_t ELO_LOW_MAX = 2100;
    static constexpr int32_t ELO_HIGH_FROM = 2400;
    // Popularity after a game: a share of the loser's (winner) or of its own (loser), more
    // against a rival, at least 1.
    static constexpr double POPULARITY_GAIN_DIVISOR = 20;
    static constexpr double POPULARITY_LOSS_DIVISOR = 22;
    static constexpr double RIVAL_POPULARITY_FACTOR = 1.2;
    // A rival is made from a loss by this margin, less one every ten days, from day 4 on.
    static constexpr int32_t RIVAL_MARGIN = 5;
    static constexpr int32_t RIVAL_FIRST_DAY = 4;
    static constexpr int32_t TRADE_DAYS_INTERVAL = 7;
    static constexpr int32_t MAX_USER_TRADE_OFFERS = 3;
    static inline const std::string TRADES_TAG = "Trades";
    static inline const std::string CREATING_TRADE_OFFERS_LOG = "Creating new trade offers";

    using TeamMap = std::unordered_map<std::string, std::shared_ptr<BasketballTeam>>;

    std::vector<std::string> ListPlayoffsWildcardTeamIds;
    std::vector<std::string> ListPlayoffsFirstRoundTeamIds;
    std::vector<std::string> ListPlayoffsSecondRoundTeamIds;
    PlayoffsStep CurrentPlayoffsStep = PlayoffsStep::None;
    // Stored for the callers; no rule of the league reads it.
    bool IsEasyMode = false;
    // Off: new trade offers are stored without an inbox notice.
    bool IsAcceptingTradeNotifications = true;

    BasketballSeason() : SportSeason(CACHED_DAYS) {}
    explicit BasketballSeason(Platform::LoadTag) : SportSeason(CACHED_DAYS) {}

    void Visit(Platform::Archive& a) override;

    int DraftDay() const override { return DRAFT_DAY; }
    int DaysInSeason() const override { return DAYS_IN_SEASON; }
    int DraftRoundsNumber() const override { return DRAFT_ROUNDS; }
    // One day of shuffled pairings; on day 1 the first team is not left last (a second shuffle).
    void GenerateGameDayForDay(int day) override;
    // Comes with the offseason's hall of fame; until then no player is worthy.
    bool IsPlayerWorthyOfTheHall(const SportsPlayer&) const override { return false; }
    // The frame's restart, then no playoff round.
    void RestartSeason();

    // What the league-wide rules read: the teams and their standings rows.
    BasketballLeague League() const { return BasketballLeague(ListTeams, ListTeamsStats); }
    // Every league team by id, for a day of games.
    TeamMap MapIdsAndTeams() const;

    // ---- A day's games ----
    // The unplayed games of today's game day, in order; then a rival for the user's team from a
    // loss by enough points (needs the story engine; none: no rival).
    void GenerateGamesForCurrentDay(const std::shared_ptr<PlayerProfile>& player,
                                    const std::shared_ptr<BasketballTeam>& playerTeam, IAnalyticsSender* analyticsSender,
                                    const TeamMap& mapIdsAndTeams, IOnCourtPersonaEngine* onCourtPersonaEngine,
                                    IPostmanEngine* postmanEngine, INeverendingEngine* neverendingEngine);
    // Plays one game to its end and books it for both teams as AI teams. A game whose team id is
    // not in the map is an error (std::out_of_range); a team that is none plays nothing.
    void GenerateScoreForGameScore(BasketballGameScore& gameScore, const TeamMap& mapIdsAndTeams,
                                   IOnCourtPersonaEngine* onCourtPersonaEngine, IAnalyticsSender* analyticsSender);
    // The winner (the visitor on a level score), Elo, then each team's bookkeeping, home first.
    void UpdateTeamsFromGame(const BasketballGame& game, const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                             IAnalyticsSender* analyticsSender);
    // K by the home team's rating; the home team gains what the visitor loses.
    static void UpdateEloFromGame(BasketballTeam& homeTeam, BasketballTeam& visitorTeam, const std::string& winnerTeamId);
    void UpdateTeamFromGame(const BasketballGame& game, const std::string& playerTeamId, const BasketballTeam& gameTeam,
                            IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    // Popularity, streak and the standings row of one team after a game.
    void UpdateTeamStatsAfterGame(const BasketballGame& game, BasketballTeam& foundTeam, SportsTeamStats& teamStats,
                                  bool hasWon);

    // ---- The draft class ----
    // Every day outside the preseason: one scouting reveal attempt for the user's favourites,
    // then the class is saved on the saver's worker; the future is that save (ready when there is
    // no class). A failure of either step fails the future.
    std::shared_future<void> manageDraftClass(SportsTeam* playerTeam, IPostmanEngine* postmanEngine);

    // ---- Trades ----
    // On trade days (every 7th day, outside the offseason and preseason) the AI teams' offers:
    // those between AI teams are carried out, those to the user are kept (1 to 3 of them when
    // there are more than 3), announced unless notifications are off, and stored in place of the
    // old ones. A failure is logged and leaves the stored offers as they were.
    void GenerateTradeOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                             IAnalyticsSender* analyticsSender);

protected:
    void ClearPlayoffRounds() override;
};

} // namespace VexoEngine20
