#pragma once
// What the gallery shows: one entry per picture, the screen to load, its arguments and, for a
// screen caught in a later state (a quest mid-combat), the taps and time that bring it there.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/NavigationArgs.h"

namespace Guild {
class GuildHuman;
class GuildTeam;
} // namespace Guild

namespace GuildApp {
class AbstractScreen;
}

namespace GuildGame {

// The player's own guild and member in the game the gallery made.
struct GalleryGame {
    std::shared_ptr<Guild::GuildTeam> team;
    std::shared_ptr<Guild::GuildHuman> human;
};

// Runs frames for this many seconds of game time.
using AdvanceFrames = std::function<void(double seconds)>;

struct GalleryShot {
    std::string file; // without ".png"
    std::string path; // the screen's path, as the screen manager takes it
    std::function<GuildApp::NavigationArgs(const GalleryGame&)> args;
    // Brings the loaded screen to the state pictured; false when it could not get there.
    std::function<bool(GuildApp::AbstractScreen&, const AdvanceFrames&)> prepare;
};

std::vector<GalleryShot> GalleryShots();

} // namespace GuildGame
