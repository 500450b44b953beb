#pragma once
#include <vector>
#include <optional>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace GuildApp {

// The social leaderboard service: the phone's on a phone, a local file on the desktop
// (LocalLeaderboardService). Boards are named by id ("best_season").
class ILeaderboardService {
public:
    // The answer to a submission: success, or the error's text.
    using SubmitCallback = std::function<void(bool success, const std::string& error)>;

    virtual ~ILeaderboardService() = default;
    // Never blocks on the answer; the callback may be empty.
    virtual void SubmitScore(const std::string& leaderboardId, int64_t score, SubmitCallback callback) = 0;
    // Shows the board to the player.
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
    // A service with no screen of its own (the desktop's) gives the board's best scores, best
    // first, for the game to show; a phone's service shows its own and gives none.
    virtual std::optional<std::vector<int64_t>> ScoresToShow(const std::string& leaderboardId) const {
        (void)leaderboardId;
        return std::nullopt;
    }
};

// The process's leaderboard service: the desktop's local one until another is set.
std::shared_ptr<ILeaderboardService> GetLeaderboardService();
// Installs a service for the process (tests, a host with its own); null restores the local one.
void SetLeaderboardService(std::shared_ptr<ILeaderboardService> service);

} // namespace GuildApp
