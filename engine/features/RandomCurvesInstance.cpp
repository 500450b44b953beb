#include "engine/features/RandomCurvesInstance.h"

#include "engine/core/ConfigAsset.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void RandomCurvesInstance::Visit(Platform::Archive& a) { a.Field("ExponentialCurveTo2", ExponentialCurveTo2); }

std::shared_ptr<RandomCurvesInstance> RandomCurvesInstance::Load(std::string_view resourcePath) {
    return ConfigAsset::Load<RandomCurvesInstance>(resourcePath);
}

void RandomCurvesInstance::Validate(ValidationReport& report, std::string_view asset) const {
    AssetCheck c(report, asset);
    if (c.NotNull(ExponentialCurveTo2, "ExponentialCurveTo2")) c.NonEmpty(ExponentialCurveTo2->Keys, "ExponentialCurveTo2.Keys");
}

bool RandomCurvesInstance::OnAwake(const std::shared_ptr<RandomCurvesInstance>& self) {
    if (Current() && Current() != self) return false;
    Current() = self;
    return true;
}

} // namespace VexoEngine20
