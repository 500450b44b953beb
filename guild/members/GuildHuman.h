#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/league/SportsPlayer.h"
#include "guild/characters/GuildCharacter.h"

namespace VexoEngine20 {
class NpcJob;
}

namespace Guild {

class GuildPostmanEngine;
class GuildTeam;

enum class GamerMotivation : int32_t { Action = 0, Social = 1, Mastery = 2, Achievement = 3, Immersion = 4, Creativity = 5 };
inline constexpr int32_t GAMER_MOTIVATION_COUNT = 6;

enum class GameFocus : int32_t { None = 0, Quests = 1, Powers = 2, Skills = 3 };

// A guild member: a gamer with a job, a mood and one avatar he plays through.
class GuildHuman : public VexoEngine20::SportsPlayer {
    VEXO_RECORD(GuildHuman)
    static constexpr int32_t MAX_JOB_LEVEL = 10;
    static constexpr int32_t MAX_JOB_PERFORMANCE = 100;
    static constexpr int32_t MIN_HOLIDAYS = 5;
    static constexpr int32_t MAX_HOLIDAYS = 10;
    static constexpr int32_t HOLIDAYS_END_BONUS = 25;
    // Below this on love or morale a member of the player's guild leaves on holidays.
    static constexpr int32_t HOLIDAYS_MOOD_THRESHOLD = 20;

    std::shared_ptr<GuildCharacter> Character;
    bool IsOnline = true;
    bool HasPlayed = false;
    bool IsAlwaysOnline = false;
    bool IsIlvane = false;
    int32_t LoveForTheGame = 50;
    GamerMotivation Motivation = GamerMotivation::Action;
    int32_t JobLevel = 1;
    int32_t JobPerformance = 0;
    int32_t daysSinceHolidays = 0;
    int32_t remainingHolidays = 0;
    GameFocus CurrentFocus = GameFocus::None;

    // A new gamer: the player base's draws, then the motivation.
    GuildHuman();
    explicit GuildHuman(Platform::LoadTag t) : SportsPlayer(t) {}

    void Visit(Platform::Archive& a) override;

    bool IsInHolidays() const { return remainingHolidays > 0; }

    void AssignNewCharacter(std::shared_ptr<GuildCharacter> character) { Character = std::move(character); }
    void AddLoveForGame(int32_t bonus);
    void ChangeGameFocus(GameFocus newFocus);
    void StartJob(const VexoEngine20::NpcJob& job);

    // The chance, 25 to 95, that the member is online on a day that is not a holiday.
    int32_t GetOnlineChance(const VexoEngine20::NpcJob* job) const;
    void GenerateDailyStatus(const VexoEngine20::NpcJob* job);
    void OnDailyActivityPlayed(bool hasPlayed, bool wasPositive, bool isCoachTeam, bool wasWithFriends);
    void WorksJob(const VexoEngine20::NpcJob& job, GuildPostmanEngine* postmanEngine);
    void AddJobPerformance(const VexoEngine20::NpcJob* job, int32_t bonus, int32_t probabilityToAddBonus,
                           GuildPostmanEngine* postmanEngine);
    void ChecksIfNpcNeedsHolidays(GuildTeam& team, GuildPostmanEngine* postmanEngine);

    // The league player's part.
    int GetPlayerPrice() override;
    bool IsReadyForRetirement() override;
    bool IsMvp() override;
    int GetPlayerRating() const override;
    void EvolvePlayerIfNeeded() override;
    void CheckForTitles() override;
    bool IsPlayingAtPosition(const std::string& position) const override;
    void FinishGame(bool hasTeamWon, bool wasPlaying, int gameScore) override;
    bool IsHot() const override;
    bool IsCold() const override;

private:
    // A damaged save may leave a member without his avatar: he then counts as level 1.
    int32_t AvatarLevel() const { return Character ? Character->Level : 1; }
};

} // namespace Guild
