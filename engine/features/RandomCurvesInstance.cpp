/*
 * Supplies the shared random curve from an asset or from a table in code, and checks authored
 * versions of it. InstanceOrAuthored loads on first use and hands the result to OnAwake, which
 * keeps the first instance registered as Current.
 */
#include "engine/features/RandomCurvesInstance.h"

#include <cmath>
#include <string>

#include "engine/core/ConfigAsset.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void RandomCurvesInstance::Visit(Platform::Archive& a) { a.Field("ExponentialCurveTo2", ExponentialCurveTo2); }

std::shared_ptr<RandomCurvesInstance> RandomCurvesInstance::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<RandomCurvesInstance>(resourcePath);
}

std::shared_ptr<RandomCurvesInstance> RandomCurvesInstance::LoadOrBuiltIn(std::string_view resourcePath) {
    return ConfigAsset::LoadOrBuiltIn<RandomCurvesInstance>(resourcePath, "Random curves: the built-in curve stands in");
}

std::shared_ptr<RandomCurvesInstance> RandomCurvesInstance::BuiltIn() {
    // Keys every tenth with the exponential's slopes: the spline stays within 1e-5 of 0.25 x 8^x.
    static constexpr float KEYS[][3] = {
        {0.0f, 0.25f, 0.5198604f},       {0.1f, 0.3077861f, 0.64002323f}, {0.2f, 0.37892914f, 0.787961f},
        {0.3f, 0.4665165f, 0.9700938f},  {0.4f, 0.57434916f, 1.1943256f}, {0.5f, 0.70710677f, 1.4703872f},
        {0.6f, 0.8705506f, 1.810259f},   {0.7f, 1.0717734f, 2.2286901f},  {0.8f, 1.319508f, 2.7438395f},
        {0.9f, 1.6245048f, 3.3780627f},  {1.0f, 2.0f, 4.158883f},
    };
    auto curves = std::make_shared<RandomCurvesInstance>();
    curves->ExponentialCurveTo2 = std::make_shared<Curve>();
    // The slope is given as both in and out tangent, so the curve has no kink at a key.
    for (const auto& k : KEYS) curves->ExponentialCurveTo2->Keys.push_back(std::make_shared<CurveKey>(k[0], k[1], k[2], k[2]));
    return curves;
}

// Dereferences Current without a further check, so LoadOrBuiltIn must give a non-null instance.
const RandomCurvesInstance& RandomCurvesInstance::InstanceOrAuthored() {
    if (!Current()) OnAwake(LoadOrBuiltIn());
    return *Current();
}

void RandomCurvesInstance::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    // The order matters: the null check must stop the condition before Keys is read.
    if (!c.NotNull(ExponentialCurveTo2, "ExponentialCurveTo2") ||
        !c.NonEmpty(ExponentialCurveTo2->Keys, "ExponentialCurveTo2.Keys"))
        return;
    const auto& keys = ExponentialCurveTo2->Keys;
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string at = AssetCheck::At("ExponentialCurveTo2.Keys", i);
        // A null key is reported and skipped, and the key after it gets no order check. Equal
        // times fail too: with 0, 0.5, 0.5 the third key is reported.
        if (!c.NotNull(keys[i], at)) continue;
        const auto& k = *keys[i];
        c.Require(std::isfinite(k.Time) && std::isfinite(k.Value) && std::isfinite(k.InTangent) &&
                      std::isfinite(k.OutTangent),
                  at, "must be finite numbers");
        // A key out of order is skipped by the evaluation: say so here rather than draw a wrong shape.
        if (i > 0 && keys[i - 1]) c.Require(keys[i - 1]->Time < k.Time, at, "Time must be above the previous key's");
    }
}

bool RandomCurvesInstance::OnAwake(const std::shared_ptr<RandomCurvesInstance>& self) {
    // A second, different instance is refused with false; registering the current one again
    // returns true.
    if (Current() && Current() != self) return false;
    Current() = self;
    return true;
}

} // namespace VexoEngine20
