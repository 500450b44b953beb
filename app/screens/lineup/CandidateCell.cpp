/*
 * Shows one guild member in a cell: the person's name, bio, job and hiring price, then the
 * portrait, class and level of their character. SetCandidate writes the person's lines first and
 * stops there if the member has no character. Job and class are looked up through the engines, and
 * a failed lookup leaves an empty text or a hidden icon. Labels and images the template leaves out
 * are skipped.
 */
#include "app/screens/lineup/CandidateCell.h"

#include <string>

#include "app/ui/SpritePaths.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/persons/NpcJob.h"
#include "guild/config/CharacterClassMetadata.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void CandidateCell::Describe(Platform::FieldTable& f) {
    f.Field("CellButton", &CandidateCell::CellButton);
    f.Field("CharacterPortrait", &CandidateCell::CharacterPortrait);
    f.Field("CharacterClassIcon", &CandidateCell::CharacterClassIcon);
    f.Field("CharacterName", &CandidateCell::CharacterName);
    f.Field("HumanName", &CandidateCell::HumanName);
    f.Field("JobLabel", &CandidateCell::JobLabel);
    f.Field("HumanBio", &CandidateCell::HumanBio);
    f.Field("HiringPrice", &CandidateCell::HiringPrice);
}

// The names are the player's or generated: the labels that show them read no markup.
void CandidateCell::SetCandidate(Guild::GuildHuman& human) {
    auto& engine = Guild::GuildEngine::Instance();
    auto set = [](const Platform::Ref<Platform::Label>& label, std::string text) {
        if (auto* l = label.Get()) l->SetText(std::move(text));
    };
    // A member whose character bears their own name is named once, on the character's line.
    const auto* avatar = human.Character.get();
    const std::string humanName = human.GetCompleteName();
    set(HumanName, avatar && avatar->GetCompleteName() == humanName ? std::string() : humanName);
    set(HumanBio, human.Bio);
    set(HiringPrice, std::to_string(human.GetPlayerPrice()));

    // Stays empty both for a member without a job id and for an id the engine does not find. The
    // label is then blanked, instead of showing the formatter's text around a missing name.
    std::string jobName;
    if (!human.JobId.empty())
        if (auto job = VexoEngine20::MornelEngine::GetInstance().GetJobById(human.JobId)) jobName = job->Name;
    // string key: lineup_candidate_job_formatter
    set(JobLabel, jobName.empty() ? std::string() : GetString(JOB_FORMATTER, jobName));

    // From here on everything needs the character. Without one, the portrait, class icon and
    // character line keep what they showed before.
    if (!avatar) return;
    // May be null, so both uses below have a fallback: an empty icon path and an empty class name.
    auto characterClass = engine.GetCharacterClass(*avatar);
    if (auto* portrait = CharacterPortrait.Get())
        portrait->SetSprite(SpritePaths::FromConfiguration(engine.GetCharacterPortrait(*avatar)));
    if (auto* icon = CharacterClassIcon.Get()) {
        // An empty path stands for no class or no usable icon, and the image is then switched off.
        // SetActive runs for both outcomes, so a cell whose icon was hidden shows it again for the
        // next candidate that has one.
        const std::string path = SpritePaths::FromConfigurationOr(characterClass ? characterClass->ClassIcon : std::string(), "");
        icon->SetSprite(path);
        icon->Object().SetActive(!path.empty());
    }
    set(CharacterName, Platform::Format(CHARACTER_NAME_FORMAT, avatar->GetCompleteName(),
                                        characterClass ? characterClass->Name : std::string(), avatar->Level));
}

} // namespace GuildApp
