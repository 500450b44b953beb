#pragma once
#include <memory>
#include <string_view>

#include "engine/core/ValidationReport.h"
#include "engine/core/catalogue/Curve.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// The authored curve that shapes a random draw: the football rusher's average yards are multiplied
// by its value at a uniform number in [0, 1). One instance at a time: a second one that wakes
// while another is the instance is told to go (OnAwake is false) and its owner removes it. The
// scene component that owns it lives with the app; this layer holds the rule and the data.
class RandomCurvesInstance : public Platform::Record {
    VEXO_RECORD(RandomCurvesInstance)
public:
    static constexpr const char RESOURCE_PATH[] = "Data/Scriptables/Curves/RandomCurves";

    std::shared_ptr<Curve> ExponentialCurveTo2;

    void Visit(Platform::Archive& a) override;
    static std::shared_ptr<RandomCurvesInstance> Load(std::string_view resourcePath = RESOURCE_PATH);
    // The asset, else the built-in curve with one logged warning saying why.
    static std::shared_ptr<RandomCurvesInstance> LoadOrBuiltIn(std::string_view resourcePath = RESOURCE_PATH);
    // The authored shape written in code: 0.25 x 8^x, from a quarter to twice the average.
    static std::shared_ptr<RandomCurvesInstance> BuiltIn();
    void Validate(ValidationReport& report, std::string_view asset) const;

    // The instance; none until one woke.
    static const std::shared_ptr<RandomCurvesInstance>& Instance() { return Current(); }
    // The instance; where no scene woke one (headless runs, tests), the asset read once and made
    // the instance.
    static const RandomCurvesInstance& InstanceOrAuthored();
    // True when `self` becomes (or already is) the instance; false when another one is.
    static bool OnAwake(const std::shared_ptr<RandomCurvesInstance>& self);
    // The owner of the instance is gone.
    static void OnDestroy(const RandomCurvesInstance* self) {
        if (Current().get() == self) Current().reset();
    }
    static void ResetForTests() { Current().reset(); }
    // 1 without a curve: the draw is left unshaped.
    float Multiplier(float uniform) const { return ExponentialCurveTo2 ? ExponentialCurveTo2->Evaluate(uniform) : 1.0f; }

private:
    static std::shared_ptr<RandomCurvesInstance>& Current() {
        static std::shared_ptr<RandomCurvesInstance> current;
        return current;
    }
};

} // namespace VexoEngine20
