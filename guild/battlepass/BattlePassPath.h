#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guild/battlepass/BattlePassStep.h"
#include "platform/serialization/Record.h"

namespace Guild {

enum class BattlePassType : int32_t { SOLO = 0, REMOTE_ONLINE = 1 };

// One path of a pass (free or premium), its steps in order.
class BattlePassPath : public Platform::Record {
    VEXO_RECORD(BattlePassPath)
    static constexpr const char EXPORT_LOG[] = "Json copied to clipboard";

    BattlePassType Type = BattlePassType::SOLO;
    bool IsPremium = false;
    std::vector<std::shared_ptr<BattlePassStep>> ListSteps;

    void Visit(Platform::Archive& a) override;

    // Designer's tool: the path as JSON text on the clipboard.
    void ExportToJson() const;
};

} // namespace Guild
