/*
 * Draws the bounty list in two tabs and carries out the taps made on it. UpdateUi throws the cells
 * away and builds them again from the bounty engine's lists, through AddBountyCell, which also
 * wires each cell's buttons. Those taps start or claim a bounty in the engine and then call
 * UpdateUi, so a cell is replaced rather than corrected in place. selectedTabIndex chooses the
 * list, the cell template and the meaning of a tap, so it has to be set before UpdateUi runs.
 * Between rebuilds, Update rewrites only the renewal countdown.
 */
#include "app/screens/bounties/BountiesScreen.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "app/screens/bounties/BountyCell.h"
#include "app/screens/reflex/XpRewardBottomSheet.h"
#include "app/ui/Countdown.h"
#include "app/ui/FxManager.h"
#include "app/ui/SceneExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/TimeUtils.h"
#include "guild/bounties/BountyEngine.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/config/GameMasterData.h"
#include "guild/engine/GuildEngine.h"
#include "guild/members/GuildHuman.h"
#include "guild/profile/KnightPlayerProfile.h"
#include "guild/season/GuildTeam.h"
#include "guild/world/GuildRegion.h"
#include "guild/world/GuildWorld.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Format.h"
#include "platform/system/Numeric.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

using Guild::BountyEngine;
using Guild::ChallengeState;

void BountiesScreen::Describe(Platform::FieldTable& f) {
    AbstractPlayerScreen::Describe(f);
    f.Field("SelectorImages", &BountiesScreen::SelectorImages);
    f.Field("HeaderSelectedSprite", &BountiesScreen::HeaderSelectedSprite);
    f.Field("HeaderUnselectedSprite", &BountiesScreen::HeaderUnselectedSprite);
    f.Field("RefreshLabel", &BountiesScreen::RefreshLabel);
    f.Field("InProgressHeaderLabel", &BountiesScreen::InProgressHeaderLabel);
    f.Field("InProgressParticles", &BountiesScreen::InProgressParticles);
    f.Field("CurrencyIcon", &BountiesScreen::CurrencyIcon);
    f.Field("BountyPointsLabel", &BountiesScreen::BountyPointsLabel);
    f.Field("Content", &BountiesScreen::Content);
    f.Field("AvailableCellTemplate", &BountiesScreen::AvailableCellTemplate);
    f.Field("InProgressCellTemplate", &BountiesScreen::InProgressCellTemplate);
    f.Field("RewardCellTemplate", &BountiesScreen::RewardCellTemplate);
    f.Field("EmptyView", &BountiesScreen::EmptyView);
    f.Field("EmptyViewText", &BountiesScreen::EmptyViewText);
    f.Field("XpRewardBottomSheet", &BountiesScreen::XpRewardBottomSheet);
    // Nothing in this class attaches the tab headers' taps itself; the handler is registered by
    // name and receives the tab number.
    f.Handler("OnTabClick", &BountiesScreen::OnTabClick);
}

void BountiesScreen::OnNavigateTo(const NavigationArgs& args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the tab and the cells already built, and skips the engine's challenge
    // update.
    if (fromBack) return;
    auto& engine = BountyEngine::Instance();
    // The engine is brought up to date before its lists are read, both for the choice of tab just
    // below and for the cells.
    engine.UpdateChallenges(Guild::GuildEngine::Instance().GameMasterData());
    // With nothing in progress or finished, the tab stays whichever it was.
    if (!engine.GetListBountiesInProgressOrFinished().empty()) selectedTabIndex = TAB_IN_PROGRESS;
    UpdateUi();
}

void BountiesScreen::Update() {
    AbstractPlayerScreen::Update();
    UpdateRefreshLabel();
}

void BountiesScreen::UpdateUi() {
    // Without this, each call would append a second set of cells below the first.
    SceneExtensions::DestroyAllChildren(Content.Get());
    // An image's position in SelectorImages is compared with the tab number, so the images must be
    // in the order of the TAB_ constants: position 0 for the available tab, 1 for the one in
    // progress.
    for (size_t i = 0; i < SelectorImages.size(); ++i)
        if (auto* image = SelectorImages[i].Get())
            image->sprite = static_cast<int>(i) == selectedTabIndex ? HeaderSelectedSprite : HeaderUnselectedSprite;

    auto& engine = BountyEngine::Instance();
    // Fetched on both tabs, since the header shows its count even while the available bounties are
    // listed.
    const auto inProgress = engine.GetListBountiesInProgressOrFinished();
    const bool availableTab = selectedTabIndex == TAB_AVAILABLE;
    const auto shown = availableTab ? engine.GetListBountiesWithState(ChallengeState::AVAILABLE) : inProgress;
    for (const auto& bounty : shown) AddBountyCell(bounty, availableTab ? AvailableCellTemplate : InProgressCellTemplate);

    if (auto* empty = EmptyView.Get()) empty->SetActive(shown.empty());
    if (shown.empty())
        if (auto* text = EmptyViewText.Get()) text->SetText(GetString(availableTab ? AVAILABLE_EMPTY_KEY : IN_PROGRESS_EMPTY_KEY));
    // Three bounties in progress or finished add " (3)" to the translated title.
    if (auto* header = InProgressHeaderLabel.Get())
        header->SetText(GetString(IN_PROGRESS_KEY) + Platform::Format(IN_PROGRESS_COUNT_FORMATTER, inProgress.size()));
    if (auto* points = BountyPointsLabel.Get(); points && PlayerProfile)
        points->SetText(Platform::FormatArg(PlayerProfile->BountyPoints).ToString());
    UpdateRefreshLabel();
}

// The renewal is a day away at most: hours, minutes and seconds as the day format writes them,
// and 24:00:00 at the very start (the default format would read a stray day, "1 00:00:00").
std::string BountiesScreen::RefreshCountdown(double leftMs) {
    // Written as a negation so that NaN is turned away too; a plain test for zero or less would
    // let it through.
    if (!(leftMs > 0)) return {};
    if (leftMs < static_cast<double>(VexoEngine20::TimeUtils::DAY_MS))
        return VexoEngine20::TimeUtils::GetRemainingDuration(VexoEngine20::TimeUtils::GetCurrentTimestamp() + leftMs);
    // Hours are not wrapped at 24: 90,061,000 ms is 90,061 seconds, which gives 25 hours, 1 minute
    // and 1 second, "25:01:01". Fractions of a second are cut off, not rounded.
    const int64_t seconds = Platform::TruncateToInt<int64_t>(leftMs / 1000);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

void BountiesScreen::UpdateRefreshLabel() {
    auto* label = RefreshLabel.Get();
    if (!label || !PlayerProfile) return;
    const double renewal = PlayerProfile->LastDailyChallengesGen + static_cast<double>(BountyEngine::DAY_DURATION_TS);
    // Milliseconds left, negative once the renewal has passed. From then on no frame is requested
    // here and the label gets an empty time.
    const double left = renewal - VexoEngine20::TimeUtils::GetCurrentTimestamp();
    // The countdown runs with no input until the renewal time, a frame when its second changes.
    if (left > 0) GetScene().RequestFrameIn(SecondsToNextTick(left));
    label->SetText(GetString(REFRESH_KEY, RefreshCountdown(left)));
}

void BountiesScreen::AddBountyCell(const std::shared_ptr<Guild::Bounty>& bounty, const Platform::TemplateRef& cellTemplate) {
    auto* content = Content.Get();
    if (!bounty || !content || cellTemplate.Empty()) return;
    auto bountyTemplate = BountyEngine::Instance().GetBountyTemplates().GetTemplateById(bounty->TemplateId);
    if (!bountyTemplate) {
        // A save from a configuration that has dropped this template: nothing to show or pay.
        VexoEngine20::Logger::LogWarning("bounty " + bounty->Id + " names no configured template " + bounty->TemplateId);
        return;
    }
    // Stays null when the bounty names no region or there is no main world; the cell is then given
    // a null region. The pointer handed over below is kept alive by this variable only until the
    // method ends.
    std::shared_ptr<const Guild::GuildRegion> region;
    if (!bounty->RegionId.empty())
        if (const auto& world = Guild::GuildEngine::Instance().GameMasterData().MainWorld)
            region = world->GetRegionById(bounty->RegionId);
    // Without a coach's avatar the cell is given level 1.
    const int32_t level = CoachHuman && CoachHuman->Character ? CoachHuman->Character->Level : 1;

    auto& created = InstantiateWidget(cellTemplate, *content, true);
    auto* cell = created.GetComponent<BountyCell>();
    if (!cell) {
        // The new widget is already a child of the list, so it is removed before the throw;
        // otherwise an unfilled cell would stay on screen.
        created.Destroy();
        throw std::logic_error(cellTemplate.path + " holds no bounty cell");
    }
    cell->SetBounty(*bounty, *bountyTemplate, RewardCellTemplate, level, region.get());
    // Fixed when the cell is built and captured by its handlers. That holds because a change of
    // tab rebuilds the cells.
    const bool isInProgress = selectedTabIndex == TAB_IN_PROGRESS;
    if (isInProgress)
        cell->SetAsInProgress(*bounty);
    else
        cell->SetAsAvailable(bountyTemplate->BountyPointsPrice);

    // The handlers hold their own shared pointer to the bounty, so it outlives its removal from
    // the engine's list for as long as a cell can still be tapped. The whole cell and its start
    // button do the same thing; the claim button goes straight to the claim.
    auto onTap = [this, bounty, bountyTemplate, isInProgress] { OnBountyClick(bounty, *bountyTemplate, isInProgress); };
    if (auto* button = cell->CellButton.Get()) button->onClick.Add(Lifetime(), onTap);
    if (auto* button = cell->StartButton.Get()) button->onClick.Add(Lifetime(), onTap);
    if (auto* button = cell->ClaimRewardButton.Get())
        button->onClick.Add(Lifetime(), [this, bounty, bountyTemplate] { OnClaimBountyRewardClick(bounty, *bountyTemplate); });
}

void BountiesScreen::OnBountyClick(const std::shared_ptr<Guild::Bounty>& bounty, const Guild::BountyTemplate& bountyTemplate,
                                   bool isInProgress) {
    if (!bounty || !PlayerProfile) return;
    if (isInProgress) {
        // A tap on a bounty still short of its goal does nothing.
        if (bounty->IsClaimable()) OnClaimBountyRewardClick(bounty, bountyTemplate);
        return;
    }
    // Having exactly the price is enough: 50 points start a bounty that costs 50.
    if (PlayerProfile->BountyPoints < bountyTemplate.BountyPointsPrice) {
        ToastWithTranslation(PRICE_ERROR_KEY);
        return;
    }
    // The engine saves the bounties and the profile.
    if (!BountyEngine::Instance().StartBounty(bounty, bountyTemplate, *PlayerProfile)) return;
    // Reached only when the engine has accepted the start, so a refusal leaves the list, the sound
    // and the effects untouched.
    PlayStartEffect();
    if (auto* fx = FxManager::Instance.Get()) fx->PlaySound(FxManager::AvailableSounds::BOUNTY_START);
    UpdateUi();
    PopCurrencyIcon();
}

void BountiesScreen::OnClaimBountyRewardClick(const std::shared_ptr<Guild::Bounty>& bounty,
                                              const Guild::BountyTemplate& bountyTemplate) {
    // The claim button calls this directly, so the claimable test is needed here as well as in
    // OnBountyClick.
    if (!bounty || !bounty->IsClaimable() || !CoachTeam || !PlayerProfile) return;
    auto& engine = BountyEngine::Instance();
    // A second tap on a cell not yet gone: the bounty has been paid and removed already.
    if (std::find(engine.ListBounties.begin(), engine.ListBounties.end(), bounty) == engine.ListBounties.end()) return;
    const int32_t xp = engine.FinishBounty(bounty, bountyTemplate, *CoachTeam, *PlayerProfile);
    // The payment was given both the team and the profile, so the season and the player are each
    // saved, before anything is redrawn.
    SaveSeason();
    SavePlayer();
    if (auto* fx = FxManager::Instance.Get()) fx->PlaySound(FxManager::AvailableSounds::BOUNTY_SUCCESS);
    // Neither bounty nor bountyTemplate is read after this call: they can be references held by
    // the handler of a cell that the rebuild destroys.
    UpdateUi();
    PopCurrencyIcon();
    // Recorded even when there is no sheet or avatar to show it with.
    lastClaimedXp = xp;
    if (auto* sheet = XpRewardBottomSheet.Get(); sheet && CoachHuman && CoachHuman->Character)
        Run(sheet->Show(*CoachHuman->Character, xp));
}

void BountiesScreen::OnTabClick(int index) {
    if (index == selectedTabIndex) return;
    selectedTabIndex = index;
    UpdateUi();
}

void BountiesScreen::PlayStartEffect() {
    auto* effect = InProgressParticles.Get();
    if (!effect) return;
    // A start made while the last effect is still growing must not leave two tweens driving the
    // same scale.
    particlesTween.Kill();
    effect->SetActive(true);
    effect->Rect().localScale = {0.4f, 0.4f, 1};
    Platform::Ref<Platform::SceneObject> target(effect);
    // Grows from 0.4 to 1.4 times its size, then hides. The reference is tested at the end because
    // the effect may be gone by then.
    particlesTween = GetScene().GetTweens().Scale(*effect, {1.4f, 1.4f, 1}, 0.5f).OnComplete([target] {
        if (target) target->SetActive(false);
    });
}

void BountiesScreen::PopCurrencyIcon() {
    auto* icon = CurrencyIcon.Get();
    if (!icon) return;
    currencyTween.Kill();
    // A pop that was cut short leaves the icon somewhere between 1 and 1.3, so each one starts
    // again from full size.
    icon->Rect().localScale = {1, 1, 1};
    Platform::Ref<Platform::SceneObject> target(icon);
    // The way back to normal size is stored in the same handle, so a new pop can stop whichever
    // half is running.
    currencyTween = GetScene().GetTweens().Scale(*icon, {1.3f, 1.3f, 1}, 0.15f).OnComplete([this, target] {
        if (target) currencyTween = GetScene().GetTweens().Scale(*target, {1, 1, 1}, 0.15f);
    });
}

} // namespace GuildApp
