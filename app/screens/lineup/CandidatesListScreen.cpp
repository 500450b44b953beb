/*
 * Shows the recruits the engine offers and runs the hiring of one of them. Navigation fetches the
 * offer once and keeps a pointer to the engine's own vector, from which UpdateUi rebuilds a cell
 * per recruit. A tap starts the OnCandidateClick coroutine, which checks room and gold, asks for
 * confirmation, checks again, and only then hires and closes the screen.
 */
#include "app/screens/lineup/CandidatesListScreen.h"

#include <algorithm>
#include <stdexcept>

#include "app/popups/ConfirmPopup.h"
#include "app/screens/lineup/CandidateCell.h"
#include "app/ui/SceneExtensions.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/season/GuildTeam.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void CandidatesListScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("Content", &CandidatesListScreen::Content);
    f.Field("CellTemplate", &CandidatesListScreen::CellTemplate);
    f.Field("ConfirmPopup", &CandidatesListScreen::ConfirmPopup);
    f.Field("ConfirmTitle", &CandidatesListScreen::ConfirmTitle);
    f.Field("ConfirmHint", &CandidatesListScreen::ConfirmHint);
    f.Field("GoldLabel", &CandidatesListScreen::GoldLabel);
    f.Field("EmptyView", &CandidatesListScreen::EmptyView);
}

void CandidatesListScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (!CoachTeam) return;
    // Fetched on the first arrival with a team only; later arrivals reuse the pointer, so the
    // limit toast isn't repeated either.
    if (!listCandidates) {
        listCandidates = &Guild::GuildEngine::Instance().GetListCandidates(*CoachTeam);
        if (!CoachTeam->CanHireNewCandidates()) ToastWithTranslation(LIMIT_REACHED_KEY);
    }
    UpdateUi();
}

void CandidatesListScreen::UpdateUi() {
    auto* content = Content.Get();
    SceneExtensions::DestroyAllChildren(content);
    if (auto* gold = GoldLabel.Get(); gold && CoachTeam) gold->SetText(Platform::FormatArg(CoachTeam->Gold).ToString());
    if (auto* empty = EmptyView.Get()) empty->SetActive(!listCandidates || listCandidates->empty());
    // The old cells are gone and the gold and empty view are up to date before this exit, so a
    // missing template still leaves those two right.
    if (!content || !listCandidates || CellTemplate.Empty()) return;
    for (const auto& candidate : *listCandidates) {
        if (!candidate) continue;
        auto& created = InstantiateWidget(CellTemplate, *content, true);
        auto* cell = created.GetComponent<CandidateCell>();
        if (!cell) {
            // Removed before the throw so that no unfilled cell stays in the list.
            created.Destroy();
            throw std::logic_error(CellTemplate.path + " holds no candidate cell");
        }
        cell->SetCandidate(*candidate);
        // The handler holds its own shared pointer, so the recruit outlives a removal from the
        // offer while the cell still exists.
        if (auto* button = cell->CellButton.Get())
            button->onClick.Add(Lifetime(), [this, candidate] { Run(OnCandidateClick(candidate)); });
    }
}

Platform::Task<void> CandidatesListScreen::OnCandidateClick(std::shared_ptr<Guild::GuildHuman> candidate) {
    if (!candidate || !CoachTeam || !listCandidates) co_return;
    if (!CoachTeam->CanHireNewCandidates()) {
        ToastWithTranslation(LIMIT_REACHED_KEY);
        co_return;
    }
    // Read once: the hint, the first gold check and the check after the answer all use this same
    // figure.
    const int price = candidate->GetPlayerPrice();
    if (CoachTeam->Gold < price) {
        ToastWithTranslation(HIRE_ERROR_KEY);
        co_return;
    }
    auto* popup = ConfirmPopup.Get();
    if (!popup) co_return;
    auto answer = popup->Show();
    // After Show: the popup's own texts are put in place when it first shows.
    if (auto* title = ConfirmTitle.Get()) title->SetText(candidate->GetCompleteName());
    if (auto* hint = ConfirmHint.Get()) hint->SetText(GetString(HIRE_HINT_KEY, candidate->GetFirstName(), price));
    if (!co_await answer) co_return;

    // The offer may have moved on while the question was open (another tap, a new search).
    auto offered = std::find(listCandidates->begin(), listCandidates->end(), candidate);
    // Everything that could change during the wait is tested again, and a failure ends quietly.
    // With a price of 50, gold that fell from 60 to 40 meanwhile stops the hire here.
    if (offered == listCandidates->end() || !CoachTeam->CanHireNewCandidates() || CoachTeam->Gold < price) co_return;
    Guild::GuildEngine::Instance().HireHuman(*CoachTeam, candidate); // pays, adds the member and saves the season
    // This edits the engine's vector, not a copy, so the recruit is gone from later displays of
    // the same offer.
    listCandidates->erase(std::find(listCandidates->begin(), listCandidates->end(), candidate));
    Toast(GetString(HIRE_SUCCESS_KEY, candidate->GetFirstName()));
    Finish(true);
}

} // namespace GuildApp
