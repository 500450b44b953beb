#pragma once

namespace Platform {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack };

// Eased progress for t in 0..1 (clamped): 0 at 0, 1 at 1.
float Evaluate(Ease ease, float t);

} // namespace Platform
