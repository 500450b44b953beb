/*
 * Lets the player reorder the lineup by tapping two cells or by an automatic sort. Show takes the
 * team and UpdateUi copies its sorted members into listSortedHumans, with a cell for each.
 * selectedCharacter holds the state between taps: null means that the next tap picks, otherwise it
 * swaps or cancels. Both kinds of reordering end in Changed, which saves and rebuilds the cells.
 */
#include "app/screens/lineup/LineupOrganizerView.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/screens/lineup/CharacterDraggableCell.h"
#include "app/screens/lineup/CharacterPortrait.h"
#include "app/shell/AbstractPlayerScreen.h"
#include "app/ui/SceneExtensions.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/season/GuildTeam.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void LineupOrganizerView::Describe(Platform::FieldTable& f) {
    GamePopup::Describe(f);
    f.Field("ParentScreen", &LineupOrganizerView::ParentScreen);
    f.Field("Content", &LineupOrganizerView::Content);
    f.Field("CellTemplate", &LineupOrganizerView::CellTemplate);
    f.Handler("OnAutoOrganizeClick", &LineupOrganizerView::OnAutoOrganizeClick);
}

void LineupOrganizerView::Show(std::shared_ptr<Guild::GuildTeam> team) {
    selectedTeam = std::move(team);
    // A pick left from an earlier opening would turn the first tap into a swap.
    selectedCharacter = nullptr;
    UpdateUi();
    GamePopup::Show();
}

void LineupOrganizerView::UpdateUi() {
    SceneExtensions::DestroyAllChildren(Content.Get());
    listCells.clear();
    // The view's own vector: swapping entries in it does not reorder the team until SetLineupOrder
    // is called.
    listSortedHumans = selectedTeam ? selectedTeam->GetSortedListOfPlayers() : std::vector<std::shared_ptr<Guild::GuildHuman>>();
    for (const auto& player : listSortedHumans) AddPlayerCell(player);
}

void LineupOrganizerView::AddPlayerCell(const std::shared_ptr<Guild::GuildHuman>& player) {
    auto* content = Content.Get();
    if (!player || !content || CellTemplate.Empty()) return;
    auto& created = InstantiateWidget(CellTemplate, *content, true);
    auto* cell = created.GetComponent<CharacterDraggableCell>();
    if (!cell) {
        created.Destroy();
        throw std::logic_error(CellTemplate.path + " holds no draggable cell");
    }
    // A member without an avatar still gets a cell that can be tapped, with the portrait as the
    // template has it.
    if (auto* portrait = created.GetComponent<CharacterPortrait>(); portrait && player->Character)
        portrait->SetCharacter(*player->Character, false, false);
    listCells.emplace_back(cell);
    if (auto* button = cell->CellButton.Get()) {
        // Resolved again at each tap, so the handler holds no raw pointer to a cell that a rebuild
        // may have destroyed.
        Platform::Ref<CharacterDraggableCell> target(cell);
        button->onClick.Add(Lifetime(), [this, player, target] {
            if (auto* tapped = target.Get()) OnPlayerMovingClick(player, *tapped);
        });
    }
}

void LineupOrganizerView::OnPlayerMovingClick(const std::shared_ptr<Guild::GuildHuman>& player,
                                              CharacterDraggableCell& cell) {
    if (!selectedCharacter) {
        selectedCharacter = player;
        for (const auto& other : listCells) {
            if (auto* c = other.Get(); c && c != &cell) c->SetAsSwapTarget();
        }
        cell.StartSwapClick();
        return;
    }
    if (selectedCharacter == player) {
        selectedCharacter = nullptr;
        UpdateUi();
        return;
    }
    // Found by pointer identity, not by name or id.
    auto first = std::find(listSortedHumans.begin(), listSortedHumans.end(), selectedCharacter);
    auto second = std::find(listSortedHumans.begin(), listSortedHumans.end(), player);
    // Dropped before either path rebuilds the cells, so the next tap starts a new pick. The
    // rebuild destroys the tapped cell too, so the cell reference must not be used after it.
    selectedCharacter = nullptr;
    if (first == listSortedHumans.end() || second == listSortedHumans.end()) {
        UpdateUi(); // a member who left the guild meanwhile
        return;
    }
    // The two trade places and the rest stay put: in A, B, C, D, picking A and tapping C gives C,
    // B, A, D.
    std::iter_swap(first, second);
    Guild::GuildTeam::SetLineupOrder(listSortedHumans);
    Changed();
}

void LineupOrganizerView::OnAutoOrganizeClick() {
    if (!selectedTeam) return;
    selectedCharacter = nullptr;
    Guild::GuildTeam::SortLineupByMaxHealth(listSortedHumans);
    Changed();
}

// The new order must be stored before this call, since UpdateUi reads the list from the team
// again.
void LineupOrganizerView::Changed() {
    Guild::GuildEngine::Instance().SaveSeason();
    UpdateUi();
}

} // namespace GuildApp
