/*
 * Runs the guild season's calendar and the change from one season to the next. OnDayFinished
 * refreshes the members, advances the day and calls FinishSeason once the last day has passed.
 * FinishSeason ranks the guilds while their season experience still stands, rewards the first one
 * and resets them all for the next season. Two callbacks let outside code hear of a season's end.
 * Several operations of the league season throw NotImplementedError here.
 */
#include "guild/season/GuildSeason.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

#include "engine/core/persons/NpcJob.h"
#include "engine/core/personality/MornelEngine.h"
#include "guild/engine/GuildEngine.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/NotImplemented.h"
#include "guild/text/GuildPostmanEngine.h"
#include "platform/serialization/Archive.h"

namespace Guild {

namespace {

// Guards both callbacks below, which are shared by all seasons rather than held per object.
std::mutex handlerMutex;
GuildSeason::SeasonFinishedHandler seasonFinishedHandler;
GuildSeason::SeasonEndObserver seasonEndObserver;

} // namespace

void GuildSeason::SetSeasonEndObserver(SeasonEndObserver observer) {
    std::lock_guard lock(handlerMutex);
    seasonEndObserver = std::move(observer);
}

void GuildSeason::SetSeasonFinishedHandler(SeasonFinishedHandler handler) {
    std::lock_guard lock(handlerMutex);
    seasonFinishedHandler = std::move(handler);
}

void GuildSeason::Visit(Platform::Archive& a) {
    Season::Visit(a);
    a.Field("CurrentSeasonIndex", CurrentSeasonIndex);
    a.Field("CurrentWeekDay", CurrentWeekDay);
    a.Field("ListTeams", ListTeams);
    a.Field("SeasonReward", SeasonReward);
}

void GuildSeason::OnDayFinished(KnightPlayerProfile& playerProfile, GuildPostmanEngine* postmanEngine) {
    auto& mornel = VexoEngine20::MornelEngine::GetInstance();
    for (const auto& team : ListTeams) {
        // The first member of every guild keeps his online state.
        for (size_t position = 0; position < team->ListPlayers.size(); ++position) {
            auto& human = *team->ListPlayers[position];
            if (position > 0 && !human.IsAlwaysOnline) {
                auto job = human.JobId.empty() ? nullptr : mornel.GetJobById(human.JobId);
                human.GenerateDailyStatus(job.get());
            }
            human.HasPlayed = false;
        }
    }
    CurrentDay += 1;
    CurrentWeekDay = CurrentWeekDay >= DAYS_IN_WEEK - 1 ? 0 : CurrentWeekDay + 1;
    // With 35 days, finishing day 34 leads to day 35, which is still played. Finishing day 35
    // makes 36 and ends the season, which sets both day counters back to 0.
    if (CurrentDay > DaysInSeason()) FinishSeason(playerProfile, postmanEngine);
    // Read after a possible season end, so the day that closes season 0 already counts as season 1
    // here.
    if (CurrentSeasonIndex == 0) {
        if (CurrentDay == FIRST_DUNGEON_TUTORIAL_DAY) playerProfile.TriggerTutorial(TUTORIAL_FIRST_DUNGEON);
        if (CurrentDay == TUESDAY_TUTORIAL_DAY) playerProfile.TriggerTutorial(TUTORIAL_TUESDAY);
    }
}

void GuildSeason::FinishSeason(KnightPlayerProfile& playerProfile, GuildPostmanEngine* postmanEngine) {
    // Taken first because ResetForNewSeason clears SeasonXp, after which the order could not be
    // rebuilt.
    const auto ranked = GetListTeamsSortedByPoints();
    SeasonEndObserver observer;
    {
        // Copied under the lock and called outside it, so an observer may itself set a new one
        // without a deadlock.
        std::lock_guard lock(handlerMutex);
        observer = seasonEndObserver;
    }
    if (observer) {
        std::vector<Standing> standings;
        for (const auto& team : ranked) standings.push_back({team->Name, team->SeasonXp, team->Level});
        observer(CurrentSeasonIndex, standings);
    }
    CurrentDay = 0;
    CurrentSeasonIndex += 1;
    CurrentWeekDay = 0;
    const auto winner = ranked.empty() ? nullptr : ranked.front();
    // Pays the current reward. The next season's amount is worked out at the end, after the
    // message has gone out with this one.
    if (winner) winner->AddGold(SeasonReward);
    if (postmanEngine) postmanEngine->SendSeasonEndMessage(ranked, SeasonReward);
    // Runs after the prize is paid, so a rival winner's treasury, prize included, can pass to one
    // of its members.
    for (const auto& team : ListTeams) team->ResetForNewSeason(team->Id == playerProfile.CoachTeamId);
    SeasonFinishedHandler handler;
    {
        std::lock_guard lock(handlerMutex);
        handler = seasonFinishedHandler;
    }
    if (handler) handler();
    if (winner) {
        // Power level 3 sets the next reward to 1500. The 64-bit product is clamped, so a huge
        // level stops at INT32_MAX. Without a winner the reward stays as it was.
        const int64_t reward = int64_t{winner->GetPowerLevel()} * SEASON_REWARD_GOLD;
        SeasonReward = static_cast<int32_t>(std::clamp<int64_t>(reward, 0, INT32_MAX));
    }
}

std::vector<std::shared_ptr<GuildTeam>> GuildSeason::GetListTeamsSortedByPoints() const {
    auto sorted = ListTeams;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->SeasonXp > b->SeasonXp; });
    return sorted;
}

bool GuildSeason::IsGuildWarOpen() const {
    return CurrentWeekDay == GUILD_WAR_DAY && GuildEngine::Instance().IsFeatureEnabled(FeatureType::GuildWars);
}

void GuildSeason::AddNewTeam(const std::shared_ptr<VexoEngine20::SportsTeam>& newTeam) {
    // The cast gives null for other team types and for a null pointer, so both are refused.
    auto guild = std::dynamic_pointer_cast<GuildTeam>(newTeam);
    if (!guild) throw std::invalid_argument("GuildSeason::AddNewTeam: only guilds join a guild season");
    ListTeams.push_back(std::move(guild));
}

void GuildSeason::GenerateGameDayForDay(int) { throw NotImplementedError("GuildSeason::GenerateGameDayForDay"); }

void GuildSeason::SaveGamedays() { throw NotImplementedError("GuildSeason::SaveGamedays"); }

std::shared_ptr<VexoEngine20::SportsTeam> GuildSeason::GetTeamById(const std::string& teamId) const {
    for (const auto& team : ListTeams)
        if (team->Id == teamId) return team;
    return nullptr;
}

std::shared_ptr<VexoEngine20::SportsTeamStats> GuildSeason::GetTeamStatsById(const std::string&) const {
    throw NotImplementedError("GuildSeason::GetTeamStatsById");
}

std::shared_ptr<VexoEngine20::SportsPlayer> GuildSeason::GetPlayerById(const std::string&) const {
    throw NotImplementedError("GuildSeason::GetPlayerById");
}

bool GuildSeason::IsPlayerWorthyOfTheHall(const VexoEngine20::SportsPlayer&) const {
    throw NotImplementedError("GuildSeason::IsPlayerWorthyOfTheHall");
}

} // namespace Guild
