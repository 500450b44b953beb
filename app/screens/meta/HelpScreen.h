#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/shell/AbstractPlayerScreen.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace Guild {
class HelpMessage;
class HelpMessages;
} // namespace Guild

namespace Platform {
class CanvasGroup;
class FieldTable;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

// The help pages: a list of titles (pages of features not yet released stay out), and the page a
// tap opens in the details panel. A help button elsewhere opens a page directly by its reference
// (HelpArgs), listed or not.
class HelpScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "HelpScreen";
    static constexpr const char SCREEN_PATH[] = "Meta/Help";
    static constexpr const char ANALYTICS_NAME[] = "SCREEN_HELP";
    // The starter challenge a first look at the help accomplishes.
    static constexpr int32_t HELP_STARTER_CHALLENGE = 5;

    Platform::Ref<Platform::SceneObject> Content;
    Platform::TemplateRef CellTemplate;
    Platform::Ref<Platform::CanvasGroup> DetailsLayout;
    Platform::Ref<Platform::Label> DetailsTitle;
    Platform::Ref<Platform::Label> DetailsText;
    // The pages' asset: its resource path is set in the template and read when the screen wakes.
    std::string HelpMessagesAsset;
    std::shared_ptr<const Guild::HelpMessages> HelpMessages;

    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return ANALYTICS_NAME; }

    void UpdateUi();
    void AddMessageCell(const std::shared_ptr<const Guild::HelpMessage>& message);
    void OnMessageClick(const Guild::HelpMessage& message);
    void OnCloseDetailsClick();

    const std::shared_ptr<const Guild::HelpMessages>& SelectedHelpMessages() const { return selectedHelpMessages; }

    static void Describe(Platform::FieldTable& f);

protected:
    void Awake() override;

private:
    std::shared_ptr<const Guild::HelpMessages> selectedHelpMessages;
    std::optional<Platform::Vec2> detailsPlace;
    int cellsAdded = 0;
};

} // namespace GuildApp
