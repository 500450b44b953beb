#pragma once
#include <string>
#include <string_view>

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// Something a person remembers for a while; kept inside the person's personality record.
class NpcMemory : public Platform::Record {
    VEXO_RECORD(NpcMemory)
public:
    enum class MemoryType : int32_t {
        Win = 0,
        Loss = 1,
        Humiliation = 2,
        ContractFailure = 3,
        ContractSuccess = 4,
        Awards = 5,
        CupWon = 6,
        Divorce = 7,
        Breakup = 8,
        Dating = 9,
        Wedding = 10,
    };

    std::string Id;
    MemoryType Type = MemoryType::Win;
    // Remaining strength; the memory is gone once it reaches 0.
    int32_t Duration = 0;
    int32_t DecayRate = 0;
    std::string OtherEntityTeamId;
    std::string OtherEntityPlayerId;
    std::string OtherEntityNpcName;
    int32_t OtherEntityNpcGender = 0;

    NpcMemory(MemoryType type, int32_t duration, int32_t decayRate)
        : Id(RandomExtension::GenerateShortId()), Type(type), Duration(duration), DecayRate(decayRate) {}
    explicit NpcMemory(Platform::LoadTag) {}

    // The type's name as the logs write it ("Humiliation"); "" for a value outside the list.
    static std::string_view MemoryTypeName(MemoryType type);

    void UpdateDecay() { Duration -= DecayRate; }
    bool IsDecayed() const { return Duration <= 0; }

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
