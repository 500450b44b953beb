/*
 * Defines the authored templates of the feed as one base record with small subclasses. Only the
 * interview sample adds stored fields and its own Visit; the others inherit the base one and
 * mainly serve as distinct types, so a list of summaries cannot take a stats sample.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// Base of the authored feed templates: an id, a kind and the template text.
class PersonaSample : public Platform::Record {
    VEXO_RECORD(PersonaSample)
    static inline const std::string COMMENTATOR_ID = "c";
    static inline const std::string JOURNALIST_ID = "j";
    static inline const std::string ANALYTICS_ID = "a";
    static inline const std::string FAN_ID = "f";

    static constexpr int32_t PERSONA_TYPE_SUMMARY = 0;
    static constexpr int32_t PERSONA_TYPE_END_SUMMARY = 1;
    static constexpr int32_t PERSONA_TYPE_INNING = 2;
    static constexpr int32_t PERSONA_TYPE_INTERVIEW = 3;
    static constexpr int32_t PERSONA_TYPE_STATS = 4;
    static constexpr int32_t PERSONA_TYPE_FAN = 5;

    // Codes for the condition and condition2 fields of PersonaInterviewSample, which both start at
    // none.
    static constexpr int32_t PERSONA_CONDITION_NONE = 0;
    static constexpr int32_t PERSONA_CONDITION_BATTER = 1;
    static constexpr int32_t PERSONA_CONDITION_PITCHER = 2;
    static constexpr int32_t PERSONA_CONDITION_COACH = 3;
    static constexpr int32_t PERSONA_CONDITION_HOMERUN = 4;

    int32_t id = 0;
    int32_t type = 0;
    std::string message;

    void Visit(Platform::Archive& a) override;
};

class PersonaInterviewSample : public PersonaSample {
    VEXO_RECORD(PersonaInterviewSample)
    bool fromWinner = false;
    // The three flags are independent booleans: nothing here stops several, or none, from being
    // set.
    bool fromLoser = false;
    bool fromTeammate = false;
    int32_t condition = PERSONA_CONDITION_NONE;
    int32_t condition2 = PERSONA_CONDITION_NONE;

    void Visit(Platform::Archive& a) override;
};

class PersonaStatsSample : public PersonaSample {
    VEXO_RECORD(PersonaStatsSample)
    static inline const std::string STATS_ANALYST_NAME = "Marisca";
};

class PersonaSummarySample : public PersonaSample {
    VEXO_RECORD(PersonaSummarySample)
};

// A team's own post after a game; `type` says which result it comments.
class PersonaTeamSample : public PersonaSample {
    // These codes reuse the numbers of the base class, so `type` must be read by class: 0 is a win
    // here but PERSONA_TYPE_SUMMARY there.
    VEXO_RECORD(PersonaTeamSample)
    static constexpr int32_t TYPE_WIN = 0;
    static constexpr int32_t TYPE_LOSS = 1;
    static constexpr int32_t TYPE_ALL_STAR = 2;
};

} // namespace VexoEngine20
