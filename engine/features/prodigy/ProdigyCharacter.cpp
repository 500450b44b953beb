/*
 * Applies gains and losses to the prodigy's values and works out his batting and pitching ratios.
 * The changes share one saturating sum, followed by a cap or a clamp where the value has bounds.
 * The ratios are computed from the season counters at each call and are not stored. Nothing here
 * writes the save: ProdigyEngine changes the character through these methods and then saves it
 * whole.
 */
#include "engine/features/prodigy/ProdigyCharacter.h"

#include <algorithm>
#include <cstdint>

#include "platform/serialization/Archive.h"
#include "platform/system/Clock.h"
#include "platform/system/DateTime.h"
#include "platform/system/Numeric.h"

namespace VexoEngine20 {
namespace {

// Sums saturate: a run of rewards never wraps a currency or a skill round.
int32_t Add(int32_t value, int32_t n) { return Platform::SaturateToInt32(int64_t{value} + n); }

// Only the top is bounded: with a max of 100, 98 plus 5 gives 100, while 3 plus -10 gives -7.
int32_t AddAtMost(int32_t value, int32_t n, int32_t max) { return std::min(max, Add(value, n)); }

// Bounded on both sides: 9 plus 3 gives 10, and 1 plus -4 gives 0. The sum saturates before the
// clamp, so even an extreme n ends on the correct bound.
int32_t AddWithin(int32_t value, int32_t n) {
    return std::clamp(Add(value, n), ProdigyCharacter::MIN_LEVEL, ProdigyCharacter::MAX_LEVEL);
}

using Platform::Ratio;

} // namespace

ProdigyCharacter::ProdigyCharacter() {
    // One clock reading serves both fields, so they hold the same instant. CreateCharacter then
    // moves both: the game by five minutes, the shop through GenerateShopItems.
    const Platform::DateTime now = Platform::GetClock().LocalNow();
    NextGameTime = now;
    NextShopRefreshTime = now;
}

// A negative n spends points. The balance is not checked here and can go below 0, so DoTraining
// and BuyItem compare it with the price first.
void ProdigyCharacter::AddProdigyPoints(int32_t n) { ProdigyPoints = Add(ProdigyPoints, n); }
void ProdigyCharacter::AddSkillPoints(int32_t n) { SkillPoints = Add(SkillPoints, n); }
void ProdigyCharacter::ImproveSkill1(int32_t n) { Skill1 = AddAtMost(Skill1, n, MAX_SKILL); }
void ProdigyCharacter::ImproveSkill2(int32_t n) { Skill2 = AddAtMost(Skill2, n, MAX_SKILL); }
void ProdigyCharacter::ImproveSkill3(int32_t n) { Skill3 = AddAtMost(Skill3, n, MAX_SKILL); }
void ProdigyCharacter::ImproveSkill4(int32_t n) { Skill4 = AddAtMost(Skill4, n, MAX_SKILL); }
void ProdigyCharacter::ChangeSkillsLevel(int32_t n) { LevelSkills = AddWithin(LevelSkills, n); }
void ProdigyCharacter::ChangeMoraleLevel(int32_t n) { LevelMorale = AddWithin(LevelMorale, n); }
void ProdigyCharacter::ChangeConfidenceLevel(int32_t n) { LevelConfidence = AddWithin(LevelConfidence, n); }
void ProdigyCharacter::AddPopularity(int32_t n) { Popularity = AddAtMost(Popularity, n, MAX_POPULARITY); }
void ProdigyCharacter::AddLoveLevel(int32_t n) { LoveLevel = AddWithin(LoveLevel, n); }

// GamesPlayedThisSeason and LastGameResult are left alone; StartNextYear clears them itself.
void ProdigyCharacter::ResetSeasonStats() {
    AtBat = 0;
    Hits = 0;
    Homeruns = 0;
    Rbis = 0;
    Runs = 0;
    Innings = 0;
    Strikeouts = 0;
    Walks = 0;
    Steals = 0;
}

double ProdigyCharacter::GetBattingAverage() const { return Ratio(Hits, AtBat); }

double ProdigyCharacter::GetObp() const {
    // Widened to double before adding, so large counters cannot overflow an int32_t. With 10
    // walks, 30 hits and 90 at-bats this is 40 / 100 = 0.4.
    return Ratio(static_cast<double>(Walks) + Hits, static_cast<double>(AtBat) + Walks);
}

double ProdigyCharacter::GetSlg() const {
    // The division below does not go through Ratio, so zero at-bats has to be answered here.
    if (AtBat == 0) return 0.0;
    const double h = Hits;
    const double triples = 0.24 * h;
    const double doubles = 0.17 * h;
    // Home runs are part of Hits and are taken out of the singles. With 100 at-bats, 40 hits and 4
    // home runs there are 9.6 triples, 6.8 doubles and 19.6 singles, so 78 bases and a result of
    // 0.78.
    const double singles = h - doubles - triples - Homeruns;
    return (3 * triples + 2 * doubles + singles + 4.0 * Homeruns) / AtBat;
}

double ProdigyCharacter::GetOps() const { return GetObp() + GetSlg(); }

// Scaled to nine innings: 4 runs in 12 innings give 3.0.
double ProdigyCharacter::GetEra() const { return Ratio(Runs, Innings) * 9; }

void ProdigyCharacter::Visit(Platform::Archive& a) {
    // The keys belong to the saved form, spelling included (ListEquipedItems), so a field can be
    // renamed in C++ only if its key stays.
    a.Field("FirstName", FirstName);
    a.Field("Name", Name);
    a.Field("Level", Level);
    a.Field("Position", Position);
    a.Field("University", University);
    a.Field("LevelSkills", LevelSkills);
    a.Field("LevelMorale", LevelMorale);
    a.Field("LevelConfidence", LevelConfidence);
    a.Field("ProdigyPoints", ProdigyPoints);
    a.Field("SkillPoints", SkillPoints);
    a.Field("EquipmentPoints", EquipmentPoints);
    a.Field("Skill1", Skill1);
    a.Field("Skill2", Skill2);
    a.Field("Skill3", Skill3);
    a.Field("Skill4", Skill4);
    a.Field("Skill1Bonus", Skill1Bonus);
    a.Field("Skill2Bonus", Skill2Bonus);
    a.Field("Skill3Bonus", Skill3Bonus);
    a.Field("Skill4Bonus", Skill4Bonus);
    a.Field("Popularity", Popularity);
    a.Field("LoveLevel", LoveLevel);
    a.Field("ListNicknames", ListNicknames);
    a.Field("ListPersonalityTraits", ListPersonalityTraits);
    a.Field("ListOwnedItemsId", ListOwnedItemsId);
    a.Field("ListShopItemsId", ListShopItemsId);
    a.Field("ListEquipedItems", ListEquipedItems);
    a.Field("ListPreviousEventsId", ListPreviousEventsId);
    a.Field("LastGameResult", LastGameResult);
    a.Field("NextGameTime", NextGameTime);
    a.Field("NextShopRefreshTime", NextShopRefreshTime);
    a.Field("GamesSinceLastPotentialEvent", GamesSinceLastPotentialEvent);
    a.Field("QuovDiscountItemId", QuovDiscountItemId);
    a.Field("GamesPlayedThisSeason", GamesPlayedThisSeason);
    a.Field("AtBat", AtBat);
    a.Field("Hits", Hits);
    a.Field("Homeruns", Homeruns);
    a.Field("Rbis", Rbis);
    a.Field("Runs", Runs);
    a.Field("Innings", Innings);
    a.Field("Strikeouts", Strikeouts);
    a.Field("Walks", Walks);
    a.Field("Steals", Steals);
    a.Field("EntourageCoachName", EntourageCoachName);
    a.Field("EntourageBestFriend", EntourageBestFriend);
    a.Field("EntourageGirlfriend", EntourageGirlfriend);
    a.Field("ListEntourageTeammates", ListEntourageTeammates);
}

} // namespace VexoEngine20
