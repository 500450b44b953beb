/*
 * Plays the saved guild game day by day until the asked number of seasons has ended, starting a
 * new game when the folder holds none. Each pass of the loop sets the clock and the random source
 * from the day's number, lets SeasonAutoplay play the day, prints its line and then asks the saver
 * about failed writes. Saves reach the disk behind the loop, so the run tracks which days are
 * still unwritten to name the right one on failure. Only after the last save has landed is the
 * season file hashed.
 */
#include "SeasonCommand.h"

#include <unistd.h>

#include <chrono>
#include <deque>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <utility>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/TimeUtils.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveManager.h"
#include "guild/autoplay/SeasonAutoplay.h"
#include "guild/battlepass/BattlePassEngine.h"
#include "guild/engine/GuildEngine.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildSeason.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"

namespace GuildSim {

namespace fs = std::filesystem;
using Guild::AutoplayDay;
using Guild::GuildEngine;

fs::path SeasonFile() {
    return fs::path(VexoEngine20::SaveManager::GetSavePath(VexoEngine20::DataSaver::SAVE_FOLDER)) /
           (std::string(GuildEngine::PREFS_SEASON) + VexoEngine20::SaveManager::FILE_EXTENSION);
}

fs::path ProfileFile() { return SeasonFile().replace_filename(std::string(GuildEngine::PREFS_PLAYER) + VexoEngine20::SaveManager::FILE_EXTENSION); }

// Looks at the directory entry itself, so a symbolic link whose target is gone still counts as a
// saved profile. A missing file passes quietly, because then there is nothing to lose.
void RefuseUnreadableProfile() {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(ProfileFile(), ec)) && !GuildEngine::Instance().GetPlayerProfile())
        throw std::runtime_error("the saved profile cannot be read: " + ProfileFile().string());
}

std::string UnreadableSeason() {
    // The stored class name tells the two cases apart: a readable name other than GuildSeason
    // means another program's save, while no name or the right one means a guild season that does
    // not load.
    const auto held = VexoEngine20::SaveManager::StoredClassName(GuildEngine::PREFS_SEASON, VexoEngine20::DataSaver::SAVE_FOLDER);
    if (held && *held != "GuildSeason")
        return "the save folder holds a " + *held + " (another program's game), not a guild game: " + SeasonFile().string();
    return "the saved season cannot be read: " + SeasonFile().string();
}

namespace {

constexpr int BAR_WIDTH = 30;

// FNV-1a, 64 bits, of the file's bytes.
uint64_t Checksum(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the saved season " + file.string());
    uint64_t hash = 14695981039346656037ULL;
    // The stream buffer iterator hands over raw bytes, whitespace included, which a formatted read
    // would skip.
    for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
        hash ^= static_cast<uint8_t>(*it);
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::string Hex(uint64_t value) {
    // Sixteen hex digits and the terminator need 17 bytes. The leading zeros keep every checksum
    // the same width.
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

// `endedSeasonXp`: on the day a season ended, the guild's season xp as the final standings count it
// (the guild's own figure is the new season's by then).
std::string DayLine(const AutoplayDay& day, const Guild::GuildTeam& team, std::optional<int64_t> endedSeasonXp) {
    const auto& m = day.Members;
    std::ostringstream line;
    line << "S" << day.SeasonIndex + 1 << " D" << (day.Day < 10 ? "0" : "") << day.Day << " w" << day.WeekDay << "  "
         << Guild::DailyActionName(day.Action);
    if (!day.Outcome.empty()) line << ": " << day.Outcome;
    // On a dungeon day the members' part is left out of the line, while quests and combats are
    // still printed.
    if (day.Action != Guild::DailyAction::Dungeon)
        line << " | members: sold " << m.Sales << ", bought " << m.Purchases << ", powers " << m.PowerTrainings << ", skills "
             << m.SkillTrainings << ", crafted " << m.Craftings << ", quests " << m.Quests << " (" << m.QuestsWon
             << " won), jobs " << m.JobsWorked << ", idle " << m.Idle;
    line << " | quests " << day.Quests << ", combats " << day.Combats;
    if (day.Claims) line << ", claims " << day.Claims;
    if (day.Equipped || day.Given || day.Sold)
        line << " | inventory: equipped " << day.Equipped << ", given " << day.Given << ", sold " << day.Sold << " for "
             << day.SoldForGold << " gold";
    line << " | guild gold " << team.Gold << ", level " << team.Level << ", season xp ";
    if (endedSeasonXp) line << *endedSeasonXp << " (the new season's: " << team.SeasonXp << ")";
    else line << team.SeasonXp;
    if (day.SeasonEnded) {
        line << "  == season " << day.SeasonIndex + 1 << " over";
        if (const auto* pass = Guild::BattlePassEngine::Instance().GetBattlePassProgression()) {
            // The last claimed levels are printed one higher than stored, so a stored -1 reads as
            // 0 and a stored 4 as 5.
            line << " | battle pass: xp " << pass->Xp << ", claimed free " << pass->LastClaimedFreeRewardLevel + 1
                 << " premium " << pass->LastClaimedPremiumRewardLevel + 1 << ", seasons " << pass->SeasonsPlayed << "/"
                 << Guild::BattlePassEngine::SEASONS_BEFORE_RESET;
            // The pass starts over once the tenth season has been counted.
            if (pass->SeasonsPlayed == 0) line << " (reset: a new pass begins)";
        }
    }
    return line.str();
}

void DrawBar(int32_t done, int32_t total) {
    // The product is taken in 64 bits so that a long run cannot overflow it. Division truncates: 5
    // of 20 days gives 150 / 20, so 7 of the 30 cells are filled. A total of zero draws a full bar
    // instead of dividing by it.
    const int filled = total > 0 ? static_cast<int>(int64_t{done} * BAR_WIDTH / total) : BAR_WIDTH;
    // The carriage return redraws over the old bar. There is no newline to push the text out,
    // hence the explicit flush.
    std::cout << "\r[" << std::string(static_cast<size_t>(filled), '#') << std::string(static_cast<size_t>(BAR_WIDTH - filled), '.')
              << "] " << done << "/" << total << " days" << std::flush;
}

// Goes back to the line's start and erases to its end, so the next text does not land on the
// remains of the bar.
void ClearBar() { std::cout << "\r\033[K"; }

// A day's place in the game: days played since the new game, the same in a run that resumed.
int64_t DayNumber(const Guild::GuildSeason& season) {
    // A season takes DAYS_IN_SEASON + 1 numbers because its days count from 0 up to and including
    // DAYS_IN_SEASON. The last day of one season and day 0 of the next therefore get neighbouring
    // numbers, and no two days share one.
    return int64_t{season.CurrentSeasonIndex} * (Guild::GuildSeason::DAYS_IN_SEASON + 1) + season.CurrentDay;
}

// The random source of each day is drawn from the run's seed and the day, so a game killed and
// played on draws what one played straight would (FNV-1a 64 of both).
uint64_t DaySeed(uint64_t seed, int64_t day) {
    uint64_t hash = 14695981039346656037ULL;
    for (uint64_t value : {seed, static_cast<uint64_t>(day)})
        for (int byte = 0; byte < 8; ++byte) {
            // Bytes are taken by shifting, lowest first, so the result does not depend on the
            // machine's byte order.
            hash ^= (value >> (8 * byte)) & 0xff;
            hash *= 1099511628211ULL;
        }
    return hash;
}

// Looks the guild up afresh on each call. The result is null when the season or the profile is
// missing, when the profile's team id is not in the season, or when that team is not a GuildTeam.
std::shared_ptr<Guild::GuildTeam> PlayerGuild() {
    auto& engine = GuildEngine::Instance();
    auto season = engine.GetSeason();
    auto profile = engine.GetPlayerProfile();
    if (!season || !profile) return nullptr;
    return std::dynamic_pointer_cast<Guild::GuildTeam>(season->GetTeamById(profile->CoachTeamId));
}

} // namespace

int RunSeason(const SeasonOptions& options) {
    if (options.Seasons < 1) throw std::runtime_error("--seasons must be at least 1");
    // This seeding covers the creation of a new game. With a given seed, the loop seeds again
    // before each day.
    if (options.Seed) Platform::RandomSource::Seed(*options.Seed);
    else Platform::RandomSource::SeedFromOs();
    std::optional<Platform::FakeClock> clock;
    // Declared after the clock it is given, so it is destroyed first and never outlives that
    // clock.
    std::optional<Platform::ScopedClock> scopedClock;
    if (options.FakeClock) {
        clock.emplace();
        scopedClock.emplace(*clock);
    }
    // Read before the loop moves the clock, since each day's time is reckoned from this base and
    // not from the day before.
    const int64_t clockStart = clock ? clock->UtcNowMs() : 0;

    auto& engine = GuildEngine::Instance();
    Guild::BattlePassEngine::ConnectToSeason();
    auto season = engine.GetSeason();
    if (!season) {
        // A season file that exists but gave no season must stop the run here, as must an
        // unreadable profile: CreateCharacter below would start a new game over them.
        if (fs::exists(SeasonFile())) throw std::runtime_error(UnreadableSeason());
        RefuseUnreadableProfile();
        engine.CreateCharacter("Aldwyn", "Robin", "The Lantern Keepers", 2, 1);
        season = engine.GetSeason();
        std::cout << "New game created in " << SeasonFile().parent_path().string() << "\n";
    }
    // The loop dereferences PlayerGuild() without a test and relies on this check.
    if (!PlayerGuild()) throw std::runtime_error("the saved game has no player guild (the profile is missing or foreign)");

    const int32_t firstSeason = season->CurrentSeasonIndex;
    const int32_t lastSeason = firstSeason + options.Seasons; // play until this index begins
    // Days already played in the current season are taken off: two seasons started from day 3
    // leave 2 * (DAYS_IN_SEASON + 1) - 3 days.
    const int32_t totalDays =
        (Guild::GuildSeason::DAYS_IN_SEASON + 1) * options.Seasons - season->CurrentDay;
    // Output sent to a file or a pipe gets the day lines without the bar's control characters.
    const bool showBar = isatty(STDOUT_FILENO) == 1;

    // Each finished season's ranking, as it stood when the season ended.
    std::vector<std::pair<int32_t, std::vector<Guild::GuildSeason::Standing>>> finished;
    // The observer writes into a local vector by reference. stopObserving is declared after that
    // vector, so it removes the observer before the vector dies, also when an exception leaves the
    // function.
    Guild::GuildSeason::SetSeasonEndObserver([&finished](int32_t index, const auto& ranked) { finished.emplace_back(index, ranked); });
    struct StopObserving {
        ~StopObserving() { Guild::GuildSeason::SetSeasonEndObserver(nullptr); }
    } stopObserving;

    // The days of this run whose saves may not be on disk yet, each with the batches ended once it
    // was played (one batch a day): a failed write names the first day it lost, which the next
    // run plays again.
    auto& saver = *VexoEngine20::DataContainer::Instance().DataSaver;
    std::deque<std::pair<uint64_t, std::string>> unwritten;
    // Entries lie in playing order, so the first whose batch count exceeds what is on disk is the
    // earliest lost day. With counts 4, 5 and 6 waiting and 4 on disk, the day with 5 is named. If
    // none is waiting, the day in play is blamed.
    auto lostDay = [&](const std::string& playing) {
        const uint64_t onDisk = saver.BatchesOnDisk();
        for (const auto& [batches, name] : unwritten)
            if (batches > onDisk) return name;
        return playing;
    };
    // Builds the error and leaves the throwing to the caller. The flush and the cleared bar keep
    // the message off a half-drawn line.
    auto saveFailed = [&](const std::string& playing, const std::exception& e) {
        std::cout << std::flush;
        if (showBar) ClearBar();
        return std::runtime_error(lostDay(playing) + " could not be saved: " + e.what());
    };

    Guild::SeasonAutoplay autoplay;
    int32_t days = 0;
    int64_t quests = 0, combats = 0;
    const auto started = std::chrono::steady_clock::now();
    // The season is asked of the engine again on each pass, because PlayDay moves its day and
    // index on.
    while (engine.GetSeason()->CurrentSeasonIndex < lastSeason) {
        const int32_t seasonIndex = engine.GetSeason()->CurrentSeasonIndex;
        const int32_t day = engine.GetSeason()->CurrentDay;
        // The fake clock stands where the day stands, one day per game day since the new game.
        if (clock) clock->Set(clockStart + DayNumber(*engine.GetSeason()) * VexoEngine20::TimeUtils::DAY_MS);
        // Must come before PlayDay, and takes the day's number while it is still that of the day
        // about to be played.
        if (options.Seed) Platform::RandomSource::Seed(DaySeed(*options.Seed, DayNumber(*engine.GetSeason())));
        const std::string playing = "season " + std::to_string(seasonIndex + 1) + " day " + std::to_string(day);
        AutoplayDay report;
        try {
            report = autoplay.PlayDay();
        } catch (const std::system_error& e) {
            throw saveFailed(playing, e); // a write of this day or of one before it
        } catch (const std::exception& e) {
            if (showBar) ClearBar();
            throw std::runtime_error(playing + " failed: " + e.what());
        }
        // Recorded before the check for failed writes below, so that a failure of this day's own
        // save can be traced to it.
        unwritten.emplace_back(saver.BatchesEnded(), playing);
        ++days;
        quests += report.Quests;
        combats += report.Combats;
        if (showBar) ClearBar();
        std::optional<int64_t> endedSeasonXp;
        // The observer has added the season that just ended at the back of the list. The player's
        // guild is matched there by name, and without a match the line shows the guild's own
        // figure alone.
        if (report.SeasonEnded && !finished.empty())
            for (const auto& standing : finished.back().second)
                if (standing.Name == PlayerGuild()->Name) endedSeasonXp = standing.SeasonXp;
        std::cout << DayLine(report, *PlayerGuild(), endedSeasonXp) << "\n";
        // The days' writes run on the save worker, a few days merged into one write while it is
        // busy: a write that failed meanwhile stops the run before the next day.
        try {
            saver.ReportFailedWrites();
        } catch (const std::exception& e) {
            throw saveFailed(playing, e);
        }
        while (!unwritten.empty() && unwritten.front().first <= saver.BatchesOnDisk()) unwritten.pop_front();
        std::fflush(stderr); // the day's development log
        if (showBar) DrawBar(days, totalDays);
    }
    try {
        // The last days may still be waiting to be written, and the checksum below must read the
        // finished file.
        engine.WaitForSaves();
    } catch (const std::exception& e) {
        throw saveFailed(unwritten.empty() ? std::string("the last day") : unwritten.back().second, e);
    }
    if (showBar) ClearBar();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    auto final = engine.GetSeason();
    std::cout << "Played " << days << " days in " << seconds << " s (" << (seconds > 0 ? days / seconds : 0.0)
              << " days/s): " << quests << " quests, " << combats << " combats\n";
    for (const auto& [index, ranked] : finished)
        if (!ranked.empty())
            std::cout << "Season " << index + 1 << " is over. Winner: " << ranked.front().Name << ", with " << ranked.front().SeasonXp
                      << " season xp\n";
    // The loop ends in a fresh season, so the standings kept by the observer are preferred. The
    // live ranking is shown only when the observer reported nothing.
    if (!finished.empty()) {
        const auto& [index, ranked] = finished.back();
        std::cout << "Final standings of season " << index + 1 << " (by season xp):\n";
        for (size_t i = 0; i < ranked.size(); ++i)
            std::cout << "  " << i + 1 << ". " << ranked[i].Name << ": " << ranked[i].SeasonXp << " season xp, level "
                      << ranked[i].Level << "\n";
    } else {
        std::cout << "Standings of season " << final->CurrentSeasonIndex + 1 << " so far (by season xp):\n";
        const auto ranked = final->GetListTeamsSortedByPoints();
        for (size_t i = 0; i < ranked.size(); ++i)
            std::cout << "  " << i + 1 << ". " << ranked[i]->Name << ": " << ranked[i]->SeasonXp << " season xp, level "
                      << ranked[i]->Level << "\n";
    }
    std::cout << "Season checksum (FNV-1a 64 of " << SeasonFile().filename().string() << "): " << Hex(Checksum(SeasonFile()))
              << "\n";
    return 0;
}

} // namespace GuildSim
