#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/serialization/OrderedMap.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// Progress through the saga maps: each level of a map is a series against one opponent.
class SagaProgression : public Platform::Record {
    VEXO_RECORD(SagaProgression)
public:
    // Level ids grow one won series at a time; a star list never needs more slots than this.
    static constexpr int32_t MAX_LEVEL_SLOTS = 10000;

    int32_t CurrentSagaMapId = -1; // -1: no map running
    int32_t CurrentSagaMapLevelId = -1;
    int32_t CurrentSeriesWins = 0;
    int32_t CurrentSeriesLoses = 0;
    int32_t CurrentSagaMapProgression = 0; // maps completed in order
    // Map id -> stars per level (index = level id).
    Platform::OrderedMap<int32_t, std::vector<int32_t>> MapSagaIdAndStars;

    void StartMap(int32_t mapId);
    void ResetSeries();
    void OnGamePlayed(bool isWin, bool isBestofSeven, bool isLastLevel);
    std::string ToString() const;

    void Visit(Platform::Archive& a) override;

private:
    void EndMap();
};

} // namespace VexoEngine20
