#pragma once
#include <memory>
#include <string>

#include "app/shell/AbstractPlayerScreen.h"
#include "platform/async/Task.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildHuman;
class GuildPower;
class GuildPowersTree;
} // namespace Guild

namespace Platform {
class FieldTable;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class PowerDetailsDialog;
class PowerTreeCell;

// A member's power trees: unlock powers with power points, in tree order, and choose the main
// power played in fights. Each change is saved before the screen shows it.
class PowersScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "PowersScreen";
    static constexpr const char SCREEN_PATH[] = "Lineup/Powers";
    static constexpr const char ANALYTICS_NAME[] = "SCREEN_POWERS";
    static constexpr float CLOSE_DELAY = 0.016f; // seconds before a screen without a member closes
    // string key: powers_unlock_error_price, powers_unlock_error_level, powers_unlock_error_previous
    static constexpr const char PRICE_ERROR_KEY[] = "powers_unlock_error_price";
    static constexpr const char LEVEL_ERROR_KEY[] = "powers_unlock_error_level";
    static constexpr const char PREVIOUS_ERROR_KEY[] = "powers_unlock_error_previous";

    Platform::Ref<Platform::Label> PowerPointsLabel;
    Platform::Ref<Platform::Label> CurrentTreeTitleLabel;
    Platform::Ref<Platform::SceneObject> Content;
    Platform::Ref<GuildApp::PowerDetailsDialog> PowerDetailsDialog;
    Platform::TemplateRef TreeCellTemplate;

    // Without arguments: the player's own gamer.
    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return ANALYTICS_NAME; }

    void UpdateUi();
    PowerTreeCell* AddTreeCell(const Guild::GuildPowersTree& tree);
    void OnPowerSelectedClick(const std::shared_ptr<const Guild::GuildPower>& power);
    // The dialog's button: the power becomes the main one, or is unlocked when the checks pass.
    void OnUnlockClick();

    const std::shared_ptr<Guild::GuildHuman>& SelectedHuman() const { return selectedHuman; }
    const std::shared_ptr<const Guild::GuildPower>& SelectedPower() const { return selectedPower; }

    static void Describe(Platform::FieldTable& f);

private:
    Platform::Task<void> CloseSoon();

    std::shared_ptr<Guild::GuildHuman> selectedHuman;
    std::shared_ptr<const Guild::GuildPower> selectedPower;
    int treesAdded = 0;
};

} // namespace GuildApp
