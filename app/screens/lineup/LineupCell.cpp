/*
 * Fills one roster cell from a guild member. The upper part comes from the avatar and its class,
 * looked up in the engine, while the status line comes from the gamer and is written even when
 * there is no avatar.
 */
#include "app/screens/lineup/LineupCell.h"

#include "app/ui/SpritePaths.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/CharacterClassMetadata.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

void LineupCell::Describe(Platform::FieldTable& f) {
    f.Field("CellButton", &LineupCell::CellButton);
    f.Field("CharacterIcon", &LineupCell::CharacterIcon);
    f.Field("CharacterPortrait", &LineupCell::CharacterPortrait);
    f.Field("CharacterName", &LineupCell::CharacterName);
    f.Field("CharacterSubtitle", &LineupCell::CharacterSubtitle);
    f.Field("CharacterStatus", &LineupCell::CharacterStatus);
    f.Field("OnlineStatusColor", &LineupCell::OnlineStatusColor);
    f.Field("OfflineStatusColor", &LineupCell::OfflineStatusColor);
}

void LineupCell::SetGuildHuman(const Guild::GuildHuman& human) {
    auto& engine = Guild::GuildEngine::Instance();
    // Without an avatar, name, portrait, subtitle and icon keep whatever they held before.
    if (const auto& avatar = human.Character) {
        if (auto* name = CharacterName.Get()) name->SetText(avatar->GetCompleteName());
        if (auto* portrait = CharacterPortrait.Get())
            portrait->SetSprite(SpritePaths::FromConfiguration(engine.GetCharacterPortrait(*avatar)));
        if (auto characterClass = engine.GetCharacterClass(*avatar)) {
            // A class named "Mage" at level 7 reads "Mage | Level 7".
            if (auto* subtitle = CharacterSubtitle.Get())
                subtitle->SetText(Platform::Format(SUBTITLE_FORMATTER, characterClass->Name, avatar->Level));
            // Class icons the art does not have yet are left out rather than drawn as placeholders.
            if (auto* icon = CharacterIcon.Get()) {
                const std::string path = SpritePaths::FromConfigurationOr(characterClass->ClassIcon, "");
                icon->SetSprite(path);
                // Set both ways, so a cell filled again with a class that has an icon shows it
                // once more.
                icon->Object().SetActive(!path.empty());
            }
        }
    }
    if (auto* status = CharacterStatus.Get()) {
        // Tested in this order, a member who is on holiday and online gets the holiday text in the
        // online colour; one who is on holiday and offline gets the same text in the offline
        // colour.
        const char* key = human.IsInHolidays() ? STATUS_HOLIDAYS_KEY : human.IsOnline ? STATUS_ONLINE_KEY : STATUS_OFFLINE_KEY;
        status->SetText(human.GetCompleteName() + STATUS_SEPARATOR + GetString(key));
        status->color = human.IsOnline ? OnlineStatusColor : OfflineStatusColor;
    }
}

} // namespace GuildApp
