#pragma once
// A new game whose guild has room and members enough to list, pick and order.
#include "../ScreenTestSupport.h"

#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/season/GuildTeam.h"

namespace LineupTest {

class LineupFixture : public ScreenTest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        NewGame();
    }
    // Hires recruits of the engine's offers until the guild has `count` members; the treasury
    // is as it was. The guild's level is raised so that the member limit is `limit`.
    void GrowGuild(size_t count, int limit = Guild::GuildTeam::MAX_MEMBERS) {
        auto& engine = Guild::GuildEngine::Instance();
        auto guild = PlayerGuild();
        guild->Level = limit - 2;
        const int gold = guild->Gold;
        while (guild->ListPlayers.size() < count) {
            auto& offer = engine.GetListCandidates(*guild);
            if (offer.empty()) {
                engine.SearchForCandidates(*guild);
                continue;
            }
            guild->Gold = 1000000;
            engine.HireHuman(*guild, offer.front());
            offer.erase(offer.begin());
        }
        guild->Gold = gold;
        engine.SaveSeason();
    }
    std::vector<std::string> Ids(const std::vector<std::shared_ptr<Guild::GuildHuman>>& members) {
        std::vector<std::string> ids;
        for (const auto& m : members) ids.push_back(m->Id);
        return ids;
    }
};

} // namespace LineupTest
