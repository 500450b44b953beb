#pragma once
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// Optional difficulty settings of a game; without them no mode modifier applies.
class HockeyGameConfig : public Platform::Record {
    VEXO_RECORD(HockeyGameConfig)
public:
    std::string UserTeamId;
    bool IsHardMode = false;
    bool IsExtremeMode = false;
    // No effect on the match.
    bool IsMpMode = false;

    HockeyGameConfig() = default;
    explicit HockeyGameConfig(Platform::LoadTag) {}
    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
