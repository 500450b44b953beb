#pragma once
#include <memory>
#include <string>

#include "app/shell/AbstractPlayerScreen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildHuman;
class GuildTeam;
} // namespace Guild

namespace Platform {
class FieldTable;
class Label;
} // namespace Platform

namespace GuildApp {

class LineupOrganizerView;
class TutorialDialog;

// The members of the player's guild; from here the recruits on offer, a member's details and
// the lineup order.
class LineupScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "LineupScreen";
    static constexpr const char SCREEN_NAME[] = "SCREEN_LINEUP";
    static constexpr const char SCREEN_PATH[] = "Lineup/Lineup";
    static constexpr const char MEMBERS_FORMATTER[] = "{0}/{1}";

    Platform::Ref<Platform::SceneObject> Content;
    Platform::TemplateRef CellTemplate;
    Platform::Ref<GuildApp::LineupOrganizerView> LineupOrganizerView;
    Platform::Ref<GuildApp::TutorialDialog> TutorialDialog;
    // The member count against the guild's size.
    Platform::Ref<Platform::Label> MembersCountLabel;

    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return SCREEN_NAME; }

    void UpdateUi();
    void OnCharacterClick(const Guild::GuildHuman& human);
    void OnCandidatesClick();
    void OnEditLineupOrderClick();

    const std::shared_ptr<Guild::GuildTeam>& SelectedTeam() const { return selectedTeam; }

    static void Describe(Platform::FieldTable& f);

private:
    std::shared_ptr<Guild::GuildTeam> selectedTeam;
};

} // namespace GuildApp
