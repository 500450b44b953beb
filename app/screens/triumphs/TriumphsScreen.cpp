/*
 * Shows a member's statistics above the list of triumph categories and opens a category when its
 * cell is tapped. OnNavigateTo resolves the member once and keeps it in the selected fields, which
 * UpdateUi and the list methods then rely on. Claims are made elsewhere and read from the shared
 * triumph engine, so returning to this screen rebuilds the list but not the statistics.
 */
#include "app/screens/triumphs/TriumphsScreen.h"

#include <stdexcept>

#include "app/screens/triumphs/TriumphCategoryCell.h"
#include "app/screens/triumphs/TriumphCategoryScreen.h"
#include "app/ui/SceneExtensions.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/members/GuildHuman.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "guild/triumphs/TriumphEngine.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/LabelMarkup.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

using Guild::TriumphEngine;

// Gives all or nothing: without a team, a human or that human's character the result is empty.
// Callers can therefore test the human alone and use its character without another check.
TriumphMember TriumphMember::Resolve(const NavigationArgs& args, const AbstractPlayerScreen& screen) {
    TriumphMember member;
    auto shown = screen.MemberOf(args, true);
    member.team = std::move(shown.team);
    member.human = std::move(shown.human);
    if (!member.team || !member.human || !member.human->Character) return {};
    return member;
}

void TriumphsScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("StatsContent", &TriumphsScreen::StatsContent);
    f.Field("StatsCellTemplate", &TriumphsScreen::StatsCellTemplate);
    f.Field("TriumphesContent", &TriumphsScreen::TriumphesContent);
    f.Field("CategoryCellTemplate", &TriumphsScreen::CategoryCellTemplate);
    f.Field("TriumphPointsLabel", &TriumphsScreen::TriumphPointsLabel);
}

void TriumphsScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // The character is still null if the first visit found no member, and the list cannot be built
    // without it.
    if (fromBack) {
        // Back from a category: its claims count now.
        if (selectedCharacter) UpdateTriumphesListUi();
        return;
    }
    auto member = TriumphMember::Resolve(args, *this);
    if (!member.human) {
        // The screen closes after a short delay instead of inside the navigation call, and nothing
        // is drawn meanwhile.
        Run(CloseSoon());
        return;
    }
    selectedTeam = std::move(member.team);
    selectedHuman = std::move(member.human);
    // Read from the selected field because member.human is empty after the move above.
    selectedCharacter = selectedHuman->Character;
    UpdateUi();
}

Platform::Task<void> TriumphsScreen::CloseSoon() {
    co_await Platform::Delay(CLOSE_DELAY);
    Finish(true);
}

void TriumphsScreen::UpdateUi() {
    SceneExtensions::DestroyAllChildren(StatsContent.Get());
    const auto& stats = selectedCharacter->GetCharacterStats();
    AddStatsCell(GetString(QUESTS_KEY), Platform::Format(RATIO_FORMATTER, stats.QuestsSuccess, stats.QuestsPlayed));
    AddStatsCell(GetString(DUNGEONS_KEY), Platform::Format(RATIO_FORMATTER, stats.DungeonSuccess, stats.DungeonsPlayed));
    AddStatsCell(GetString(MONSTERS_KEY), Platform::FormatArg(stats.MonstersKilled).ToString());
    UpdateTriumphesListUi();
}

void TriumphsScreen::AddStatsCell(const std::string& title, const std::string& value) {
    auto* content = StatsContent.Get();
    if (!content || StatsCellTemplate.Empty()) return;
    auto& created = InstantiateWidget(StatsCellTemplate, *content, true);
    auto* label = created.GetComponentInChildren<Platform::Label>();
    if (!label) {
        created.Destroy();
        throw std::logic_error(StatsCellTemplate.path + " holds no label");
    }
    // The bold tags need rich text. Title and value are escaped, so a tag inside either shows as
    // plain characters and only the tags written here take effect.
    label->richText = true;
    label->SetText("<b>" + Platform::EscapeLabelMarkup(title) + ":</b> " + Platform::EscapeLabelMarkup(value));
}

void TriumphsScreen::UpdateTriumphesListUi() {
    SceneExtensions::DestroyAllChildren(TriumphesContent.Get());
    auto& engine = TriumphEngine::Instance();
    size_t total = 0;
    for (const auto& category : engine.GetTriumphes().ListCategories) {
        if (!category) continue;
        // Counted before the listing check, so the total includes categories that get no cell: a
        // listed one with 5 triumphs and an unlisted one with 3 give 8.
        total += category->ListTriumphes.size();
        if (engine.IsCategoryListed(*category)) AddTriumphCategoryCell(category);
    }
    if (auto* points = TriumphPointsLabel.Get())
        points->SetText(Platform::Format(RATIO_FORMATTER, engine.GetCharacterTriumphs(*selectedCharacter).ListClaimedTriumphes.size(),
                                         total));
}

void TriumphsScreen::AddTriumphCategoryCell(const std::shared_ptr<const Guild::TriumphCategory>& category) {
    auto* content = TriumphesContent.Get();
    if (!category || !content || CategoryCellTemplate.Empty()) return;
    auto& created = InstantiateWidget(CategoryCellTemplate, *content, true);
    // The id keeps cells made from the same template apart by name.
    created.SetName(created.Name() + category->Id); // one path per category
    auto* cell = created.GetComponent<TriumphCategoryCell>();
    if (!cell) {
        created.Destroy();
        throw std::logic_error(CategoryCellTemplate.path + " holds no triumph category cell");
    }
    auto& engine = TriumphEngine::Instance();
    // Counted afresh from the engine each time the cell is built, which is how a claim made on the
    // category's screen reaches the subtitle.
    int32_t unlocked = 0;
    for (const auto& triumph : category->ListTriumphes)
        if (triumph && engine.IsTriumphClaimed(*selectedCharacter, *triumph)) ++unlocked;
    cell->SetCategory(*category, unlocked);
    // The handler shares ownership of the category, so the reference passed on stays valid however
    // long the button lives.
    if (auto* button = cell->CellButton.Get())
        button->onClick.Add(Lifetime(), [this, category] { OnCategoryClick(*category); });
}

void TriumphsScreen::OnCategoryClick(const Guild::TriumphCategory& category) {
    if (!selectedTeam || !selectedHuman) return;
    // Only ids travel to the next screen, which looks up the member and the category again for
    // itself.
    NavigateToScreen(TriumphCategoryScreen::SCREEN_PATH, std::make_shared<TriumphCategoryArgs>(category.Id, selectedTeam->Id, selectedHuman->Id));
}

} // namespace GuildApp
