#pragma once
// A new game whose guild members a test lists, picks and orders (GrowGuild gives it room and members).
#include "../ScreenTestSupport.h"

#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/season/GuildTeam.h"

namespace LineupTest {

class LineupFixture : public ScreenTest::ScreenFixture {
protected:
    LineupFixture() : ScreenFixture({.newGame = true}) {}

    std::vector<std::string> Ids(const std::vector<std::shared_ptr<Guild::GuildHuman>>& members) {
        std::vector<std::string> ids;
        for (const auto& m : members) ids.push_back(m->Id);
        return ids;
    }
};

} // namespace LineupTest
