#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// One offense or defense game plan a team can pick, with the bonus it gives as the team's main or
// secondary strategy. Bonuses are in percentage points (or D100 points where a D100 decides).
class BasketballGameStrategy : public Platform::Record {
    VEXO_RECORD(BasketballGameStrategy)
public:
    enum class StrategyType : int32_t {
        BALANCED = 0,
        THREE = 1,
        PAINT = 2,
        ASSISTS = 3,
        BIG_MEN = 4,
        REBOUNDS = 5,
        GUARDS = 6,
        SF = 7,
        FORWARDS = 8,
        SG_SF = 9,
    };

    int32_t Id = 0;
    std::string Name;
    std::string Description;
    bool IsOffense = true;
    double MainBonus = 0;
    double SecondaryBonus = 0;
    int32_t Position = 0;
    StrategyType Type = StrategyType::BALANCED;

    void Visit(Platform::Archive& a) override;
};

// The authored list of strategies the game looks a team's strategy ids up in.
class BasketballGameStrategies : public Platform::Record {
    VEXO_RECORD(BasketballGameStrategies)
public:
    std::vector<std::shared_ptr<BasketballGameStrategy>> ListStrategies;

    void Visit(Platform::Archive& a) override;
    // The first strategy of that side with that id, or none.
    std::shared_ptr<BasketballGameStrategy> GetStrategyById(int id, bool isOffense) const;
};

} // namespace VexoEngine20
