#pragma once
#include <string>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildHuman;
class GuildTeam;
} // namespace Guild

namespace Platform {
class FieldTable;
class Image;
class Label;
} // namespace Platform

namespace GuildApp {

// One line of the talk: its text and who said it. Texts and names are shown as written.
class PlayerTalkCell : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "PlayerTalkCell";

    Platform::Ref<Platform::Image> MessageBodyBackgroundColor;
    Platform::Ref<Platform::Label> MessageText;
    Platform::Ref<Platform::Label> MessageAuthor;

    // The player's lines are signed with the first name of the guild's first player, the
    // member's with the member's first name.
    void SetMessage(const std::string& text, const Guild::GuildTeam& coachTeam, const Guild::GuildHuman& player,
                    bool isFromCoach);

    static void Describe(Platform::FieldTable& f);
};

} // namespace GuildApp
