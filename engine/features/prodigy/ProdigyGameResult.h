#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// The prodigy's last simulated game: the score, his line and what it paid.
class ProdigyGameResult : public Platform::Record {
    VEXO_RECORD(ProdigyGameResult)
public:
    bool WasProdigyHome = false;
    std::string OpponentTeamName;
    int32_t HomeScore = 0;
    int32_t VisitorScore = 0;
    std::string ProdigyScoringLine;
    int32_t GameScore = 0;
    int32_t ProdigyPointsReward = 0;
    int32_t ProdigySkillsReward = 0;

    // A tie is no win for either side.
    bool HasPlayerWon() const { return WasProdigyHome ? HomeScore > VisitorScore : VisitorScore > HomeScore; }

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
