/*
 * Creates a league and plays it one day per call, keeping the saved season in step with the one in
 * memory. NewSeason deals the teams into conferences and builds the calendar; PlayDay seeds the
 * random generator, plays the listed games, passes each result to ApplyResult for both clubs,
 * advances the day and moves into or through the playoffs. Saves are gathered in a SaveBatch
 * committed as the last step, so an exception on the way skips the commit. Checksum folds the
 * outcome into one number for comparing two runs.
 */
#include "engine/sports/baseball/season/BaseballSeasonDriver.h"

#include <stdexcept>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/persistence/SaveBatch.h"
#include "engine/sports/baseball/game/BaseballGame.h"
#include "engine/sports/baseball/game/BaseballGameConfig.h"
#include "engine/sports/baseball/game/TeamStrategyLearner.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/season/BaseballDataContainer.h"
#include "engine/sports/baseball/season/BaseballPlayoffsEngine.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/baseball/season/BaseballSeasonVoices.h"
#include "engine/sports/common/PlayToEnd.h"
#include "platform/system/Numeric.h"
#include "platform/system/RandomSource.h"

namespace VexoEngine20 {

namespace {

constexpr int CONFERENCE_DEAL[] = {SportsTeam::CONFERENCE_WEST, SportsTeam::CONFERENCE_EAST, SportsTeam::CONFERENCE_CENTRAL};
// An AI team reorders for its best nine once the standings say something.
constexpr int DAYS_BEFORE_OPTIMIZED_LINEUP = 12;

// FNV-1a, 64 bits, over eight bytes per value.
struct Fnv {
    uint64_t value = 14695981039346656037ull;
    // Takes the bytes from lowest to highest by shifting, so the result does not depend on the
    // machine's byte order. The xor must come before the multiplication, or seeds and checksums
    // would change.
    void Mix(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            value ^= (v >> (8 * i)) & 0xffu;
            value *= 1099511628211ull;
        }
    }
    // The length goes in first so that neighbouring texts cannot run together: "ab" then "c" mixes
    // differently from "a" then "bc".
    void Mix(const std::string& text) {
        Mix(text.size());
        for (unsigned char c : text) Mix(c);
    }
};

// CurrentDay keeps counting through the playoffs, so their days get their own seeds too. PlayDay
// must call this before it advances the day.
uint64_t DaySeed(const BaseballSeason& season) {
    Fnv seed;
    seed.Mix(season.Id);
    seed.Mix(static_cast<uint64_t>(season.CurrentDay));
    return seed.value;
}

std::shared_ptr<BaseballGameConfig> GameConfigFor(const BaseballSeason& season) {
    auto config = std::make_shared<BaseballGameConfig>();
    config->IsHardMode = season.IsHardMode();
    config->IsExtremeMode = season.IsExtremeMode();
    // The cast yields null for a missing config as well as for one of another type; both leave
    // IsRetroMode at its default.
    if (const auto* own = dynamic_cast<const BaseballSeasonConfig*>(season.SeasonConfig.get()))
        config->IsRetroMode = own->IsRetroMode;
    return config;
}

} // namespace

std::shared_ptr<BaseballSeason> BaseballSeasonDriver::NewSeason(const std::vector<std::shared_ptr<BaseballTeam>>& teams) {
    auto season = std::make_shared<BaseballSeason>();
    season->SetConfig(std::make_shared<BaseballSeasonConfig>());
    season->StartSeason();
    for (size_t i = 0; i < teams.size(); ++i) {
        // With seven teams, indexes 0 to 6 give west, east, central, west, east, central, west, so
        // conference sizes differ by at most one.
        teams[i]->Conference = CONFERENCE_DEAL[i % 3];
        season->AddNewTeam(teams[i]);
    }
    auto& store = BaseballDataContainer::Instance();
    SaveBatch batch(DataContainer::Instance().DataSaver);
    season->GenerateDaysForSeason(season->DaysInSeason());
    store.SaveSeason(season, true);
    // The new calendar is all in memory and each save lets one day go: let them go now, inside
    // this save (each day is written once), or every day of the season would write them all.
    while (season->CachedGameDaysCount() > static_cast<size_t>(BaseballSeason::MAX_DAYS_TO_SAVE)) season->SaveGamedays();
    batch.Commit();
    return season;
}

// The percentage is read before this result is counted, so the lineup choice rests on the
// standings before the game. A team without a row still rotates its lineup and updates its
// strategies, but gets no streak or record.
void BaseballSeasonDriver::ApplyResult(BaseballSeason& season, BaseballTeam& team, bool hasWon) {
    const auto row = season.GetTeamStatsById(team.Id);
    const double percentage = row ? row->Percentage() : 0.0;
    // Day 13 is the first that counts. From then on a weak or strong record asks for the optimized
    // lineup: 0.45 and 0.65 do, 0.55 does not.
    const bool optimized = row && season.CurrentDay > DAYS_BEFORE_OPTIMIZED_LINEUP && (percentage < 0.48 || percentage > 0.6);
    team.RotateLineup(optimized, season.IsInPlayoffs());
    team.UpdateStealsStrategy();
    if (team.teamStrategyLearner) team.teamStrategyLearner->onGameEnd(hasWon);
    if (!row) return;
    team.UpdateStreak(hasWon, season.IsInPlayoffs(), false);
    // The conditional picks the counter itself, not a copy, so the increment lands in the row.
    // Playoff results leave the regular-season counters as they were.
    if (season.IsInPlayoffs()) ++(hasWon ? row->PlayoffsWins : row->PlayoffsLoses);
    else ++(hasWon ? row->Wins : row->Loses);
    row->Streak = team.Streak;
}

int BaseballSeasonDriver::PlayDay(const std::shared_ptr<BaseballSeason>& seasonPtr) {
    if (!seasonPtr) throw std::invalid_argument("BaseballSeasonDriver::PlayDay: no season");
    BaseballSeason& season = *seasonPtr;
    if (season.IsSeasonComplete()) throw std::logic_error("the season is over: its champion is " + season.PlayoffsChampionTeamId);
    Platform::RandomSource::Seed(DaySeed(season));
    auto& store = BaseballDataContainer::Instance();
    // The day's games, the standings and the season land together or not at all.
    SaveBatch batch(DataContainer::Instance().DataSaver);
    int played = 0;
    std::vector<std::shared_ptr<BaseballGameScore>> playedToday;
    // A day past the calendar has no games: the day still passes. A listed day that cannot be
    // loaded is an error, not a day without games.
    const auto day = season.CurrentGameDay();
    // The sign is tested before the cast, since a negative day would turn into a huge index. This
    // runs before the day's first game, so an unreadable day leaves the standings untouched.
    if (!day && season.CurrentDay >= 0 && static_cast<size_t>(season.CurrentDay) < season.ListGamedaysIds.size())
        throw std::runtime_error("game day " + std::to_string(season.CurrentDay) + " (" +
                                 season.ListGamedaysIds[static_cast<size_t>(season.CurrentDay)] + ") cannot be read");
    if (day) {
        const auto config = GameConfigFor(season);
        for (const auto& score : day->GetListGameScores()) {
            // A game that already has a result is skipped, so finishing a partly played day does
            // not count it twice.
            if (!score || !score->summary.empty() || score->HasBeenPlayed()) continue;
            const auto home = season.GetBaseballTeamById(score->homeTeamId);
            const auto visitor = season.GetBaseballTeamById(score->visitorTeamId);
            if (!home || !visitor)
                throw std::runtime_error("game day " + day->id + " names a team the league does not have: " +
                                         (home ? score->visitorTeamId : score->homeTeamId));
            BaseballGame game(home, visitor);
            game.journal = nullptr;
            game.personalities = nullptr;
            game.GameConfig = config;
            game.shouldBalancePitching = season.ShouldBalancePitching;
            PlayToEnd(game);
            score->initFromGame(&game);
            // Compared by pointer with the object the game was built from; the two calls below get
            // opposite results.
            const bool homeWon = game.WinnerTeam() == home;
            ApplyResult(season, *home, homeWon);
            ApplyResult(season, *visitor, !homeWon);
            playedToday.push_back(score);
            ++played;
        }
    }
    // The voices speak after the day's games, so what they draw changes no result.
    BaseballSeasonVoices::OnGamesPlayed(season, playedToday);
    season.HasToFinishDay = false;
    // The day advances even when no game was played, and before the playoff checks, which
    // therefore work with the new day's number.
    ++season.CurrentDay;
    BaseballSeasonVoices::OnDayFinished(season);
    if (season.IsInPlayoffs()) {
        ++season.PlayoffsDay;
        if (season.CurrentPlayoffsStep == BaseballSeason::PlayoffsStep::Finished && !season.arePlayoffsFinished)
            season.FinishPlayoffs(nullptr, nullptr);
        else
            BaseballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(season);
    } else if (season.CurrentDay >= season.DaysInSeason()) {
        // Days count from 0: in a season of 100 days, playing day 99 makes CurrentDay 100 and
        // opens the playoffs within the same save.
        season.StartPlayoffs();
    }
    store.SaveCurrentGame(nullptr);
    // Saved after the day has advanced, so a season loaded from here starts on the next day with
    // that day's seed.
    store.SaveSeason(seasonPtr, true);
    BaseballSeasonVoices::SaveReport(season);
    batch.Commit();
    return played;
}

// The hash depends on order: days, rows, teams, players and titles must be listed in the same
// order for two seasons to match.
uint64_t BaseballSeasonDriver::Checksum(const BaseballSeason& season) {
    Fnv sum;
    for (const auto& id : season.ListGamedaysIds) {
        const auto day = season.GetNullableGameDayById(id);
        if (!day) continue;
        for (const auto& score : day->GetListGameScores()) {
            sum.Mix(score->homeTeamId);
            sum.Mix(static_cast<uint64_t>(score->homeTeamScore));
            sum.Mix(static_cast<uint64_t>(score->visitorTeamScore));
        }
    }
    for (const auto& row : season.ListTeamsStats) {
        sum.Mix(row->TeamId);
        sum.Mix(static_cast<uint64_t>(row->Wins));
        sum.Mix(static_cast<uint64_t>(row->Loses));
    }
    for (const auto& team : season.ListTeams) {
        for (const auto& b : team->listBatters) {
            sum.Mix(static_cast<uint64_t>(b->seasonAtBat));
            sum.Mix(static_cast<uint64_t>(b->seasonHits));
            sum.Mix(static_cast<uint64_t>(b->seasonHomeruns));
            sum.Mix(static_cast<uint64_t>(b->seasonRbi));
            for (const int32_t title : b->ListTitles) sum.Mix(static_cast<uint64_t>(title));
        }
        for (const auto& p : team->listPitchers) {
            sum.Mix(static_cast<uint64_t>(p->SeasonWins));
            sum.Mix(static_cast<uint64_t>(p->SeasonSaves));
            // Counts whole thirds of an inning, so rounding noise in the fraction stays out of the
            // sum: 6.333 * 3 + 0.5 is 19.499, which truncates to 19.
            sum.Mix(static_cast<uint64_t>(Platform::TruncateToInt<int64_t>(p->SeasonInningsPlayed * 3 + 0.5)));
            for (const int32_t title : p->ListTitles) sum.Mix(static_cast<uint64_t>(title));
        }
    }
    sum.Mix(season.PlayoffsChampionTeamId);
    return sum.value;
}

} // namespace VexoEngine20
