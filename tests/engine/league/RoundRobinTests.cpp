// The drivers' schedule: every pair meets once at each end in one double round robin, nobody
// plays twice in a round, every team is at home in half its games (within one in each leg), and
// the rounds start over after the last.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/league/RoundRobin.h"

using VexoEngine20::RoundRobin;

TEST(RoundRobin, EveryPairMeetsOnceAtEachEndAndHomeIsHalf) {
    for (int teams : {2, 3, 4, 5, 8, 20, 30, 32}) {
        SCOPED_TRACE(teams);
        const RoundRobin schedule(teams);
        EXPECT_EQ(schedule.Rounds(), teams % 2 == 0 ? 2 * (teams - 1) : 2 * teams);
        std::map<std::pair<int, int>, int> meetings;
        std::vector<int> home(static_cast<size_t>(teams)), away(static_cast<size_t>(teams));
        for (int round = 0; round < schedule.Rounds(); ++round) {
            std::set<int> playing;
            for (const auto& [h, v] : schedule.Round(round)) {
                ASSERT_TRUE(h >= 0 && h < teams && v >= 0 && v < teams && h != v);
                EXPECT_TRUE(playing.insert(h).second && playing.insert(v).second) << "round " << round;
                ++meetings[{h, v}];
                ++home[static_cast<size_t>(h)];
                ++away[static_cast<size_t>(v)];
            }
            EXPECT_EQ(playing.size(), static_cast<size_t>(teams - teams % 2));
            if (round + 1 == schedule.Rounds() / 2) {
                for (size_t t = 0; t < home.size(); ++t)
                    EXPECT_LE(std::abs(home[t] - away[t]), 1) << "team " << t << " after one leg";
            }
        }
        EXPECT_EQ(meetings.size(), static_cast<size_t>(teams * (teams - 1)));
        for (const auto& [pair, count] : meetings) EXPECT_EQ(count, 1);
        for (int t = 0; t < teams; ++t) EXPECT_EQ(home[static_cast<size_t>(t)], teams - 1);
    }
}

TEST(RoundRobin, RoundsRepeatAfterTheLastAndTooFewTeamsAreRefused) {
    const RoundRobin schedule(6);
    EXPECT_EQ(schedule.Round(0), schedule.Round(schedule.Rounds()));
    EXPECT_EQ(schedule.Round(3), schedule.Round(3 + 2 * schedule.Rounds()));
    EXPECT_THROW(RoundRobin(1), std::invalid_argument);
    EXPECT_THROW(RoundRobin(0), std::invalid_argument);
}
