/*
 * Exercises the leaderboard service that appends each score as a JSON line to a file and answers
 * through a callback. The fixture collects those answers in a vector, next to a fixed clock and a
 * save root of its own. Tests submit scores, then check the answers, the raw lines or the sorted
 * scores read back; the last one swaps the process-wide service and puts it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/system/ILeaderboardService.h"
#include "app/system/LocalLeaderboardService.h"
#include "common/LogCapture.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "platform/system/Clock.h"

using GuildApp::LocalLeaderboardService;
namespace fs = std::filesystem;

namespace {

struct Answer {
    bool success;
    std::string error;
    bool operator==(const Answer&) const = default;
};

class LeaderboardTest : public ::testing::Test {
protected:
    // The callback holds the fixture's this pointer, so it must not run after the test has ended.
    // The tests read answers straight after submitting, so each answer has to arrive before
    // SubmitScore returns.
    GuildApp::ILeaderboardService::SubmitCallback Record() {
        return [this](bool success, const std::string& error) { answers.push_back({success, error}); };
    }

    VexoEngine20::ScopedSaveRoot saveRoot{"vexo-app-boards"};
    Platform::FakeClock clock{1767225600000};
    Platform::ScopedClock scopedClock{clock};
    std::vector<Answer> answers;
};

TEST_F(LeaderboardTest, SubmissionsBecomeLinesAndAreAnswered) {
    LocalLeaderboardService boards;
    EXPECT_EQ(boards.Path(), saveRoot.HostFolder() / "pelk" / "leaderboards.jsonl");
    boards.SubmitScore("best_season", 120, Record());
    boards.SubmitScore("best_individual_season", 120, Record());
    clock.Advance(1000);
    boards.SubmitScore("best_season", 80, Record());
    boards.SubmitScore("best_season", 300, nullptr); // no callback: still written
    // Four submissions give three answers, because the last one had no callback. The 80 that
    // follows a 120 on the same board is still written: lower scores are not filtered out.
    EXPECT_EQ(answers, (std::vector<Answer>(3, Answer{true, ""})));

    std::ifstream in(boards.Path());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"Time":1767225600000,"Leaderboard":"best_season","Score":120})"));
    EXPECT_EQ(lines[1]["Leaderboard"], "best_individual_season");
    EXPECT_EQ(lines[2]["Time"], 1767225601000);
    EXPECT_EQ(lines[2]["Score"], 80);
}

TEST_F(LeaderboardTest, ShowingABoardLogsItsBestScores) {
    LocalLeaderboardService boards;
    for (int score : {40, 300, 120, 80}) boards.SubmitScore("best_season", score, nullptr);
    boards.SubmitScore("best_individual_season", 999, nullptr);
    {
        // One line is valid JSON with a text score, the other is cut short. The inner block closes
        // the stream, so both are in the file before 200 is submitted, and finding that score
        // proves that reading goes on past them.
        std::ofstream torn(boards.Path(), std::ios::app);
        torn << "{\"Leaderboard\":\"best_season\",\"Score\":\"many\"}\n{\"Leaderb\n";
    }
    boards.SubmitScore("best_season", 200, nullptr);
    // Scores come back highest first, whatever the order of submission, and the 999 belongs to
    // another board. The optional second argument keeps only that many from the top.
    EXPECT_EQ(boards.BestScores("best_season"), (std::vector<int64_t>{300, 200, 120, 80, 40})) << "bad lines skipped";
    EXPECT_EQ(boards.BestScores("best_season", 2), (std::vector<int64_t>{300, 200}));

    VexoTest::LogCapture log;
    boards.ShowLeaderboard("best_season");
    boards.ShowLeaderboard("weekly");
    EXPECT_TRUE(log.Has("leaderboard best_season: 300, 200, 120, 80, 40"));
    EXPECT_TRUE(log.Has("leaderboard weekly: no scores yet"));
}

TEST_F(LeaderboardTest, AFailedSubmissionIsAnsweredWithTheReason) {
    const fs::path blocked = saveRoot.HostFolder() / "boards";
    fs::create_directories(blocked); // a folder where the file should be
    LocalLeaderboardService boards(blocked);
    boards.SubmitScore("best_season", 10, Record());
    // The path is blocked here as well, yet the answer names the missing id, so the id is checked
    // before any write is tried.
    boards.SubmitScore("", 10, Record());
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0].success);
    EXPECT_EQ(answers[0].error, "cannot write " + blocked.string());
    EXPECT_EQ(answers[1], (Answer{false, "no leaderboard id"}));
    EXPECT_TRUE(boards.BestScores("best_season").empty());
}

TEST_F(LeaderboardTest, TheProcessServiceIsTheLocalOneUntilAnotherIsSet) {
    EXPECT_NE(std::dynamic_pointer_cast<LocalLeaderboardService>(GuildApp::GetLeaderboardService()), nullptr);
    auto own = std::make_shared<LocalLeaderboardService>(saveRoot.HostFolder() / "own.jsonl");
    GuildApp::SetLeaderboardService(own);
    EXPECT_EQ(GuildApp::GetLeaderboardService(), own);
    GuildApp::GetLeaderboardService()->SubmitScore("best_season", 5, Record());
    EXPECT_EQ(own->BestScores("best_season"), (std::vector<int64_t>{5}));
    // Setting null brings a local service back. It also keeps the process from holding on to one
    // whose file lies under this test's save root.
    GuildApp::SetLeaderboardService(nullptr);
    auto back = GuildApp::GetLeaderboardService();
    EXPECT_NE(back, own);
    EXPECT_NE(std::dynamic_pointer_cast<LocalLeaderboardService>(back), nullptr);
}

} // namespace
