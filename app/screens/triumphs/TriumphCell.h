#pragma once
#include <cstdint>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildRegion;
class Triumph;
} // namespace Guild

namespace Platform {
class Button;
class FieldTable;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

class ScaleProgressBar;

// One triumph: what it asks, then its progress, its claim button once reached, or its claimed mark.
class TriumphCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "TriumphCell";
    static constexpr const char PROGRESS_FORMATTER[] = "{0}/{1}";

    Platform::Ref<Platform::Button> CellButton;
    Platform::Ref<Platform::Label> TriumphName;
    Platform::Ref<Platform::Label> TriumphDescription;
    Platform::Ref<ScaleProgressBar> TriumphProgressBar;
    Platform::Ref<Platform::Label> TriumphProgressLabel;
    Platform::Ref<Platform::Button> TriumphClaimButton;
    Platform::Ref<Platform::SceneObject> TriumphClaimedLabel;

    // `region`: the triumph's region when it is regional and known, else none.
    void SetTriumph(const Guild::Triumph& triumph, int32_t progress, bool isUnlocked, const Guild::GuildRegion* region);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
