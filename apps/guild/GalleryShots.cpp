/*
 * Lists the pictures of the gallery and brings each screen to the state its picture needs. One set
 * of functions builds navigation arguments before a screen loads, and some of them also change the
 * running game. The other set gets the loaded screen, casts it to its real type, calls the handler
 * a tap would call, and lets frames pass through the advance callback so that tasks and fades can
 * move on. They return false when the state cannot be reached. The table at the end joins both
 * sets, and its order matters because the shots share one game.
 */
#include "GalleryShots.h"

#include "app/popups/GamePopup.h"
#include "app/shell/AbstractPlayerScreen.h"
#include "app/shell/ScreenManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "app/screens/castle/CastleMainScreen.h"
#include "app/screens/character/CharacterDetailsScreen.h"
#include "app/screens/powers/PowerDetailsDialog.h"
#include "app/screens/powers/PowersScreen.h"
#include "app/screens/items/InventoryScreen.h"
#include "app/screens/items/ItemDetailsPopup.h"
#include "app/screens/items/MerchantScreen.h"
#include "app/popups/DailyActionPickerPopup.h"
#include "app/popups/RegionPickerPopup.h"
#include "app/screens/hub/NextGameScreen.h"
#include "app/screens/lineup/LineupScreen.h"
#include "app/screens/quest/QuestScreen.h"
#include "guild/combat/GuildCombat.h"
#include "app/screens/reflex/XpRewardBottomSheet.h"
#include "app/screens/reflex/ZaDialog.h"
#include "guild/engine/GuildEngine.h"
#include "guild/castle/CastleEngine.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/CharacterClassMetadata.h"
#include "guild/config/GameMasterData.h"
#include "guild/config/GuildFeature.h"
#include "guild/events/InGameEventMetadatas.h"
#include "guild/powers/GuildPower.h"
#include "guild/powers/GuildPowersTree.h"
#include "guild/powers/GuildPowersTreeContainer.h"
#include "guild/items/InventoryItem.h"
#include "guild/items/InventoryItemMetadata.h"
#include "app/screens/inbox/InboxCell.h"
#include "app/screens/inbox/InboxScreen.h"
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

// Caps the taps so that a quest which never reaches a fight ends in a failed shot, not an endless
// loop. UntilTheEnd allows four times as many rounds.
constexpr int MAX_QUEST_STEPS = 40;

// The tutorial's step that ends on a member's sheet ("open a member").
constexpr int32_t MEMBER_TUTORIAL_STEP = 7;

// Passes ids, not the objects themselves, and always those of the player's own team and human. The
// other argument functions that need a member's sheet go through this or build the same type.
NavigationArgs Member(const GalleryGame& g) { return std::make_shared<GuildApp::CharacterDetailsArgs>(g.team->Id, g.human->Id); }

// A member's sheet as the tutorial first opens it: the step that asks for a member ends there and
// the companion's next words show over the sheet. The gallery's last picture, since the tutorial
// stays on its later step.
NavigationArgs MemberInTutorial(const GalleryGame& g) {
    // These writes go to the live profile and are not undone, so a shot placed after this one
    // would run with the tutorial active.
    auto profile = Guild::GuildEngine::Instance().GetPlayerProfile();
    profile->HasFinishedTutorial = false;
    profile->CurrentTutorialStep = MEMBER_TUTORIAL_STEP;
    return Member(g);
}

// A member of the first rival guild: his sheet shows the gamer's card.
NavigationArgs Rival(const GalleryGame& g) {
    // Teams without players are passed over, which keeps the call to front() valid. With no other
    // populated team the result is null, and the screen is loaded without arguments.
    for (const auto& team : Guild::GuildEngine::Instance().GetSeason()->ListTeams)
        if (team->Id != g.team->Id && !team->ListPlayers.empty())
            return std::make_shared<GuildApp::CharacterDetailsArgs>(team->Id, team->ListPlayers.front()->Id);
    return nullptr;
}

// Shared by the three quest shots, which differ just in how far their prepare step plays the
// quest.
NavigationArgs MainQuest(const GalleryGame&) { return std::make_shared<GuildApp::QuestArgs>(Guild::QuestType::Campaign); }

// No arguments; the game moves to the day the release calendar opens the castle.
NavigationArgs CastleDay(const GalleryGame&) {
    // The day is set directly on the season and stays set for the shots that follow. The loop does
    // not stop at the first match, so with several castle entries the last one decides the day.
    // With no entry the day is left as it is.
    auto& engine = Guild::GuildEngine::Instance();
    if (const auto& events = engine.GameMasterData().InGameEventMetadatas)
        for (const auto& feature : events->ListReleasedFeatures)
            if (feature && feature->Type == Guild::FeatureType::GuildCastle) engine.GetSeason()->CurrentDay = feature->DayIndex;
    return nullptr;
}

// A popup is up when its fade group shows (its own object stays active when hidden).
bool Shown(const Platform::Ref<GuildApp::GamePopup>& popup) {
    // Both the popup and its fade group must be active, and the alpha must be above one half: a
    // popup at 0.5 still counts as hidden, one at 0.6 as up. A popup without a group is judged by
    // its active object alone.
    if (!popup || !popup->Object().ActiveInHierarchy()) return false;
    auto* group = popup->Group.Get();
    return !group || (group->Object().ActiveInHierarchy() && group->alpha > 0.5f);
}

// Taps "next" through the quest until its first fight has played two turns, and stops there.
bool UntilCombat(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    auto* quest = dynamic_cast<GuildApp::QuestScreen*>(&screen);
    if (!quest) return false;
    // Each round is one tap and one second of frames, at most 40 in all. A quest that is already
    // fighting gets no tap.
    for (int i = 0; i < MAX_QUEST_STEPS && !quest->IsCombatStarted(); ++i) {
        quest->OnNextStepClick();
        advance(1.0);
    }
    if (!quest->IsCombatStarted()) return false;
    // A couple of turns in, the fight still on: blows shown, nobody's fate settled yet.
    int turns = 0;
    // Counts changes of the turn number, looking every 0.1 seconds. A fight first seen at turn 1
    // is let go at turn 3: the change to 2 makes one, the change to 3 makes two.
    for (int32_t last = quest->CurrentCombat()->CurrentTurn; turns < 2;) {
        advance(0.1);
        // The combat is fetched again after each advance, because the frames just run may have
        // finished or removed it. A fight that ends before two turns fails the shot.
        const auto& combat = quest->CurrentCombat();
        if (!combat || combat->IsFinished) return false;
        if (combat->CurrentTurn != last) ++turns, last = combat->CurrentTurn;
    }
    advance(0.3); // the hit's text typed
    // The extra 0.3 seconds can finish the fight too, so it is checked once more before the
    // picture.
    return quest->CurrentCombat() && !quest->CurrentCombat()->IsFinished;
}

// Plays the quest to its end and stops on the victory (or loss) popup.
bool UntilTheEnd(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    auto* quest = dynamic_cast<GuildApp::QuestScreen*>(&screen);
    if (!quest) return false;
    // Runs up to 160 rounds of one second. Taps are sent only outside a fight; during one the loop
    // just lets time pass and the fight plays on. Either popup ends it, so a lost quest is also a
    // valid picture.
    for (int i = 0; i < MAX_QUEST_STEPS * 4 && !Shown(quest->VictoryPopup) && !Shown(quest->LossPopup); ++i) {
        if (!quest->IsCombatStarted()) quest->OnNextStepClick();
        advance(1.0);
    }
    // The loop stops as soon as a popup is more than half faded in, so this second lets the fade
    // go on. The check after it also tells a real ending from a loop that ran out of rounds.
    advance(1.0);
    return Shown(quest->VictoryPopup) || Shown(quest->LossPopup);
}

// The sheet of the second power of the avatar's first tree, still to unlock.
bool PowerSheet(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    auto* powers = dynamic_cast<GuildApp::PowersScreen*>(&screen);
    // Each link from the selected human to the class and its main tree may be missing, so they are
    // tested in order before the next one is followed.
    if (!powers || !powers->SelectedHuman() || !powers->SelectedHuman()->Character) return false;
    auto& engine = Guild::GuildEngine::Instance();
    auto characterClass = engine.GetCharacterClass(*powers->SelectedHuman()->Character);
    if (!characterClass || !characterClass->MainPowersTree || characterClass->MainPowersTree->ListTrees.empty()) return false;
    const auto& ids = characterClass->MainPowersTree->ListTrees.front()->ListPowerIds;
    // Index 1 is the second power, so a tree with a single id gives null here and the shot fails
    // instead of reading past the end.
    auto power = ids.size() > 1 ? engine.GetPowerById(ids[1]) : nullptr;
    if (!power) return false;
    powers->OnPowerSelectedClick(power);
    advance(1.0);
    // The dialog is handed to Shown as its GamePopup base, so one visibility test serves the
    // different popup types.
    return Shown(Platform::Ref<GuildApp::GamePopup>(powers->PowerDetailsDialog.Get()));
}

// The sheet of the first building after the castle itself, ready to build.
bool BuildingSheet(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    auto* castle = dynamic_cast<GuildApp::CastleMainScreen*>(&screen);
    const auto& buildings = Guild::CastleEngine::Instance().GetMetadatas().ListBuildings;
    // The building at index 1 is used, so at least two are needed. The castle must exist as well,
    // since the click takes that building's instance from it.
    if (!castle || !castle->Castle() || buildings.size() < 2) return false;
    castle->OnBuildingClick(buildings[1], castle->Castle()->GetBuildingInstance(buildings[1]->Id));
    advance(1.0);
    return Shown(castle->BuildingDetailsPopup);
}

// The sheet of the member's weapon, read only, as a tap on its slot opens it.
bool WeaponSheet(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    auto* details = dynamic_cast<GuildApp::CharacterDetailsScreen*>(&screen);
    // A member with empty hands has no weapon sheet to open, so the shot fails here.
    if (!details || !details->SelectedCharacter() || !details->SelectedCharacter()->FirstHandItem) return false;
    const auto& weapon = details->SelectedCharacter()->FirstHandItem;
    auto kind = Guild::GuildEngine::Instance().GetItemMetadataById(weapon->MetadataId());
    if (!kind) return false;
    details->OnItemDetailsClick(*weapon, *kind);
    advance(1.0);
    return Shown(Platform::Ref<GuildApp::GamePopup>(details->ItemDetailsPopup.Get()));
}

// The sheet of the member's main power, read only.
bool MainPowerSheet(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    // The handler finds the power by itself from the screen's member, so only the screen type is
    // checked before the call and the dialog's visibility after it.
    auto* details = dynamic_cast<GuildApp::CharacterDetailsScreen*>(&screen);
    if (!details) return false;
    details->OnPowerDetailsClick();
    advance(1.0);
    return Shown(Platform::Ref<GuildApp::GamePopup>(details->PowerDetailsDialog.Get()));
}

// The inventory is opened for the player's own human, the one the item would be given to or taken
// from.
NavigationArgs Chest(const GalleryGame& g) { return std::make_shared<GuildApp::IInventoryArgs>(g.human->Id); }

// The first item's sheet, as a tap on its cell opens it.
bool MerchantSheet(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    auto* merchant = dynamic_cast<GuildApp::MerchantScreen*>(&screen);
    // The first entry is the first in the map's own order, and its key is the item id used to look
    // up the metadata the click handler takes.
    if (!merchant || merchant->MapItemIdAndCells().empty()) return false;
    auto kind = Guild::GuildEngine::Instance().GetItemMetadataById(merchant->MapItemIdAndCells().begin()->first);
    if (!kind) return false;
    merchant->OnItemClick(kind);
    advance(1.0);
    return true;
}

// A few mails in the inbox (the season's ranking, the player's level-up), listed anew.
bool WithMails(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    auto* inbox = dynamic_cast<GuildApp::InboxScreen*>(&screen);
    auto postman = Guild::GuildServices::Postman();
    auto& engine = Guild::GuildEngine::Instance();
    auto season = engine.GetSeason();
    // The inbox, the mail service and the season are all needed; the human is looked up afterwards
    // through the season's team.
    if (!inbox || !postman || !season) return false;
    auto team = season->GetTeamById<Guild::GuildTeam>(engine.GetPlayerProfile()->CoachTeamId);
    auto human = team ? team->GetHumanById(engine.GetPlayerProfile()->CoachHumanId) : nullptr;
    if (!human) return false;
    // The ranking is sent before the level-up, so it is the older of the two. The screen was
    // loaded before either was sent, hence the UpdateUi that follows.
    postman->SendSeasonEndMessage(season->GetListTeamsSortedByPoints(), season->SeasonReward);
    postman->SendCoachLevelUpMessage(*human);
    inbox->UpdateUi();
    advance(0.5);
    return true;
}

// The oldest mail open in the details panel.
bool OpenOldestMail(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    auto* inbox = dynamic_cast<GuildApp::InboxScreen*>(&screen);
    // Sends no mail of its own and fails on an empty list. The inbox shot stands before this one
    // in the table and its mails stay in the shared game.
    if (!inbox || inbox->Cells().empty()) return false;
    auto* cell = inbox->Cells().back().Get();
    if (!cell) return false;
    inbox->OnMessageClick(cell->Message());
    advance(1.0);
    return true;
}

// Opens the sheet of the first item in the team's chest and returns the screen so that a caller
// can go on from there, or null when there is nothing to open. ChestItem stops at this point,
// while ChestMenu and ChestSale start a further step.
GuildApp::InventoryScreen* ChestSheet(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    auto* chest = dynamic_cast<GuildApp::InventoryScreen*>(&screen);
    if (!chest || !chest->CoachTeam || chest->CoachTeam->ListInventoryItems.empty()) return nullptr;
    const auto& item = chest->CoachTeam->ListInventoryItems.front();
    auto kind = Guild::GuildEngine::Instance().GetItemMetadataById(item->MetadataId());
    if (!kind) return nullptr;
    chest->OnItemClick(item, kind);
    advance(1.0);
    return chest;
}

bool ChestItem(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) { return ChestSheet(screen, advance) != nullptr; }

bool ChestMenu(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    auto* chest = ChestSheet(screen, advance);
    if (!chest) return false;
    // The handler returns a task. Run starts it on the screen without waiting for its end, and the
    // frames that follow carry it to the open menu.
    chest->Run(chest->OnItemMenuClick());
    advance(1.0);
    return true;
}

// Follows the same path as ChestMenu, with the sell handler started over the open item sheet.
bool ChestSale(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    auto* chest = ChestSheet(screen, advance);
    if (!chest) return false;
    chest->Run(chest->OnSellItemClick());
    advance(1.0);
    return true;
}

// The hub with the day's choices open, as the play button opens them (no day passes while open).
bool DayChoices(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    auto* hub = dynamic_cast<GuildApp::NextGameScreen*>(&screen);
    if (!hub) return false;
    // The task is started and not awaited, since no one here makes the choice. One second of
    // frames brings the picker up, and Shown confirms it.
    hub->Run(hub->OnPlayClick());
    advance(1.0);
    return Shown(Platform::Ref<GuildApp::GamePopup>(hub->DayActionPicker.Get()));
}

bool RegionChoices(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    auto* hub = dynamic_cast<GuildApp::NextGameScreen*>(&screen);
    if (!hub || !hub->RegionPickerPopup) return false;
    auto picker = hub->RegionPickerPopup;
    // The picker is a parameter of the coroutine and not a capture. Parameters are copied into the
    // coroutine's frame, while captures live in the lambda object, which is a temporary and is
    // gone before the suspended task resumes.
    hub->Run([](Platform::Ref<GuildApp::RegionPickerPopup> p) -> Platform::Task<void> { co_await p->ShowForRegion(); }(picker));
    advance(1.0);
    return Shown(Platform::Ref<GuildApp::GamePopup>(picker.Get()));
}

// The reflex game placed over the hub as crafting places it, before its first tap.
bool ReflexGame(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    // The dialog is not part of the hub, so it is created from its template on the screen's canvas
    // first.
    auto& placed = screen.InstantiateWidget(Platform::TemplateRef{GuildApp::ZaDialog::TEMPLATE_PATH}, screen.GetCanvas(), true);
    auto* za = placed.GetComponent<GuildApp::ZaDialog>();
    if (!za) return false;
    // The dialog, title and manager are passed as parameters for the same reason as in
    // RegionChoices: the lambda is destroyed while its task is still waiting for the game to end.
    // The title is taken by value so that the task owns its text.
    screen.Run([](Platform::Ref<GuildApp::ZaDialog> z, std::string title, GuildApp::ScreenManager* m) -> Platform::Task<void> {
        co_await z->Show(title, GuildApp::ZaDialog::Difficulty::Regular, m);
    }(za, screen.GetString("skill_craft"), screen.GetScreenManager()));
    advance(1.0);
    return true;
}

bool ExperienceSheet(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    auto* player = dynamic_cast<GuildApp::AbstractPlayerScreen*>(&screen);
    // Works on any screen derived from AbstractPlayerScreen. The character is tested here because
    // it is dereferenced for Show below.
    if (!player || !player->CoachHuman || !player->CoachHuman->Character) return false;
    auto& placed = screen.InstantiateWidget(Platform::TemplateRef{GuildApp::XpRewardBottomSheet::TEMPLATE_PATH}, screen.GetCanvas(), true);
    auto* sheet = placed.GetComponent<GuildApp::XpRewardBottomSheet>();
    if (!sheet) return false;
    // The sheet runs its own task, unlike the reflex game, whose task runs on the screen.
    sheet->Run(sheet->Show(*player->CoachHuman->Character, 120));
    advance(1.0);
    return true;
}

bool LineupOrganizer(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    auto* roster = dynamic_cast<GuildApp::LineupScreen*>(&screen);
    if (!roster) return false;
    // The picture comes one second after the click, with the organizer opened on the same roster
    // the plain shot shows.
    roster->OnEditLineupOrderClick();
    advance(1.0);
    return true;
}

bool WithAToast(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    // A long one: the band grows with its text.
    screen.Toast(screen.GetString("link_not_opened", "mailto:support@guildhall.example?subject=ZMR"));
    // Half a second is enough time for the band to appear. The toast is not dismissed here; the
    // gallery waits it out after the picture.
    advance(0.5);
    return true;
}

// A toast told while the region picker is open (as a save error is, the day ending as it opens):
// it takes the bottom band, clear of the picker's rows.
bool RegionChoicesWithAToast(GuildApp::AbstractScreen& screen, const AdvanceFrames& advance) {
    // The picker has to be up before the toast is told, because the band's place beside an open
    // picker is what the picture shows.
    if (!RegionChoices(screen, advance)) return false;
    screen.Toast(screen.GetString("next_game_day_save_error", "Read-only file system", "/home/player/.local/share/guild"));
    advance(0.5);
    return true;
}

// The category screen needs the category id besides the team and human ids, so Member's arguments
// would not do.
NavigationArgs FirstTriumphs(const GalleryGame& g) {
    return std::make_shared<GuildApp::TriumphCategoryArgs>("TCFIRST", g.team->Id, g.human->Id);
}

NavigationArgs CombatHelp(const GalleryGame&) { return std::make_shared<GuildApp::HelpArgs>("help_combat"); }

} // namespace

// Each row holds the picture's file name, the screen path, the argument function and the prepare
// step. A null argument function loads the screen without arguments, and a null prepare step
// pictures it as it settles. File names must differ, and differ from "create", or one picture
// overwrites another. Keep rows that rely on earlier ones in order: castle shots move the season's
// day, "inbox" sends the mails "inbox-mail" can open, and "details-tutorial" stays last.
std::vector<GalleryShot> GalleryShots() {
    return {
        {"hub", "NextGame", nullptr, nullptr},
        {"hub-day-choices", "NextGame", nullptr, DayChoices},
        {"hub-regions", "NextGame", nullptr, RegionChoices},
        {"hub-reflex-game", "NextGame", nullptr, ReflexGame},
        {"hub-experience", "NextGame", nullptr, ExperienceSheet},
        {"hub-toast", "NextGame", nullptr, WithAToast},
        {"hub-regions-toast", "NextGame", nullptr, RegionChoicesWithAToast},
        {"tutorial", "Tutorial/IlvaneTutorial", nullptr, nullptr},
        {"roster", "Lineup/Lineup", nullptr, nullptr},
        {"roster-order", "Lineup/Lineup", nullptr, LineupOrganizer},
        {"recruits", "Lineup/CandidatesList", nullptr, nullptr},
        {"talk", "Lineup/PlayerTalk", Member, nullptr},
        {"details", "Lineup/CharacterDetails", Member, nullptr},
        {"details-rival", "Lineup/CharacterDetails", Rival, nullptr},
        {"details-item", "Lineup/CharacterDetails", Member, WeaponSheet},
        {"details-power", "Lineup/CharacterDetails", Member, MainPowerSheet},
        {"customize", "Lineup/CharacterCustomization", Member, nullptr},
        {"powers", "Lineup/Powers", Member, nullptr},
        {"powers-sheet", "Lineup/Powers", Member, PowerSheet},
        {"skills", "Lineup/Skills", Member, nullptr},
        {"castle", "Castle/CastleMain", CastleDay, nullptr},
        {"castle-sheet", "Castle/CastleMain", CastleDay, BuildingSheet},
        {"merchant", "Merchant/Merchant", nullptr, nullptr},
        {"merchant-item", "Merchant/Merchant", nullptr, MerchantSheet},
        {"inventory", "Lineup/Inventory", Chest, nullptr},
        {"inventory-item", "Lineup/Inventory", Chest, ChestItem},
        {"inventory-menu", "Lineup/Inventory", Chest, ChestMenu},
        {"inventory-sell", "Lineup/Inventory", Chest, ChestSale},
        {"bounties", "Bounties/Bounties", nullptr, nullptr},
        {"quest", "Game/Quest", MainQuest, nullptr},
        {"quest-combat", "Game/Quest", MainQuest, UntilCombat},
        {"quest-victory", "Game/Quest", MainQuest, UntilTheEnd},
        {"guild-war", "Castle/GuildWar", nullptr, nullptr},
        {"battle-pass", "Meta/BattlePass", nullptr, nullptr},
        {"triumphs", "Lineup/Triumphs", Member, nullptr},
        {"triumph-category", "Lineup/TriumphCategory", FirstTriumphs, nullptr},
        {"inbox", "Inbox/Inbox", nullptr, WithMails},
        {"inbox-mail", "Inbox/Inbox", nullptr, OpenOldestMail},
        {"season", "Season/Season", nullptr, nullptr},
        {"help", "Meta/Help", nullptr, nullptr},
        {"help-page", "Meta/Help", CombatHelp, nullptr},
        {"more", "More/More", nullptr, nullptr},
        {"details-tutorial", "Lineup/CharacterDetails", MemberInTutorial, nullptr},
    };
}

} // namespace GuildGame
