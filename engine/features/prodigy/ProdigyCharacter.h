#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/features/prodigy/ProdigyGameResult.h"
#include "platform/serialization/Record.h"
#include "platform/system/DateTime.h"

namespace VexoEngine20 {

// The young player of the story mode, from high school to his third university year: his
// levels, skills and currencies, the gear he owns and wears, the events he met, this school
// year's counters and the people around him. The baseball player models make the professional
// player from it.
class ProdigyCharacter : public Platform::Record {
    VEXO_RECORD(ProdigyCharacter)
public:
    static constexpr int32_t MIN_LEVEL = 0;
    static constexpr int32_t MAX_LEVEL = 10;
    static constexpr int32_t MAX_SKILL = 100;
    static constexpr int32_t MAX_POPULARITY = 100;
    static inline const std::string PITCHER_POSITION = "P";

    std::string FirstName;
    std::string Name;
    // School year: 0 high school, 1 to 3 university years.
    int32_t Level = 0;
    std::string Position;
    std::string University;
    int32_t LevelSkills = 5;
    int32_t LevelMorale = 5;
    int32_t LevelConfidence = 5;
    int32_t ProdigyPoints = 0;
    int32_t SkillPoints = 25;
    int32_t EquipmentPoints = 0;
    int32_t Skill1 = 1;
    int32_t Skill2 = 1;
    int32_t Skill3 = 1;
    int32_t Skill4 = 1;
    // Kept for the saves' shape: the gear's bonus is read from the equipped items.
    int32_t Skill1Bonus = 0;
    int32_t Skill2Bonus = 0;
    int32_t Skill3Bonus = 0;
    int32_t Skill4Bonus = 0;
    int32_t Popularity = 0;
    // 0: no girlfriend.
    int32_t LoveLevel = 0;
    std::vector<std::string> ListNicknames;
    std::vector<std::string> ListPersonalityTraits;
    std::vector<std::string> ListOwnedItemsId;
    std::vector<std::string> ListShopItemsId;
    std::vector<std::string> ListEquipedItems;
    // Oldest first.
    std::vector<std::string> ListPreviousEventsId;
    // None at the start of a school year.
    std::shared_ptr<ProdigyGameResult> LastGameResult;
    // Local clock.
    Platform::DateTime NextGameTime;
    Platform::DateTime NextShopRefreshTime;
    int32_t GamesSinceLastPotentialEvent = 0;
    std::string QuovDiscountItemId;
    int32_t GamesPlayedThisSeason = 0;
    // This school year's counters; a pitcher's hits, runs, walks and strikeouts are those he
    // allowed or made against batters.
    int32_t AtBat = 0;
    int32_t Hits = 0;
    int32_t Homeruns = 0;
    int32_t Rbis = 0;
    int32_t Runs = 0;
    int32_t Innings = 0;
    int32_t Strikeouts = 0;
    int32_t Walks = 0;
    int32_t Steals = 0;
    std::string EntourageCoachName;
    std::string EntourageBestFriend;
    std::string EntourageGirlfriend;
    // Three teammates' last names.
    std::vector<std::string> ListEntourageTeammates;

    // The next game and the shop refresh are due now (local clock).
    ProdigyCharacter();
    // For loaders: reads no clock.
    explicit ProdigyCharacter(Platform::LoadTag) {}

    // Only the exact "P".
    bool IsPitcher() const { return Position == PITCHER_POSITION; }

    // No bounds.
    void AddProdigyPoints(int32_t n);
    void AddSkillPoints(int32_t n);
    // At most MAX_SKILL; no lower bound.
    void ImproveSkill1(int32_t n);
    void ImproveSkill2(int32_t n);
    void ImproveSkill3(int32_t n);
    void ImproveSkill4(int32_t n);
    // Within MIN_LEVEL..MAX_LEVEL.
    void ChangeSkillsLevel(int32_t n);
    void ChangeMoraleLevel(int32_t n);
    void ChangeConfidenceLevel(int32_t n);
    // At most MAX_POPULARITY; no lower bound.
    void AddPopularity(int32_t n);
    // Within MIN_LEVEL..MAX_LEVEL.
    void AddLoveLevel(int32_t n);
    // The nine counters of the school year back to 0.
    void ResetSeasonStats();

    // Ratios of the counters; 0 when the divisor is 0.
    double GetBattingAverage() const;
    double GetObp() const;
    // 24 % of the hits counted as triples and 17 % as doubles.
    double GetSlg() const;
    double GetOps() const;
    double GetEra() const;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
