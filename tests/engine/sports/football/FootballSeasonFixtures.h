/*
 * Gives each season test its own temporary save folder, one saver shared by both data containers,
 * and a builder for small two-conference leagues. SetUp points the host folder at the new root
 * before the saver is initialised, and TearDown undoes this in reverse spirit: writes are drained
 * first and the folder is removed last. Tests then take a league from the builder, overwrite
 * records where they need a fixed ranking, and drive the season themselves.
 */
#pragma once
// A save folder and small football leagues for the season tests.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "FootballFixtures.h"
#include "engine/core/DataContainer.h"
#include "engine/core/Logger.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/SaveManager.h"
#include "engine/sports/football/season/FootballDataContainer.h"
#include "engine/sports/football/season/FootballSeason.h"
#include "platform/system/ResetRegistry.h"

namespace FootballTest {

class FootballSeasonTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id keeps parallel test runs apart and the counter separates tests within one
        // process, so two fixtures don't meet in one folder.
        root = std::filesystem::temp_directory_path() / ("vexo-football-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root);
        SaveManager::SetHostDataFolder(root);
        Platform::ResetAllForTests();
        saver = std::make_shared<DataSaver>();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        FootballDataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().Type = DataContainer::GameType::Football;
    }
    void TearDown() override {
        // Writes still pending would otherwise land in a folder that is being deleted.
        saver->WaitForWrites();
        Platform::ResetAllForTests();
        SaveManager::ReleaseLock((root / "pelk").string());
        SaveManager::SetHostDataFolder(std::nullopt);
        SaveManager::RestoreSaveRoot("");
        std::filesystem::remove_all(root);
    }

    // `perConference` generated teams in each conference, ids W0.. and E0.., West first; the
    // calendar made.
    static std::shared_ptr<FootballSeason> League(int perConference, bool calendar = true) {
        auto season = std::make_shared<FootballSeason>();
        season->StartSeason();
        for (int conference = 0; conference < 2; ++conference)
            for (int i = 0; i < perConference; ++i) {
                auto team = Generated((conference == 0 ? "W" : "E") + std::to_string(i));
                team->Conference = conference;
                season->AddNewTeam(team);
            }
        // Without a calendar the season has no generated days, so a test can add its own at exact
        // indexes.
        if (calendar) season->GenerateDaysForSeason(season->DaysInSeason());
        return season;
    }
    // Sets the regular-season record of every team: wins[i] for the i-th team of the league.
    static void Record(FootballSeason& season, const std::vector<int>& wins) {
        // Stops at the shorter of the two lists; teams beyond the given wins keep their record.
        for (size_t i = 0; i < wins.size() && i < season.ListTeamsStats.size(); ++i) {
            season.ListTeamsStats[i]->Wins = wins[i];
            season.ListTeamsStats[i]->Loses = FootballSeason::SEASON_LENGTH - wins[i];
        }
    }

    std::filesystem::path root;
    std::shared_ptr<DataSaver> saver;
    Logger::ScopedCanLogForTests quiet{false};
};

} // namespace FootballTest
