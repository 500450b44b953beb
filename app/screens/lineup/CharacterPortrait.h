#pragma once
#include <optional>
#include <string>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/Color.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Tweens.h"

namespace Guild {
class GuildMonsterMetadata;
class GuildNpc;
} // namespace Guild

namespace Platform {
class FieldTable;
class Image;
class Label;
struct TemplateRef;
} // namespace Platform

namespace GuildApp {

class ScaleProgressBar;

// The small portrait of one combatant, a guild avatar or a monster: picture, name, health and
// the result of the last attack. The quest screen's party and enemy rows and the lineup
// organizer hold it.
class CharacterPortrait : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "CharacterPortrait";
    static constexpr const char DEAD_TEXT[] = "Dead";
    static constexpr const char HIT_TEXT[] = "Hit";
    static constexpr const char MISS_TEXT[] = "Miss";
    static constexpr const char HEALTH_FORMATTER[] = "{0}/{1}";
    static constexpr float TYPING_DURATION = 0.25f;

    std::string CharacterId;
    Platform::Ref<Platform::Image> CharacterImage;
    Platform::Ref<Platform::Label> CharacterName;
    Platform::Ref<Platform::Label> CharacterHealthLabel;
    Platform::Ref<Platform::Label> LastAttackLabel;
    Platform::Ref<ScaleProgressBar> HealthBar;
    Platform::Ref<Platform::SceneObject> DeadOverlay;
    Platform::Color AttackStatusDeadColor = Platform::Color::White();
    Platform::Color AttackStatusMissColor = Platform::Color::White();
    Platform::Color AttackStatusHitColor = Platform::Color::White();

    // A monster's health numbers go into the name label; an avatar shows its name and its
    // portrait, with the numbers in the health label.
    void SetCharacter(const Guild::GuildNpc& character, bool isMonster, bool animateHealth);
    // isSuccess absent: no attack to tell of.
    void SetLastAttackStatus(std::optional<bool> isSuccess, bool isDead, bool animateText);
    // Before SetCharacter(monster, true, ...): the kind's picture (a boss keeps the current one),
    // empty texts, no health bar.
    void SetMonsterInfo(const Guild::GuildMonsterMetadata& monster);
    // An effect over the portrait, as its child; the instance, or none when it cannot be made.
    Platform::SceneObject* PlayParticles(const Platform::TemplateRef& particles);

    static void Describe(Platform::FieldTable& f);

private:
    void SetLastAttackText(const std::string& text);
    Platform::TweenHandle typing;
};

} // namespace GuildApp
