#pragma once
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/league/SportsTeamStats.h"
#include "engine/league/SportsContract.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "engine/sports/basketball/season/BasketballGameDay.h"
#include "engine/sports/basketball/season/BasketballLeague.h"
#include "engine/sports/basketball/text/IOnCourtPersonaEngine.h"
#include "engine/sports/common/SportSeason.h"

namespace VexoEngine20 {

class BasketballGame;
class BasketballMinorTeam;
class IAnalyticsSender;
class IMinorTeam;
class ITeam;
class INeverendingEngine;
class IPersonaEngine;
class IPostmanEngine;
class IStringProvider;
class ITreskoEngine;
class PlayerProfile;

// The basketball league of one save: thirty teams in two conferences and their standings rows,
// the free-agent pool, the calendar of game days with its storage and look-ups (the season
// frame), the playoff rounds, and the bookkeeping after each game: Elo, points, popularity,
// streaks and standings, the user's farm game and rivalry; the day routine with its news, injuries
// and awards by day; the offseason, contracts and spring training. Regular days 0..81, preseason
// days 0..7. Saved whole under "PREFS_SEASON"; its game days are saved apart, one record each.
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
    // The day routine's calendar.
    static constexpr int32_t YEAR_PROJECTIONS_DAY = 1;
    static constexpr int32_t QELK_COVER_DAY = 4;
    static constexpr int32_t UNIVERSITIES_RANKING_DAY = 68;
    static constexpr int32_t UNIVERSITIES_NUDGE_DAY = 72;
    static constexpr int32_t POWER_RANKINGS_INTERVAL = 7;
    static constexpr int32_t POWER_RANKINGS_LAST_DAY = 78;
    static constexpr int32_t TRADE_DEADLINE_DAY = 43;
    static constexpr int32_t DRAFT_OPENING_DAY = 20;
    static constexpr int32_t SOON_RETIRING_DAY = 27;
    static constexpr int32_t EXPIRING_CONTRACTS_INTERVAL = 7;
    static constexpr int32_t HAPPY_PLAYER_INTERVAL = 9;
    static constexpr int32_t LATE_SEASON_FROM = 41;
    static constexpr int32_t ANGRY_PLAYER_INTERVAL = 8;
    static constexpr int32_t ANGRY_PLAYER_LAST_DAY = 39;
    static constexpr double PLAYER_MAIL_CHANCE = 0.1;
    static constexpr int32_t NICKNAMES_DAY = 62;
    static constexpr int32_t NICKNAME_ROLL_BELOW = 3;
    static constexpr size_t COVER_TEAMS_POOL = 3;
    static constexpr size_t COVER_PLAYERS_POOL = 3;
    // Awards by the day after: weeks, months (and the all-stars), then the season's.
    static constexpr int32_t PLAYER_OF_MONTH_INTERVAL = 20;
    static constexpr int32_t PLAYERS_OF_WEEK_INTERVAL = 5;
    static constexpr int32_t ALL_STARS_DAY = 40;
    static constexpr int32_t POSITION_PLAYERS_DAY = 78;
    static constexpr int32_t MVP_DAY = 79;
    static constexpr int32_t SEASON_AWARDS_DAY = 80;
    // Injuries: from day 8 while 8 days are left, on a D100 roll below 20.
    static constexpr int32_t INJURIES_FIRST_DAY = 8;
    static constexpr int32_t INJURIES_DAYS_LEFT = 8;
    // Hall of fame.
    static constexpr size_t HOF_ALL_STAR_TITLES = 4;
    static constexpr size_t HOF_MVP_TITLES = 1;
    static constexpr double HOF_GAMES = 410;
    static constexpr int32_t HOF_RATING = 91;
    // Season score.
    static constexpr int32_t SCORE_PER_WIN = 10;
    static constexpr int32_t SCORE_PLAYOFFS = 50;
    static constexpr int32_t SCORE_FINALE = 75;
    static constexpr int32_t SCORE_CHAMPION = 100;
    static constexpr double PLAYOFFS_MONEY_BONUS = 0.5;
    static constexpr double REPEAT_CHAMPION_MONEY_BONUS = 1;
    // The offseason.
    static inline const std::string FREE_AGENTS_NAME = "Free Agents";
    static inline const std::string FREE_AGENTS_COLOR = "#b0120a";
    static constexpr int32_t OFFSEASON_DAYS = 32;
    static constexpr int32_t CONTRACTS_EXPIRE_OFFSEASON_DAY = 2;
    static constexpr size_t SEARCHING_ROSTER_MAX = 11;
    static constexpr size_t FREE_AGENCY_STARS = 5;
    static constexpr double NEGOTIATION_MIN_MONEY = 10;
    static constexpr int32_t NEGOTIATION_LAST_OFFSEASON_DAY = 30;
    static constexpr int32_t REFUSED_EXTENSION_MORALE = -16;
    static constexpr double BIG_FREE_AGENT_TEAM_MONEY = 8;
    static constexpr int32_t BIG_FREE_AGENT_PRICE = 18;

    // The step of the bracket; the base season's integer step moves with it.
    void StartNextPlayoffsStep();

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
    // Many all-star titles, more than one MVP, a legend, or a long career of an all-star rated 91.
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) const override;
    // The frame's restart, then no playoff round.
    void RestartSeason();

    // ---- The day routine ----
    // Today's games, the day's contract, news, injury, trade and draft-class steps (a failure
    // there is logged and the day goes on), then the calendar moves: the preseason's end, the
    // playoffs' start, a playoff day, and the awards of the day after. A failure of the games or
    // of the calendar's steps reaches the caller. Saves nothing itself.
    void FinishCurrentGameDay(IStringProvider* context, const std::string& playerTeamId, IPersonaEngine* personaEngine,
                              ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender,
                              INeverendingEngine* neverendingEngine);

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
    // then the class is saved (with the day, when the day is saved as one); the future is ready
    // once it is handed to the saver. A failure of either step fails the future.
    std::shared_future<void> manageDraftClass(SportsTeam* playerTeam, IPostmanEngine* postmanEngine);

    // ---- Trades ----
    // On trade days (every 7th day, outside the offseason and preseason) the AI teams' offers:
    // those between AI teams are carried out, those to the user are kept (1 to 3 of them when
    // there are more than 3), announced unless notifications are off, and stored in place of the
    // old ones. A failure is logged and leaves the stored offers as they were.
    void GenerateTradeOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                             IAnalyticsSender* analyticsSender);

    // ---- News, titles, injuries, training ----
    void SendNewsMessages(IPersonaEngine* personaEngine, ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine,
                          const std::shared_ptr<BasketballTeam>& playerTeam);
    void GiveNicknameToAllStars(IPersonaEngine& personaEngine, IPostmanEngine* postmanEngine, const BasketballTeam* playerTeam);
    void sendQelCoverAthleteMessage(IPostmanEngine* postmanEngine, const BasketballTeam* playerTeam);
    // The votes of the day after (n = CurrentDay once it moved on); each failure is logged.
    void manageAwardsForPlayers(IStringProvider* context, ITreskoEngine* treskoEngine, IPostmanEngine* postmanEngine,
                                const std::string& playerTeamId);
    // One random injury now and then between day 8 and day 74 of the regular season.
    void ManageInjuries(IPostmanEngine* postmanEngine, const std::string& playerTeamId);
    // Conference titles, the champion's league title (and the repeat titles), the coach's bonuses.
    void AddTeamTitlesAtSeasonEnd(SportsTeam* coachTeam, IPostmanEngine* postmanEngine);
    // The user's training paid from his team's points, then every other team trains its best player
    // able to take the same training.
    void TrainPlayer(BasketballPlayer& selectedPlayer, SportsTeam& selectedTeam, BasketballPlayer::TrainingType trainingType);
    static void TrainPlayerFromTeam(BasketballPlayer& player, SportsTeam& team, BasketballPlayer::TrainingType trainingType);
    // 10 a regular-season win, 50 for the playoffs, 75 for the finale, 100 for the title.
    int GetSeasonScore(const std::string& teamId) const;

    // ---- Playoffs ----
    // The draft order, then the bracket's first day. A conference of fewer than 8 teams is refused
    // before anything changes (std::invalid_argument).
    void StartPlayoffs();
    // The finalist with more playoff wins is the champion.
    void FinishPlayoffs();

    // ---- Offseason, contracts, spring training ----
    void StartOffseason(const std::string& playerTeamId, IPostmanEngine* postmanEngine);
    void AdvanceOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPostmanEngine* postmanEngine,
                          IAnalyticsSender* analyticsSender);
    // The offseason's remaining days up to 32, the late signings, full rosters, spring training.
    void EndOffseason(const std::string& playerTeamId, IMinorTeam* minorTeam, IPersonaEngine* personaEngine,
                      IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    // Every pending offer of the league's players, then of the free agents.
    void ManageContractOffers(const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    void ConsiderContract(const std::shared_ptr<BasketballPlayer>& player, BasketballTeam& owningPlayerTeam, bool isPlayerTeam,
                          const std::string& playerTeamId, IPostmanEngine* postmanEngine, IAnalyticsSender* analyticsSender);
    void PlayerAcceptsContract(const std::shared_ptr<BasketballPlayer>& player, BasketballTeam& owningPlayerTeam, bool isPlayerTeam,
                               const std::string& playerTeamId, IPostmanEngine* postmanEngine,
                               const std::shared_ptr<SportsContract>& bestOffer);
    // A full roster of generated players without contracts, named "Free Agents".
    std::shared_ptr<BasketballTeam> GenerateNewFreeAgentsTeam() const;
    std::vector<std::shared_ptr<BasketballPlayer>> ExpiredPlayersGoToFreeAgency(BasketballTeam& team);
    void ExpiredPlayersInListGoToFreeAgency(ITeam& team, const std::string& teamId,
                                            const std::vector<std::shared_ptr<BasketballPlayer>>& listPlayers,
                                            std::vector<std::shared_ptr<BasketballPlayer>>& listNewFreeAgents);
    void addPlayersToFreeAgency(const std::vector<std::shared_ptr<BasketballPlayer>>& listNewFreeAgents);
    void SignRemainingBigFreeAgents(const std::string& playerTeamId);
    void StartSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine);
    void EndSpringTraining(const std::string& playerTeamId, IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine);
    void UpgradeTeamsAfterSeason(const std::string& coachTeamId, bool isPreseason);
    void RetirePlayer(BasketballTeam& team, const std::shared_ptr<BasketballPlayer>& player, IPostmanEngine* postmanEngine);
    // The fewest regular-season wins pick first.
    void SetDraftOrder();
    // Every game of the day played: nothing changes it any more, so it is written once.
    bool IsGameDayFinished(const BasketballGameDay& day) const override;

protected:
    void ClearPlayoffRounds() override;
    TeamPtr NewFreeAgentsTeam() const override { return GenerateNewFreeAgentsTeam(); }

private:
    bool IsUserTeam(const SportsTeam& team, const std::string& playerTeamId) const { return team.Id == playerTeamId; }
};

} // namespace VexoEngine20
