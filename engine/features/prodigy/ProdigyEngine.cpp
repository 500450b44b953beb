/*
 * Runs the prodigy's career around one cached character. The actions fetch it with GetCharacter,
 * do nothing when there is none, change it and write it back whole with SaveProdigy. Prices, drop
 * rates, equipment and name lists come from the metadata, so InitMetadata belongs before character
 * creation and shop use. A career goes from CreateCharacter through StartNextYear to EndProdigy,
 * which turns the character into a team player and removes his save.
 */
#include "engine/features/prodigy/ProdigyEngine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/DataContainer.h"
#include "engine/core/IDataSaver.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/persistence/SavedState.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "engine/core/proceduraltext/ProceduralTextSample.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/league/SportsContract.h"
#include "engine/league/SportsPlayer.h"
#include "engine/league/SportsTeam.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "platform/system/Clock.h"
#include "platform/system/DateTime.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

// Looked up at each call, so a saver replaced in the container is used at once. A missing saver
// throws, since neither loading nor saving can go on without it.
IDataSaver& Saver() {
    auto& saver = DataContainer::Instance().DataSaver;
    if (!saver) throw std::logic_error("ProdigyEngine: no saver in the data container");
    return *saver;
}

// A function static, so GetMetadata can return a reference that stays valid after the call.
const ProdigyMetadata& EmptyMetadata() {
    static const ProdigyMetadata empty;
    return empty;
}

// Built on first use, so a maker can be registered during start-up whatever the order of static
// initialisation, and without creating the engine. ResetForTests leaves it in place.
ProdigyEngine::ProfessionalPlayerMaker& MakerSlot() {
    static ProdigyEngine::ProfessionalPlayerMaker maker;
    return maker;
}

Platform::DateTime InHours(int64_t hours) {
    return Platform::GetClock().LocalNow().AddTicks(hours * 3600 * Platform::DateTime::TICKS_PER_SECOND);
}

} // namespace

ProdigyEngine& ProdigyEngine::GetInstance() {
    static ProdigyEngine instance;
    return instance;
}

// The text engine exists from the start because GetProceduralTextEngine and InitMetadata
// dereference it without a check.
ProdigyEngine::ProdigyEngine() : ProceduralTextEngine(std::make_shared<BaseProceduralTextEngine>()) {}

// Clears memory only: the stored character remains, and the next GetCharacter reads it through the
// saver.
void ProdigyEngine::ResetForTests() {
    ProdigyMetadata.reset();
    ProceduralTextEngine = std::make_shared<BaseProceduralTextEngine>();
    currentCharacter.reset();
}

void ProdigyEngine::SetProfessionalPlayerMaker(ProfessionalPlayerMaker maker) { MakerSlot() = std::move(maker); }

void ProdigyEngine::InitMetadata(std::shared_ptr<const VexoEngine20::ProdigyMetadata> metadata,
                                 std::shared_ptr<VexoEngine20::ProceduralTextMetadata> textMetadata) {
    ProdigyMetadata = std::move(metadata);
    ProceduralTextEngine->InitMetadata(std::move(textMetadata));
}

const ProdigyMetadata& ProdigyEngine::GetMetadata() const { return ProdigyMetadata ? *ProdigyMetadata : EmptyMetadata(); }

// The pointer to member lets callers choose the list to draw from. Without text metadata the
// result is an empty string, so names stay blank instead of failing.
std::string ProdigyEngine::TextOf(ProceduralTextMetadata::Sample ProceduralTextMetadata::*sample) const {
    const auto& text = ProceduralTextEngine->ProceduralTextMetadata;
    return text ? ProceduralTextSample::TextOf(((*text).*sample).get()) : std::string();
}

// --- The record ---

std::shared_ptr<ProdigyCharacter> ProdigyEngine::GetCharacter() {
    // Loads on first need. When nothing is stored the cache stays null, so the next call asks the
    // saver again.
    if (!currentCharacter) currentCharacter = LoadSavedState<std::shared_ptr<ProdigyCharacter>>(Saver(), PREFS_PRODIGY, true);
    return currentCharacter;
}

// Writes the cache as it stands and does not load first. Called before GetCharacter has filled it,
// this would save null and so delete the stored character.
void ProdigyEngine::SaveProdigy() { Saver().Save(PREFS_PRODIGY, currentCharacter, true); }

void ProdigyEngine::ImportGameSave(std::shared_ptr<ProdigyCharacter> character) {
    currentCharacter = std::move(character);
    SaveProdigy();
}

// Clears the cache without saving: the stored character stays for now, and a GetCharacter before
// the next save loads it again.
void ProdigyEngine::RestartGame() { currentCharacter.reset(); }

std::shared_ptr<ProdigyCharacter> ProdigyEngine::CreateCharacter(const std::string& position, const std::string& firstName,
                                                                 const std::string& lastName) {
    auto character = std::make_shared<ProdigyCharacter>();
    character->FirstName = firstName;
    character->Name = lastName;
    character->Position = position;
    // The first skill starts one level up, from 1 to 2, and that step is paid from the starting 25
    // skill points at the normal price for level 1.
    character->ImproveSkill1(1);
    character->SkillPoints = Platform::SaturateToInt32(int64_t{character->SkillPoints} - GetNextSkillLevelPrice(1));
    const auto& metadata = GetMetadata();
    character->ListOwnedItemsId.push_back(metadata.InitialItemId);
    character->ListEquipedItems.push_back(metadata.InitialItemId);
    character->University = metadata.HighSchoolName;
    character->NextGameTime = Platform::GetClock().LocalNow().AddTicks(5 * 60 * Platform::DateTime::TICKS_PER_SECOND);
    // Must come before the two generators: they fetch their character with GetCharacter and would
    // otherwise fill the previous one.
    currentCharacter = character;
    GeneratePlayerEntourage(0);
    GenerateShopItems();
    SaveProdigy();
    return character;
}

void ProdigyEngine::GeneratePlayerEntourage(int32_t newLevel) {
    const auto character = GetCharacter();
    if (!character) return;
    // The best friend and the first coach are drawn at creation only. Later years keep the friend,
    // and OnUniversityPicked replaces the coach.
    if (newLevel == 0) {
        character->EntourageBestFriend = TextOf(&ProceduralTextMetadata::ListFirstNamesMale);
        character->EntourageCoachName = TextOf(&ProceduralTextMetadata::ListLastNames);
    }
    // Once LoveLevel is above 0 her name is kept; until then each new year draws another.
    if (character->LoveLevel == 0) character->EntourageGirlfriend = TextOf(&ProceduralTextMetadata::ListFirstNamesFemale);
    character->ListEntourageTeammates.clear();
    for (int i = 0; i < 3; ++i) character->ListEntourageTeammates.push_back(TextOf(&ProceduralTextMetadata::ListLastNames));
}

int32_t ProdigyEngine::GetNextSkillLevelPrice(int32_t currentLevel) const {
    const auto& curve = GetMetadata().SkillPricesCurve;
    if (!curve) return 0;
    // The curve is read at the level being bought, as a fraction of 100. From level 49 it is read
    // at 0.5, and a value of 0.25 there costs 250 points. Without a curve the price is 0.
    const float x = static_cast<float>(currentLevel + 1) / 100.0f;
    return Platform::TruncateToInt(curve->Evaluate(x) * 1000.0f);
}

void ProdigyEngine::DoTraining(int32_t index) {
    const auto character = GetCharacter();
    const auto& metadata = GetMetadata();
    // Price and reward sit in two parallel lists, so the index has to exist in both.
    if (!character || index < 0 || static_cast<size_t>(index) >= metadata.ListTrainingPrices.size() ||
        static_cast<size_t>(index) >= metadata.ListTrainingSkillsPoints.size())
        return;
    const int32_t price = metadata.ListTrainingPrices[static_cast<size_t>(index)];
    if (character->ProdigyPoints < price) return;
    character->AddProdigyPoints(-price);
    character->AddSkillPoints(metadata.ListTrainingSkillsPoints[static_cast<size_t>(index)]);
    SaveProdigy();
}

// --- Shop and gear ---

std::shared_ptr<ProdigyEquipment> ProdigyEngine::GetEquipmentWithRarity(ProdigyEquipment::EquipmentRarity rarity,
                                                                        bool isPitcher) const {
    // An item may be meant for both pitchers and batters. The result can be null, which
    // GenerateShopItems tests for.
    std::vector<std::shared_ptr<ProdigyEquipment>> candidates;
    for (const auto& e : GetMetadata().ListEquipments)
        if (e && e->IsEnabled && e->Rarity == rarity && (isPitcher ? e->IsForPitchers : e->IsForBatters)) candidates.push_back(e);
    return ListExtensions::Sample(candidates);
}

bool ProdigyEngine::HasQuovDrop() {
    const int day = Platform::GetClock().LocalNow().DayOfWeek();
    return day == 0 || day == 6;
}

void ProdigyEngine::GenerateShopItems() {
    const auto character = GetCharacter();
    if (!character) return;
    using R = ProdigyEquipment::EquipmentRarity;
    const auto& m = GetMetadata();
    character->ListShopItemsId.clear();
    for (int i = 0; i < 4; ++i) {
        // One roll is compared from the rarest rate down, so the rates act as rising thresholds
        // and not as separate chances. With 2, 10, 30 and 60, a roll of 2 is epic and a roll of 60
        // is common. A rate no higher than the one before it is never reached.
        const float x = static_cast<float>(RandomExtension::RollD100());
        const R rarity = m.DropRateLegendary > x  ? R::LEGENDARY
                         : m.DropRateEpic > x     ? R::EPIC
                         : m.DropRateRare > x     ? R::RARE
                         : m.DropRateUncommon > x ? R::UNCOMMON
                                                  : R::COMMON;
        // A rarity with no fitting item leaves its slot out, so the shop can hold fewer than four.
        // The rolls are independent, so an id can appear twice.
        if (const auto item = GetEquipmentWithRarity(rarity, character->IsPitcher())) character->ListShopItemsId.push_back(item->Id);
    }
    // Weekends add one more item, a legendary, and its id becomes the one IsItemDiscounted
    // matches.
    if (HasQuovDrop())
        if (const auto item = GetEquipmentWithRarity(R::LEGENDARY, character->IsPitcher())) {
            character->QuovDiscountItemId = item->Id;
            character->ListShopItemsId.push_back(item->Id);
        }
    // Counted from now and not from the previous due time, so a long absence leads to one refresh,
    // not several.
    character->NextShopRefreshTime = InHours(m.EquipmentHoursBetweenRefresh);
    SaveProdigy();
}

void ProdigyEngine::GenerateShopItemsIfNeeded() {
    const auto character = GetCharacter();
    if (character && Platform::GetClock().LocalNow().Ticks > character->NextShopRefreshTime.Ticks) GenerateShopItems();
}

std::vector<std::shared_ptr<ProdigyEquipment>> ProdigyEngine::GetItemsAvailableInShop() {
    std::vector<std::shared_ptr<ProdigyEquipment>> items;
    const auto character = GetCharacter();
    if (!character) return items;
    const auto& shop = character->ListShopItemsId;
    // Walks the catalogue, so items come in catalogue order, a repeated id shows once and an id
    // missing from the catalogue is dropped. IsEnabled is not tested: an item disabled after the
    // draw stays on sale until the next refresh.
    for (const auto& e : GetMetadata().ListEquipments)
        if (e && std::find(shop.begin(), shop.end(), e->Id) != shop.end()) items.push_back(e);
    return items;
}

int32_t ProdigyEngine::GetItemPrice(const ProdigyEquipment& item) {
    using R = ProdigyEquipment::EquipmentRarity;
    const auto& m = GetMetadata();
    int32_t price = m.EquipmentCommonPrice;
    switch (item.Rarity) {
    case R::UNCOMMON: price = m.EquipmentUncommonPrice; break;
    case R::RARE: price = m.EquipmentRarePrice; break;
    case R::EPIC: price = m.EquipmentEpicPrice; break;
    case R::LEGENDARY: price = m.EquipmentLegendaryPrice; break;
    default: break;
    }
    // The discount takes 15 % off and drops the fraction: 333 becomes 283.
    return IsItemDiscounted(item) ? Platform::TruncateToInt(price * 0.85) : price;
}

bool ProdigyEngine::IsItemDiscounted(const ProdigyEquipment& item) {
    const auto character = GetCharacter();
    // QuovDiscountItemId is empty until a first weekend drop, so without the empty test an item
    // lacking an id would count as discounted.
    return character && !item.Id.empty() && item.Id == character->QuovDiscountItemId;
}

void ProdigyEngine::BuyItem(const ProdigyEquipment& item) {
    const auto character = GetCharacter();
    if (!character) return;
    // Read once with any discount included, so the check and the charge use the same amount.
    const int32_t price = GetItemPrice(item);
    if (price < character->ProdigyPoints) {
        character->AddProdigyPoints(-price);
        character->ListOwnedItemsId.push_back(item.Id);
    }
    SaveProdigy();
}

void ProdigyEngine::EquipItem(const ProdigyEquipment& item) {
    const auto character = GetCharacter();
    if (!character) return;
    const auto& m = GetMetadata();
    auto& equipped = character->ListEquipedItems;
    // Keeps one worn item per type: the first of the same type makes room for the new one. Ids the
    // metadata does not know are skipped and stay in the list.
    for (auto it = equipped.begin(); it != equipped.end(); ++it) {
        const auto worn = m.GetEquipmentById(*it);
        if (worn && worn->Type == item.Type) {
            equipped.erase(it);
            // erase invalidates the iterator, so the loop has to end here.
            break;
        }
    }
    equipped.push_back(item.Id);
    SaveProdigy();
}

int32_t ProdigyEngine::GetItemsBonus(const ProdigyCharacter& character, int32_t index) const {
    int64_t sum = 0;
    const auto& m = GetMetadata();
    for (const auto& id : character.ListEquipedItems) {
        const auto item = m.GetEquipmentById(id);
        if (!item) continue;
        // The index counts from 0 while the fields count from 1: index 1 reads Skill2Bonus. Index
        // 0, like any value outside 1 to 3, takes the default.
        switch (index) {
        case 1: sum += item->Skill2Bonus; break;
        case 2: sum += item->Skill3Bonus; break;
        case 3: sum += item->Skill4Bonus; break;
        default: sum += item->Skill1Bonus; break;
        }
    }
    return Platform::SaturateToInt32(sum);
}

// --- School years ---

void ProdigyEngine::StartNextYear() {
    const auto character = GetCharacter();
    if (!character) return;
    character->LastGameResult.reset();
    character->GamesPlayedThisSeason = 0;
    character->ResetSeasonStats();
    // Raised before the entourage is drawn, so the level passed is at least 1 and the best friend
    // and coach are kept. Skills, points and gear carry over to the new year.
    ++character->Level;
    GeneratePlayerEntourage(character->Level);
    SaveProdigy();
}

void ProdigyEngine::OnUniversityPicked(const std::string& universityName, const std::string& coachName) {
    const auto character = GetCharacter();
    if (!character) return;
    character->University = universityName;
    character->EntourageCoachName = coachName;
    SaveProdigy();
}

bool ProdigyEngine::IsProdigyCareerOver() {
    const auto character = GetCharacter();
    // Both conditions are needed: with a 30-day season, 30 games at level 3 end the career, while
    // 30 games at level 2 do not.
    return character && character->GamesPlayedThisSeason >= GetMetadata().DaysInSeason && character->Level > 2;
}

bool ProdigyEngine::EndProdigy(SportsTeam& coachTeam, PlayerProfile& playerProfile) {
    const auto character = GetCharacter();
    const auto& maker = MakerSlot();
    // Tested before the skills are touched, so a missing maker leaves the character as he was.
    if (!character || !maker) return false;
    // The gear's bonuses become permanent before the maker reads the character. The cap still
    // holds: a skill of 95 with a bonus of 10 ends at 100.
    character->ImproveSkill1(GetItemsBonus(*character, 0));
    character->ImproveSkill2(GetItemsBonus(*character, 1));
    character->ImproveSkill3(GetItemsBonus(*character, 2));
    character->ImproveSkill4(GetItemsBonus(*character, 3));
    const auto player = maker(*character, coachTeam);
    if (!player) return false;
    player->CurrentContract = std::make_shared<SportsContract>(2, 0.0, false, false);
    coachTeam.AddNewPlayer(player, false);
    playerProfile.HasPlayedProdigy = true;
    // Saving an empty cache deletes the stored prodigy, so GetCharacter cannot bring him back. The
    // local pointer keeps the object alive until the return.
    currentCharacter.reset();
    SaveProdigy();
    return true;
}

} // namespace VexoEngine20
