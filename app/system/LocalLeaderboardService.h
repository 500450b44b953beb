#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/system/ILeaderboardService.h"
#include "engine/core/JsonLinesFile.h"

namespace GuildApp {

// The desktop's leaderboards: every submission becomes one JSON line of a local file
// (a LeaderboardSubmission: {"Time":<UTC ms>,"Leaderboard":"best_season","Score":120}), capped
// and rotated (VexoEngine20::JsonLinesFile). Submissions are answered before SubmitScore returns.
// Showing a board logs its best scores, read back from the file.
class LocalLeaderboardService final : public ILeaderboardService {
public:
    static constexpr const char FILE_NAME[] = "leaderboards.jsonl";
    static constexpr size_t SHOWN_SCORES = 10;

    // With no path, FILE_NAME in the app's data folder (AppInfo::DataFolder).
    explicit LocalLeaderboardService(std::filesystem::path path = {},
                                     uintmax_t maxBytes = VexoEngine20::JsonLinesFile::DEFAULT_MAX_BYTES);

    std::filesystem::path Path() const;

    // An empty board id, or a line that cannot be written, answers false with the reason.
    void SubmitScore(const std::string& leaderboardId, int64_t score, SubmitCallback callback) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;
    std::optional<std::vector<int64_t>> ScoresToShow(const std::string& leaderboardId) const override {
        return BestScores(leaderboardId);
    }

    // The board's highest scores still in the files, best first; unreadable lines are skipped.
    std::vector<int64_t> BestScores(const std::string& leaderboardId, size_t count = SHOWN_SCORES) const;

private:
    std::filesystem::path path;
    VexoEngine20::JsonLinesFile file;
};

} // namespace GuildApp
