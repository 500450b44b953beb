/*
 * The roster screen of a guild, and the way to its recruits, member details and lineup organizer.
 * Each arrival runs UpdateUi, which rebuilds a cell per member from selectedTeam. That team is set
 * from CoachTeam on the first arrival that has one and then kept, whereas the tutorial and the
 * organizer are given CoachTeam directly.
 */
#include "app/screens/lineup/LineupScreen.h"

#include <stdexcept>

#include "app/screens/lineup/CandidatesListScreen.h"
#include "app/screens/lineup/LineupCell.h"
#include "app/screens/lineup/LineupOrganizerView.h"
#include "app/screens/tutorial/TutorialDialog.h"
#include "app/ui/SceneExtensions.h"
#include "guild/members/GuildHuman.h"
#include "guild/season/GuildTeam.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void LineupScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("Content", &LineupScreen::Content);
    f.Field("CellTemplate", &LineupScreen::CellTemplate);
    f.Field("LineupOrganizerView", &LineupScreen::LineupOrganizerView);
    f.Field("TutorialDialog", &LineupScreen::TutorialDialog);
    f.Field("MembersCountLabel", &LineupScreen::MembersCountLabel);
    f.Handler("OnCandidatesClick", &LineupScreen::OnCandidatesClick);
    f.Handler("OnEditLineupOrderClick", &LineupScreen::OnEditLineupOrderClick);
}

void LineupScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (!selectedTeam) selectedTeam = CoachTeam;
    // Also runs on the way back from another screen, so a member hired in between gets a cell.
    UpdateUi();
    if (auto* dialog = TutorialDialog.Get()) dialog->InitIfNeeded(CoachTeam, Object().Name());
}

void LineupScreen::UpdateUi() {
    auto* content = Content.Get();
    SceneExtensions::DestroyAllChildren(content);
    // Cells are cleared first, so without a team the list is empty rather than out of date.
    if (!selectedTeam) return;
    // 12 members in a guild with room for 20 read "12/20". Set before the template check, so the
    // count doesn't depend on the cells.
    if (auto* count = MembersCountLabel.Get())
        count->SetText(Platform::Format(MEMBERS_FORMATTER, selectedTeam->ListPlayers.size(), selectedTeam->GetMaxMembersCount()));
    if (!content || CellTemplate.Empty()) return;
    // Cells follow the order of ListPlayers, not the sorted list that the organizer works on.
    for (const auto& member : selectedTeam->ListPlayers) {
        if (!member) continue;
        auto& created = InstantiateWidget(CellTemplate, *content, true);
        auto* cell = created.GetComponent<LineupCell>();
        if (!cell) {
            created.Destroy();
            throw std::logic_error(CellTemplate.path + " holds no lineup cell");
        }
        cell->SetGuildHuman(*member);
        // Capturing the shared pointer keeps the member alive for the reference passed to
        // OnCharacterClick, even after leaving the guild.
        if (auto* button = cell->CellButton.Get())
            button->onClick.Add(Lifetime(), [this, member] { OnCharacterClick(*member); });
    }
}

void LineupScreen::OnCharacterClick(const Guild::GuildHuman& human) {
    if (selectedTeam) SeeHumanDetails(*selectedTeam, human);
}

void LineupScreen::OnCandidatesClick() { NavigateToScreen(CandidatesListScreen::SCREEN_PATH); }

void LineupScreen::OnEditLineupOrderClick() {
    // The organizer keeps its own shared pointer to the team while it is open.
    if (auto* organizer = LineupOrganizerView.Get(); organizer && CoachTeam) organizer->Show(CoachTeam);
}

} // namespace GuildApp
