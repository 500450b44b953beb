/*
 * Lists the triumphs of one category for one member and lets the reached ones be claimed.
 * OnNavigateTo resolves the member and the category, stores them in the selected fields and only
 * then calls UpdateUi, which uses them without checking. Every cell built there gets a tap handler
 * leading to OnTriumphClick, which claims through the shared triumph engine and redraws just that
 * cell and the points label.
 */
#include "app/screens/triumphs/TriumphCategoryScreen.h"

#include <stdexcept>

#include "app/screens/triumphs/TriumphCell.h"
#include "app/screens/triumphs/TriumphsScreen.h"
#include "app/ui/SceneExtensions.h"
#include "guild/config/GameMasterData.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/triumphs/TriumphEngine.h"
#include "guild/world/GuildRegion.h"
#include "guild/world/GuildWorld.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

using Guild::TriumphEngine;

void TriumphCategoryScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("CategoryTitle", &TriumphCategoryScreen::CategoryTitle);
    f.Field("Content", &TriumphCategoryScreen::Content);
    f.Field("CellTemplate", &TriumphCategoryScreen::CellTemplate);
    f.Field("TriumphPointsLabel", &TriumphCategoryScreen::TriumphPointsLabel);
}

void TriumphCategoryScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back stops here, so the selection and the cells stay as they were.
    if (fromBack) return;
    auto member = TriumphMember::Resolve(args, *this);
    auto categoryArgs = std::dynamic_pointer_cast<TriumphCategoryArgs>(args);
    auto category = categoryArgs ? TriumphEngine::Instance().GetTriumphes().GetCategoryById(categoryArgs->TriumphCategoryId) : nullptr;
    if (!member.human || !category) {
        Run(CloseSoon());
        return;
    }
    selectedHuman = std::move(member.human);
    selectedCharacter = selectedHuman->Character;
    selectedTriumphCategory = std::move(category);
    UpdateUi();
}

Platform::Task<void> TriumphCategoryScreen::CloseSoon() {
    co_await Platform::Delay(CLOSE_DELAY);
    Finish(true);
}

void TriumphCategoryScreen::UpdateUi() {
    if (auto* title = CategoryTitle.Get()) title->SetText(selectedTriumphCategory->Name);
    // Old cells go first, otherwise a second call would list each triumph twice.
    SceneExtensions::DestroyAllChildren(Content.Get());
    for (const auto& triumph : selectedTriumphCategory->ListTriumphes)
        if (triumph) AddTriumphCell(triumph);
    UpdateTriumphPointsUi();
}

void TriumphCategoryScreen::UpdateTriumphPointsUi() {
    if (auto* points = TriumphPointsLabel.Get())
        points->SetText(Platform::Format(POINTS_FORMATTER,
                                         TriumphEngine::Instance().GetCategoryPoints(*selectedCharacter, *selectedTriumphCategory),
                                         selectedTriumphCategory->TriumphPoints));
}

std::shared_ptr<const Guild::GuildRegion> TriumphCategoryScreen::RegionOf(const Guild::Triumph& triumph) {
    // A null region is a normal result and goes on to the cell as it is.
    if (!triumph.IsRegional) return nullptr;
    const auto& world = Guild::GuildEngine::Instance().GameMasterData().MainWorld;
    return world ? world->GetRegionById(triumph.RegionId) : nullptr;
}

void TriumphCategoryScreen::AddTriumphCell(const std::shared_ptr<const Guild::Triumph>& triumph) {
    auto* content = Content.Get();
    if (!content || CellTemplate.Empty()) return;
    auto& created = InstantiateWidget(CellTemplate, *content, true);
    created.SetName(created.Name() + triumph->Id); // one path per triumph
    auto* cell = created.GetComponent<TriumphCell>();
    if (!cell) {
        // The widget is already in the list, so it is removed before the throw rather than left
        // there unfilled.
        created.Destroy();
        throw std::logic_error(CellTemplate.path + " holds no triumph cell");
    }
    auto& engine = TriumphEngine::Instance();
    const int32_t progress = engine.GetTriumphProgress(*selectedHuman, *triumph);
    const bool claimed = engine.IsTriumphClaimed(*selectedCharacter, *triumph);
    // The shared pointer returned by RegionOf is a temporary that ends with this statement, so the
    // cell must not keep the raw region pointer.
    cell->SetTriumph(*triumph, progress, claimed, RegionOf(*triumph).get());
    // The handler looks the cell up again at tap time and shares ownership of the triumph.
    // Progress is copied, so a tap is judged by the value read when the cell was built.
    Platform::Ref<TriumphCell> cellRef(cell);
    auto onTap = [this, cellRef, triumph, progress] {
        if (auto* c = cellRef.Get()) OnTriumphClick(*c, *triumph, progress);
    };
    if (auto* button = cell->CellButton.Get()) button->onClick.Add(Lifetime(), onTap);
    if (auto* button = cell->TriumphClaimButton.Get()) button->onClick.Add(Lifetime(), onTap);
}

void TriumphCategoryScreen::OnTriumphClick(TriumphCell& cell, const Guild::Triumph& triumph, int32_t progress) {
    auto& engine = TriumphEngine::Instance();
    // With a target of 10, a progress of 9 stops here and 10 goes on. The claimed check also
    // covers a repeated tap, since both buttons keep their handlers after a claim.
    if (!selectedCharacter || engine.IsTriumphClaimed(*selectedCharacter, triumph) || progress < triumph.ConditionIntValue)
        return;
    engine.ClaimTriumph(*selectedCharacter, triumph); // saves the triumph profiles
    cell.SetTriumph(triumph, progress, true, RegionOf(triumph).get());
    UpdateTriumphPointsUi();
}

} // namespace GuildApp
