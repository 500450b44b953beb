#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "guild/battlepass/BattlePassStepGenerator.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {
class ValidationReport;
}

namespace Guild {

class GameMasterData;

// What a pass is generated from: one step generator per step of each path, and the experience
// each step adds to the threshold.
class BattlePassGeneratorData : public Platform::Record {
    VEXO_RECORD(BattlePassGeneratorData)
    static constexpr std::string_view RESOURCE_PATH = "Guild/BattlePassGeneratorData";
    static constexpr const char SUMMARY_FORMAT[] =
        "Pass free: {0} - Gold: {1} XP: {2} guild Xp: {3} skills: {4} power shards: {5} and items: {6}";

    int32_t XpPerLevel = 0;
    std::vector<std::shared_ptr<BattlePassStepGenerator>> FreeBattlePass;
    std::vector<std::shared_ptr<BattlePassStepGenerator>> PremiumBattlePass;

    void Visit(Platform::Archive& a) override;

    // Reads the asset from the resources and checks it against the configuration; a broken asset
    // throws Platform::SerializationError naming the file and the member.
    static std::shared_ptr<const BattlePassGeneratorData> Load(const GameMasterData& data);
    void Validate(const GameMasterData& data, const std::string& file, VexoEngine20::ValidationReport& report) const;

    // Designer's summary of what each path gives, one log line per path.
    void CalculateRewards() const;
    void ShowRewardsForPath(const std::vector<std::shared_ptr<BattlePassStepGenerator>>& listSteps, bool isFree) const;
};

} // namespace Guild
