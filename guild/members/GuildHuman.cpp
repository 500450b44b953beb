/*
 * Simulates a member's days around the game: being online, playing, working and taking holidays.
 * ChecksIfNpcNeedsHolidays starts holidays, and GenerateDailyStatus counts them down or, outside
 * them, rolls against GetOnlineChance. OnDailyActivityPlayed and WorksJob change love for the
 * game, morale and job performance, and those moods feed back into the online chance and the need
 * for holidays. Work, and a day without play, read the personality configuration, which must be
 * set up by then.
 */
#include "guild/members/GuildHuman.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RandomExtension.h"
#include "engine/core/persons/NpcJob.h"
#include "engine/core/personality/MornelEngine.h"
#include "guild/season/GuildTeam.h"
#include "guild/season/NotImplemented.h"
#include "guild/text/GuildPostmanEngine.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Numeric.h"

namespace Guild {

using VexoEngine20::NpcJob;
using VexoEngine20::RandomExtension;

namespace {

// Takes 64 bits so that callers can add first and clamp afterwards without overflow.
int32_t ClampPercent(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, 0, 100)); }

// Percentage points taken off the online chance; no job costs nothing.
int32_t JobTimeMalus(const NpcJob* job) {
    if (!job) return 0;
    switch (job->TimeConsumption) {
    case NpcJob::TimeConsumptionTemplate::Low: return 5;
    case NpcJob::TimeConsumptionTemplate::Medium: return 25;
    case NpcJob::TimeConsumptionTemplate::High: return 50;
    case NpcJob::TimeConsumptionTemplate::Crazy: return 75;
    }
    return 0;
}

// Fails with a clear exception instead of dereferencing a null configuration.
const VexoEngine20::MornelMetadata& Mornel() {
    const auto& metadata = VexoEngine20::MornelEngine::GetInstance().MornelMetadata();
    if (!metadata) throw std::logic_error("GuildHuman: the personality engine has no configuration yet");
    return *metadata;
}

} // namespace

GuildHuman::GuildHuman() : SportsPlayer() {
    Motivation = static_cast<GamerMotivation>(RandomExtension::NextInt(0, GAMER_MOTIVATION_COUNT - 1));
}

void GuildHuman::Visit(Platform::Archive& a) {
    SportsPlayer::Visit(a);
    a.Field("Character", Character);
    a.Field("IsOnline", IsOnline);
    a.Field("HasPlayed", HasPlayed);
    a.Field("IsAlwaysOnline", IsAlwaysOnline);
    a.Field("IsIlvane", IsIlvane);
    a.Field("LoveForTheGame", LoveForTheGame);
    a.Field("Motivation", Motivation);
    a.Field("JobLevel", JobLevel);
    a.Field("JobPerformance", JobPerformance);
    a.Field("daysSinceHolidays", daysSinceHolidays);
    a.Field("remainingHolidays", remainingHolidays);
    a.Field("CurrentFocus", CurrentFocus);
}

void GuildHuman::AddLoveForGame(int32_t bonus) { LoveForTheGame = ClampPercent(int64_t{LoveForTheGame} + bonus); }

// Costs one point of morale and one of love on each call, even when the focus stays the same.
void GuildHuman::ChangeGameFocus(GameFocus newFocus) {
    CurrentFocus = newFocus;
    AddOrRemoveMorale(-1);
    AddLoveForGame(-1);
}

// Only the id is kept, so the other methods need the job passed in. JobLevel and JobPerformance
// carry over from the job before.
void GuildHuman::StartJob(const NpcJob& job) { JobId = job.Id; }

// Morale sets the base, love outside 30..80 shifts it, and the job takes its malus. Morale 20,
// love 10 and a High job give 89 - 20 - 50 = 19, raised to 25. Morale 90, love 90 and a Medium job
// give 109 + 10 - 25 = 94.
int32_t GuildHuman::GetOnlineChance(const NpcJob* job) const {
    int64_t chance;
    if (Morale < 30) chance = int64_t{Morale} + 69;
    else if (Morale <= 80) chance = 99;
    else chance = int64_t{Morale} + 19;
    if (LoveForTheGame < 30) chance += LoveForTheGame - 30;
    else if (LoveForTheGame > 80) chance += LoveForTheGame - 80;
    chance -= JobTimeMalus(job);
    // The clamp comes last, so even a crushing job leaves a chance of 25 and perfect moods stop at
    // 95.
    return static_cast<int32_t>(std::clamp<int64_t>(chance, 25, 95));
}

// A holiday day returns early, without a roll. The call that brings the counter to 0 still leaves
// the member offline but grants the bonuses; the next call rolls again. With 3 days remaining,
// three calls end offline.
void GuildHuman::GenerateDailyStatus(const NpcJob* job) {
    if (remainingHolidays > 0) {
        remainingHolidays -= 1;
        IsOnline = false;
        if (remainingHolidays == 0) {
            AddLoveForGame(HOLIDAYS_END_BONUS);
            AddOrRemoveMorale(HOLIDAYS_END_BONUS);
        }
        return;
    }
    daysSinceHolidays += 1;
    const int32_t chance = GetOnlineChance(job);
    // The comparison is strict: a roll equal to the chance means offline.
    IsOnline = RandomExtension::RollD100() < chance;
}

void GuildHuman::OnDailyActivityPlayed(bool hasPlayed, bool wasPositive, bool isCoachTeam, bool wasWithFriends) {
    HasPlayed = true;
    daysSinceHolidays += 1;
    if (hasPlayed) {
        const int32_t mood = wasPositive ? 1 : -1;
        AddLoveForGame(mood);
        AddOrRemoveMorale(mood);
        if (wasWithFriends && Motivation == GamerMotivation::Social) {
            AddLoveForGame(1);
            AddOrRemoveMorale(1);
        }
    } else {
        // Missing play wears love down only to 59; from 60 up it stays.
        if (LoveForTheGame < 60) AddLoveForGame(-1);
        // A day without play may cost a point of job performance. There is no job or postman to
        // pass, as no mail is due for a loss.
        AddJobPerformance(nullptr, -1, Mornel().ProbabilityToLoseJobPerformanceWhenPlaying, nullptr);
    }
    // Comes after the mood changes, so the engine receives the member with the day's effects
    // applied.
    if (isCoachTeam) VexoEngine20::MornelEngine::GetInstance().OnGamePlayed(*this, wasPositive);
}

// The more time the job takes, the more performance it can bring, from 1 for Low to 4 for Crazy.
// Moods change on every call, while the gain still depends on the roll in AddJobPerformance.
void GuildHuman::WorksJob(const NpcJob& job, GuildPostmanEngine* postmanEngine) {
    int32_t gain = 0;
    switch (job.TimeConsumption) {
    case NpcJob::TimeConsumptionTemplate::Crazy:
        // These two personalities enjoy the heaviest jobs; the others lose love and twice as much
        // morale.
        if (Personality == PersonalityArchetype::Hero || Personality == PersonalityArchetype::Ruler) {
            AddOrRemoveMorale(1);
        } else {
            AddLoveForGame(-1);
            AddOrRemoveMorale(-2);
        }
        gain = 4;
        break;
    case NpcJob::TimeConsumptionTemplate::High:
        AddOrRemoveMorale(-1);
        gain = 3;
        break;
    case NpcJob::TimeConsumptionTemplate::Medium:
        gain = 2;
        break;
    case NpcJob::TimeConsumptionTemplate::Low:
        AddLoveForGame(1);
        AddOrRemoveMorale(-1);
        gain = 1;
        break;
    }
    AddJobPerformance(&job, gain, Mornel().ProbabilityToGainJobPerformanceWhenWorking, postmanEngine);
}

void GuildHuman::AddJobPerformance(const NpcJob* job, int32_t bonus, int32_t probabilityToAddBonus,
                                   GuildPostmanEngine* postmanEngine) {
    // A probability of 100 or more skips the roll, so the bonus is certain. Otherwise the roll
    // must be below the probability, and a miss changes nothing.
    if (probabilityToAddBonus < 100 && RandomExtension::RollD100() >= probabilityToAddBonus) return;
    JobPerformance = static_cast<int32_t>(std::clamp<int64_t>(int64_t{JobPerformance} + bonus, 0, MAX_JOB_PERFORMANCE));
    // Points beyond the maximum are lost in the clamp, not carried to the next level. At
    // MAX_JOB_LEVEL the performance stays full and no further promotion follows.
    if (JobPerformance == MAX_JOB_PERFORMANCE && JobLevel < MAX_JOB_LEVEL) {
        JobLevel += 1;
        // Without this reset the next gain would promote again at once.
        JobPerformance = 0;
        AddOrRemoveMorale(100);
        // The promotion mail names the job; a promotion without one (never reached by a loss)
        // has nothing to tell.
        if (postmanEngine && job) postmanEngine->SendJobPromotionMessage(*this, *job);
    }
}

void GuildHuman::ChecksIfNpcNeedsHolidays(GuildTeam& team, GuildPostmanEngine* postmanEngine) {
    if (IsAlwaysOnline) return;
    // Both moods must reach the threshold to keep the member at work; one low mood is enough for
    // holidays.
    if (LoveForTheGame >= HOLIDAYS_MOOD_THRESHOLD && Morale >= HOLIDAYS_MOOD_THRESHOLD) return;
    remainingHolidays = RandomExtension::NextInt(MIN_HOLIDAYS, MAX_HOLIDAYS);
    daysSinceHolidays = 0;
    // Takes effect at once, without waiting for the next GenerateDailyStatus.
    IsOnline = false;
    if (postmanEngine) postmanEngine->SendNpcTakingHolidaysMessage(team, *this);
}

// Each level multiplies the price by about 1.82: level 1 costs 100, level 2 costs 181 and level 11
// costs 39810, fractions dropped.
int GuildHuman::GetPlayerPrice() {
    const double price = std::pow(100.0, 1.0 + 0.13 * static_cast<double>(AvatarLevel() - 1));
    return Platform::TruncateToInt(price);
}

bool GuildHuman::IsReadyForRetirement() { throw NotImplementedError("GuildHuman::IsReadyForRetirement"); }
bool GuildHuman::IsMvp() { throw NotImplementedError("GuildHuman::IsMvp"); }
int GuildHuman::GetPlayerRating() const { return AvatarLevel(); }
void GuildHuman::EvolvePlayerIfNeeded() { throw NotImplementedError("GuildHuman::EvolvePlayerIfNeeded"); }
void GuildHuman::CheckForTitles() { throw NotImplementedError("GuildHuman::CheckForTitles"); }
bool GuildHuman::IsPlayingAtPosition(const std::string&) const {
    throw NotImplementedError("GuildHuman::IsPlayingAtPosition");
}
void GuildHuman::FinishGame(bool, bool, int) { throw NotImplementedError("GuildHuman::FinishGame"); }
bool GuildHuman::IsHot() const { throw NotImplementedError("GuildHuman::IsHot"); }
bool GuildHuman::IsCold() const { throw NotImplementedError("GuildHuman::IsCold"); }

} // namespace Guild
