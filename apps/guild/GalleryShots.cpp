#include "GalleryShots.h"

#include "app/popups/GamePopup.h"
#include "app/screens/inbox/InboxCell.h"
#include "app/screens/inbox/InboxScreen.h"
#include "app/screens/quest/QuestScreen.h"
#include "guild/engine/GuildEngine.h"
#include "guild/engine/GuildServices.h"
#include "guild/members/GuildHuman.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildSeason.h"
#include "guild/quests/QuestType.h"
#include "guild/season/GuildTeam.h"
#include "guild/text/GuildPostmanEngine.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/SceneObject.h"

namespace GuildGame {

using GuildApp::NavigationArgs;

namespace {

constexpr int MAX_QUEST_STEPS = 40;

NavigationArgs Member(const GalleryGame& g) { return std::make_shared<GuildApp::CharacterDetailsArgs>(g.team->Id, g.human->Id); }

// A member of the first rival guild: his sheet shows the gamer's card.
NavigationArgs Rival(const GalleryGame& g) {
    for (const auto& team : Guild::GuildEngine::Instance().GetSeason()->ListTeams)
        if (team->Id != g.team->Id && !team->ListPlayers.empty())
            return std::make_shared<GuildApp::CharacterDetailsArgs>(team->Id, team->ListPlayers.front()->Id);
    return nullptr;
}

NavigationArgs MainQuest(const GalleryGame&) { return std::make_shared<GuildApp::QuestArgs>(Guild::QuestType::Campaign); }

// A popup is up when its fade group shows (its own object stays active when hidden).
bool Shown(const Platform::Ref<GuildApp::GamePopup>& popup) {
    if (!popup || !popup->Object().ActiveInHierarchy()) return false;
    auto* group = popup->Group.Get();
    return !group || (group->Object().ActiveInHierarchy() && group->alpha > 0.5f);
}

// Taps "next" through the quest until its first fight has played a few rounds.
bool UntilCombat(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    auto* quest = dynamic_cast<GuildApp::QuestScreen*>(&screen);
    if (!quest) return false;
    for (int i = 0; i < MAX_QUEST_STEPS && !quest->IsCombatStarted(); ++i) {
        quest->OnNextStepClick();
        advance(1.0);
    }
    if (!quest->IsCombatStarted()) return false;
    advance(2.5);
    return true;
}

// Plays the quest to its end and stops on the victory (or loss) popup.
bool UntilTheEnd(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    auto* quest = dynamic_cast<GuildApp::QuestScreen*>(&screen);
    if (!quest) return false;
    for (int i = 0; i < MAX_QUEST_STEPS * 4 && !Shown(quest->VictoryPopup) && !Shown(quest->LossPopup); ++i) {
        if (!quest->IsCombatStarted()) quest->OnNextStepClick();
        advance(1.0);
    }
    advance(1.0);
    return Shown(quest->VictoryPopup) || Shown(quest->LossPopup);
}

// A few mails in the inbox (the season's ranking, the player's level-up), listed anew.
bool WithMails(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    auto* inbox = dynamic_cast<GuildApp::InboxScreen*>(&screen);
    auto postman = Guild::GuildServices::Postman();
    auto& engine = Guild::GuildEngine::Instance();
    auto season = engine.GetSeason();
    if (!inbox || !postman || !season) return false;
    auto team = season->GetTeamById<Guild::GuildTeam>(engine.GetPlayerProfile()->CoachTeamId);
    auto human = team ? team->GetHumanById(engine.GetPlayerProfile()->CoachHumanId) : nullptr;
    if (!human) return false;
    postman->SendSeasonEndMessage(season->GetListTeamsSortedByPoints(), season->SeasonReward);
    postman->SendCoachLevelUpMessage(*human);
    inbox->UpdateUi();
    advance(0.5);
    return true;
}

// The oldest mail open in the details panel.
bool OpenOldestMail(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    auto* inbox = dynamic_cast<GuildApp::InboxScreen*>(&screen);
    if (!inbox || inbox->Cells().empty()) return false;
    auto* cell = inbox->Cells().back().Get();
    if (!cell) return false;
    inbox->OnMessageClick(cell->Message());
    advance(1.0);
    return true;
}

NavigationArgs CombatHelp(const GalleryGame&) { return std::make_shared<GuildApp::HelpArgs>("help_combat"); }

} // namespace

std::vector<GalleryShot> GalleryShots() {
    return {
        {"hub", "NextGame", nullptr, nullptr},
        {"tutorial", "Tutorial/IlvaneTutorial", nullptr, nullptr},
        {"roster", "Lineup/Lineup", nullptr, nullptr},
        {"recruits", "Lineup/CandidatesList", nullptr, nullptr},
        {"talk", "Lineup/PlayerTalk", Member, nullptr},
        {"details", "Lineup/CharacterDetails", Member, nullptr},
        {"details-rival", "Lineup/CharacterDetails", Rival, nullptr},
        {"customize", "Lineup/CharacterCustomization", Member, nullptr},
        {"bounties", "Bounties/Bounties", nullptr, nullptr},
        {"quest", "Game/Quest", MainQuest, nullptr},
        {"quest-combat", "Game/Quest", MainQuest, UntilCombat},
        {"quest-victory", "Game/Quest", MainQuest, UntilTheEnd},
        {"inbox", "Inbox/Inbox", nullptr, WithMails},
        {"inbox-mail", "Inbox/Inbox", nullptr, OpenOldestMail},
        {"season", "Season/Season", nullptr, nullptr},
        {"help", "Meta/Help", nullptr, nullptr},
        {"help-page", "Meta/Help", CombatHelp, nullptr},
        {"more", "More/More", nullptr, nullptr},
    };
}

} // namespace GuildGame
