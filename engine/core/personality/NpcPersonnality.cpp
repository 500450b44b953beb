/*
 * Models one person's inner state: fixed traits, a mood of three axes (Pleasure, Arousal,
 * Dominance), memories that fade and relationships. ApplyDeed is where events enter; it weighs a
 * deed by the traits, moves the mood and may add a memory. The daily step calls UpdateMemories and
 * then UpdateRelationships, which can feed further deeds back into the same object.
 * GetCurrentTemperament reduces the mood to one of nine labels used to choose replies. Between
 * seasons the mood is halved and the memories are thinned out.
 */
#include "engine/core/personality/NpcPersonnality.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/personality/PersonalityHooks.h"
#include "engine/core/persons/GenericNpc.h"
#include "engine/core/proceduraltext/ProceduralTextMetadata.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

// Traits and moods pass through unclamped, which is why the code that reads them has to cope with
// stored values out of range.
void NpcPersonnality::Visit(Platform::Archive& a) {
    a.Field("PersonalityArchetype", PersonalityArchetype);
    a.Field("ListMemories", ListMemories);
    a.Field("ListRelationships", ListRelationships);
    a.Field("Openness", Openness);
    a.Field("Conscience", Conscience);
    a.Field("Extraversion", Extraversion);
    a.Field("Friendly", Friendly);
    a.Field("Sensitivity", Sensitivity);
    a.Field("Pleasure", Pleasure);
    a.Field("Arousal", Arousal);
    a.Field("Dominance", Dominance);
    a.Field("daysSinceLastTalk", daysSinceLastTalk);
}

namespace {
int32_t R(int32_t min, int32_t max) { return RandomExtension::NextInt(min, max); }
int32_t D100() { return RandomExtension::RollD100(); }
// Takes 64 bits so that a sum can be bounded before it is narrowed.
int32_t Clamp(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, NpcPersonnality::TRAIT_MIN, NpcPersonnality::TRAIT_MAX)); }
// A trait shifted to 0..200; a stored value out of range counts as its bound.
int64_t Scaled(int32_t trait) { return int64_t{Clamp(trait)} + 100; }
} // namespace

// Draws the archetype and the five traits. The mood axes are not drawn, so a new person starts
// from their declared values.
NpcPersonnality::NpcPersonnality() {
    PersonalityArchetype = static_cast<Npc::PersonalityArchetype>(R(1, 12));
    Openness = R(TRAIT_MIN, TRAIT_MAX);
    Conscience = R(TRAIT_MIN, TRAIT_MAX);
    Extraversion = R(TRAIT_MIN, TRAIT_MAX);
    Friendly = R(TRAIT_MIN, TRAIT_MAX);
    Sensitivity = R(TRAIT_MIN, TRAIT_MAX);
}

int32_t NpcPersonnality::ClampTrait(int32_t traitLevel) { return Clamp(traitLevel); }

NpcPersonnality::Temperament NpcPersonnality::GetCurrentTemperament() const {
    // All three axes must lie within 9 of zero. The widening matters because the absolute value of
    // the smallest 32-bit integer does not fit in 32 bits.
    if (std::abs(int64_t{Pleasure}) <= 9 && std::abs(int64_t{Arousal}) <= 9 && std::abs(int64_t{Dominance}) <= 9)
        return Temperament::Neutral;
    // Zero counts as positive. A mood of (9, -9, 0) is still Neutral, while (10, -9, 0) leaves the
    // neutral zone and reads as plus, minus, plus, which is Relaxed.
    bool p = Pleasure >= 0, a = Arousal >= 0, d = Dominance >= 0;
    if (p && a && d) return Temperament::Exuberant;
    if (!p && !a && !d) return Temperament::Bored;
    if (p && a && !d) return Temperament::Dependent;
    if (!p && !a && d) return Temperament::Disdainful;
    if (p && !a && d) return Temperament::Relaxed;
    if (!p && a && !d) return Temperament::Anxious;
    if (p && !a && !d) return Temperament::Docile;
    return Temperament::Hostile; // - + +
}

// Works on local copies and writes the mood back once at the end. The traits are read and not
// changed. Divisions truncate, so with S at 100 a term S / 40 gives 2, and a small enough trait
// adds nothing. The metadata supplies the chances of remembering.
void NpcPersonnality::ApplyDeed(const NpcDeed& deed, const MornelMetadata& metadata, const std::string& playerId) {
    using D = NpcDeed::DeedType;
    using M = NpcMemory::MemoryType;
    const int64_t S = Scaled(Sensitivity), O = Scaled(Openness), C = Scaled(Conscience), E = Scaled(Extraversion),
                  F = Scaled(Friendly);
    // On the stored scale low means -41 or less and high means 42 or more. Between them the
    // conscience adjustments are skipped.
    const bool lowConscience = C <= 59;
    const bool highConscience = C >= 142;
    // Wide locals: a stored mood out of range cannot overflow before the clamp below.
    int64_t P = Pleasure, A = Arousal, Dm = Dominance;
    const Npc* partner = deed.DeedNpcSource.get();

    switch (deed.Type) {
    case D::Win:
        // With Sensitivity 0, S is 100: Pleasure gains 5, Arousal gains 2, and a remembered win
        // lasts 100 / 40 + 2 = 4.
        P += S / 20;
        if (lowConscience) {
            P -= R(1, 3);
            A -= 1;
        } else if (highConscience) {
            P += R(1, 3);
        }
        A += S / 50;
        if (D100() <= metadata.MemoryWinProbability)
            AddMemory(M::Win, static_cast<int32_t>(S / 40 + 2), 1, deed.DeedSourceTeamId);
        break;
    case D::Loss:
        P -= S / 20;
        if (lowConscience)
            P += R(1, 3);
        else if (highConscience)
            P -= R(1, 3);
        A -= S / 50;
        if (D100() <= metadata.MemoryWinProbability)
            AddMemory(M::Loss, static_cast<int32_t>(S / 40 + 2), 1, deed.DeedSourceTeamId);
        break;
    case D::Scoring:
        Dm += S / 20;
        if (lowConscience) {
            Dm -= R(1, 5);
        } else if (highConscience) {
            A += 1;
            Dm += R(1, 5);
        }
        if (E > 121) {
            A += 1;
            Dm += R(1, 5);
        }
        A += S / 60;
        break;
    // Leaves the mood and the memories untouched.
    case D::ScoringAgainst:
        break;
    case D::Humiliation:
        P -= S / 10;
        if (lowConscience)
            P += R(1, 3);
        else if (highConscience)
            P -= R(1, 3);
        A += 5;
        if (D100() <= metadata.MemoryWinProbability) AddMemory(M::Humiliation, R(5, 12), 1, deed.DeedSourceTeamId);
        break;
    case D::ContractSuccess:
        P += 25;
        A += 25;
        // Each term lies in 0..20, so the sum runs from -20 to 40. With all three traits at their
        // middle it is 10 - 10 + 10 = 10.
        Dm += O / 10 - C / 10 + F / 10;
        if (E <= 99) Dm -= 5;
        if (S >= 152) Dm += 10;
        // Added without a roll, unlike the memory of a failure.
        AddMemory(M::ContractSuccess, static_cast<int32_t>(S / 10 + 3), 2, std::string());
        break;
    case D::ContractFailure: {
        // Kept because great openness replaces the rise of 10 instead of adding to it. From
        // Arousal 20 with O and E at 150 the steps are 30, then 20 + 5 = 25, then 30; with S at 59
        // or less, 10 comes off again.
        const int64_t arousalBefore = A;
        P -= 5;
        A += 10;
        if (O <= 59) Dm += 5;
        if (O >= 142) {
            A = arousalBefore + 5;
            Dm -= 10;
        }
        if (F <= 59) Dm += 5;
        if (E >= 142) {
            A += 5;
            Dm += 5;
        }
        if (S <= 59) {
            A -= 10;
            Dm -= 5;
        }
        if (D100() <= metadata.MemoryContractFailureProbability)
            AddMemory(M::ContractFailure, static_cast<int32_t>(S / 20 + 3), 3, std::string());
        break;
    }
    case D::Awards:
        P += S / 20;
        if (lowConscience) {
            P -= R(1, 5);
            A -= 3;
        } else if (highConscience) {
            P += R(1, 5);
            A += 1;
        }
        A += S / 30;
        AddMemory(M::Awards, static_cast<int32_t>(S / 10 + 1), 2, std::string());
        break;
    case D::AwardsToSomeoneElse:
        // Both traits must be low; one of them alone leaves the mood unchanged.
        if (O <= 59 && F <= 59) {
            P -= 3;
            A -= 5;
            Dm -= 10;
        }
        break;
    case D::CupWon:
        P += 25;
        A += 10;
        Dm += 10;
        AddMemory(M::CupWon, static_cast<int32_t>(S / 20), 2, std::string());
        break;
    case D::BreakUp:
    case D::Divorce:
        // The strongest swing along with the opposite case below: S at 100 takes 50 from both
        // Pleasure and Dominance, and S at 200 takes 100.
        P -= S / 2;
        Dm -= S / 2;
        if (lowConscience)
            P += R(1, 3);
        else if (highConscience)
            P -= R(1, 10);
        A -= R(5, 50);
        if (deed.Type == D::BreakUp) {
            AddMemory(M::Breakup, R(5, 15), 1, partner);
        } else {
            // A divorce costs more on all three axes, on top of the shared part, and draws its
            // memory from a longer range.
            P -= R(5, 10);
            Dm -= R(5, 10);
            A -= R(5, 10);
            AddMemory(M::Divorce, R(10, 25), 1, partner);
        }
        break;
    case D::Dating:
    case D::Wedding:
        P += S / 2;
        Dm += S / 2;
        if (lowConscience) {
            P -= R(1, 3);
            A -= 3;
        } else if (highConscience) {
            P += R(1, 3);
        }
        A += R(5, 50);
        if (deed.Type == D::Dating) {
            AddMemory(M::Dating, R(5, 15), 2, partner);
        } else {
            P += R(5, 10);
            Dm += R(5, 10);
            A += R(5, 10);
            AddMemory(M::Wedding, R(10, 25), 1, partner);
            // With an empty id the wedding still changes the mood and is remembered, but the
            // chronicle is not told.
            if (!playerId.empty()) PersonalityHooks::ChronicleWedding(playerId);
        }
        break;
    case D::Congratulate:
        A += S / 40;
        // One trait at 102 or more is enough to take praise well. With all at 100, Arousal rises
        // by 2 and Dominance falls by 2.
        if (O >= 102 || F >= 102 || S >= 102)
            Dm += O / 40;
        else
            Dm -= O / 40;
        break;
    case D::Criticize:
        A += S / 40;
        // Here openness alone decides, against a higher bar: O at 160 gains 3 Dominance, O at 100
        // loses 2.
        if (O >= 152)
            Dm += O / 50;
        else
            Dm -= O / 50;
        break;
    }
    // Bounding once at the end lets gains and losses of one deed offset each other first. From
    // Pleasure 95, a gain of 10 and a loss of 1 make 104 and end at 100, where bounding after each
    // step would end at 99.
    Pleasure = Clamp(P);
    Arousal = Clamp(A);
    Dominance = Clamp(Dm);
}

void NpcPersonnality::AddMemory(NpcMemory::MemoryType type, int32_t duration, int32_t decayRate,
                                const std::string& otherTeamId) {
    auto memory = std::make_shared<NpcMemory>(type, duration, decayRate);
    memory->OtherEntityTeamId = otherTeamId;
    ListMemories.push_back(std::move(memory));
}

void NpcPersonnality::AddMemory(NpcMemory::MemoryType type, int32_t duration, int32_t decayRate, const Npc* partner) {
    auto memory = std::make_shared<NpcMemory>(type, duration, decayRate);
    if (partner) {
        // Name and gender are copied out, so the memory does not depend on the partner object
        // afterwards. Without a partner these fields keep their defaults.
        memory->OtherEntityNpcName = partner->FirstName;
        memory->OtherEntityNpcGender = partner->Gender;
    }
    ListMemories.push_back(std::move(memory));
}

void NpcPersonnality::UpdateMemories() {
    for (auto& m : ListMemories)
        if (m) m->UpdateDecay();
    // Runs after the decay, so a memory whose duration has just run out goes the same day,
    // together with null entries.
    std::erase_if(ListMemories, [](const auto& m) { return !m || m->Duration <= 0; });
    daysSinceLastTalk += 1;
}

void NpcPersonnality::ClearMemories() { ListMemories.clear(); }

std::shared_ptr<NpcMemory> NpcPersonnality::GetBestMemory() const {
    // A null entry counts as duration 0 and cannot outrank a memory that still lasts.
    return ListExtensions::MaxByOrDefault(ListMemories, [](const auto& m) { return m ? m->Duration : 0; });
}

void NpcPersonnality::OnContractSuccess() {
    std::erase_if(ListMemories,
                  [](const auto& m) { return !m || m->Type == NpcMemory::MemoryType::ContractFailure; });
}

void NpcPersonnality::UpdateRelationships(const Npc& player, const MornelMetadata& metadata,
                                          const ProceduralTextMetadata* textMetadata) {
    // The roll comes last, so no number is drawn for a person who is in love or has no room for a
    // friend. The size is cast to a signed type because a negative MaxFriends would otherwise
    // compare as a huge unsigned number.
    if (!IsInLove() && static_cast<int64_t>(ListRelationships.size()) < metadata.MaxFriends &&
        D100() <= metadata.ProbabilityToCreateNewRelationships) {
        const int32_t own = player.IsFemale() ? Npc::GENDER_FEMALE : Npc::GENDER_MALE;
        const int32_t opposite = player.IsFemale() ? Npc::GENDER_MALE : Npc::GENDER_FEMALE;
        // A roll of 4 or less gives a friend of the person's own gender.
        const int32_t gender = D100() > 4 ? opposite : own;

        auto friendNpc = std::make_shared<GenericNpc>();
        // Without text metadata the first name and the city stay at their defaults; the last name
        // hook is called either way and receives the null pointer.
        if (textMetadata)
            friendNpc->FirstName = ProceduralTextSample::TextOf(gender == Npc::GENDER_FEMALE
                                                                    ? textMetadata->ListFirstNamesFemale.get()
                                                                    : textMetadata->ListFirstNamesMale.get());
        friendNpc->Age = R(21, 45);
        friendNpc->Gender = gender;
        if (textMetadata) friendNpc->OriginCity = ProceduralTextSample::TextOf(textMetadata->ListCities.get());
        friendNpc->Name = PersonalityHooks::DrawLastName(textMetadata);

        // Added before the daily loop, so a new relationship lives its first day at once.
        ListRelationships.push_back(std::make_shared<NpcRelationship>(friendNpc));
        Logger::Log(player.Name + " has a new friend: " + friendNpc->GetCompleteName());
    }
    // By index: a relationship's day may apply a deed to this personality, never add or remove one.
    for (size_t i = 0; i < ListRelationships.size(); ++i)
        if (auto r = ListRelationships[i]) r->OnDayPassed(*this, metadata);
    // Dead relationships are removed after the loop, because erasing inside it would shift the
    // indexes still to be visited.
    std::erase_if(ListRelationships, [](const auto& r) { return !r || r->IsDead(); });
    if (D100() < metadata.ProbabilityToBalanceHumors) BalancePadIfPossible();
}

// Moves 20 points from an axis above 50 to one below -50, at most once for each low axis, so the
// sum of the three stays the same. From (-60, -70, 90) Pleasure takes 20 from Dominance, giving
// (-40, -70, 70), then Arousal does so too, giving (-40, -50, 50). A low axis with no other above
// 50 is left alone.
void NpcPersonnality::BalancePadIfPossible() {
    bool skipArousal = false;
    if (Pleasure < -50) {
        if (Arousal > 50) {
            Pleasure += 20;
            Arousal -= 20;
            skipArousal = true;
        } else if (Dominance > 50) {
            Pleasure += 20;
            Dominance -= 20;
        }
    }
    if (!skipArousal && Arousal < -50) {
        if (Pleasure > 50) {
            Arousal += 20;
            Pleasure -= 20;
        } else if (Dominance > 50) {
            Arousal += 20;
            Dominance -= 20;
        }
    }
    if (Dominance < -50) {
        if (Pleasure > 50) {
            Dominance += 20;
            Pleasure -= 20;
        } else if (Arousal > 50) {
            Dominance += 20;
            Arousal -= 20;
        }
    }
}

void NpcPersonnality::OnNewSeasonStarted() {
    for (auto& r : ListRelationships)
        if (r) r->OnSeasonEnded();
    // Cup wins are the one kind of memory carried into the new season.
    std::erase_if(ListMemories, [](const auto& m) { return !m || m->Type != NpcMemory::MemoryType::CupWon; });
    daysSinceLastTalk = 0;
    // Integer division rounds towards zero: -75 becomes -37 and 1 becomes 0.
    Pleasure /= 2;
    Arousal /= 2;
    Dominance /= 2;
}

// Gives the first love interest in list order, or null when there is none.
std::shared_ptr<NpcRelationship> NpcPersonnality::GetLoveRelationship() const {
    for (const auto& r : ListRelationships)
        if (r && r->IsLoveInterest()) return r;
    return nullptr;
}

bool NpcPersonnality::HasBeenTalkedToRecently(const MornelMetadata& metadata) const {
    // The limit itself still counts as recent: with DaysBeforeTalks at 3, days 0 to 3 give true
    // and day 4 gives false. A new season resets the counter to 0, so it starts as recently talked
    // to.
    return daysSinceLastTalk <= metadata.DaysBeforeTalks;
}

} // namespace VexoEngine20
