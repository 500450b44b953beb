/*
 * A widget component sitting on each instance of the candidates list's cell template. The list
 * screen finds it there, hands it one recruit through SetCandidate, then attaches the hiring click
 * to CellButton itself.
 */
#pragma once
#include <memory>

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

// One gamer a guild could recruit: portrait, class, names, day job, bio and price.
class CandidateCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "CandidateCell";
    // Positional arguments: "A", "B" and 7 give "A | B level 7".
    static constexpr const char CHARACTER_NAME_FORMAT[] = "{0} | {1} level {2}";
    static constexpr const char JOB_FORMATTER[] = "lineup_candidate_job_formatter";

    Platform::Ref<Platform::Button> CellButton;
    Platform::Ref<Platform::Image> CharacterPortrait;
    Platform::Ref<Platform::Image> CharacterClassIcon;
    Platform::Ref<Platform::Label> CharacterName;
    Platform::Ref<Platform::Label> HumanName;
    Platform::Ref<Platform::Label> JobLabel;
    Platform::Ref<Platform::Label> HumanBio;
    Platform::Ref<Platform::Label> HiringPrice;

    // Called once per new instance, before the list screen hooks up the button.
    void SetCandidate(Guild::GuildHuman& human);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
