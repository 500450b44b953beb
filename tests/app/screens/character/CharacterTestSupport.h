#pragma once
// A new guild game of the shipped content on a temporary save root, a seeded generator and a fake
// clock; a headless scene with the string tables and a screen manager whose first screen is a
// plain one of the tests' own, so that the back key works on the pages above it. The member
// pages that other screens of the game provide are stood in by recording screens.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/Install.h"
#include "app/shell/AbstractScreen.h"
#include "app/shell/NavigationArgs.h"
#include "app/shell/ScreenManager.h"
#include "app/toasts/Toast.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/personality/NpcPersonnality.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"
#include "platform/ui/HeadlessHarness.h"
#include "platform/ui/Label.h"

namespace CharacterTest {

// Read once per test binary: the shipped assets do not change while the tests run.
struct ShippedAssets {
    std::shared_ptr<const Guild::GuildConfiguration> configuration = Guild::GuildConfiguration::Load();
    std::shared_ptr<VexoEngine20::ProceduralTextMetadata> text = VexoEngine20::ProceduralTextMetadata::Load();
    std::shared_ptr<const VexoEngine20::MornelMetadata> mornel = VexoEngine20::MornelMetadata::Load();

    static const ShippedAssets& Get() {
        static const ShippedAssets assets;
        return assets;
    }
};

// Keeps the path it was loaded for and the arguments of its arrivals.
class RecordingScreen : public GuildApp::AbstractScreen {
public:
    std::string Path;
    GuildApp::NavigationArgs Args;
    int Returns = 0;

    void OnNavigateTo(const GuildApp::NavigationArgs& args, bool fromBack) override {
        if (fromBack)
            ++Returns;
        else
            Args = args;
    }
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_TEST_" + Path; }

    static void Describe(Platform::FieldTable& f) {
        AbstractScreen::Describe(f);
        f.Field("Path", &RecordingScreen::Path);
    }
};

class CharacterScreenTest : public ::testing::Test {
protected:
    static constexpr int64_t START_MS = 1767225600000; // 2026-01-01 UTC
    static constexpr const char BASE_SCREEN[] = "Tests/Base";
    // The member pages this folder does not provide.
    static constexpr const char* STOOD_IN[] = {"Tests/Base", "Lineup/Inventory", "Lineup/Powers", "Lineup/Skills",
                                               "Lineup/Triumphs"};

    VexoEngine20::ScopedSaveRoot saveRoot{"app-character"};
    Platform::ScopedRandomSeed seed{20240611};
    Platform::FakeClock clock{START_MS};
    Platform::ScopedClock scopedClock{clock};
    std::optional<Guild::ScopedGuildConfiguration> configuration;
    std::unique_ptr<Platform::HeadlessHarness> harness;
    GuildApp::ScreenManager* manager = nullptr;

    void SetUp() override {
        Platform::ResetAllForTests();
        GuildApp::InstallApp();
        StartEngine();
        Guild::GuildEngine::Instance().CreateCharacter("Aldwyn", "Robin", "Lantern Keepers", 5, 1);
        MakeScene();
    }
    void TearDown() override {
        harness.reset();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
    }

    void StartEngine() {
        configuration.reset();
        configuration.emplace(ShippedAssets::Get().configuration);
        auto& engine = Guild::GuildEngine::Instance();
        engine.BindAssets({ShippedAssets::Get().text, ShippedAssets::Get().mornel, nullptr});
        engine.Awake();
    }
    void MakeScene() {
        Platform::ComponentRegistry::Instance().Register<RecordingScreen>("RecordingScreen");
        for (const char* path : STOOD_IN) {
            const std::string name = std::string(path).substr(std::string(path).find('/') + 1) + "Screen";
            Platform::Templates::Provide(
                std::string(GuildApp::ScreenManager::SCREENS_FOLDER) + path + "Screen",
                Platform::Templates::Compile("<Object name=\"" + name +
                                                 "\" anchorMin=\"0,0\" anchorMax=\"1,1\" size=\"0,0\"><CanvasGroup/>"
                                                 "<RecordingScreen Path=\"" + path + "\"/></Object>",
                                             path));
        }
        Platform::Templates::Provide(
            "Tests/Game",
            Platform::Templates::Compile(
                "<Object name=\"Game\" anchorMin=\"0,0\" anchorMax=\"1,1\" size=\"0,0\">"
                "<Object name=\"Strings\" size=\"0,0\"><TranslationService/></Object>"
                "<Object name=\"Screens\" anchorMin=\"0,0\" anchorMax=\"1,1\" size=\"0,0\">"
                "<ScreenManager ScreensContainer=\"Screens\" CurrentScreenName=\"Tests/Base\"/></Object></Object>",
                "game"));
        harness = std::make_unique<Platform::HeadlessHarness>();
        harness->Load("Tests/Game");
        manager = harness->Get("Game/Screens").GetComponent<GuildApp::ScreenManager>();
    }
    // As after a restart of the app on the same save folder: every engine and the scene anew.
    void Restart() {
        harness.reset();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
        GuildApp::InstallApp();
        StartEngine();
        MakeScene();
    }

    static Guild::GuildEngine& Engine() { return Guild::GuildEngine::Instance(); }
    static std::shared_ptr<Guild::GuildSeason> Season() { return Engine().GetSeason(); }
    static std::shared_ptr<Guild::GuildTeam> PlayerGuild() {
        return Season()->GetTeamById<Guild::GuildTeam>(Engine().GetPlayerProfile()->CoachTeamId);
    }
    static std::shared_ptr<Guild::GuildHuman> OwnGamer() { return PlayerGuild()->ListPlayers.at(0); }
    // The companion who joins every new guild, second after the player's own gamer.
    static std::shared_ptr<Guild::GuildHuman> Companion() { return PlayerGuild()->ListPlayers.at(1); }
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

    Platform::HeadlessHarness& H() { return *harness; }
    Platform::SceneObject& Stack() { return H().Get("Game/Screens"); }
    size_t StackSize() { return Stack().ChildCount(); }
    template <class T>
    T* Top() {
        const size_t n = Stack().ChildCount();
        return n ? Stack().Child(n - 1)->GetComponent<T>() : nullptr;
    }
    // The path the top stand-in was loaded for, or "" when the top is not one.
    std::string TopStandIn() {
        auto* screen = Top<RecordingScreen>();
        return screen ? screen->Path : std::string();
    }

    // The toast on show, dismissed so that a queued one may follow; none when no toast shows.
    std::optional<std::string> TakeToast() {
        auto* toast = H().GetScene().Root().GetComponentInChildren<GuildApp::Toast>();
        if (!toast) return std::nullopt;
        std::string text = toast->Label ? toast->Label->GetText() : std::string();
        toast->OnToastClick();
        H().Advance(0.5);
        return text;
    }
    // A player's tap that must be possible.
    void Tap(const std::string& path) {
        Platform::HarnessResult r = H().Tap(path);
        ASSERT_TRUE(r) << r.reason;
    }
};

} // namespace CharacterTest
