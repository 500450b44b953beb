// Football's row of the coach's career move through the facade: the farm team's players go back to
// the old team and the farm team follows the coach, empty.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/facade/VexoEngine.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/scouting/ScoutingMetadata.h"
#include "engine/sports/football/roster/FootballMinorTeam.h"
#include "tests/engine/sports/football/FootballSeasonFixtures.h"

namespace FootballTest {
namespace {

// Checks that a coach's move between two teams of one league sends a farm player back to his old
// team, empties the farm and renames its city. The season, the profile and the farm team are
// shared through the global containers, so they must be in place before the facade call.
class FootballCareerMoveTest : public FootballSeasonTest {};

TEST_F(FootballCareerMoveTest, TheFarmPlayersGoBackAndTheFarmFollowsTheCoach) {
    Platform::ScopedRandomSeed seed(17);
    auto season = League(2);
    FootballDataContainer::Instance().LoadGameSave(season);
    auto& dc = DataContainer::Instance();
    auto profile = std::make_shared<PlayerProfile>();
    profile->TeamId = "W0";
    dc.SavePlayer(profile);
    auto& oldTeam = *season->GetTeamById<FootballTeam>("W0");
    auto& newTeam = *season->GetTeamById<FootballTeam>("W1");
    oldTeam.CoachName = "Ardley";
    // Held from before the move and checked again after it, so the move has to change this same
    // farm object and not put another in its place.
    const auto farm = dc.GetMinorTeam<FootballMinorTeam>();
    ASSERT_NE(farm, nullptr);
    // A copy of the pointer keeps the player and his id at hand after he has left the old team's
    // list.
    const auto sent = oldTeam.ListPlayers.front();
    farm->AddPlayerToMinorTeam(oldTeam, sent);
    ASSERT_EQ(farm->ListPlayers.size(), 1u);
    ScoutingEngine::GetInstance().InitMetadata(std::make_shared<ScoutingMetadata>());

    VexoEngine::ChangeTeamInCareerMode(season, oldTeam, newTeam);

    EXPECT_NE(oldTeam.getFootballPlayerById(sent->Id), nullptr) << "the farm player is back on the old team";
    EXPECT_EQ(newTeam.getFootballPlayerById(sent->Id), nullptr);
    EXPECT_TRUE(farm->ListPlayers.empty());
    EXPECT_EQ(farm->City, newTeam.City);
    EXPECT_EQ(dc.GetPlayer()->TeamId, "W1");
    EXPECT_EQ(newTeam.CoachName, "Ardley");
}

} // namespace
} // namespace FootballTest
