/*
 * Computes the grid as line segments for either orientation, horizontal ones first, and draws
 * nothing.
 */
#include "app/ui/GizmoGrid.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/Archive.h"

namespace GuildApp {

std::vector<GizmoGrid::Line> GizmoGrid::Lines() const {
    // Counting from 0, 60 lines end at 59 * 32 = 1888 on the 1920 side and 34 lines at 33 * 32 =
    // 1056 on the 1080 side, so each line stays inside the canvas.
    const int horizontalCount = IsLandscape ? 34 : 60;
    const int verticalCount = IsLandscape ? 60 : 34;
    const float horizontalLength = IsLandscape ? 1920 : 1080;
    const float verticalLength = IsLandscape ? 1080 : 1920;
    std::vector<Line> out;
    out.reserve(static_cast<size_t>(horizontalCount + verticalCount));
    for (int i = 0; i < horizontalCount; ++i) {
        float y = STEP * static_cast<float>(i);
        out.push_back({{0, y}, {horizontalLength, y}});
    }
    for (int i = 0; i < verticalCount; ++i) {
        float x = STEP * static_cast<float>(i);
        out.push_back({{x, 0}, {x, verticalLength}});
    }
    return out;
}

void GizmoGrid::Describe(Platform::FieldTable& f) { f.Field("IsLandscape", &GizmoGrid::IsLandscape); }

} // namespace GuildApp
