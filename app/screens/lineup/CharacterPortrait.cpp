/*
 * Fills a combatant's portrait and shows how its last attack went, typing the word letter by
 * letter when asked. SetCharacter sets name, health and death overlay, and SetMonsterInfo prepares
 * the portrait for a monster beforehand. The methods that write the attack label share one tween
 * handle, typing, and kill it first, because a running tween would overwrite their text at its
 * next step.
 */
#include "app/screens/lineup/CharacterPortrait.h"

#include <algorithm>
#include <memory>

#include "app/ui/ScaleProgressBar.h"
#include "app/ui/SpritePaths.h"
#include "engine/core/Logger.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/characters/GuildNpc.h"
#include "guild/engine/GuildEngine.h"
#include "guild/monsters/GuildMonsterMetadata.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/system/Utf8.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void CharacterPortrait::Describe(Platform::FieldTable& f) {
    f.Field("CharacterId", &CharacterPortrait::CharacterId);
    f.Field("CharacterImage", &CharacterPortrait::CharacterImage);
    f.Field("CharacterName", &CharacterPortrait::CharacterName);
    f.Field("CharacterHealthLabel", &CharacterPortrait::CharacterHealthLabel);
    f.Field("LastAttackLabel", &CharacterPortrait::LastAttackLabel);
    f.Field("HealthBar", &CharacterPortrait::HealthBar);
    f.Field("DeadOverlay", &CharacterPortrait::DeadOverlay);
    f.Field("AttackStatusDeadColor", &CharacterPortrait::AttackStatusDeadColor);
    f.Field("AttackStatusMissColor", &CharacterPortrait::AttackStatusMissColor);
    f.Field("AttackStatusHitColor", &CharacterPortrait::AttackStatusHitColor);
}

void CharacterPortrait::SetCharacter(const Guild::GuildNpc& character, bool isMonster, bool animateHealth) {
    CharacterId = character.Id;
    const std::string health = Platform::Format(HEALTH_FORMATTER, character.Health, character.MaxHealth);
    if (!isMonster) {
        if (auto* name = CharacterName.Get()) name->SetText(character.GetCompleteName());
        if (auto* label = CharacterHealthLabel.Get()) label->SetText(health);
    } else if (auto* name = CharacterName.Get()) {
        // The health label isn't touched for a monster; "12/30" stands where an avatar has its
        // name.
        name->SetText(health);
    }
    if (auto* bar = HealthBar.Get()) {
        bar->Object().SetActive(true);
        // Keeps the bar within its range: with a maximum of 20, health of -3 gives 0 and 25 gives
        // 20. The inner max keeps the upper bound from dropping below 0, which std::clamp does not
        // allow.
        const float current = static_cast<float>(std::clamp(character.Health, 0, std::max(character.MaxHealth, 0)));
        // A fall empties the bar at once: a dead character shows no health left, not a fading sliver.
        bar->UpdateBar(current, 0, static_cast<float>(character.MaxHealth), animateHealth && current > 0);
    }
    if (!isMonster) {
        // Only a GuildCharacter has a portrait to look up in the engine; for another kind of
        // character the current picture stays.
        if (const auto* avatar = dynamic_cast<const Guild::GuildCharacter*>(&character))
            if (auto* image = CharacterImage.Get())
                image->SetSprite(SpritePaths::FromConfiguration(Guild::GuildEngine::Instance().GetCharacterPortrait(*avatar)));
    }
    typing.Kill();
    if (auto* label = LastAttackLabel.Get()) label->SetText("");
    if (auto* overlay = DeadOverlay.Get()) overlay->SetActive(character.IsDead());
}

void CharacterPortrait::SetLastAttackStatus(std::optional<bool> isSuccess, bool isDead, bool animateText) {
    typing.Kill();
    auto* label = LastAttackLabel.Get();
    // Death wins over the attack result: a hit by a character who is now dead reads "Dead", and
    // that text is never typed.
    if (isDead) {
        if (label) {
            label->SetText(DEAD_TEXT);
            label->color = AttackStatusDeadColor;
        }
        return;
    }
    if (!isSuccess) {
        if (label) label->SetText("");
        return;
    }
    const std::string text = *isSuccess ? HIT_TEXT : MISS_TEXT;
    if (!label) return;
    if (!animateText) {
        label->SetText(text); // the colour stays that of the last typed result
        return;
    }
    label->richText = true;
    label->color = *isSuccess ? AttackStatusHitColor : AttackStatusMissColor;
    SetLastAttackText("");
    // The tween runs from 0 to the number of code points, 4 for "Miss" and 3 for "Hit", within the
    // same duration.
    const float count = static_cast<float>(Platform::Utf8::CountCodePoints(text));
    // Getter and setter are separate lambdas that outlive this call, so they share the progress
    // through a heap value rather than a local variable.
    auto shown = std::make_shared<float>(0.0f);
    typing = GetScene().GetTweens().To<float>(
        Lifetime(), [shown] { return *shown; },
        [this, shown, text](float v) {
            *shown = v;
            // The cast drops the fraction: at 2.6 "Miss" shows as "Mi". Cutting by code points
            // rather than bytes never splits a multi-byte character.
            SetLastAttackText(std::string(Platform::Utf8::Substring(text, 0, static_cast<size_t>(v))));
        },
        count, TYPING_DURATION);
}

void CharacterPortrait::SetLastAttackText(const std::string& text) {
    if (auto* label = LastAttackLabel.Get()) label->SetText(text);
}

// The order matters: SetCharacter, called afterwards, shows the bar again and writes the health
// into the name label. Called the other way round, this would blank both.
void CharacterPortrait::SetMonsterInfo(const Guild::GuildMonsterMetadata& monster) {
    if (!monster.IsBoss) {
        if (auto* image = CharacterImage.Get()) {
            image->SetSprite(SpritePaths::FromConfiguration(monster.Sprite));
            image->Object().SetActive(true);
        }
    }
    typing.Kill();
    if (auto* name = CharacterName.Get()) name->SetText("");
    if (auto* label = LastAttackLabel.Get()) label->SetText("");
    if (auto* bar = HealthBar.Get()) bar->Object().SetActive(false);
}

// The scene has no depth axis: the effect draws over the portrait as its last child.
Platform::SceneObject* CharacterPortrait::PlayParticles(const Platform::TemplateRef& particles) {
    if (particles.Empty()) return nullptr;
    // An effect is only decoration, so a failure to create it is logged and the caller gets null
    // instead of an exception.
    try {
        return &InstantiateWidget(particles, Object(), true);
    } catch (const std::exception& e) {
        VexoEngine20::Logger::LogWarning(std::string("portrait effect not shown: ") + e.what());
        return nullptr;
    }
}

} // namespace GuildApp
