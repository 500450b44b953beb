#pragma once
// The merchant and the guild chest on the real screen manager, over a new game of the shipped
// content: a temp save root, a seeded generator, a fake clock. The stack starts with a bare
// home screen; the screens under test are loaded above it as the game would.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Install.h"
#include "app/screens/items/InventoryScreen.h"
#include "app/screens/items/ItemDetailsPopup.h"
#include "app/screens/items/MerchantItemCell.h"
#include "app/screens/items/MerchantScreen.h"
#include "app/shell/AbstractScreen.h"
#include "app/shell/ScreenManager.h"
#include "app/strings/TranslationService.h"
#include "app/toasts/Toast.h"
#include "app/toasts/ToastService.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/persistence/ScopedSaveRoot.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "guild/config/GameMasterData.h"
#include "guild/config/GuildConfiguration.h"
#include "guild/engine/GuildEngine.h"
#include "guild/items/InventoryMetadatas.h"
#include "guild/members/GuildHuman.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/system/Clock.h"
#include "platform/system/RandomSource.h"
#include "platform/system/ResetRegistry.h"
#include "platform/ui/HeadlessHarness.h"
#include "platform/ui/Label.h"

namespace ItemsTest {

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

// The bottom of the stack: reads nothing, counts its returns.
class HomeScreen : public GuildApp::AbstractScreen {
public:
    int returns = 0;
    void OnNavigateTo(const GuildApp::NavigationArgs&, bool fromBack) override { returns += fromBack ? 1 : 0; }
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_HOME"; }
};

class ItemsFixture : public ::testing::Test {
protected:
    static constexpr int64_t START_MS = 1767225600000; // 2026-01-01 UTC
    static constexpr const char MERCHANT[] = "Game/Screens/MerchantScreen/";
    static constexpr const char INVENTORY[] = "Game/Screens/InventoryScreen/";

    VexoEngine20::ScopedSaveRoot saveRoot{"app-items"};
    Platform::ScopedRandomSeed seed{20240611};
    Platform::FakeClock clock{START_MS};
    Platform::ScopedClock scopedClock{clock};
    std::optional<Guild::ScopedGuildConfiguration> configuration;
    std::unique_ptr<Platform::HeadlessHarness> harness;

    void SetUp() override {
        Platform::ResetAllForTests();
        GuildApp::InstallApp();
        StartEngine().CreateCharacter("Aldwyn", "Robin", "Lantern Keepers", 5, 1);
        StartScene();
    }
    void TearDown() override {
        harness.reset();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
    }

    Guild::GuildEngine& StartEngine() {
        configuration.reset();
        configuration.emplace(ShippedAssets::Get().configuration);
        auto& engine = Guild::GuildEngine::Instance();
        engine.BindAssets({ShippedAssets::Get().text, ShippedAssets::Get().mornel, nullptr});
        engine.Awake();
        return engine;
    }
    void StartScene() {
        Platform::ComponentRegistry::Instance().Register<HomeScreen>("ItemsTestHome");
        Platform::Templates::Provide(std::string(GuildApp::ScreenManager::SCREENS_FOLDER) + "ItemsHomeScreen",
                                     Platform::Templates::Compile("<Object name=\"Home\" anchorMin=\"0,0\" anchorMax=\"1,1\" "
                                                                  "size=\"0,0\"><CanvasGroup/><ItemsTestHome/></Object>",
                                                                  "home"));
        Platform::Templates::Provide(
            "Tests/ItemsGame", Platform::Templates::Compile(
                                   "<Object name=\"Game\" anchorMin=\"0,0\" anchorMax=\"1,1\" size=\"0,0\">"
                                   "<Object name=\"Strings\"><TranslationService/></Object>"
                                   "<Object name=\"Screens\" anchorMin=\"0,0\" anchorMax=\"1,1\" size=\"0,0\">"
                                   "<ScreenManager ScreensContainer=\"Screens\" CurrentScreenName=\"ItemsHome\"/></Object>"
                                   "<Object name=\"Toasts\" anchorMin=\"0,0\" anchorMax=\"1,1\" size=\"0,0\"><ToastService/></Object>"
                                   "</Object>",
                                   "game"));
        harness = std::make_unique<Platform::HeadlessHarness>();
        harness->Load("Tests/ItemsGame");
    }
    // As after a restart of the app on the same save folder: every engine and the scene anew.
    void Restart() {
        harness.reset();
        VexoEngine20::SaveWorker::WaitIdle();
        Platform::ResetAllForTests();
        GuildApp::InstallApp();
        StartEngine();
        StartScene();
    }

    Platform::HeadlessHarness& H() { return *harness; }
    GuildApp::ScreenManager& Screens() { return *H().Get("Game/Screens").GetComponent<GuildApp::ScreenManager>(); }
    Platform::SceneObject& Stack() { return H().Get("Game/Screens"); }
    GuildApp::AbstractScreen* Top() {
        auto* top = Stack().ChildCount() ? Stack().Child(Stack().ChildCount() - 1) : nullptr;
        return top ? top->GetComponent<GuildApp::AbstractScreen>() : nullptr;
    }
    template <class T>
    T& Open(const std::string& path, GuildApp::NavigationArgs args = nullptr) {
        auto& screen = Screens().LoadScreen(path, std::move(args), true);
        H().Frame();
        T* typed = dynamic_cast<T*>(&screen);
        if (!typed) throw std::logic_error(path + " holds another kind of screen");
        return *typed;
    }
    GuildApp::MerchantScreen& OpenMerchant() { return Open<GuildApp::MerchantScreen>(GuildApp::MerchantScreen::SCREEN_PATH); }
    GuildApp::InventoryScreen& OpenInventory(GuildApp::NavigationArgs args = nullptr) {
        return Open<GuildApp::InventoryScreen>(GuildApp::InventoryScreen::SCREEN_PATH, std::move(args));
    }
    // Lets fades and layout settle after a tap.
    void Settle() { H().Advance(0.4); }
    void Tap(const std::string& path) {
        Platform::HarnessResult r = H().Tap(path);
        ASSERT_TRUE(r) << path << ": " << r.reason;
        Settle();
    }

    static std::shared_ptr<Guild::GuildSeason> Season() { return Guild::GuildEngine::Instance().GetSeason(); }
    static std::shared_ptr<Guild::GuildTeam> PlayerGuild() {
        return Season()->GetTeamById<Guild::GuildTeam>(Guild::GuildEngine::Instance().GetPlayerProfile()->CoachTeamId);
    }
    // The player's own gamer (a warrior) and the companion (a wizard) of every new guild.
    static std::shared_ptr<Guild::GuildHuman> Own() { return PlayerGuild()->ListPlayers.at(0); }
    static std::shared_ptr<Guild::GuildHuman> Companion() { return PlayerGuild()->ListPlayers.at(1); }
    static const Guild::InventoryMetadatas& Catalogue() {
        return *Guild::GuildEngine::Instance().GameMasterData().InventoryMetadatas;
    }
    static std::vector<std::string> ChestKinds() {
        std::vector<std::string> ids;
        for (const auto& item : PlayerGuild()->ListInventoryItems) ids.push_back(item->MetadataId());
        return ids;
    }
    // Items straight into the chest, saved, as an earlier visit would have left them.
    static void PutInChest(const std::vector<std::string>& kinds) {
        for (const auto& kind : kinds) PlayerGuild()->AcquireNewItem(kind);
        Guild::GuildEngine::Instance().SaveSeason();
    }
    static void SetGold(int32_t gold) {
        PlayerGuild()->Gold = gold;
        Guild::GuildEngine::Instance().SaveSeason();
    }

    // The cells under a screen's list, in order (the ones on their way out left aside).
    std::vector<GuildApp::MerchantItemCell*> Cells(const std::string& screen) {
        std::vector<GuildApp::MerchantItemCell*> cells;
        auto& content = H().Get(screen + "List/Content");
        for (size_t i = 0; i < content.ChildCount(); ++i)
            if (auto* child = content.Child(i); !child->IsDestroyed())
                if (auto* cell = child->GetComponent<GuildApp::MerchantItemCell>()) cells.push_back(cell);
        return cells;
    }
    std::string CellName(GuildApp::MerchantItemCell* cell) { return cell->Object().Name(); }

    bool SheetShown(const std::string& screen) { return H().Get(screen + "ItemDetailsPopup/Panel").ActiveSelf(); }
    std::string SheetText(const std::string& screen, const std::string& part) {
        return H().LabelText(screen + "ItemDetailsPopup/Panel/" + part);
    }

    size_t ToastCount() {
        auto& service = GuildApp::ToastService::Instance(H().GetScene());
        return (service.IsDisplayingSomething() ? 1u : 0u) + service.QueuedCount();
    }
    std::string ShownToast() {
        auto* toast = H().GetScene().Root().GetComponentInChildren<GuildApp::Toast>();
        return toast && toast->Label ? toast->Label->GetText() : std::string();
    }
    static std::string TextOf(const std::string& key) {
        const auto* strings = GuildApp::TranslationService::Instance();
        return strings ? strings->GetString(key) : std::string();
    }
    static std::vector<std::string> ArrayOf(const std::string& key) {
        const auto* strings = GuildApp::TranslationService::Instance();
        return strings ? strings->GetStringArray(key) : std::vector<std::string>{};
    }
};

} // namespace ItemsTest
