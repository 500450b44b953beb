/*
 * Moves the player through a saga map, one series per level. StartMap opens level 0, then
 * OnGamePlayed counts each game and, once a series is decided, either stores stars and advances or
 * ends the map.
 */
#include "engine/core/profiles/SagaProgression.h"
#include "platform/serialization/Archive.h"

#include <algorithm>

namespace VexoEngine20 {

void SagaProgression::Visit(Platform::Archive& a) {
    a.Field("CurrentSagaMapId", CurrentSagaMapId);
    a.Field("CurrentSagaMapLevelId", CurrentSagaMapLevelId);
    a.Field("CurrentSeriesWins", CurrentSeriesWins);
    a.Field("CurrentSeriesLoses", CurrentSeriesLoses);
    a.Field("CurrentSagaMapProgression", CurrentSagaMapProgression);
    a.Field("MapSagaIdAndStars", MapSagaIdAndStars);
}

// Leaves the series counters alone; EndMap has already zeroed them for a map that ran to its end.
void SagaProgression::StartMap(int32_t mapId) {
    CurrentSagaMapId = mapId;
    CurrentSagaMapLevelId = 0;
}

void SagaProgression::ResetSeries() {
    CurrentSeriesWins = 0;
    CurrentSeriesLoses = 0;
}

void SagaProgression::EndMap() {
    CurrentSagaMapId = -1;
    CurrentSagaMapLevelId = -1;
    ResetSeries();
}

void SagaProgression::OnGamePlayed(bool isWin, bool isBestofSeven, bool isLastLevel) {
    if (isWin)
        ++CurrentSeriesWins;
    else
        ++CurrentSeriesLoses;
    // Wins that decide the series: 4 in a best of seven, otherwise 3.
    const int32_t needed = isBestofSeven ? 4 : 3;
    if (CurrentSeriesWins >= needed) {
        // Stars are the winning margin, at most 3: 4-2 gives 2 and 4-0 gives 3. The 64-bit
        // subtraction cannot overflow.
        const auto stars = static_cast<int32_t>(std::min<int64_t>(int64_t{CurrentSeriesWins} - CurrentSeriesLoses, 3));
        std::vector<int32_t>& levels = MapSagaIdAndStars[CurrentSagaMapId];
        // A level id below 0 or past any real map (a damaged save) has no slot; the map still
        // advances as it would.
        if (CurrentSagaMapLevelId >= 0 && CurrentSagaMapLevelId < MAX_LEVEL_SLOTS) {
            const auto level = static_cast<size_t>(CurrentSagaMapLevelId);
            // Winning level 2 on an empty list makes three slots; skipped levels hold 0 stars.
            if (levels.size() <= level) levels.resize(level + 1, 0);
            // A replay can raise the stars of a level but not lower them.
            levels[level] = std::max(levels[level], stars);
        }
        if (!isLastLevel) {
            ++CurrentSagaMapLevelId;
            ResetSeries();
        } else {
            // Must run before EndMap, which sets the map id to -1. Replaying an earlier map keeps
            // the higher progression.
            CurrentSagaMapProgression = std::max(CurrentSagaMapId + 1, CurrentSagaMapProgression);
            EndMap();
        }
    } else if (CurrentSeriesLoses >= needed) {
        // A lost series ends the whole map; stars already stored stay.
        EndMap();
    }
}

std::string SagaProgression::ToString() const {
    return "Current map: " + std::to_string(CurrentSagaMapId) + " and level " + std::to_string(CurrentSagaMapLevelId) +
           " with progression " + std::to_string(CurrentSagaMapProgression);
}

} // namespace VexoEngine20
