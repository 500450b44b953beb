/*
 * Checks that the five ratings of a franchise player, each raised by the current item's bonus,
 * arrive in a sport player's FranchiseStats.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/features/MyFranchisePlayer.h"
#include "engine/league/TestLeague.h"

using namespace VexoEngine20;
using namespace VexoEngine20::Testing;

namespace {

// Depends on the index so that a mixed-up stat shows: BOOTS adds 10 to stat 1 and 50 to stat 5.
int BonusOfItem(const std::string& itemId, int statIndex) { return itemId == "BOOTS" ? statIndex * 10 : 0; }

TEST(MyFranchisePlayerTest, RatingsReachTheSportPlayer) {
    MyFranchisePlayer franchise("player");
    franchise.Stat1 = 1, franchise.Stat2 = 2, franchise.Stat3 = 3, franchise.Stat4 = 4, franchise.Stat5 = 5;
    TestPlayer p{Platform::LoadTag{}};
    p.UpdateFromFranchisePlayer(franchise);
    EXPECT_EQ(p.FranchiseStats, (std::vector<int32_t>{1, 2, 3, 4, 5}));

    MyFranchisePlayer::SetItemBonusLookup(&BonusOfItem);
    franchise.CurrentItemId = "BOOTS";
    p.UpdateFromFranchisePlayer(franchise);
    EXPECT_EQ(p.FranchiseStats, (std::vector<int32_t>{11, 22, 33, 44, 55}));
    franchise.CurrentItemId = "UNKNOWN";
    p.UpdateFromFranchisePlayer(franchise);
    EXPECT_EQ(p.FranchiseStats, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    // The lookup is static and would otherwise stay set for later tests.
    MyFranchisePlayer::SetItemBonusLookup(nullptr);
}

} // namespace
