#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One notable event kept for the next magazine issue. Ids that do not apply stay empty.
class Chronicle : public Platform::Record {
    VEXO_RECORD(Chronicle)
    enum class ChronicleType : int32_t {
        AllStar = 0,
        RecentPitcherGameScore = 1,
        Training = 2,
        Trade = 3,
        BigWin = 4,
        MornelWedding = 5,
    };

    ChronicleType Type = ChronicleType::AllStar;
    std::string TeamId;
    std::string Team2Id;
    std::string PlayerId;
    std::string BigWinScore;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
