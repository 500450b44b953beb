#pragma once
#include <memory>
#include <vector>

#include "app/popups/GamePopup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildHuman;
class GuildTeam;
} // namespace Guild

namespace GuildApp {

class AbstractPlayerScreen;
class CharacterDraggableCell;

// The popup in which the player sets the guild's lineup order: a tap picks a member, a tap on
// another swaps the two; or the game orders them by maximum health. Each change is saved with
// the season at once.
class LineupOrganizerView : public GamePopup {
public:
    static constexpr const char* TYPE_NAME = "LineupOrganizerView";

    Platform::Ref<AbstractPlayerScreen> ParentScreen;
    Platform::Ref<Platform::SceneObject> Content;
    // A character portrait with a draggable cell.
    Platform::TemplateRef CellTemplate;

    void Show(std::shared_ptr<Guild::GuildTeam> team);
    void UpdateUi();
    void AddPlayerCell(const std::shared_ptr<Guild::GuildHuman>& player);
    // A second tap on the picked member drops the pick.
    void OnPlayerMovingClick(const std::shared_ptr<Guild::GuildHuman>& player, CharacterDraggableCell& cell);
    void OnAutoOrganizeClick();

    const std::vector<std::shared_ptr<Guild::GuildHuman>>& SortedHumans() const { return listSortedHumans; }
    const std::shared_ptr<Guild::GuildHuman>& SelectedCharacter() const { return selectedCharacter; }
    const std::vector<Platform::Ref<CharacterDraggableCell>>& Cells() const { return listCells; }

    static void Describe(Platform::FieldTable& f);

private:
    void Changed();

    std::shared_ptr<Guild::GuildTeam> selectedTeam;
    std::shared_ptr<Guild::GuildHuman> selectedCharacter;
    std::vector<std::shared_ptr<Guild::GuildHuman>> listSortedHumans;
    std::vector<Platform::Ref<CharacterDraggableCell>> listCells;
};

} // namespace GuildApp
