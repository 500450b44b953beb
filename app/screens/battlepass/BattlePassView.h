#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace Guild {
class BattlePassPath;
}

namespace VexoEngine20 {
class BattlePassProgression;
}

namespace Platform {
class FieldTable;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class BattlePassCellContainer;
class BattlePassScreen;

// The pass's levels, one row each, the free and the premium reward side by side.
class BattlePassView : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "BattlePassView";

    Platform::Ref<GuildApp::BattlePassScreen> BattlePassScreen;
    Platform::Ref<Platform::SceneObject> Content;
    Platform::TemplateRef RowTemplate;

    std::shared_ptr<const Guild::BattlePassPath> FreeBattlePass;
    std::shared_ptr<const Guild::BattlePassPath> premiumBattlePass;

    void SetData(std::shared_ptr<const Guild::BattlePassPath> freeTrack,
                 std::shared_ptr<const Guild::BattlePassPath> premiumTrack);
    // The rows anew, one per free step.
    void UpdateUi();
    // Builds the rows when there are none, then shows every row's status.
    void UpdateCells(const VexoEngine20::BattlePassProgression& progression, int32_t xp);

    const std::vector<Platform::Ref<BattlePassCellContainer>>& Rows() const { return listCells; }

    static void Describe(Platform::FieldTable& f);

private:
    void AddRewardCellContainer(int32_t index);
    std::vector<Platform::Ref<BattlePassCellContainer>> listCells;
};

} // namespace GuildApp
