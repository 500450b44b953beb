/*
 * Builds leagues for tests in two forms: teams without players, enough for calendars and
 * standings, and teams of generated players with lineups set. Ids run "T0", "T1" and so on, so a
 * test can reach a team by its number. The test class gives each test its own temporary folder and
 * puts a new saver in the shared DataContainer, so it has to be the base of tests whose seasons
 * must reach storage.
 */
#pragma once
// A league of hand-made teams on a save folder of its own, for the season and statistics tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BaseballTeamFixtures.h"
#include "engine/core/DataContainer.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/sports/baseball/roster/BaseballBatter.h"
#include "engine/sports/baseball/roster/BaseballPitcher.h"
#include "engine/sports/baseball/season/BaseballSeason.h"
#include "engine/sports/common/GeneratedNames.h"
#include "platform/system/ResetRegistry.h"

namespace VexoTest::Baseball {

using VexoEngine20::BaseballSeason;

// An empty team of that id (no players).
inline std::shared_ptr<BaseballTeam> EmptyTeam(const std::string& id) {
    auto team = std::make_shared<BaseballTeam>(Platform::LoadTag{});
    team->Id = id;
    team->City = "Town " + id;
    team->Name = "Club " + id;
    return team;
}

// A season of `teams` empty teams "T0".. in that order.
inline std::shared_ptr<BaseballSeason> LeagueOf(int teams) {
    auto season = std::make_shared<BaseballSeason>();
    for (int i = 0; i < teams; ++i) season->AddNewTeam(EmptyTeam("T" + std::to_string(i)));
    return season;
}

// `count` teams "T0".. of generated players, a full lineup and nine pitchers each, ready to play.
inline std::vector<std::shared_ptr<BaseballTeam>> GeneratedLeagueTeams(int count) {
    using VexoEngine20::BaseballBatter;
    using VexoEngine20::BaseballPitcher;
    const auto& names = VexoEngine20::GeneratedPlayerNames();
    std::vector<std::shared_ptr<BaseballTeam>> teams;
    for (int t = 0; t < count; ++t) {
        auto team = std::make_shared<BaseballTeam>("City " + std::to_string(t), "Club", "blue");
        team->Id = "T" + std::to_string(t);
        // The team number shifts the name index, which wraps at the end of the list: team 2 starts
        // at names[2]. Names therefore repeat across teams, and the list must not be empty.
        for (size_t i = 0; i < BaseballBatter::POSITIONS.size(); ++i)
            team->AddNewPlayer(BaseballBatter::GenerateBatter(names[(i + t) % names.size()], std::string(BaseballBatter::POSITIONS[i]), 1, 0),
                               false);
        for (int i = 0; i < 9; ++i)
            team->AddNewPlayer(BaseballPitcher::GeneratePitcher(names[static_cast<size_t>(i + t) % names.size()], 1, i < 5, 0), true);
        team->RotatePitchersLineup(false);
        team->OrganizePositions();
        teams.push_back(team);
    }
    return teams;
}

class BaseballSaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and this counter together keep folders apart, both between parallel runs
        // and between tests of one run.
        static std::atomic<int> counter{0};
        root = std::filesystem::temp_directory_path() /
               ("vexo-baseball-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root);
        // The folder is set before the saver is made and initialised, so the saver starts on this
        // test's folder.
        VexoEngine20::SaveManager::SetHostDataFolder(root);
        Platform::ResetAllForTests();
        saver = std::make_shared<VexoEngine20::DataSaver>();
        saver->Init();
        VexoEngine20::DataContainer::Instance().DataSaver = saver;
    }

    void TearDown() override {
        // The observer goes first: it may hold references to locals of the test body, which no
        // longer exist here.
        VexoEngine20::DataSaver::SetStoreObserverForTests(nullptr);
        Platform::ResetAllForTests();
        VexoEngine20::SaveManager::ReleaseLock((root / "pelk").string());
        VexoEngine20::SaveManager::SetHostDataFolder(std::nullopt);
        VexoEngine20::SaveManager::RestoreSaveRoot("");
        std::filesystem::remove_all(root);
    }

    std::filesystem::path root;
    std::shared_ptr<VexoEngine20::DataSaver> saver;
};

} // namespace VexoTest::Baseball
