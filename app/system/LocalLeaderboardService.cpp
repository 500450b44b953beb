/*
 * Keeps leaderboard scores as JSON lines in a local file and works out the rankings from it when
 * asked. SubmitScore only appends; BestScores reads the lines back, filters them by board and
 * sorts them. No ranking is held in memory, so each query reflects the lines the file returns at
 * that moment.
 */
#include "app/system/LocalLeaderboardService.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

#include "app/system/AppInfo.h"
#include "app/system/LeaderboardSubmission.h"
#include "engine/core/Logger.h"
#include "platform/serialization/Json.h"
#include "platform/system/Clock.h"

namespace GuildApp {

// The callback goes through Path(), so an empty path is resolved to the data folder each time the
// callback runs.
LocalLeaderboardService::LocalLeaderboardService(std::filesystem::path path, uintmax_t maxBytes)
    : path(std::move(path)), file([this] { return Path(); }, maxBytes) {}

std::filesystem::path LocalLeaderboardService::Path() const {
    return path.empty() ? AppInfo::DataFolder() / FILE_NAME : path;
}

void LocalLeaderboardService::SubmitScore(const std::string& leaderboardId, int64_t score, SubmitCallback callback) {
    bool success = false;
    std::string error;
    if (leaderboardId.empty()) {
        error = "no leaderboard id";
    } else {
        LeaderboardSubmission line;
        line.Time = Platform::GetClock().UtcNowMs();
        line.Leaderboard = leaderboardId;
        line.Score = score;
        success = file.Append(Platform::Json::Write(line));
        if (!success) error = "cannot write " + Path().string();
    }
    // Runs on the caller's thread, after success and failure alike. The test matters because
    // calling an empty std::function throws.
    if (callback) callback(success, error);
}

std::vector<int64_t> LocalLeaderboardService::BestScores(const std::string& leaderboardId, size_t count) const {
    std::vector<int64_t> scores;
    for (const std::string& text : file.ReadLines()) {
        try {
            auto line = Platform::Json::Read<LeaderboardSubmission>(text, FILE_NAME);
            if (line.Leaderboard == leaderboardId) scores.push_back(line.Score);
        } catch (const std::exception&) {
            // A torn or edited line: the others still count.
        }
    }
    // Equal scores all stay: 50, 120 and 120 with a count of 2 give 120, 120.
    std::stable_sort(scores.begin(), scores.end(), std::greater<>());
    // Only ever shortens: resizing 3 scores to 10 would add seven zeros.
    if (scores.size() > count) scores.resize(count);
    return scores;
}

void LocalLeaderboardService::ShowLeaderboard(const std::string& leaderboardId) {
    const std::vector<int64_t> best = BestScores(leaderboardId);
    std::string text = "leaderboard " + leaderboardId + ":";
    if (best.empty()) text += " no scores yet";
    // The first score follows a blank and the others a comma, as in "leaderboard best_season: 120,
    // 90".
    for (size_t i = 0; i < best.size(); ++i) text += (i ? ", " : " ") + std::to_string(best[i]);
    VexoEngine20::Logger::Log(text);
}

} // namespace GuildApp
