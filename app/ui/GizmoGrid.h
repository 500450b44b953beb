#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

namespace Platform {
class FieldTable;
}

namespace GuildApp {

// An authoring grid over the reference canvas, for an editing tool: the app never draws it.
class GizmoGrid : public Platform::Component {
public:
    static constexpr const char* TYPE_NAME = "GizmoGrid";
    static constexpr const char* GRID_COLOR = "#8a8a8a";
    static constexpr float STEP = 32;

    bool IsLandscape = false;

    struct Line {
        Platform::Vec2 from;
        Platform::Vec2 to;
    };
    // Every STEP units from 0: in portrait 60 horizontal lines 1080 long and 34 vertical lines
    // 1920 long; in landscape 34 horizontal lines 1920 long and 60 vertical lines 1080 long.
    std::vector<Line> Lines() const;

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
