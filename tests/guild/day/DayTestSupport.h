#pragma once
// A new game of the shipped content (a copy of its configuration, to change per test) on a temp
// save root, a seeded generator and a fake clock; every engine the day touches starts clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../season/SeasonTestSupport.h"
#include "engine/core/persistence/SaveWorker.h"
#include "guild/battlepass/BattlePassEngine.h"
#include "guild/bounties/BountyEngine.h"
#include "guild/castle/CastleEngine.h"
#include "guild/engine/GuildServices.h"
#include "guild/items/InventoryItem.h"
#include "guild/text/GuildPersonaEngine.h"
#include "guild/text/GuildPostmanEngine.h"
#include "guild/triumphs/TriumphEngine.h"
#include "platform/system/Clock.h"
#include "platform/system/ResetRegistry.h"

namespace DayTest {

inline void ResetDayEngines() {
    Platform::ResetAllForTests();
    Guild::GuildSeason::SetSeasonFinishedHandler(nullptr);
}

class DayFixture : public GuildSeasonTest::EngineTest {
protected:
    static constexpr int64_t START_MS = 1767225600000; // 2026-01-01 UTC

    Platform::FakeClock clock{START_MS};
    Platform::ScopedClock scopedClock{clock};
    std::shared_ptr<Guild::GameMasterData> data = GuildSeasonTest::ShippedDataCopy();

    void SetUp() override {
        EngineTest::SetUp();
        ResetDayEngines();
    }
    void TearDown() override {
        VexoEngine20::SaveWorker::WaitIdle();
        ResetDayEngines();
        EngineTest::TearDown();
    }

    // A new game of `data` (change it before the call).
    Guild::GuildEngine& Game() { return NewGame(GuildSeasonTest::WithData(data)); }
    std::shared_ptr<Guild::GuildSeason> Season() { return Guild::GuildEngine::Instance().GetSeason(); }
    std::shared_ptr<Guild::KnightPlayerProfile> Profile() { return Guild::GuildEngine::Instance().GetPlayerProfile(); }
    std::shared_ptr<Guild::GuildTeam> Rival() { return Season()->ListTeams.at(1); }

    // A member of the shipped warrior class, level 1, wearing the class's starting weapon; joins `team`.
    std::shared_ptr<Guild::GuildHuman> AddMember(Guild::GuildTeam& team, std::string name = "Tess") {
        const auto& warrior = *data->ListClassMetadatas.front();
        auto human = GuildSeasonTest::MakeMember(warrior, std::move(name));
        for (const auto& id : warrior.ListStartingItemIds)
            if (Guild::GuildEngine::Instance().GetWeaponById(id))
                human->Character->FirstHandItem = std::make_shared<Guild::InventoryItem>(id);
        human->Motivation = Guild::GamerMotivation::Action;
        team.AddNewPlayer(human, false);
        return human;
    }

    // An item kind the merchant sells that is below Rare.
    std::string CommonItemId() const {
        for (const auto& item : data->InventoryMetadatas->GetAllInventory())
            if (item->Rarity < Guild::ItemRarity::Rare) return item->Id;
        return {};
    }

    static size_t PostsBy(const std::string& authorId) {
        auto persona = Guild::GuildServices::Persona();
        const auto posts = persona->GetListMessages();
        return static_cast<size_t>(
            std::count_if(posts.begin(), posts.end(), [&](const auto& p) { return p && p->AuthorId == authorId; }));
    }
    static size_t MailsTagged(const std::string& tag) {
        auto& mails = Guild::GuildServices::Postman()->GetListAllMessages();
        return static_cast<size_t>(std::count_if(mails.begin(), mails.end(), [&](const auto& m) { return m && m->tag == tag; }));
    }
};

} // namespace DayTest
