/*
 * Holds the process's one leaderboard service behind a mutex and makes the local one at the first
 * request that finds the slot empty.
 */
#include "app/system/ILeaderboardService.h"

#include <mutex>
#include <utility>

#include "app/system/LocalLeaderboardService.h"

namespace GuildApp {
namespace {

struct Slot {
    std::mutex mutex;
    std::shared_ptr<ILeaderboardService> service;
};

Slot& TheSlot() {
    static Slot slot;
    return slot;
}

} // namespace

std::shared_ptr<ILeaderboardService> GetLeaderboardService() {
    Slot& s = TheSlot();
    std::lock_guard lock(s.mutex);
    if (!s.service) s.service = std::make_shared<LocalLeaderboardService>();
    return s.service;
}

void SetLeaderboardService(std::shared_ptr<ILeaderboardService> service) {
    Slot& s = TheSlot();
    std::lock_guard lock(s.mutex);
    // Callers that already fetched the old service keep it alive through their own pointer.
    s.service = std::move(service);
}

} // namespace GuildApp
