#pragma once
#include <memory>
#include <vector>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildCharacter;
class GuildSeason;
class GuildTeam;
} // namespace Guild

namespace VexoEngine20 {
class PersonaMessage;
}

namespace Platform {
class FieldTable;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class AbstractPlayerScreen;
class PersonaCell;

// The social feed panel a screen holds: the newest posts of the game's feed, one cell each. A
// post by a member of the player's guild shows the member's portrait and opens his details.
class PersonaView : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "PersonaView";
    static constexpr const char TEMPLATE_PATH[] = "Prefabs/UI/Views/PersonaView";

    // The screen that holds the view; unset, the nearest screen above the view in the scene.
    Platform::Ref<AbstractPlayerScreen> ParentScreen;
    Platform::Ref<Platform::SceneObject> Content;
    Platform::Ref<Platform::SceneObject> CellTemplate; // kept inactive inside Content
    int MessagesToDisplay = 5;

    // Rebuilds the list: the newest posts first, at most MessagesToDisplay of them.
    void UpdateUi(const std::shared_ptr<Guild::GuildSeason>& season, const std::shared_ptr<Guild::GuildTeam>& coachTeam);
    void UpdateUi(const Guild::GuildSeason& season, const Guild::GuildTeam& coachTeam);
    PersonaCell* AddMessageCell(const VexoEngine20::PersonaMessage& message, const std::shared_ptr<Guild::GuildSeason>& season,
                                const std::shared_ptr<Guild::GuildTeam>& coachTeam);
    void OnNpcCellClick(const std::shared_ptr<Guild::GuildTeam>& coachTeam, const Guild::GuildCharacter& npc);

    // The posts in the order the view lists them, before the count limit: newest first; of two
    // posts of the same moment, the one posted later first.
    static std::vector<std::shared_ptr<VexoEngine20::PersonaMessage>> NewestFirst(
        std::vector<std::shared_ptr<VexoEngine20::PersonaMessage>> posts);

    static void Describe(Platform::FieldTable& f);

protected:
    void Awake() override;

private:
    int cellsAdded = 0;
};

} // namespace GuildApp
