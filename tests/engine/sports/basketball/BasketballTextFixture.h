/*
 * Gives every text test its own save folder and points the process-wide DataContainer, SaveManager
 * and resource root at what that test needs. SetUp builds that state and TearDown takes it back,
 * so a derived fixture has to call both. The writers under test read their words through the
 * container's StringProvider, which is the fixture's own string table. Blank and TeamOf then build
 * players and teams whose names follow from their ids, so expected texts can be written out by
 * hand.
 */
#pragma once
// The basketball text generators over the shipped templates, on a save folder of their own, with
// a seeded random source, a fake clock and a string table of the keys they read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DataContainer.h"
#include "engine/core/IStringProvider.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/sports/basketball/roster/BasketballTeam.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"
#include "platform/system/Resources.h"
#include "tests/common/KeyStrings.h"

namespace VexoTest::Basketball {

using namespace VexoEngine20;

// The texts the basketball writers ask for; an unknown key reads as itself.
inline KeyStrings BasketballStrings() {
    // The first table holds lists, the second single texts. The two position lists run in the same
    // order, so entry 4 is C in one and Center in the other; keep them in step.
    return KeyStrings(
        {
            {"game_adjectives", {"a close one", "a tight win", "a clear win", "a solid win", "a big win", "a rout"}},
            {"player_positions_acronyms", {"PG", "SG", "SF", "PF", "C"}},
            {"player_positions", {"Point guard", "Shooting guard", "Small forward", "Power forward", "Center"}},
        },
        {
            {"orvalent_baseball_team", "League Office"},
            {"players_title_week", "Player of the week"},
            {"players_title_month", "Player of the month"},
            {"season_mvp_election", "Most valuable player"},
            {"rookie_year_election", "Rookie of the year"},
            {"players_dpoy", "Defensive player of the year"},
        });
}

class BasketballTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id keeps test programs running side by side apart, and the counter does the
        // same for tests within one process. Clearing the path afterwards removes what an earlier
        // process with the same id may have left.
        root = std::filesystem::temp_directory_path() /
               ("vexo-basketball-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root);
        SaveManager::SetHostDataFolder(root);
        Platform::ResetAllForTests();
        auto& container = DataContainer::Instance();
        saver = std::make_shared<DataSaver>();
        saver->Init();
        container.DataSaver = saver;
        // The container is given the address of a member of this fixture, so TearDown has to clear
        // it before the fixture is destroyed.
        container.StringProvider = &strings;
        // An engine already in the container is kept and reused.
        if (!container.ProceduralTextEngine) container.ProceduralTextEngine = std::make_shared<BaseProceduralTextEngine>();
        Platform::Resources::SetRoot(std::string(VEXO_SOURCE_DIR) + "/data");
    }
    void TearDown() override {
        DataContainer::Instance().StringProvider = nullptr;
        Platform::ResetAllForTests();
        // The lock is let go while the folder still exists; deleting root comes last, once
        // SaveManager no longer points at it.
        SaveManager::ReleaseLock((root / "pelk").string());
        SaveManager::SetHostDataFolder(std::nullopt);
        SaveManager::RestoreSaveRoot("");
        Platform::Resources::SetRoot("");
        std::filesystem::remove_all(root);
    }

    std::filesystem::path root;
    std::shared_ptr<DataSaver> saver;
    Platform::ScopedRandomSeed seed{8128};
    // Members are built in the order declared and destroyed in reverse, so clock must stay above
    // scopedClock, which is built from it.
    Platform::FakeClock clock;
    Platform::ScopedClock scopedClock{clock};
    KeyStrings strings = BasketballStrings();
};

// A player with nothing played, of that id and position.
inline std::shared_ptr<BasketballPlayer> Blank(const std::string& id, int position = 0) {
    auto p = std::make_shared<BasketballPlayer>(Platform::LoadTag{});
    p->Id = id;
    p->Name = "Player " + id;
    p->Position = position;
    p->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    return p;
}

// The id gives all the names: "A" becomes City A, Club A and Coach A. The list is taken by value
// and moved on, so a caller's own list stays usable.
inline std::shared_ptr<BasketballTeam> TeamOf(const std::string& id, BasketballTeam::PlayerList players,
                                              int conference = 0) {
    auto t = std::make_shared<BasketballTeam>(Platform::LoadTag{});
    t->Id = id;
    t->City = "City " + id;
    t->Name = "Club " + id;
    t->CoachName = "Coach " + id;
    t->Conference = conference;
    t->SetListPlayers(std::move(players));
    return t;
}

// A name no template pass may touch and markup must show as written.
inline const std::string TRICKY_NAME = "Ana <i>Ruiz</i> & Co";

} // namespace VexoTest::Basketball
