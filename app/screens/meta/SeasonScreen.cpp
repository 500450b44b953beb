/*
 * Draws the season's ranking and lets the player choose a leaderboard. Each navigation rebuilds
 * the whole list from Season, one numbered cell per guild in the order the season sorts them. The
 * leaderboard click is a coroutine that may use the same picker twice: first to choose a board,
 * then to list the scores the service hands back.
 */
#include "app/screens/meta/SeasonScreen.h"

#include "app/popups/GenericStringPickerPopup.h"
#include "app/screens/meta/SeasonTeamCell.h"
#include "app/system/ILeaderboardService.h"
#include "app/ui/SceneExtensions.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Label.h"

namespace GuildApp {

void SeasonScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("SeasonTitle", &SeasonScreen::SeasonTitle);
    f.Field("Content", &SeasonScreen::Content);
    f.Field("CellTemplate", &SeasonScreen::CellTemplate);
    f.Field("RewardLabel", &SeasonScreen::RewardLabel);
    f.Field("LeaderboardsSelectorPopup", &SeasonScreen::LeaderboardsSelectorPopup);
    f.Field("LeaderboardIds", &SeasonScreen::LeaderboardIds);
    f.Handler("OnLeaderboardsClick", &SeasonScreen::OnLeaderboardsClick);
}

void SeasonScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    UpdateUi();
}

void SeasonScreen::UpdateUi() {
    SceneExtensions::DestroyAllChildren(Content.Get());
    // Without a season the list stays empty, while the title and the reward keep their earlier
    // text.
    if (!Season) return;
    // The stored index counts from 0 and the title from 1, so index 0 is shown as season 1.
    if (auto* title = SeasonTitle.Get()) title->SetText(GetString(TITLE_KEY, Season->CurrentSeasonIndex + 1));
    int32_t ranking = 1;
    // The rank moves on only for a team that is present, so a null entry leaves no gap. Teams with
    // equal points still get successive ranks.
    for (const auto& team : Season->GetListTeamsSortedByPoints())
        if (team) AddTeamCell(*team, ranking++);
    if (auto* reward = RewardLabel.Get()) reward->SetText(GetString(REWARD_KEY, Season->SeasonReward));
}

SeasonTeamCell* SeasonScreen::AddTeamCell(const Guild::GuildTeam& team, int32_t ranking) {
    auto* content = Content.Get();
    // Null tells the caller that no cell was made; it is also returned below when the template
    // holds no SeasonTeamCell, though the created object then stays in the list.
    if (!content || CellTemplate.Empty()) return nullptr;
    auto& created = InstantiateWidget(CellTemplate, *content, true);
    created.SetName(created.Name() + std::to_string(cellsAdded++));
    auto* cell = created.GetComponent<SeasonTeamCell>();
    if (cell) cell->SetGuildTeam(team, ranking);
    return cell;
}

Platform::Task<void> SeasonScreen::OnLeaderboardsClick() {
    auto* picker = LeaderboardsSelectorPopup.Get();
    if (!picker) co_return;
    const int picked = co_await picker->Show(GetString(LEADERBOARDS_KEY), GetStringArray(OPTIONS_KEY),
                                             GenericStringPickerPopup::NO_SELECTION);
    // The negative test must come before the cast, which would turn -1 into a huge index. The
    // upper bound matters because the template can set fewer boards than the picker has options.
    if (picked < 0 || static_cast<size_t>(picked) >= LeaderboardIds.size()) co_return;
    const std::string& board = LeaderboardIds[static_cast<size_t>(picked)];
    auto service = GetLeaderboardService();
    service->ShowLeaderboard(board);
    // A board kept on this machine is shown here, in the same picker, titled with its name.
    auto scores = service->ScoresToShow(board);
    // No scores means there is nothing to list here, which is different from an empty score list:
    // that one still opens, with a single "empty" line.
    if (!scores) co_return;
    std::vector<std::string> lines;
    for (size_t i = 0; i < scores->size(); ++i) lines.push_back(GetString(BOARD_LINE_KEY, i + 1, (*scores)[i]));
    if (lines.empty()) lines.push_back(GetString(BOARD_EMPTY_KEY));
    const auto names = GetStringArray(OPTIONS_KEY);
    // The option texts and the board ids are separate lists, so a board without a text of its own
    // is titled with its id.
    const std::string title = static_cast<size_t>(picked) < names.size() ? names[static_cast<size_t>(picked)] : board;
    // Set before the wait and cleared after it, so ShownBoard() names the board while its list is
    // open. The pick made in this second list is ignored.
    shownBoard = board;
    co_await picker->Show(title, lines, GenericStringPickerPopup::NO_SELECTION);
    shownBoard.clear();
}

} // namespace GuildApp
