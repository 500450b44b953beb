#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/shell/AbstractPlayerScreen.h"
#include "platform/async/Task.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildHuman;
}

namespace Platform {
class FieldTable;
class Label;
} // namespace Platform

namespace GuildApp {

class ConfirmPopup;

// The recruits the guild engine offers, and hiring one of them. The list is the engine's own
// offer: a hire removes the recruit from it for the rest of that offer.
class CandidatesListScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "CandidatesListScreen";
    static constexpr const char SCREEN_PATH[] = "Lineup/CandidatesList";
    static constexpr const char SCREEN_NAME[] = "SCREEN_CANDIDATES";
    static constexpr const char LIMIT_REACHED_KEY[] = "lineup_candidate_limit_reached";
    static constexpr const char HIRE_ERROR_KEY[] = "lineup_candidate_hire_error";
    static constexpr const char HIRE_HINT_KEY[] = "lineup_candidate_hire_hint";
    static constexpr const char HIRE_SUCCESS_KEY[] = "lineup_candidate_hire_success";

    Platform::Ref<Platform::SceneObject> Content;
    Platform::TemplateRef CellTemplate;
    Platform::Ref<GuildApp::ConfirmPopup> ConfirmPopup;
    Platform::Ref<Platform::Label> ConfirmTitle;
    Platform::Ref<Platform::Label> ConfirmHint;
    // The treasury the prices are paid from.
    Platform::Ref<Platform::Label> GoldLabel;
    // Shown while the offer is empty.
    Platform::Ref<Platform::SceneObject> EmptyView;

    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return SCREEN_NAME; }

    void UpdateUi();
    // Asks first; a full guild or a short treasury is told by a toast instead.
    Platform::Task<void> OnCandidateClick(std::shared_ptr<Guild::GuildHuman> candidate);

    const std::vector<std::shared_ptr<Guild::GuildHuman>>* Candidates() const { return listCandidates; }

    static void Describe(Platform::FieldTable& f);

private:
    std::vector<std::shared_ptr<Guild::GuildHuman>>* listCandidates = nullptr;
};

} // namespace GuildApp
