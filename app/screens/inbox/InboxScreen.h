#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/AbstractPlayerScreen.h"
#include "platform/scene/Geometry.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace VexoEngine20 {
class IPostmanEngine;
class PostmanMessage;
} // namespace VexoEngine20

namespace Platform {
class CanvasGroup;
class FieldTable;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class InboxCell;

// The guild's mail, newest first, from the inbox generator of the game (news stay out). Opening
// a mail shows it in the details panel and marks it read; the panel's delete removes it. The
// inbox generator saves both at once.
class InboxScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "InboxScreen";
    static constexpr const char SCREEN_PATH[] = "Inbox/Inbox";
    static constexpr const char ANALYTICS_NAME[] = "SCREEN_INBOX";

    Platform::Ref<Platform::SceneObject> Content;
    Platform::TemplateRef CellTemplate;
    Platform::Ref<Platform::SceneObject> EmptyView;
    Platform::Ref<Platform::CanvasGroup> DetailsLayout;
    Platform::Ref<Platform::Label> DetailsSenderLetter;
    Platform::Ref<Platform::Label> DetailsSenderName;
    Platform::Ref<Platform::Label> DetailsSubject;
    Platform::Ref<Platform::Label> DetailsText;
    Platform::Ref<Platform::SceneObject> ActionButton;

    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return ANALYTICS_NAME; }

    void UpdateUi();
    void OnMessageClick(const std::shared_ptr<VexoEngine20::PostmanMessage>& message);
    void RefreshCells();
    void OnCloseDetailsClick();
    void OnDeleteMessageClick();
    void DisplayActionButtonIfNeeded(const VexoEngine20::PostmanMessage& message);
    // The mails carry no action in the guild game.
    void OnDetailsMenuClick() {}
    void OnInboxActionClick() {}

    const std::shared_ptr<VexoEngine20::PostmanMessage>& SelectedMessage() const { return selectedMessage; }
    const std::vector<Platform::Ref<InboxCell>>& Cells() const { return listInboxCells; }

    static void Describe(Platform::FieldTable& f);

private:
    static VexoEngine20::IPostmanEngine& Postman();

    std::vector<Platform::Ref<InboxCell>> listInboxCells;
    std::shared_ptr<VexoEngine20::PostmanMessage> selectedMessage;
    std::optional<Platform::Vec2> detailsPlace;
    int cellsAdded = 0;
};

} // namespace GuildApp
