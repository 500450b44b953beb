#pragma once
#include <memory>
#include <string>

#include "app/shell/AbstractPlayerScreen.h"
#include "platform/async/Task.h"
#include "platform/scene/Ref.h"

namespace Guild {
class GuildCharacter;
class GuildHuman;
class GuildTeam;
} // namespace Guild

namespace VexoEngine20 {
class NpcMessage;
class VerbatimValues;
} // namespace VexoEngine20

namespace Platform {
class CanvasGroup;
class FieldTable;
class Label;
class SceneObject;
} // namespace Platform

namespace GuildApp {

// A short chat between the player and one member: the player asks for news, congratulates or
// criticizes once; the member answers from his personality after a typing pause. The choice
// changes and saves the member's personality at once, before the answer shows.
class PlayerTalkScreen : public AbstractPlayerScreen {
public:
    static constexpr const char* TYPE_NAME = "PlayerTalkScreen";
    static constexpr const char SCREEN_PATH[] = "Lineup/PlayerTalk";
    static constexpr const char ANALYTICS_NAME[] = "SCREEN_PLAYER_TALK";
    static constexpr const char LOADING_KEY[] = "mornel_talk_loading"; // string key: mornel_talk_loading
    static constexpr const char EMPTY_HINT_KEY[] = "talk_empty_hint";
    static constexpr float CLOSE_DELAY = 0.016f; // seconds before a screen without a member closes
    static constexpr int MIN_TYPING_MS = 2000;
    static constexpr int MAX_TYPING_MS = 4000;
    // Tokens of the talk lines.
    static constexpr const char PLAYER_TOKEN[] = "PLAYER";
    static constexpr const char COACH_TOKEN[] = "COACH";
    static constexpr const char TEAM_TOKEN[] = "TEAM";
    static constexpr const char RELATION_TOKEN[] = "RELATION";
    static constexpr const char GIRL_TOKEN[] = "GIRL";
    static constexpr const char NO_MEMORY_LOG[] = "NPC has no memory to share";
    static constexpr const char NO_MESSAGE_LOG[] = "No message for that memory of type ";

    Platform::Ref<Platform::Label> PlayerNameTitle;
    Platform::Ref<Platform::SceneObject> Content;
    Platform::Ref<Platform::SceneObject> CoachMessageTemplate; // the player's lines; kept inactive
    Platform::Ref<Platform::SceneObject> NpcMessageTemplate;   // the member's lines; kept inactive
    Platform::Ref<Platform::SceneObject> WriteSection;
    Platform::Ref<Platform::CanvasGroup> LoadingLayout;
    Platform::Ref<Platform::Label> LoadingText;
    Platform::Ref<Platform::Label> EmptyHint; // shown until the first line

    void OnNavigateTo(const NavigationArgs& args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return ANALYTICS_NAME; }

    void UpdateUi();
    void OnAskForNewsClick();
    void OnCongratulateClick();
    void OnCriticizeClick();
    // Fire and forget: the player's lines show at once, the member's after his typing pause
    // (dropped when the screen closes first).
    Platform::Task<void> AddMessageCell(const std::string& text, bool isFromCoach);
    void OnTalkStart(const std::shared_ptr<VexoEngine20::NpcMessage>& reply);

    const std::shared_ptr<Guild::GuildHuman>& SelectedHuman() const { return selectedHuman; }
    bool HasCoachPickedAChoice() const { return hasCoachPickedAChoice; }

    static void Describe(Platform::FieldTable& f);

private:
    Platform::Task<void> CloseSoon();
    Platform::Task<void> AddMessageCell(std::string text, bool isFromCoach, std::shared_ptr<VexoEngine20::VerbatimValues> values);
    std::string ExpandLine(const std::string& text, VexoEngine20::VerbatimValues& values) const;
    // Praise or blame: the player's line, the deed, the answer fitting the member's mood.
    void ReactToChoice(bool congratulate);

    std::shared_ptr<Guild::GuildTeam> selectedTeam;
    std::shared_ptr<Guild::GuildHuman> selectedHuman;
    std::shared_ptr<Guild::GuildCharacter> selectedCharacter;
    bool hasCoachPickedAChoice = false;
    int linesShown = 0;
};

} // namespace GuildApp
