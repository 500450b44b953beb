#pragma once
// The baseball row of the sports' descriptions (engine/sports/common/SportDescription.h).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include <string_view>

#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/game/BaseballGameScore.h"
#include "engine/sports/baseball/roster/BaseballMinorTeam.h"
#include "engine/sports/baseball/roster/BaseballTeam.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/season/BaseballGameDay.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballSeasonHistory.h"
#include "engine/sports/baseball/season/BaseballVexoEngine.h"
#include "engine/sports/common/SportDescription.h"

namespace VexoEngine20 {

struct BaseballSport {
    using Game = BaseballGame;
    using Team = BaseballTeam;
    using Score = BaseballGameScore;
    using Day = BaseballGameDay;
    using TeamStats = SportsTeamStats;
    using Season = BaseballSeason;
    using DataContainer = BaseballDataContainer;
    using History = BaseballSeasonHistory;
    using MinorTeam = BaseballMinorTeam;
    static constexpr VexoEngine20::DataContainer::GameType TYPE = VexoEngine20::DataContainer::GameType::Baseball;
    static constexpr std::string_view NAME = "baseball";
    static constexpr FacadeCells CELLS = [] {
        FacadeCells c;
        c.RateAppMessageOnDayTen = true;
        c.EndlessSeasonFinished = true;
        c.YearlyStatsHistory = true;
        c.SaverDeletesAllGameDays = true;
        c.SeasonChangeFeed = FacadeCells::Feed::ClearedThenOffseasonPost;
        c.ScoutsRefilled = true;
        c.FrontOfficeSeasonEnd = true;
        c.ChroniclesCleared = true;
        c.PlayoffsCountAsRivalry = true;
        c.ChefChallengeStep = true;
        return c;
    }();

    // A day of a league without a user: the day routine with the core's text engines, then the
    // season saved with its days in one save. Returns the games played.
    static int PlayDay(const std::shared_ptr<Season>& season);
    // The season's day routine on the facade's services.
    static void FinishCurrentGameDay(const std::shared_ptr<Season>& season, const GameDayServices& services);
    // A new season of these teams (conferences dealt in turn: west, east, central), started and
    // given its regular-season calendar, saved through the store. Needs the store's saver.
    static std::shared_ptr<Season> NewSeason(const std::vector<std::shared_ptr<Team>>& teams);
    // A new season made elsewhere (the new-season generator) saved through the store with its
    // calendar, each day written once. Needs the store's saver.
    static void SaveNewSeason(const std::shared_ptr<Season>& season);
    // A fingerprint of what the season has played: every stored day's scores, the standings, the
    // players' season lines and titles, and the champion. Equal for a season played straight
    // through and one saved and resumed.
    // `playedGames`, when given, also gets the games played: the stored days are read once for both.
    // What the checksum takes of one day: its games' results in order.
    struct DayResults {
        struct Result {
            std::string HomeTeamId;
            int32_t HomeScore = 0;
            int32_t VisitorScore = 0;
            bool Played = false;
        };
        std::vector<Result> Results;
        static DayResults Of(const Day& day);
    };
    // Days a driver noted as it played them, by id: the checksum reads only the others from the store.
    using DayResultsById = std::unordered_map<std::string, DayResults>;
    static uint64_t Checksum(const Season& season, int* playedGames = nullptr, const DayResultsById* noted = nullptr);
    // The seed a driven day starts from (the season's id and day), so a season resumed from its
    // save plays the days it would have played.
    static uint64_t DaySeed(const Season& season);
    // The current day's games still to play, by the day's id and theirs: the day routine may read
    // the day again from its save while it runs (the cache lets a saved day go), so the played
    // games are looked up afterwards, not held.
    struct DayGames {
        std::string DayId;
        std::vector<std::string> ScoreIds;
    };
    static DayGames UnplayedGames(const Season& season);
    static std::vector<std::shared_ptr<Score>> PlayedGames(const Season& season, const DayGames& games);
    // The season change's own steps.
    static void AddTeamTitlesAtSeasonEnd(Season& season, Team* coachTeam, IPostmanEngine* postmanEngine) {
        season.AddTeamTitlesAtSeasonEnd(coachTeam, postmanEngine);
    }
    static void UpgradeTeamsAfterSeason(Season& season, const std::string&) { season.UpgradeTeamsAfterSeason(false); }
    static void RestartSeason(Season& season) { season.RestartSeason(); }
    static void StartOffseason(Season& season, const std::string& coachTeamId, IPostmanEngine* postmanEngine) {
        season.StartOffseason(coachTeamId, postmanEngine);
    }
    static void SaveSeasonAndPlayer(const Season& season, bool saveGameDays) {
        BaseballVexoEngine::SaveSeasonAndPlayer(season, saveGameDays);
    }
};

static_assert(FacadeSeasonChangeSport<BaseballSport>);

} // namespace VexoEngine20
