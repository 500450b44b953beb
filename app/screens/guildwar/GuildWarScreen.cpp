/*
 * Plays a guild war from the picking of units to the reward. A first visit draws a war, copies the
 * war's own units into the selection and draws the rival guilds; UpdateUi then builds a cell for
 * every configured unit. A tap flips the cell's toggle, and the toggle's event edits
 * listSelectedUnits, whose order is also the order of the contests. Once the selection is exactly
 * full, the contests run one by one: ShowContestUi waits, DisplayContestResult scores and moves
 * currentContestIndex on, and the next button starts another contest or shows the final table.
 * tournamentStarted, contestRunning and currentContestIndex keep clicks from repeating or
 * overlapping these steps.
 */
#include "app/screens/guildwar/GuildWarScreen.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/screens/guildwar/GuildWarUnitCell.h"
#include "app/ui/AnimationUtils.h"
#include "app/ui/ScaleProgressBar.h"
#include "app/ui/SceneExtensions.h"
#include "app/ui/SpritePaths.h"
#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "guild/castle/CastleEngine.h"
#include "guild/castle/GuildCastle.h"
#include "guild/castle/GuildWar.h"
#include "guild/castle/GuildWarUnit.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"

namespace GuildApp {

using Guild::CastleEngine;
using VexoEngine20::ListExtensions;

void GuildWarScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("TournamentTitle", &GuildWarScreen::TournamentTitle);
    f.Field("TournamentHint", &GuildWarScreen::TournamentHint);
    f.Field("UnitsContent", &GuildWarScreen::UnitsContent);
    f.Field("UnitCellTemplate", &GuildWarScreen::UnitCellTemplate);
    f.Field("SelectedUnitsCountLabel", &GuildWarScreen::SelectedUnitsCountLabel);
    f.Field("ValidateButton", &GuildWarScreen::ValidateButton);
    f.Field("ContestLayout", &GuildWarScreen::ContestLayout);
    f.Field("ContestTitle", &GuildWarScreen::ContestTitle);
    f.Field("ContestIcon", &GuildWarScreen::ContestIcon);
    f.Field("ContestInProgressMessage", &GuildWarScreen::ContestInProgressMessage);
    f.Field("ContestProgressBar", &GuildWarScreen::ContestProgressBar);
    f.Field("NextContestButton", &GuildWarScreen::NextContestButton);
    f.Field("EndTournamentLayout", &GuildWarScreen::EndTournamentLayout);
    f.Field("EndTournamentTitle", &GuildWarScreen::EndTournamentTitle);
    f.Field("EndResultsLabel", &GuildWarScreen::EndResultsLabel);
    f.Field("EndWinnerLabel", &GuildWarScreen::EndWinnerLabel);
    f.Field("EndRewardLabel", &GuildWarScreen::EndRewardLabel);
    // The template can set these three over the defaults in the class. ContestDuration is in
    // milliseconds, unlike CLOSE_DELAY, which is in seconds.
    f.Field("ContestDuration", &GuildWarScreen::ContestDuration);
    f.Field("NumberOfAiTeams", &GuildWarScreen::NumberOfAiTeams);
    f.Field("PointsPerContestWin", &GuildWarScreen::PointsPerContestWin);
    // These two clicks are bound by name. The unit cells are created at run time, so AddUnitCell
    // adds their listeners in code instead.
    f.Handler("OnStartTournamentClick", &GuildWarScreen::OnStartTournamentClick);
    f.Handler("OnNextContestClick", &GuildWarScreen::OnNextContestClick);
}

void GuildWarScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the drawn war, the picks and the points; setting up again would throw away
    // a running tournament. The war stays null when the setup fails, and UpdateUi reads it
    // unchecked, so the return below has to come first.
    if (!fromBack) SetUpWar();
    if (!currentGuildWar) return;
    UpdateUi();
}

void GuildWarScreen::SetUpWar() {
    if (!Season || !CoachTeam) {
        VexoEngine20::Logger::LogWarning("Guild war: no guild loaded");
        Run(CloseSoon());
        return;
    }
    if (!CoachTeam->GuildCastle) CoachTeam->InitCastle();
    castle = CoachTeam->GuildCastle;
    currentGuildWar = ListExtensions::Sample(CastleEngine::Instance().GetMetadatas().ListGuildWarTemplates);
    if (!currentGuildWar) {
        VexoEngine20::Logger::LogWarning("Guild war: no war is configured");
        Run(CloseSoon());
        return;
    }
    // This is a copy: the player's picks are added to it and must not reach the shared war
    // template.
    listSelectedUnits = currentGuildWar->ListContestUnits;
    tournament = Guild::GuildWarTournament(Guild::GuildWarTournament::DrawParticipants(*Season, CoachTeam, NumberOfAiTeams),
                                           PointsPerContestWin);
}

Platform::Task<void> GuildWarScreen::CloseSoon() {
    // The wait lets OnNavigateTo return before the screen closes itself; 0.016 seconds is about
    // one frame at 60 frames a second.
    co_await Platform::Delay(CLOSE_DELAY);
    Finish(true);
}

void GuildWarScreen::UpdateUi() {
    if (auto* title = TournamentTitle.Get()) title->SetText(currentGuildWar->Name);
    if (auto* hint = TournamentHint.Get()) hint->SetText(currentGuildWar->Description);
    // The old cells go first, because a return to the screen runs this again and would otherwise
    // list the units twice.
    SceneExtensions::DestroyAllChildren(UnitsContent.Get());
    for (const auto& unit : CastleEngine::Instance().GetMetadatas().ListGuildWarUnits)
        if (unit) AddUnitCell(unit);
    UpdateSelectedUnitsUi();
}

void GuildWarScreen::AddUnitCell(const std::shared_ptr<const Guild::GuildWarUnit>& unit) {
    auto* content = UnitsContent.Get();
    if (!unit || !content || UnitCellTemplate.Empty()) return;
    auto& created = InstantiateWidget(UnitCellTemplate, *content, true);
    created.SetName(created.Name() + std::to_string(unit->Id)); // one path per unit
    auto* cell = created.GetComponent<GuildWarUnitCell>();
    if (!cell) {
        // The new object is removed before the throw, so that no unusable cell stays in the list.
        created.Destroy();
        throw std::logic_error(UnitCellTemplate.path + " holds no guild war unit cell");
    }
    cell->SetUnit(*unit, castle ? CastleEngine::Instance().GetGuildWarBonusForUnit(*castle, *unit) : 0);
    auto* toggle = cell->SelectionToggle.Get();
    auto* button = cell->CellButton.Get();
    // Units picked before the cells exist (the war's own on a first visit) stay picked.
    if (std::find(listSelectedUnits.begin(), listSelectedUnits.end(), unit->Id) != listSelectedUnits.end()) {
        // Set without an event on purpose: OnUnitToggled flips membership, so a notification for
        // an id that is already listed would take it out.
        if (toggle) toggle->SetIsOnWithoutNotify(true);
        // With its button locked, a unit listed before its cell was built cannot be tapped off
        // again.
        if (button) button->SetInteractable(false);
    }
    // The click goes through a checked reference, because UpdateUi destroys the cells when it
    // rebuilds the list. The captured shared pointer keeps the unit itself alive.
    Platform::Ref<GuildWarUnitCell> cellRef(cell);
    if (button)
        button->onClick.Add(Lifetime(), [this, cellRef, unit] {
            if (auto* c = cellRef.Get()) OnUnitClick(*c, *unit);
        });
    if (toggle) toggle->onValueChanged.Add(Lifetime(), [this, unit](bool) { OnUnitToggled(*unit); });
}

void GuildWarScreen::OnUnitClick(GuildWarUnitCell& cell, const Guild::GuildWarUnit&) {
    auto* toggle = cell.SelectionToggle.Get();
    if (!toggle || tournamentStarted) return;
    // A full selection blocks new picks but still lets a pick be taken back. With 3 contests and 3
    // units picked, a tap on a fourth does nothing, while a tap on a picked one frees its place.
    // SetIsOn then leads to OnUnitToggled, which edits the list.
    const bool full = static_cast<int64_t>(listSelectedUnits.size()) >= currentGuildWar->NumberOfContests;
    if (toggle->IsOn() || !full) toggle->SetIsOn(!toggle->IsOn());
}

void GuildWarScreen::OnUnitToggled(const Guild::GuildWarUnit& unit) {
    // Membership in the list decides, not the toggle's new value. Contests follow the list: from
    // [4, 7], toggling 4 gives [7], and toggling it again gives [7, 4], so unit 4 now fights last.
    auto found = std::find(listSelectedUnits.begin(), listSelectedUnits.end(), unit.Id);
    if (found != listSelectedUnits.end())
        listSelectedUnits.erase(found);
    else
        listSelectedUnits.push_back(unit.Id);
    UpdateSelectedUnitsUi();
}

bool GuildWarScreen::IsSelectionComplete() const {
    // The count must match exactly, since each contest uses up one listed unit: 2 or 4 picks for 3
    // contests do not pass.
    return currentGuildWar && static_cast<int64_t>(listSelectedUnits.size()) == currentGuildWar->NumberOfContests;
}

void GuildWarScreen::UpdateSelectedUnitsUi() {
    // Needs a war: UpdateUi runs after OnNavigateTo's check, cells exist only once a war is drawn,
    // and the start click has passed IsSelectionComplete.
    if (auto* label = SelectedUnitsCountLabel.Get())
        label->SetText(GetString(UNITS_SELECTED_COUNT_KEY, listSelectedUnits.size(), currentGuildWar->NumberOfContests));
    if (auto* button = ValidateButton.Get()) button->SetInteractable(!tournamentStarted && IsSelectionComplete());
}

void GuildWarScreen::OnStartTournamentClick() {
    if (tournamentStarted || !IsSelectionComplete()) return;
    // Set before the refresh and the first contest: it disables the start button, stops further
    // taps from changing the list the contests walk through, and turns a second start click away.
    tournamentStarted = true;
    currentContestIndex = 0;
    UpdateSelectedUnitsUi();
    Run(ShowContestUi());
}

std::shared_ptr<const Guild::GuildWarUnit> GuildWarScreen::UnitById(int32_t id) {
    const auto& units = CastleEngine::Instance().GetMetadatas().ListGuildWarUnits;
    // Ids count from 0, so a list of 10 units accepts 0 to 9. A negative id is refused before the
    // cast, which would turn it into a huge index.
    return id >= 0 && static_cast<size_t>(id) < units.size() ? units[static_cast<size_t>(id)] : nullptr;
}

Platform::Task<void> GuildWarScreen::ShowContestUi() {
    if (currentContestIndex < 0 || static_cast<size_t>(currentContestIndex) >= listSelectedUnits.size()) co_return;
    const auto unit = UnitById(listSelectedUnits[static_cast<size_t>(currentContestIndex)]);
    if (!unit) {
        // The configuration's check numbers units by their place: this is a broken asset.
        VexoEngine20::Logger::LogWarning(
            Platform::Format("Guild war: no unit {0}", listSelectedUnits[static_cast<size_t>(currentContestIndex)]));
        co_return;
    }
    // Raised after the early returns, so they cannot leave it on. While it is set,
    // OnNextContestClick does nothing and two contests cannot overlap.
    contestRunning = true;
    if (auto* next = NextContestButton.Get()) next->SetActive(false);
    if (auto* layout = ContestLayout.Get()) AnimationUtils::FadeIn(*layout, true);
    if (auto* title = ContestTitle.Get()) title->SetText(unit->Name);
    if (auto* icon = ContestIcon.Get()) icon->SetSprite(SpritePaths::FromConfigurationOr(unit->Icon, GuildWarUnitCell::DEFAULT_ICON));
    if (auto* message = ContestInProgressMessage.Get()) {
        const std::string raw = ListExtensions::Sample(unit->ListContestMessages);
        auto& text = VexoEngine20::DataContainer::Instance().ProceduralTextEngine;
        message->SetText(text ? text->ReplaceAllProceduralText(raw) : raw);
    }
    if (auto* bar = ContestProgressBar.Get()) {
        // The previous contest left the bar at 100, so it goes back to 0 before it is sent to 100
        // again.
        bar->UpdateBar(0, 0, 100, false);
        bar->UpdateBar(100, 0, 100, true);
    }
    // With the default of 2500 the result shows after 2.5 seconds. The local shared pointer keeps
    // the unit alive over the wait.
    co_await Platform::DelayMs(ContestDuration);
    contestRunning = false;
    DisplayContestResult(*unit);
}

void GuildWarScreen::DisplayContestResult(const Guild::GuildWarUnit& unit) {
    const auto lines = tournament.PlayContest(unit);
    std::string table;
    for (size_t rank = 0; rank < lines.size(); ++rank)
        table += Platform::Format(CONTEST_LINE, rank + 1, lines[rank].Team->teamCompleteName(), lines[rank].Value,
                                  lines[rank].Points) +
                 "\n";
    if (auto* message = ContestInProgressMessage.Get()) message->SetText(table);
    // From here the index names the next contest. With 3 units it goes 0, 1, 2, 3, and at 3 the
    // next click finds no unit left and opens the final table.
    ++currentContestIndex;
    if (auto* next = NextContestButton.Get()) next->SetActive(true);
}

void GuildWarScreen::OnNextContestClick() {
    if (contestRunning || currentContestIndex < 0 || !tournamentStarted) return;
    if (static_cast<size_t>(currentContestIndex) < listSelectedUnits.size()) {
        Run(ShowContestUi());
        return;
    }
    if (auto* next = NextContestButton.Get()) next->SetActive(false);
    DisplayTournamentResults();
}

void GuildWarScreen::DisplayTournamentResults() {
    // Cleared before anything is awarded: OnNextContestClick returns on a negative index, so
    // another click cannot pay the reward again.
    currentContestIndex = -1;
    const auto standings = tournament.GetStandings();
    if (standings.empty()) return;
    std::string table;
    for (size_t rank = 0; rank < standings.size(); ++rank) {
        // The season's own record of the guild gives the name when there is one; otherwise the
        // tournament's participant does.
        auto team = Season ? Season->GetTeamById(standings[rank].Team->Id) : nullptr;
        const std::string name = team ? team->teamCompleteName() : standings[rank].Team->teamCompleteName();
        table += Platform::Format(RESULT_LINE, rank + 1, name, standings[rank].Points) + "\n";
    }
    // The reward is given and saved before the end layout appears, so leaving the screen at that
    // point does not lose it.
    const int32_t reward = tournament.AwardWinner(*currentGuildWar);
    SaveSeason();

    if (auto* title = EndTournamentTitle.Get()) title->SetText(currentGuildWar->Name);
    if (auto* results = EndResultsLabel.Get()) results->SetText(table);
    if (auto* winner = EndWinnerLabel.Get()) winner->SetText(GetString(WINNER_KEY, standings.front().Team->teamCompleteName()));
    if (auto* label = EndRewardLabel.Get()) label->SetText(GetString(REWARD_KEY, reward));
    if (auto* layout = EndTournamentLayout.Get()) AnimationUtils::FadeIn(*layout, true);
}

} // namespace GuildApp
