// The stadium engine's chefs and cooking show.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/DataContainer.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/core/proceduraltext/ProceduralTextSample.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/league/Season.h"
#include "engine/league/SportsTeam.h"
#include "engine/text/BaseProceduralTextEngine.h"

namespace VexoEngine20 {
namespace {

// The pointer-to-member lets one helper read whichever sample list the caller names. Null metadata
// gives an empty string, so a chef can still be built without the text assets, only with blank
// names.
std::string TextOf(const ProceduralTextMetadata* metadata, ProceduralTextMetadata::Sample ProceduralTextMetadata::*sample) {
    return metadata ? ProceduralTextSample::TextOf((metadata->*sample).get()) : std::string();
}

// RRGGBB, upper case, from a colour of 0..1 channels.
std::string Hex(const ColorRgba* color) {
    // A missing colour becomes white.
    if (!color) return "FFFFFF";
    auto channel = [](float v) {
        // NaN is tested first because std::clamp would let it through, and std::lround of NaN has
        // no specified result.
        const float clamped = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
        // Rounds to the nearest step: 0.5 gives 127.5, which becomes 128 and prints as 80.
        return static_cast<unsigned>(std::lround(clamped * 255.0f));
    };
    // Six digits and the terminator need seven bytes. The clamp above keeps each channel at 255 or
    // less, so it never prints more than two digits.
    char out[8];
    std::snprintf(out, sizeof out, "%02X%02X%02X", channel(color->R), channel(color->G), channel(color->B));
    return out;
}

} // namespace

// Fills the chef in dependency order: the retirement age needs the age, and the bio reads the
// names, the age, the city and the restaurant, so it comes after them. The chef belongs to no
// stadium yet; RecruitChef or RecruitAiChef places him.
std::shared_ptr<StadiumChef> StadiumEngine::GenerateChef(BaseProceduralTextEngine& proceduralTextEngine) const {
    auto chef = std::make_shared<StadiumChef>();
    const ProceduralTextMetadata* text = proceduralTextEngine.ProceduralTextMetadata.get();
    chef->Name = TextOf(text, &ProceduralTextMetadata::ListLastNames);
    chef->Age = RandomExtension::NextInt(24, 60);
    chef->FirstName = TextOf(text, chef->IsFemale() ? &ProceduralTextMetadata::ListFirstNamesFemale
                                                    : &ProceduralTextMetadata::ListFirstNamesMale);
    // Starting at Age + 1 keeps retirement after the current age. The oldest chef drawn is 60, so
    // the lower bound is at most 61 and stays under 72.
    chef->RetirementAge = RandomExtension::NextInt(chef->Age + 1, 72);
    chef->OriginCity = TextOf(text, &ProceduralTextMetadata::ListCities);
    chef->RestaurantName = TextOf(text, &ProceduralTextMetadata::ListRestaurants);
    chef->Bio = GenerateChefBio(*chef, proceduralTextEngine);
    chef->ListSpecialties.push_back(static_cast<FoodCategory>(RandomExtension::NextInt(0, DRAWN_FOOD_CATEGORY_MAX)));
    // Makes three draws and drops repeats without drawing again, so a list holds one to three
    // ingredients. Draws of 5, 5 and 12 leave two.
    auto drawIngredients = [] {
        std::vector<FoodIngredient> list;
        for (int i = 0; i < 3; ++i) {
            const auto ingredient = static_cast<FoodIngredient>(RandomExtension::NextInt(0, FOOD_INGREDIENT_COUNT - 1));
            if (std::find(list.begin(), list.end(), ingredient) == list.end()) list.push_back(ingredient);
        }
        return list;
    };
    chef->ListSpecialtyIngredients = drawIngredients();
    chef->ListUnskilledIngredients = drawIngredients();
    // An ingredient must not be both a strength and a weakness, so the ones that give this chef a
    // bonus leave the weak list. That list can end up empty.
    std::erase_if(chef->ListUnskilledIngredients, [&](FoodIngredient i) { return chef->HasBonusWithIngredient(i); });
    const auto& chefData = GetStadiumData().StadiumChefData;
    // The sampled colour lives until the end of the full statement, so Hex can read the raw
    // pointer. Without chef data, both colours fall back to white.
    chef->SkinColor = Hex(chefData ? ListExtensions::Sample(chefData->ListSkinColors).get() : nullptr);
    chef->HairColor = Hex(chefData ? ListExtensions::Sample(chefData->ListHairColors).get() : nullptr);
    return chef;
}

// Replaces the tokens of a sampled template in a fixed order. The chef's own city and restaurant
// go in before the engine's general pass, his names and age after it. Without chef data the
// template is empty.
std::string StadiumEngine::GenerateChefBio(const StadiumChef& chef, BaseProceduralTextEngine& proceduralTextEngine) const {
    const auto& chefData = GetStadiumData().StadiumChefData;
    std::string bio = chefData ? ListExtensions::Sample(chefData->ListChefBios) : std::string();
    bio = TextReplace::ReplaceAll(bio, "OCITY", chef.OriginCity);
    bio = TextReplace::ReplaceAll(bio, "CRESTAURANT", chef.RestaurantName);
    bio = BaseProceduralTextEngine::ReplaceGenderTexts(bio, chef);
    bio = proceduralTextEngine.ReplaceAllProceduralText(bio);
    // NICKNAME and FNAME both contain NAME, so they must go first. Otherwise NICKNAME would turn
    // into NICK followed by the last name.
    bio = TextReplace::ReplaceAll(bio, "NICKNAME", chef.Nickname);
    bio = TextReplace::ReplaceAll(bio, "FNAME", chef.FirstName);
    bio = TextReplace::ReplaceAll(bio, "NAME", chef.Name);
    return TextReplace::ReplaceAll(bio, "AGE", std::to_string(chef.Age));
}

const std::vector<std::shared_ptr<StadiumChef>>& StadiumEngine::GetListAvailableChefs(BaseProceduralTextEngine& proceduralTextEngine) {
    // The offer is redrawn as a whole, not topped up. After hires from five candidates, four or
    // three stay on offer, but at two the next call discards them and draws five new ones.
    if (listAvailableChefs.size() <= 2) {
        listAvailableChefs.clear();
        for (int i = 0; i < 5; ++i) listAvailableChefs.push_back(GenerateChef(proceduralTextEngine));
    }
    return listAvailableChefs;
}

bool StadiumEngine::RecruitChef(Stadium& stadium, const std::shared_ptr<StadiumChef>& chef, const std::string& coachTeamId) {
    if (!chef) return false;
    // A chef works in one stadium at a time. Ids are compared as well as pointers, so a separate
    // copy of the same chef is also refused.
    for (const auto& s : StadiumContainer->GetListStadiums())
        if (s && s->Chef && (s->Chef == chef || s->Chef->Id == chef->Id)) return false;
    // Covers a stadium that is not in the container's list.
    if (stadium.Chef && stadium.Chef->Id == chef->Id) return false;
    stadium.RecruitChef(chef);
    // A hired candidate is no longer offered.
    std::erase_if(listAvailableChefs, [&](const auto& c) { return c && c->Id == chef->Id; });
    // Hiring also gives the other teams without a chef one of their own.
    FillEmptyChefsSpot(coachTeamId);
    return true;
}

void StadiumEngine::RecruitAiChef(Stadium& stadium) {
    auto& container = DataContainer::Instance();
    std::shared_ptr<BaseProceduralTextEngine> text = container.ProceduralTextEngine;
    if (!text) text = std::make_shared<BaseProceduralTextEngine>();
    auto chef = GenerateChef(*text);
    // Chefs hired this way carry no biography.
    chef->Bio.clear();
    stadium.RecruitChef(std::move(chef));
}

void StadiumEngine::FillEmptyChefsSpot(const std::string& coachTeamId) {
    // Does nothing unless the stadium data enables chefs and the game is baseball.
    if (!GetStadiumData().AreChefsAvailable || DataContainer::Instance().Type != DataContainer::GameType::Baseball) return;
    for (const auto& stadium : StadiumContainer->GetListStadiums())
        if (stadium && stadium->TeamId != coachTeamId && !stadium->Chef) RecruitAiChef(*stadium);
}

void StadiumEngine::ManageChefChallenge(const Season& season, const PlayerProfile& playerProfile) {
    if (playerProfile.SeasonsCount < 2) return;
    // Opens the show on every seventh day of the regular season. The lower bound matters because
    // day 0 also divides by 7, so the first possible day is 7.
    if (season.CurrentDay < 2 || season.CurrentDay % 7 != 0 || season.IsPreseason || season.IsInPlayoffs()) return;
    const auto stadium = StadiumContainer->GetNullableStadiumByTeamId(playerProfile.TeamId);
    // A show already closed by CloseChefShow is not reopened.
    if (!stadium || stadium->IsCuisineShowFinished) return;
    stadium->IsCuisineShowAvailable = true;
}

bool StadiumEngine::IsChefChallengeAvailable(const Season& season, const std::string& coachTeamId) {
    if (season.IsInPlayoffs() || season.IsPreseason) return false;
    // After day 30 a challenge can only be continued, not started: on day 35 the answer is false
    // unless the container already holds one.
    if (!StadiumContainer->GetChefChallenge() && season.CurrentDay > 30) return false;
    const auto stadium = StadiumContainer->GetNullableStadiumByTeamId(coachTeamId);
    return stadium && stadium->Chef && stadium->IsCuisineShowAvailable && !stadium->IsCuisineShowFinished;
}

bool StadiumEngine::IsChefChallengeInProgress(const std::string& coachTeamId) {
    const auto stadium = StadiumContainer->GetNullableStadiumByTeamId(coachTeamId);
    // Unlike IsChefChallengeAvailable, this ignores the day and the availability flag; what counts
    // is that a challenge exists and the show is not finished.
    return stadium && stadium->Chef && StadiumContainer->GetChefChallenge() && !stadium->IsCuisineShowFinished;
}

bool StadiumEngine::CloseChefShow(SportsTeam& coachTeam, Stadium& stadium, const StadiumChefChallenge* chefChallenge) {
    bool rewarded = false;
    if (chefChallenge && chefChallenge->IsFinished()) {
        const auto& remaining = chefChallenge->ListRemainingParticipants;
        // The team won if it is still among the remaining participants of the finished challenge;
        // otherwise it gets the final-loss reward.
        const bool won = std::find(remaining.begin(), remaining.end(), stadium.TeamId) != remaining.end();
        const auto& chefData = GetStadiumData().StadiumChefData;
        const int32_t reward = chefData ? (won ? chefData->ShowRewardTp : chefData->ShowRewardFinalLossTp) : 0;
        coachTeam.AddTrainingPoints(reward);
        // True means that a finished challenge was settled, even if the reward was 0 for lack of
        // chef data.
        rewarded = true;
    }
    // Runs for unfinished or null challenges too. The reset comes after the last read of
    // chefChallenge, which may point to the container's own challenge, and the save comes after
    // both flags so that it includes them.
    StadiumContainer->ResetChefChallenge();
    stadium.IsCuisineShowAvailable = false;
    stadium.IsCuisineShowFinished = true;
    StadiumContainer->SaveListStadiums();
    return rewarded;
}

} // namespace VexoEngine20
