#pragma once
#include "app/shell/VarnokComponent.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildHuman;
}

namespace Platform {
class Button;
class FieldTable;
class Image;
class Label;
} // namespace Platform

namespace GuildApp {

// One recruit on offer: the gamer, his avatar and what hiring him costs.
class CandidateCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "CandidateCell";
    static constexpr const char CHARACTER_FORMATTER[] = "{0} | {1} level {2}";
    static constexpr const char JOB_KEY[] = "lineup_candidate_job_formatter";

    Platform::Ref<Platform::Button> CellButton;
    Platform::Ref<Platform::Image> CharacterPortrait;
    Platform::Ref<Platform::Image> CharacterClassIcon;
    Platform::Ref<Platform::Label> CharacterName;
    Platform::Ref<Platform::Label> HumanName;
    Platform::Ref<Platform::Label> JobLabel;
    Platform::Ref<Platform::Label> HumanBio;
    Platform::Ref<Platform::Label> HiringPrice;

    // Without a job the job line stays empty.
    void SetCandidate(Guild::GuildHuman& human);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
