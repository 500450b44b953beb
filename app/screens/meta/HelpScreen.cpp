/*
 * Lists the help pages and shows one of them in a details panel. Awake loads the pages, and every
 * navigation then copies that pointer and rebuilds the cells from it. A tap on a cell and a page
 * reference in the navigation arguments both end in OnMessageClick, which fills and shows the
 * panel. Loading and challenge errors are logged, so neither keeps the screen from opening.
 */
#include "app/screens/meta/HelpScreen.h"

#include <chrono>
#include <exception>

#include "app/screens/meta/HelpCell.h"
#include "app/ui/PanelAnimation.h"
#include "app/ui/SceneExtensions.h"
#include "engine/core/Logger.h"
#include "engine/features/challenges/ChallengesEngine.h"
#include "guild/config/GuildAsset.h"
#include "guild/engine/GuildEngine.h"
#include "guild/tutorial/HelpMessages.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void HelpScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("Content", &HelpScreen::Content);
    f.Field("CellTemplate", &HelpScreen::CellTemplate);
    f.Field("DetailsLayout", &HelpScreen::DetailsLayout);
    f.Field("DetailsTitle", &HelpScreen::DetailsTitle);
    f.Field("DetailsText", &HelpScreen::DetailsText);
    f.Field("HelpMessagesAsset", &HelpScreen::HelpMessagesAsset);
    f.Handler("OnCloseDetailsClick", &HelpScreen::OnCloseDetailsClick);
}

void HelpScreen::Awake() {
    // Pages that are already set are kept, and an empty path leaves the pointer null, which the
    // rest of the screen treats as an empty list.
    if (HelpMessages || HelpMessagesAsset.empty()) return;
    // A broken asset leaves the list empty rather than the screen unusable; the data check
    // catches it before shipping.
    try {
        HelpMessages = Guild::GuildAsset::Load<Guild::HelpMessages>(HelpMessagesAsset,
                                                                    Guild::GuildEngine::Instance().GameMasterData());
    } catch (const std::exception& e) {
        VexoEngine20::Logger::LogException(e);
    }
}

void HelpScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Taken again on each navigation, before UpdateUi and the reference lookup, as both read the
    // selected copy.
    selectedHelpMessages = HelpMessages;
    UpdateUi();
    // Arguments of another type cast to null and open nothing. The lookup asks the whole set of
    // pages, not the cells, so an unlisted page can open too; an unknown reference leaves just the
    // list.
    if (auto help = std::dynamic_pointer_cast<HelpArgs>(args); help && !help->ReferenceId.empty() && selectedHelpMessages)
        if (auto page = selectedHelpMessages->GetMessageByReferenceId(help->ReferenceId)) OnMessageClick(*page);
    // Coming back from a later screen redraws the list but does not report the challenge again.
    if (fromBack) return;
    // The career's starter chain; the guild game has none, so nothing changes.
    auto reported = VexoEngine20::ChallengesEngine::GetInstance().AccomplishStarterChallenge(HELP_STARTER_CHALLENGE);
    // A zero wait only polls, so navigation is not held up by the report. get() runs only on a
    // finished result, where it rethrows a stored exception for the catch below; a pending result
    // is left unread.
    if (reported.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        try {
            reported.get();
        } catch (const std::exception& e) {
            VexoEngine20::Logger::LogException(e);
        }
    }
}

void HelpScreen::UpdateUi() {
    // Clearing comes before the null check, so old cells do not outlive the pages they showed.
    if (Content) SceneExtensions::DestroyAllChildren(Content.Get());
    if (!selectedHelpMessages) return;
    for (const auto& message : selectedHelpMessages->GetListAvailableMessages()) AddMessageCell(message);
}

void HelpScreen::AddMessageCell(const std::shared_ptr<const Guild::HelpMessage>& message) {
    auto* content = Content.Get();
    if (!message || !content || CellTemplate.Empty()) return;
    auto& created = InstantiateWidget(CellTemplate, *content, true);
    // The counter is not reset by a rebuild, so the suffixes keep growing: three cells end in 0, 1
    // and 2, and the next rebuild starts at 3.
    created.SetName(created.Name() + std::to_string(cellsAdded++));
    auto* cell = created.GetComponent<HelpCell>();
    if (!cell) return;
    if (auto* title = cell->Title.Get()) title->SetText(message->Title);
    // The lambda holds its own shared pointer to the message, so the page stays valid for a tap
    // long after the loop that made the cell. It also uses this screen, hence the registration
    // with the screen's Lifetime().
    if (auto* button = cell->CellButton.Get()) button->onClick.Add(Lifetime(), [this, message] { OnMessageClick(*message); });
}

void HelpScreen::OnMessageClick(const Guild::HelpMessage& message) {
    if (auto* title = DetailsTitle.Get()) title->SetText(message.Title);
    if (auto* text = DetailsText.Get()) text->SetText(message.Text);
    if (auto* panel = DetailsLayout.Get()) PanelAnimation::Show(*panel, detailsPlace);
}

void HelpScreen::OnCloseDetailsClick() {
    if (auto* panel = DetailsLayout.Get()) PanelAnimation::Hide(*panel);
}

} // namespace GuildApp
