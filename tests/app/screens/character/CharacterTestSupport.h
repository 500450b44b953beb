#pragma once
// A new guild game with the string tables and no toasts; the stack starts with a recording screen
// of the tests' own, so that the back key works on the pages above it, and recording screens
// stand in for the member pages that other screens of the game provide.
#include <optional>
#include <string>

#include "../ScreenTestSupport.h"

#include "engine/core/personality/MornelEngine.h"
#include "engine/core/personality/NpcPersonnality.h"

namespace CharacterTest {

class CharacterScreenTest : public ScreenTest::ScreenFixture {
protected:
    static constexpr const char BASE_SCREEN[] = "Tests/Base";
    // The member pages this folder does not provide.
    static constexpr const char* STOOD_IN[] = {BASE_SCREEN, "Lineup/Inventory", "Lineup/Powers", "Lineup/Skills",
                                               "Lineup/Triumphs"};

    CharacterScreenTest() : ScreenFixture({.newGame = true, .toasts = false, .firstScreen = BASE_SCREEN}) {}

    void SetUp() override {
        for (const char* path : STOOD_IN) ProvideRecordingScreen(path);
        ScreenFixture::SetUp();
    }

    // A gamer hired into the player's guild: neither always online nor the companion.
    static std::shared_ptr<Guild::GuildHuman> Recruit() {
        auto guild = PlayerGuild();
        if (guild->ListPlayers.size() < 3) {
            auto candidate = Engine().GetListCandidates(*guild).at(0);
            Engine().HireHuman(*guild, candidate);
        }
        return guild->ListPlayers.at(2);
    }
    static std::shared_ptr<Guild::GuildTeam> RivalGuild() {
        for (const auto& team : Season()->ListTeams)
            if (team->Id != PlayerGuild()->Id) return team;
        return nullptr;
    }
    // The member may be talked to again: his last talk is long past.
    static void LongSinceLastTalk(const Guild::GuildHuman& member) {
        auto& mornel = VexoEngine20::MornelEngine::GetInstance();
        mornel.GetNpcPersonnality(member, true)->daysSinceLastTalk = mornel.MornelMetadata()->DaysBeforeTalks + 1;
    }

    // The path the top stand-in was loaded for, or "" when the top is not one.
    std::string TopStandIn() {
        auto* screen = Top<ScreenTest::RecordingScreen>();
        return screen ? screen->Path : std::string();
    }

    // The toast on show, dismissed by a tap so that a queued one may follow; none when no toast shows.
    std::optional<std::string> TakeToast() {
        auto* toast = H().GetScene().Root().GetComponentInChildren<GuildApp::Toast>();
        if (!toast) return std::nullopt;
        std::string text = toast->Label ? toast->Label->GetText() : std::string();
        toast->OnToastClick();
        H().Advance(0.5);
        return text;
    }
    // A player's tap that must be possible, by the object's path from the scene root.
    void Tap(const std::string& path) {
        Platform::HarnessResult r = H().Tap(path);
        ASSERT_TRUE(r) << r.reason;
    }
};

} // namespace CharacterTest
