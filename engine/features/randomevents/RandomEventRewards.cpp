// The rewards of a picked random-event choice.
#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/personality/WillEngine.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/core/profiles/RandomEventSavedData.h"
#include "engine/features/IStadiumContainer.h"
#include "engine/features/randomevents/RandomEvent.h"
#include "engine/features/stadium/Stadium.h"
#include "engine/league/Season.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsTeam.h"

namespace VexoEngine20 {

// Applies the choice's rewards in list order, then records the pick, and returns the id of a
// follow-up event if a reward named one. An invalid choice throws before anything has changed.
// Most personal rewards need a selected player and are skipped without one, while energy and
// morale fall back to the whole team.
std::optional<std::string> RandomEventRewards::ApplyRandomEventRewards(const Season& season, SportsTeam& coachTeam,
                                                                       RandomEvent& randomEvent, int choiceIndex,
                                                                       PlayerProfile* profile, IStadiumContainer* stadiums) {
    // The sign is tested before the cast, because a negative index turned into size_t would become
    // a huge number. A null entry in the list counts as a missing choice too.
    if (choiceIndex < 0 || static_cast<size_t>(choiceIndex) >= randomEvent.ListChoices.size() ||
        !randomEvent.ListChoices[static_cast<size_t>(choiceIndex)])
        throw std::out_of_range("random event " + randomEvent.Id + ": no choice " + std::to_string(choiceIndex));
    const auto choice = randomEvent.ListChoices[static_cast<size_t>(choiceIndex)];
    const auto player = randomEvent.SelectedPlayer;
    const bool baseball = DataContainer::Instance().Type == DataContainer::GameType::Baseball;
    // Stays empty unless an OTHER_EVENT reward sets it; with several of them, the last in the list
    // wins.
    std::optional<std::string> followUp;
    using T = RandomEventReward::RewardType;
    for (const auto& reward : choice->ListRewards) {
        if (!reward) continue;
        const int32_t value = reward->RewardValue;
        switch (reward->RewardValueType) {
        case T::TRAINING_POINTS: coachTeam.AddTrainingPoints(value); break;
        case T::STADIUM_MONEY:
            if (stadiums) {
                if (const auto stadium = stadiums->GetStadiumByTeamId(coachTeam.Id)) {
                    // The false keeps this money out of ListSeasonEarnings. A negative value can
                    // only empty the balance, since AddMoney stops at 0. The save follows at once,
                    // and is skipped when the team has no stadium.
                    stadium->AddMoney(value, false);
                    stadiums->SaveListStadiums();
                }
            }
            break;
        case T::ENERGY:
            if (player) player->addOrRemoveEnergy(value);
            else coachTeam.ApplyEnergyBonus(value);
            break;
        case T::POPULARITY:
            if (player) player->AddPopularity(value);
            break;
        case T::FANS: coachTeam.AddPopularity(value); break;
        case T::NICKNAME:
            // A nickname is only given to a player who has none, so an existing one is never
            // overwritten, and of two such rewards in one choice the first sticks.
            if (player && !reward->RewardStringValue.empty() && player->Nickname.empty())
                player->Nickname = reward->RewardStringValue;
            break;
        // The trait's save runs on; the choice does not wait for it.
        case T::TRAIT:
            if (player && reward->Trait) (void)WillEngine::GetInstance().AddTraitToPlayer(*player, coachTeam, *reward->Trait);
            break;
        case T::TRAIT_REMOVE:
            if (player && reward->Trait) (void)WillEngine::GetInstance().RemoveTraitFromPlayer(*player, *reward->Trait);
            break;
        case T::OMBRELIA_CHALLENGE:
            if (profile) profile->PrepareOmbreliaChallenge();
            break;
        case T::OTHER_EVENT: followUp = reward->RandomEventId; break;
        case T::INJURY:
            if (player) player->GetAnInjury(value);
            break;
        case T::MY_PLAYER_TP:
            // The slot's callbacks may be unset, so each is tested before the call; outside
            // baseball the reward does nothing.
            if (baseball && Slot().AddTrainingPoints) Slot().AddTrainingPoints(season, value);
            break;
        case T::MY_PLAYER_FRIEND:
            if (baseball && Slot().AddFriend) Slot().AddFriend(reward->RewardFriendValue);
            break;
        // MORALE, and the messages (which post nothing here), change the morale.
        default:
            if (player) player->AddOrRemoveMorale(value);
            else coachTeam.ApplyMoraleBonus(value);
            break;
        }
    }
    // Runs even without a profile, and only after all the rewards; the profile merely decides
    // whether the result is kept.
    const auto saved = randomEvent.OnChoicePicked(choiceIndex);
    if (profile) {
        if (saved) profile->ListSavedEventsData.push_back(saved);
        // The search before the push keeps each unique event's id in the list once, even if the
        // event is picked again.
        if (randomEvent.IsUnique && !std::count(profile->ListUniqueEvents.begin(), profile->ListUniqueEvents.end(), randomEvent.Id))
            profile->ListUniqueEvents.push_back(randomEvent.Id);
    }
    return followUp;
}

} // namespace VexoEngine20
