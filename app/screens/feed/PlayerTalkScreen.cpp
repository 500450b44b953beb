/*
 * Runs a chat with one member, in which a single choice is allowed. A click shows the player's
 * line, picks the answer from the member's memories or mood, and starts that answer as a delayed
 * task. OnTalkStart then closes the choice and saves, without waiting for the answer. Both sides'
 * lines pass through AddMessageCell, which expands tokens and creates the cell. Names travel in a
 * VerbatimValues object beside the text and are resolved at the end of the expansion.
 */
#include "app/screens/feed/PlayerTalkScreen.h"

#include "app/screens/feed/PlayerTalkCell.h"
#include "app/ui/AnimationUtils.h"
#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/personality/MornelEngine.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/persons/NpcDeed.h"
#include "engine/core/persons/NpcMessage.h"
#include "engine/core/proceduraltext/VerbatimValues.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "guild/config/GameMasterData.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/quests/QuestDungeons.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Label.h"

namespace GuildApp {

using VexoEngine20::ListExtensions;
using VexoEngine20::MornelEngine;
using VexoEngine20::NpcDeed;
using VexoEngine20::NpcMessage;
using VexoEngine20::VerbatimValues;

void PlayerTalkScreen::Describe(Platform::FieldTable& f) {
    // The base screen's fields are registered first, then this screen's own fields and the click
    // handlers, which are bound by name.
    AbstractPlayerScreen::Describe(f);
    f.Field("PlayerNameTitle", &PlayerTalkScreen::PlayerNameTitle);
    f.Field("Content", &PlayerTalkScreen::Content);
    f.Field("CoachMessageTemplate", &PlayerTalkScreen::CoachMessageTemplate);
    f.Field("NpcMessageTemplate", &PlayerTalkScreen::NpcMessageTemplate);
    f.Field("WriteSection", &PlayerTalkScreen::WriteSection);
    f.Field("LoadingLayout", &PlayerTalkScreen::LoadingLayout);
    f.Field("LoadingText", &PlayerTalkScreen::LoadingText);
    f.Field("EmptyHint", &PlayerTalkScreen::EmptyHint);
    f.Handler("OnAskForNewsClick", &PlayerTalkScreen::OnAskForNewsClick);
    f.Handler("OnCongratulateClick", &PlayerTalkScreen::OnCongratulateClick);
    f.Handler("OnCriticizeClick", &PlayerTalkScreen::OnCriticizeClick);
}

void PlayerTalkScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the member, the lines and the choice already made.
    if (fromBack) return;
    auto [team, human] = MemberOf(args, true);
    if (!team || !human) {
        // Without a member the screen closes itself, but only after a short delay, so that Finish
        // does not run inside this navigation call.
        Run(CloseSoon());
        return;
    }
    selectedTeam = std::move(team);
    selectedHuman = std::move(human);
    selectedCharacter = selectedHuman->Character;
    UpdateUi();
}

Platform::Task<void> PlayerTalkScreen::CloseSoon() {
    co_await Platform::Delay(CLOSE_DELAY);
    Finish(true);
}

void PlayerTalkScreen::UpdateUi() {
    if (auto* title = PlayerNameTitle.Get(); title && selectedHuman) {
        title->richText = false;
        title->SetText(selectedHuman->GetFirstName());
    }
    // Until the first line, the chat says what to do rather than stay blank.
    if (auto* hint = EmptyHint.Get()) {
        // The hint follows the choice flag, so calling this again after a choice does not bring it
        // back.
        hint->Object().SetActive(!hasCoachPickedAChoice);
        if (selectedHuman) hint->SetText(GetString(EMPTY_HINT_KEY, selectedHuman->GetFirstName())); // string key: talk_empty_hint
    }
}

void PlayerTalkScreen::OnAskForNewsClick() {
    auto& mornel = MornelEngine::GetInstance();
    const auto& metadata = mornel.MornelMetadata();
    // The flag is not reset on this screen, so a second click on any of the three choices does
    // nothing. Missing metadata also stops here, before the choice is used up.
    if (hasCoachPickedAChoice || !selectedHuman || !metadata) return;
    Run(AddMessageCell(ListExtensions::Sample(metadata->ListAskWhatsNewMessages), true));

    auto memory = mornel.GetNpcPersonnality(*selectedHuman, true)->GetBestMemory();
    std::shared_ptr<NpcMessage> reply;
    // Names put into the answer are held here, so this same object must go along to
    // AddMessageCell, where ExpandLine resolves them.
    auto values = std::make_shared<VerbatimValues>();
    std::string answer;
    if (memory) {
        reply = mornel.GetMemoryReplyMessage(*selectedHuman, *memory);
        if (reply) {
            answer = reply->Message;
            if (!memory->OtherEntityTeamId.empty()) {
                std::string name;
                // The id is tried as a team first and as a dungeon only when no team is found.
                // TEAM is replaced only if one of them gives a name.
                if (auto other = Season ? Season->GetTeamById(memory->OtherEntityTeamId) : nullptr) {
                    name = other->teamCompleteName();
                } else if (const auto& dungeons = Guild::GuildEngine::Instance().GameMasterData().QuestDungeons) {
                    // A won or lost dungeon is remembered by the dungeon's id.
                    for (const auto& dungeon : dungeons->ListDungeons)
                        if (dungeon && dungeon->Id == memory->OtherEntityTeamId) name = dungeon->Name;
                }
                if (!name.empty()) answer = values->Replace(answer, TEAM_TOKEN, name);
            }
            if (!memory->OtherEntityNpcName.empty()) {
                answer = values->Replace(answer, RELATION_TOKEN, memory->OtherEntityNpcName);
                // The token is GIRL for both genders: 0 turns it into "girl", any other value into
                // "guy".
                answer = values->Replace(answer, GIRL_TOKEN, memory->OtherEntityNpcGender != 0 ? "guy" : "girl");
            }
        } else {
            VexoEngine20::Logger::Log(std::string(NO_MESSAGE_LOG) +
                                      std::string(VexoEngine20::NpcMemory::MemoryTypeName(memory->Type)));
            // A memory without a fitting message gets the same kind of reply as no memory at all;
            // reply stays null.
            answer = ListExtensions::Sample(metadata->ListNoMemoryReplies);
        }
    } else {
        VexoEngine20::Logger::Log(NO_MEMORY_LOG);
        answer = ListExtensions::Sample(metadata->ListNoMemoryReplies);
    }
    // The answer only starts here and waits for its typing pause, while OnTalkStart below records
    // the talk at once.
    Run(AddMessageCell(std::move(answer), false, std::move(values)));
    OnTalkStart(reply);
}

void PlayerTalkScreen::OnCongratulateClick() { ReactToChoice(true); }

void PlayerTalkScreen::OnCriticizeClick() { ReactToChoice(false); }

void PlayerTalkScreen::ReactToChoice(bool congratulate) {
    auto& mornel = MornelEngine::GetInstance();
    const auto& metadata = mornel.MornelMetadata();
    if (hasCoachPickedAChoice || !selectedHuman || !metadata) return;
    Run(AddMessageCell(
        ListExtensions::Sample(congratulate ? metadata->ListCongratulateMessages : metadata->ListCriticizeMessages), true));
    const NpcDeed deed = congratulate ? NpcDeed("Congratulate", NpcDeed::DeedType::Congratulate)
                                      : NpcDeed("Criticize", NpcDeed::DeedType::Criticize);
    // The deed is applied before the reply is asked for, so that the member answers in the mood
    // the praise or blame leaves him in.
    mornel.GetNpcPersonnality(*selectedHuman, true)->ApplyDeed(deed, *metadata, selectedHuman->Id);
    auto reply = congratulate ? mornel.GetCongratulateReplyMessage(*selectedHuman)
                              : mornel.GetCriticizeReplyMessage(*selectedHuman);
    // Without a reply no answer line appears, but the talk still counts and is saved.
    if (reply) Run(AddMessageCell(reply->Message, false));
    OnTalkStart(reply);
}

// The reply is not used, so null is fine. The choice is closed before anything else, which makes
// later clicks stop at their first check.
void PlayerTalkScreen::OnTalkStart(const std::shared_ptr<NpcMessage>&) {
    hasCoachPickedAChoice = true;
    if (auto* section = WriteSection.Get()) section->SetActive(false);
    if (auto* hint = EmptyHint.Get()) hint->Object().SetActive(false);
    if (!selectedHuman) return;
    // Saved now: the answer still to come must not be needed for the talk to count.
    auto& mornel = MornelEngine::GetInstance();
    // Must come before SaveMornel, so that the save holds this talk along with any deed
    // ReactToChoice applied.
    mornel.GetNpcPersonnality(*selectedHuman, true)->OnNpcTalkedTo();
    mornel.SaveMornel();
}

Platform::Task<void> PlayerTalkScreen::AddMessageCell(const std::string& text, bool isFromCoach) {
    // These lines bring no names of their own, but ExpandLine still needs an object to hold the
    // ones it puts in.
    return AddMessageCell(text, isFromCoach, std::make_shared<VerbatimValues>());
}

Platform::Task<void> PlayerTalkScreen::AddMessageCell(std::string text, bool isFromCoach, std::shared_ptr<VerbatimValues> values) {
    // The lambda captures nothing and takes all it needs as parameters, because a coroutine keeps
    // its parameters in its own frame. Captures would live in the temporary lambda object, which
    // is gone by the time the pause ends. Only self is a reference, hence the binding to the
    // screen's lifetime below.
    auto task = [](PlayerTalkScreen& self, std::string line, bool fromCoach,
                   std::shared_ptr<VerbatimValues> protectedValues) -> Platform::Task<void> {
        if (!fromCoach) {
            if (auto* loading = self.LoadingLayout.Get()) AnimationUtils::FadeIn(*loading, true);
            if (auto* label = self.LoadingText.Get()) {
                label->richText = false;
                label->SetText(self.GetString(LOADING_KEY, self.selectedHuman ? self.selectedHuman->GetFirstName() : std::string()));
            }
            // The pause is drawn in milliseconds but Delay takes seconds: 2500 becomes 2.5.
            const int pause = VexoEngine20::RandomExtension::NextInt(MIN_TYPING_MS, MAX_TYPING_MS);
            co_await Platform::Delay(static_cast<double>(pause) / 1000.0);
        }
        const std::string shown = self.ExpandLine(line, *protectedValues);
        // Content and template are looked up after the pause rather than carried across it.
        auto* content = self.Content.Get();
        auto* cellTemplate = (fromCoach ? self.CoachMessageTemplate : self.NpcMessageTemplate).Get();
        if (content && cellTemplate && self.selectedHuman) {
            auto& created = self.InstantiateWidget(*cellTemplate, *content, true);
            // Numbered by arrival, so that each line has a path of its own beside the templates.
            created.SetName(cellTemplate->Name() + std::to_string(self.linesShown++));
            // Without a CoachTeam the member's own team is used, so the player's lines are then
            // signed from that team's first player.
            auto* coachTeam = self.CoachTeam ? self.CoachTeam.get() : self.selectedTeam.get();
            if (auto* cell = created.GetComponent<PlayerTalkCell>(); cell && coachTeam)
                cell->SetMessage(shown, *coachTeam, *self.selectedHuman, fromCoach);
        }
        // Outside the check above, so the typing sign fades even when no cell could be made.
        if (!fromCoach)
            if (auto* loading = self.LoadingLayout.Get()) AnimationUtils::FadeOut(*loading);
    }(*this, std::move(text), isFromCoach, std::move(values));
    // A line still waiting when the screen closes is dropped with it.
    task.BindTo(Lifetime());
    return task;
}

std::string PlayerTalkScreen::ExpandLine(const std::string& text, VerbatimValues& values) const {
    if (!selectedHuman) return text;
    // PLAYER stands for the member and gets his first name; COACH below stands for the guild's
    // first player and gets the complete name.
    std::string out = values.Replace(text, PLAYER_TOKEN, selectedHuman->GetFirstName());
    // Without a team the list is empty and COACH becomes an empty text. The conditional yields a
    // temporary, which the const reference keeps alive to the end of the method.
    const auto& members = CoachTeam ? CoachTeam->ListPlayers : std::vector<std::shared_ptr<Guild::GuildHuman>>{};
    out = values.Replace(out, COACH_TOKEN, !members.empty() && members.front() ? members.front()->GetCompleteName() : "");
    // Gender texts follow the member being talked to, in the player's lines as well.
    out = VexoEngine20::BaseProceduralTextEngine::ReplaceGenderTexts(out, *selectedHuman);
    if (auto engine = VexoEngine20::DataContainer::Instance().ProceduralTextEngine)
        out = engine->ReplaceAllProceduralText(out, values);
    // Resolve must stay last: done earlier, the gender and procedural passes would read the names
    // as part of the line and could change them.
    return values.Resolve(out);
}

} // namespace GuildApp
