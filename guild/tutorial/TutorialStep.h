#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "guild/config/RgbaColor.h"
#include "platform/serialization/Record.h"

namespace Guild {

// One step of a tutorial list: what the dialog says and what completes it.
class TutorialStep : public Platform::Record {
    VEXO_RECORD(TutorialStep)
    // Dialog: the player's "next" tap; Screen: reaching a screen; Trigger: a trigger message.
    enum class ConditionType : int32_t { Dialog = 0, Screen = 1, Trigger = 2 };
    static constexpr int32_t CONDITION_TYPE_COUNT = 3;

    int32_t Id = 0;
    std::string DebugTitle;
    std::string Text;
    std::string Icon;
    std::shared_ptr<RgbaColor> IconColor = std::make_shared<RgbaColor>();
    std::string ElementToEnable;
    bool IsEndOfTutorial = false;
    ConditionType Condition = ConditionType::Dialog;
    std::string ConditionScreenName;
    std::string Trigger;

    void Visit(Platform::Archive& a) override;
};

} // namespace Guild
