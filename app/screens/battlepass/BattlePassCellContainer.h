#pragma once
#include <cstdint>
#include <memory>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/Color.h"
#include "platform/scene/Ref.h"

namespace Guild {
class BattlePassPath;
class BattlePassStep;
} // namespace Guild

namespace VexoEngine20 {
class BattlePassProgression;
}

namespace Platform {
class FieldTable;
class Image;
class Label;
} // namespace Platform

namespace GuildApp {

class BattlePassCell;
class BattlePassScreen;

// One level of the pass: its number, the free and the premium reward of that level, and the
// level's stretch of the track, lit once the free reward is reached.
class BattlePassCellContainer : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "BattlePassCellContainer";

    Platform::Ref<GuildApp::BattlePassScreen> BattlePassScreen; // set by the view that adds the row
    Platform::Ref<BattlePassCell> FreeCell;
    Platform::Ref<BattlePassCell> PremiumCell;
    Platform::Ref<Platform::Image> ProgressBar;
    Platform::Ref<Platform::Image> LevelContainer;
    Platform::Ref<Platform::Label> LevelLabel;
    Platform::Color UnlockedColor;
    Platform::Color LockedColor;

    // Row `index` (level index + 1) with free step i and premium step i; a premium track shorter
    // than the free one leaves the premium place empty.
    void AddCells(int32_t index, const Guild::BattlePassPath& freeTrack, std::shared_ptr<const Guild::BattlePassStep> freeStep,
                  const Guild::BattlePassPath& premiumTrack, std::shared_ptr<const Guild::BattlePassStep> premiumStep);
    // The cell shows the step; its claim button claims it on the screen.
    void AddRewardCell(BattlePassCell& cell, const Guild::BattlePassPath& track,
                       std::shared_ptr<const Guild::BattlePassStep> step);
    void UpdateProgression(int32_t xp, const VexoEngine20::BattlePassProgression& progression);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
