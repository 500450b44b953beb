#include "app/screens/lineup/CandidateCell.h"

#include "app/screens/lineup/CharacterPortrait.h"
#include "app/screens/lineup/LineupCell.h"
#include "engine/core/persons/NpcJob.h"
#include "engine/core/personality/MornelEngine.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/CharacterClassMetadata.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "platform/scene/ComponentRegistry.h"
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

void CandidateCell::SetCandidate(Guild::GuildHuman& human) {
    auto& engine = Guild::GuildEngine::Instance();
    if (auto* name = HumanName.Get()) name->SetText(human.GetCompleteName());
    if (auto* bio = HumanBio.Get()) bio->SetText(human.Bio);
    if (auto* price = HiringPrice.Get()) price->SetText(Platform::FormatArg(human.GetPlayerPrice()).ToString());
    if (auto* job = JobLabel.Get()) {
        auto npcJob = human.JobId.empty() ? nullptr : VexoEngine20::MornelEngine::GetInstance().GetJobById(human.JobId);
        job->SetText(npcJob ? GetString(JOB_KEY, npcJob->Name) : std::string());
    }
    const auto& avatar = human.Character;
    if (!avatar) return;
    if (auto* portrait = CharacterPortrait.Get())
        portrait->SetSprite(GuildApp::CharacterPortrait::SpritePath(engine.GetCharacterPortrait(*avatar)));
    auto characterClass = engine.GetCharacterClass(*avatar);
    if (characterClass) ShowClassIcon(CharacterClassIcon.Get(), characterClass->ClassIcon);
    if (auto* name = CharacterName.Get())
        name->SetText(Platform::Format(CHARACTER_FORMATTER, avatar->GetCompleteName(),
                                       characterClass ? characterClass->Name : std::string(), avatar->Level));
}

} // namespace GuildApp
