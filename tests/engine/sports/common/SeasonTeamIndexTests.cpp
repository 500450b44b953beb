// The season's id-to-team cache against the plain rule it stands for: a scan of the league's list.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/sports/common/SeasonTeamIndex.h"

namespace {

struct Club {
    std::string Id;
};
using ClubPtr = std::shared_ptr<Club>;

ClubPtr ScanFor(const std::vector<ClubPtr>& teams, const std::string& id) {
    for (const auto& t : teams)
        if (t && t->Id == id) return t;
    return nullptr;
}

std::vector<std::string> ScanIds(const std::vector<ClubPtr>& teams) {
    std::vector<std::string> ids;
    for (const auto& t : teams)
        if (t) ids.push_back(t->Id);
    return ids;
}

// Teams join one by one (repeated ids and empty slots among them); after each join the index,
// refreshed as the season refreshes it, answers every id as the scan does.
TEST(SeasonTeamIndex, AnswersAsAScanOfTheListAfterEveryJoin) {
    std::mt19937 draw(17);
    std::vector<ClubPtr> teams;
    VexoEngine20::SeasonTeamIndex<Club> index;
    for (int join = 0; join < 60; ++join) {
        const auto roll = draw() % 10;
        teams.push_back(roll == 0 ? nullptr : std::make_shared<Club>(Club{"T" + std::to_string(draw() % 40)}));
        ASSERT_FALSE(index.IsCurrentFor(teams)) << "a join leaves the index to be rebuilt";
        index.Refresh(teams);
        ASSERT_TRUE(index.IsCurrentFor(teams));
        EXPECT_EQ(index.Ids(), ScanIds(teams)) << join;
        for (int id = 0; id < 42; ++id) {
            const std::string key = "T" + std::to_string(id);
            EXPECT_EQ(index.Find(key), ScanFor(teams, key)) << key << " after join " << join;
        }
    }
    index.Invalidate();
    EXPECT_FALSE(index.IsCurrentFor(teams));
}

} // namespace
