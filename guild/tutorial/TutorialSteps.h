#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "guild/tutorial/TutorialStep.h"
#include "platform/serialization/Record.h"

namespace VexoEngine20 {
class ValidationReport;
}

namespace Guild {

class GameMasterData;
class KnightPlayerProfile;

// A list of tutorial steps: the scripted tutorial, or the messages of the triggers.
class TutorialSteps : public Platform::Record {
    VEXO_RECORD(TutorialSteps)
    static constexpr std::string_view TUTORIAL_PATH = "Guild/TutorialSteps";
    static constexpr std::string_view TRIGGERS_PATH = "Guild/TutorialTriggerSteps";

    std::string Label;
    std::string DefaultIcon;
    std::string ConclusionText;
    std::vector<std::shared_ptr<TutorialStep>> ListSteps;

    void Visit(Platform::Archive& a) override;

    static std::shared_ptr<const TutorialSteps> LoadTutorial(const GameMasterData& data);
    static std::shared_ptr<const TutorialSteps> LoadTriggerMessages(const GameMasterData& data);
    // The scripted tutorial: steps 1, 2, 3... in order, none waiting for a trigger, one ending it.
    void ValidateAsTutorial(const std::string& file, VexoEngine20::ValidationReport& report) const;
    // The trigger messages: one step per trigger, the triggers the game queues itself among them.
    void ValidateAsTriggerMessages(const std::string& file, VexoEngine20::ValidationReport& report) const;

    // The step whose Id is the profile's current step; none when the tutorial has run out.
    std::shared_ptr<const TutorialStep> GetCurrentStep(const KnightPlayerProfile& playerProfile) const;
    // The first Trigger step of that exact trigger, or none.
    std::shared_ptr<const TutorialStep> GetStepByTrigger(const std::string& trigger) const;
};

} // namespace Guild
