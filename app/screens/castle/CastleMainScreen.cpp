/*
 * Lists the castle's buildings as cells and starts constructions from a details popup. Arrival
 * takes the castle of the current guild and rebuilds the cells; a tap on a cell remembers the
 * building and fills the popup; a buy button then acts on that remembered building. Separately,
 * the frame update asks the castle engine for a construction that has ended and announces it. Both
 * paths save the season first, then redraw the one cell concerned, found by building id, and the
 * counters. The castle pointer is shared by all of this and may be null, in which case the screen
 * shows an empty list and blank counters.
 */
#include "app/screens/castle/CastleMainScreen.h"

#include <stdexcept>

#include "app/popups/GamePopup.h"
#include "app/screens/castle/CastleBuildingCell.h"
#include "app/ui/SceneExtensions.h"
#include "app/ui/SpritePaths.h"
#include "engine/core/Logger.h"
#include "guild/castle/CastleEngine.h"
#include "guild/castle/GuildBuilding.h"
#include "guild/castle/GuildBuildingInstance.h"
#include "guild/castle/GuildCastle.h"
#include "guild/config/FeatureType.h"
#include "guild/config/GameMasterData.h"
#include "guild/engine/GuildEngine.h"
#include "guild/config/GuildFeature.h"
#include "guild/events/InGameEventMetadatas.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

using Guild::CastleEngine;

// The strings are the keys for binding fields and click handlers, independent of the C++ names.
// Taps on cells are absent here because AddBuildingCell connects them as it creates each cell.
void CastleMainScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("WorkersCountLabel", &CastleMainScreen::WorkersCountLabel);
    f.Field("SoftCurrencyLabel", &CastleMainScreen::SoftCurrencyLabel);
    f.Field("HardCurrencyLabel", &CastleMainScreen::HardCurrencyLabel);
    f.Field("Content", &CastleMainScreen::Content);
    f.Field("EmptyLabel", &CastleMainScreen::EmptyLabel);
    f.Field("CellTemplate", &CastleMainScreen::CellTemplate);
    f.Field("BuildingDetailsPopup", &CastleMainScreen::BuildingDetailsPopup);
    f.Field("DetailsTitle", &CastleMainScreen::DetailsTitle);
    f.Field("DetailsDescription", &CastleMainScreen::DetailsDescription);
    f.Field("DetailsEffectsLabel", &CastleMainScreen::DetailsEffectsLabel);
    f.Field("DetailsBuySoftLabel", &CastleMainScreen::DetailsBuySoftLabel);
    f.Field("DetailsBuyHardLabel", &CastleMainScreen::DetailsBuyHardLabel);
    f.Field("DetailsIcon", &CastleMainScreen::DetailsIcon);
    f.Field("ActionButtons", &CastleMainScreen::ActionButtons);
    f.Field("BuildingFinishedPopup", &CastleMainScreen::BuildingFinishedPopup);
    f.Field("BuildingFinishedIcon", &CastleMainScreen::BuildingFinishedIcon);
    f.Field("BuildingFinishedLabel", &CastleMainScreen::BuildingFinishedLabel);
    f.Handler("OnBuildWithSoftCurrencyClick", &CastleMainScreen::OnBuildWithSoftCurrencyClick);
    f.Handler("OnBuildWithHardCurrencyClick", &CastleMainScreen::OnBuildWithHardCurrencyClick);
}

void CastleMainScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (!CoachTeam) {
        VexoEngine20::Logger::LogWarning("the castle screen has no guild to show");
        // Drops the castle kept from an earlier arrival, so that the redraw below and later frames
        // do not work on a guild that is gone.
        castle.reset();
        UpdateUi();
        return;
    }
    if (!CoachTeam->GuildCastle) {
        CoachTeam->InitCastle();
        SaveSeason();
    }
    // The guild of this arrival: the season may have been loaded again since the last one.
    castle = CoachTeam->GuildCastle;
    UpdateUi();
}

// Rebuilds the whole list. The map is emptied along with the cells, since its entries would
// otherwise lead to cells being destroyed. A building whose cell could not be made is not counted,
// so a missing container or template also ends in the empty text.
void CastleMainScreen::UpdateUi() {
    mapBuildingIdAndCell.clear();
    SceneExtensions::DestroyAllChildren(Content.Get());
    size_t shown = 0;
    if (castle)
        for (const auto& building : CastleEngine::Instance().GetMetadatas().ListBuildings)
            if (building && IsFeatureEnabled(building->RequiredFeatureToBuild) && AddBuildingCell(building)) ++shown;
    UpdateEmptyLabel(shown == 0);
    UpdateWorkersLabel();
}

// string keys: castle_empty_opens_on, castle_empty
void CastleMainScreen::UpdateEmptyLabel(bool empty) {
    auto* label = EmptyLabel.Get();
    if (!label) return;
    label->Object().SetActive(empty);
    if (!empty) return;
    // The day the calendar opens the castle, when it is still to come in this game.
    const auto& events = Guild::GuildEngine::Instance().GameMasterData().InGameEventMetadatas;
    // The first match in list order wins, and the day must be strictly later. On day 5, a release
    // on day 8 of this season gives the text with 8; one on day 5 is passed over and the general
    // text is used.
    if (events && Season)
        for (const auto& feature : events->ListReleasedFeatures)
            if (feature && feature->Type == Guild::FeatureType::GuildCastle && feature->SeasonIndex == Season->CurrentSeasonIndex &&
                feature->DayIndex > Season->CurrentDay) {
                label->SetText(GetString(EMPTY_OPENS_ON_KEY, feature->DayIndex));
                return;
            }
    label->SetText(GetString(EMPTY_KEY));
}

// Returns null when there is nothing to build the cell from. A template without the cell component
// throws instead, after the object just placed is destroyed so that it does not stay in the list.
CastleBuildingCell* CastleMainScreen::AddBuildingCell(const std::shared_ptr<const Guild::GuildBuilding>& building) {
    auto* content = Content.Get();
    if (!building || !castle || !content || CellTemplate.Empty()) return nullptr;
    auto& created = InstantiateWidget(CellTemplate, *content, true);
    auto* cell = created.GetComponent<CastleBuildingCell>();
    if (!cell) {
        created.Destroy();
        throw std::logic_error(CellTemplate.path + " holds no castle building cell");
    }
    created.SetName(building->Id);
    // The instance is null for a building that has not been built yet; the rest of the screen
    // reads that as level 0.
    cell->SetBuilding(building, castle->GetBuildingInstance(building->Id));
    // The instance as it is at the time of the tap: a construction started since shows.
    if (auto* button = cell->CellButton.Get())
        button->onClick.Add(Lifetime(), [this, building] {
            OnBuildingClick(building, castle ? castle->GetBuildingInstance(building->Id) : nullptr);
        });
    // Entered last, once the cell is complete. A second building with the same id would take over
    // the entry, and redraws would then reach the later cell alone.
    mapBuildingIdAndCell[building->Id] = Platform::Ref<CastleBuildingCell>(cell);
    return cell;
}

// Null has two causes: no cell was made for this id, or the reference no longer leads to a live
// cell. Callers treat both alike.
CastleBuildingCell* CastleMainScreen::CellOf(const std::string& buildingId) const {
    const auto* cell = mapBuildingIdAndCell.find(buildingId);
    return cell ? cell->Get() : nullptr;
}

void CastleMainScreen::OnBuildingClick(const std::shared_ptr<const Guild::GuildBuilding>& building,
                                       const std::shared_ptr<Guild::GuildBuildingInstance>& instance) {
    if (!building) return;
    // The buy handlers take no argument, so this field is how they learn which building the popup
    // is about.
    selectedBuilding = building;
    const int32_t level = instance ? instance->Level : 0;
    if (auto* icon = DetailsIcon.Get()) icon->SetSprite(SpritePaths::FromConfigurationOr(building->Icon, DEFAULT_ICON));
    if (auto* title = DetailsTitle.Get()) title->SetText(building->Name);
    if (auto* description = DetailsDescription.Get()) description->SetText(building->Description);
    if (auto* effects = DetailsEffectsLabel.Get()) effects->SetText(building->GetEffectsLabel(*this, level));
    // The wording follows the existence of an instance, not its level. The price is asked for the
    // present level: at level 2 it is the price of going to 3, with the same argument
    // BuildBuilding uses for its check.
    const std::string key = instance ? UPGRADE_PRICE_KEY : BUILD_PRICE_KEY;
    if (auto* soft = DetailsBuySoftLabel.Get()) soft->SetText(GetString(key, building->GetUpgradePrice(level)));
    if (auto* hard = DetailsBuyHardLabel.Get()) hard->SetText(GetString(key, building->GetUpgradeHardPrice(level)));
    // The popup still opens during a construction, for reading, but without its buy buttons.
    if (auto* buttons = ActionButtons.Get()) buttons->SetActive(!(instance && instance->IsConstructionInProgress));
    if (auto* popup = BuildingDetailsPopup.Get()) popup->Show();
}

void CastleMainScreen::OnBuildWithSoftCurrencyClick() { BuildBuilding(false); }

void CastleMainScreen::OnBuildWithHardCurrencyClick() { BuildBuilding(true); }

// Reads the instance again rather than trusting what the popup showed, as a construction may have
// ended since it opened. The level cap and a refusal by StartBuilding end silently; the other
// refusals show a toast.
void CastleMainScreen::BuildBuilding(bool isUsingHardCurrency) {
    if (!selectedBuilding || !castle || !CoachTeam) return;
    auto& engine = CastleEngine::Instance();
    const auto& building = *selectedBuilding;
    auto instance = castle->GetBuildingInstance(building.Id);
    const int32_t level = instance ? instance->Level : 0;
    if (level >= building.MaxLevel) return;
    // A building may not rise above the castle's own level. With the castle at 2, a building at 1
    // passes (2 < 2 is false), while one at 2 is refused (2 < 3).
    if (!building.IsCastle && engine.GetCastleLevel(*castle) < level + 1) {
        ToastWithTranslation(LIMIT_ERROR_KEY);
        return;
    }
    // The castle building is held back by the guild's level instead: at guild level 3 it can go
    // from 2 to 3, but not from 3 to 4.
    if (building.IsCastle && CoachTeam->Level < level + 1) {
        ToastWithTranslation(LIMIT_LEVEL_ERROR_KEY);
        return;
    }
    // Tested before the running construction, so with no worker free a building already under way
    // gets the workers' message.
    if (castle->GetAvailableWorkers() <= 0) {
        ToastWithTranslation(WORKERS_ERROR_KEY);
        return;
    }
    if (instance && instance->IsConstructionInProgress) {
        ToastWithTranslation(IN_PROGRESS_ERROR_KEY);
        return;
    }
    const int32_t price = isUsingHardCurrency ? building.GetUpgradeHardPrice(level) : building.GetUpgradePrice(level);
    // Having exactly the price is enough: 100 coins pay for a price of 100.
    if ((isUsingHardCurrency ? castle->HardCurrency : castle->SoftCurrency) < price) {
        ToastWithTranslation(isUsingHardCurrency ? HARD_ERROR_KEY : SOFT_ERROR_KEY);
        return;
    }
    // This method deducts nothing itself. The engine gets a null instance for a first
    // construction; when it returns false, nothing is saved and the popup stays open.
    if (!engine.StartBuilding(*castle, building, instance.get(), isUsingHardCurrency)) return;
    SaveSeason();
    if (auto* popup = BuildingDetailsPopup.Get()) popup->Hide();
    RedrawCell(building);
    // Must come after RedrawCell: the local building is a reference into this pointer. Once it is
    // cleared, a second tap on a buy button stops at the first test.
    selectedBuilding.reset();
    UpdateWorkersLabel();
}

void CastleMainScreen::Update() {
    AbstractPlayerScreen::Update();
    if (!castle) return;
    auto finished = CastleEngine::Instance().CheckForFinishedBuildings(*castle);
    // Without a finished construction the frame ends here, so the season is not written every
    // frame.
    if (!finished) return;
    // Saved before the configuration lookup, so that the end of a building the configuration no
    // longer has is kept too.
    SaveSeason();
    auto building = CastleEngine::Instance().GetMetadatas().GetBuildingById(finished->BuildingId);
    if (!building) {
        // A building the configuration no longer has: finished and kept, nothing to announce.
        UpdateWorkersLabel();
        return;
    }
    RedrawCell(*building);
    if (auto* label = BuildingFinishedLabel.Get()) label->SetText(building->Name);
    if (auto* icon = BuildingFinishedIcon.Get())
        icon->SetSprite(SpritePaths::FromConfigurationOr(building->Icon, DEFAULT_ICON));
    if (auto* popup = BuildingFinishedPopup.Get()) popup->Show();
    UpdateWorkersLabel();
}

// Does nothing for a building without a cell, such as one whose feature is not enabled. The shared
// pointer is looked up again by id because the callers hand over a plain reference.
void CastleMainScreen::RedrawCell(const Guild::GuildBuilding& building) {
    auto* cell = CellOf(building.Id);
    if (!cell || !castle) return;
    auto kind = CastleEngine::Instance().GetMetadatas().GetBuildingById(building.Id);
    cell->SetBuilding(kind, castle->GetBuildingInstance(building.Id));
}

// Refreshes the two currency labels as well as the workers, since starting a construction can
// change them all. The free workers come first: one free out of two reads 1/2.
void CastleMainScreen::UpdateWorkersLabel() {
    if (auto* workers = WorkersCountLabel.Get())
        workers->SetText(castle ? Platform::Format(WORKERS_FORMATTER, castle->GetAvailableWorkers(), castle->TotalWorkers)
                                : std::string());
    if (auto* soft = SoftCurrencyLabel.Get()) soft->SetText(castle ? std::to_string(castle->SoftCurrency) : std::string());
    if (auto* hard = HardCurrencyLabel.Get()) hard->SetText(castle ? std::to_string(castle->HardCurrency) : std::string());
}

} // namespace GuildApp
