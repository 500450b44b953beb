#pragma once
#include "app/shell/VarnokComponent.h"
#include "guild/config/FeatureType.h"

namespace Platform {
class FieldTable;
}

namespace GuildApp {

// A widget of the hub that exists only once its feature is released: its object is shown
// exactly while the feature is enabled, checked when it wakes and on each season change.
class SeasonConditionedComponent : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "SeasonConditionedComponent";

    Guild::FeatureType Feature = Guild::FeatureType::Generic;

    void OnSeasonChanged();

    static void Describe(Platform::FieldTable& f);

protected:
    void Awake() override;
};

} // namespace GuildApp
