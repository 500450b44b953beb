// The hockey draft: a generated class, the reveal chance from the draft staff, automatic
// scouting, the AI pick and the staff's counting of forwards and defencemen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "HockeyFixtures.h"
#include "engine/core/DataContainer.h"
#include "engine/core/DataContainerRecords.h"
#include "engine/core/persistence/DataSaver.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/league/scouting/ScoutingEngine.h"
#include "engine/league/universities/UniversityEngine.h"
#include "engine/sports/hockey/Install.h"
#include "engine/sports/hockey/roster/HockeyPlayer.h"
#include "engine/sports/hockey/season/HockeyDraftClass.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"

using namespace VexoEngine20;

namespace {

const std::vector<std::string> NAMES = {"Hollis", "Varga", "Penrose", "Tallis", "Brannock", "Quell"};

// The skills keep the names shared with another sport. In the hockey draft the pitching scout
// stands for defencemen and the batting scout for forwards.
std::shared_ptr<DraftScout> Staffer(std::string name, int32_t leader, int32_t pitching, int32_t batting) {
    auto s = std::make_shared<DraftScout>(Platform::LoadTag{});
    // The id is built before the name is moved from on the next line; in the reverse order it
    // would be made from a moved-from string.
    s->Id = name + "-id";
    s->Name = std::move(name);
    s->LeaderSkill = leader, s->PitchingSkill = pitching, s->BattingSkill = batting;
    return s;
}

// A prospect at a position; a forward's points per game set his rating (80 points in 82 games: 88).
std::shared_ptr<HockeyPlayer> Prospect(std::string id, int position, int32_t points = 0) {
    auto p = std::make_shared<HockeyPlayer>(Platform::LoadTag{});
    p->Id = std::move(id);
    p->PreferedPosition = position;
    // All points are entered as goals. With the games fixed at 82, the points alone set the rate,
    // so more points mean a better forward.
    p->careerGoals = points;
    p->InitialGames = 82;
    return p;
}

// Generating a class draws on several singletons: the container, the scouting engine and the
// university engine. The fixture sets them up anew for each test.
class HockeyDraftTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallHockey();
        // Comes before all the set-up below, because the reset would otherwise clear the saver,
        // the names and the metadata.
        Platform::ResetAllForTests();
        saver = std::make_shared<DataSaver>();
        saver->Init();
        DataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().Type = DataContainer::GameType::Hockey;
        DataContainer::Instance().ListLastNames = std::make_shared<const std::vector<std::string>>(NAMES);
        ScoutingEngine::GetInstance().InitMetadata(ScoutingMetadata::Load());
        UniversityEngine::GetInstance().InitMetadata(UniversityMetadatas::Load());
    }
    void TearDown() override { Platform::ResetAllForTests(); }
    static DraftScouts& Staff() { return ScoutingEngine::GetInstance().GetDraftScouts(); }

    ScopedSaveRoot root{"vexo-hockey-draft"};
    Platform::ScopedRandomSeed seed{10114};
    std::shared_ptr<DataSaver> saver;
};

TEST_F(HockeyDraftTest, AClassIsAHundredRookiesOfTheLeaguesUniversities) {
    auto& universities = UniversityEngine::GetInstance();
    universities.GenerateUniversitiesForTeams(NAMES);
    // The universities must exist by now, since every prospect is given one of them. The generated
    // class is also stored, which the lookup further down relies on.
    const auto draft = DraftClass::GenerateDraftClass<HockeyDraftClass>(nullptr, nullptr, false);
    ASSERT_EQ(draft->ListPlayers.size(), 100u);
    int extra = 0;
    for (const auto& p : draft->ListPlayers) {
        EXPECT_EQ(p->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);
        EXPECT_GE(p->Age, 17);
        EXPECT_LE(p->Age, 21);
        EXPECT_NE(universities.GetUniversityById(p->UniversityId), nullptr);
        EXPECT_LE(HockeyDraftClass::GetDraftRating(*p), 80);
        if (draft->GetPlayerTitleId(p->Id) == DraftClass::TITLE_QELN_PLAYER) ++extra;
    }
    // Exactly one prospect in the class carries this title, and he is one of the hundred, not an
    // addition to them.
    EXPECT_EQ(extra, 1);
    const auto saved = DataContainer::Instance().GetDraftClass<HockeyDraftClass>();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->ListPlayers.size(), 100u);
    // Removal is by player and takes him out of the class held in memory: 100 become 99.
    saved->RemovePlayerFromList(*saved->ListPlayers.front());
    EXPECT_EQ(saved->ListPlayers.size(), 99u);
}

TEST_F(HockeyDraftTest, TheRevealChanceComesFromTheScoutOfTheRolledSide) {
    HockeyDraftClass draft;
    // Scripts the next random numbers, one on either side of the middle. Without staff both give
    // the same base chance of 40.
    Platform::RandomSource::ScriptInts({10, 90});
    EXPECT_EQ(draft.ChanceToRevealProspect(), 40);
    EXPECT_EQ(draft.ChanceToRevealProspect(), 40);
    // The leader adds a tenth of his skill in whole numbers: 79 / 10 = 7.
    Staff().LeaderScout = Staffer("Lead", 79, 0, 0);
    Staff().PitchingScout = Staffer("Varnok", 0, 50, 0); // the family name known for the draft: +10
    // The boundary between the sides: 49 picks the defence scout, whose 50 + 10 make 60, for 67 in
    // all. 50 picks the other side, where no scout is hired, so the base of 40 applies and the
    // total is 47.
    Platform::RandomSource::ScriptInts({49, 50});
    EXPECT_EQ(draft.ChanceToRevealProspect(), 7 + 60);
    EXPECT_EQ(draft.ChanceToRevealProspect(), 7 + 40);
}

TEST_F(HockeyDraftTest, AutomaticScoutingMarksTheTwentyTheStaffLikesBest) {
    HockeyDraftClass draft;
    // Positions 0, 1 and 2 take turns while the points rise from 0 to 29, so the better prospects
    // stand at the end of the class and class order cannot pass for a ranking.
    for (int i = 0; i < 30; ++i) draft.ListPlayers.push_back(Prospect("f" + std::to_string(i), i % 3, i));
    // Without staff the call reports failure and leaves the favourites empty.
    EXPECT_FALSE(draft.AutoScoutDraft()); // no staff
    EXPECT_TRUE(draft.listFavoritePlayers.empty());
    Staff().LeaderScout = Staffer("Lead", 100, 0, 0);
    Staff().PitchingScout = Staffer("Pitch", 0, 0, 0);
    // Full skill for the leader and the forwards' scout means no error in judging these prospects.
    // The defence scout's 0 does no harm, as the class has no defenceman.
    Staff().BattingScout = Staffer("Bat", 0, 0, 100);
    // Perfect forward scouting: the twenty best draft grades, best first.
    ASSERT_TRUE(draft.AutoScoutDraft());
    EXPECT_TRUE(draft.HasUsedAutoScouting);
    ASSERT_EQ(draft.listFavoritePlayers.size(), 20u);
    // Neighbours are compared with >=, because two prospects may share a grade.
    for (size_t i = 1; i < draft.listFavoritePlayers.size(); ++i)
        EXPECT_GE(HockeyDraftClass::GetDraftRating(*draft.GetPlayerById(draft.listFavoritePlayers[i - 1])),
                  HockeyDraftClass::GetDraftRating(*draft.GetPlayerById(draft.listFavoritePlayers[i])));
    // The second run meets a filled list and must not add the same twenty again.
    ASSERT_TRUE(draft.AutoScoutDraft());
    EXPECT_EQ(draft.listFavoritePlayers.size(), 20u); // no duplicates
}

TEST_F(HockeyDraftTest, AnAiTeamTakesAStarSkaterElseItsGreatestNeed) {
    auto team = VexoTest::HockeyClub("t");
    HockeyDraftClass draft;
    auto goalie = Prospect("goalie", HockeyPlayer::POSITION_GOALIE);
    goalie->UniqueId = "legend"; // rated 92, but a goalie
    auto firstDefence = Prospect("d1", HockeyPlayer::POSITION_DEFENSE);
    // Class order matters: the goalie with the best rating stands first, and a second defenceman
    // follows the first, so taking the wrong one of the two would be noticed.
    draft.ListPlayers = {goalie, Prospect("w", HockeyPlayer::POSITION_LEFT_WING, 10), firstDefence,
                         Prospect("d2", HockeyPlayer::POSITION_DEFENSE)};
    HockeyDraftEngine engine;
    // No skater above 84: the greatest need's first prospect in class order.
    auto needs = team->listTeamNeeds();
    // The test works out the greatest need for itself. The sort is stable, so equal needs keep the
    // order the club lists them in.
    std::stable_sort(needs.begin(), needs.end(), [](const auto& a, const auto& b) { return a.Item2 > b.Item2; });
    std::shared_ptr<SportsPlayer> expected;
    for (const auto& p : draft.ListPlayers)
        if (std::to_string(p->PreferedPosition) == needs.front().Item1) {
            expected = p;
            break;
        }
    // The club's greatest need must be a position this class offers; otherwise there would be
    // nothing to compare the choice with.
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(engine.ChoosePlayerToDraft(draft, nullptr, *team), expected);
    // A star forward (above 84) goes ahead of every need.
    auto star = Prospect("star", HockeyPlayer::POSITION_CENTER, 80);
    ASSERT_GT(star->GetPlayerRating(), 84);
    // Added at the end of the class, so he cannot be picked for his place in the list.
    draft.ListPlayers.push_back(star);
    EXPECT_EQ(engine.ChoosePlayerToDraft(draft, nullptr, *team), star);
    // For the first pick the quality is the draft rating plus 10.
    EXPECT_EQ(draft.GetDraftPickQuality(*star, 1), HockeyDraftClass::GetDraftRating(*star) + 10);
}

TEST_F(HockeyDraftTest, TheStaffCountsForwardsAndDefencemenButKeepsNoReport) {
    Staff().LeaderScout = Staffer("Lead", 40, 0, 0);
    Staff().PitchingScout = Staffer("Pitch", 0, 50, 0);
    Staff().BattingScout = Staffer("Bat", 0, 0, 50);
    auto& engine = ScoutingEngine::GetInstance();
    // The null result means no report, but the call still counts the prospect for the leader and
    // for the scout of his side.
    EXPECT_EQ(engine.OnDraftProspectScouted(*Prospect("w", HockeyPlayer::POSITION_RIGHT_WING), nullptr, nullptr), nullptr);
    EXPECT_EQ(engine.OnDraftProspectScouted(*Prospect("d", HockeyPlayer::POSITION_DEFENSE), nullptr, nullptr), nullptr);
    EXPECT_EQ(engine.OnDraftProspectScouted(*Prospect("g", HockeyPlayer::POSITION_GOALIE), nullptr, nullptr), nullptr);
    // The leader counts all three. The winger goes to the batting scout and the defenceman to the
    // pitching scout, while the goalie is counted by the leader alone: 3 = 1 + 1 + 1.
    EXPECT_EQ(Staff().LeaderScout->ScoutedPlayers, 3);
    EXPECT_EQ(Staff().BattingScout->ScoutedPlayers, 1);
    EXPECT_EQ(Staff().PitchingScout->ScoutedPlayers, 1);
}

} // namespace
