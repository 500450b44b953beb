/*
 * Describes authored sentences and the conditions under which they fit. TreskoSample carries the
 * text and a type, and the derived records add counts or categories that are compared when a
 * sentence is looked for.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/Record.h"

namespace VexoEngine20 {

// The kind of game a game-report sentence fits.
enum class TreskoSampleType : int32_t {
    // Fits any game in the title and conclusion lists; the validator does not accept it for
    // intros.
    None = -1,
    Generic = 0,
    Dominant = 1,
    BackAndForth = 2,
    Rally = 3,
    Close = 4,
    ExtraInnings = 5,
};

// One authored sentence of a sport's game report; the kinds below add what it fits.
class TreskoSample : public Platform::Record {
    VEXO_RECORD(TreskoSample)
    std::string Text;
    TreskoSampleType Type = TreskoSampleType::Generic;

    void Visit(Platform::Archive& a) override;
};

class TreskoConclusionSample final : public TreskoSample {
    VEXO_RECORD(TreskoConclusionSample)
    bool Behind = false;

    void Visit(Platform::Archive& a) override;
};

class TreskoHitSample final : public TreskoSample {
    VEXO_RECORD(TreskoHitSample)
    int32_t HitsCount = 0;

    void Visit(Platform::Archive& a) override;
};

// The validator wants one entry with both fields at -1, meaning any count. The defaults are 0, so
// a fallback entry must set -1 itself.
class TreskoKSample final : public TreskoSample {
    VEXO_RECORD(TreskoKSample)
    int32_t KCount = 0;
    int32_t Outs = 0;

    void Visit(Platform::Archive& a) override;
};

// Here too, -1 in both fields marks the entry for any count.
class TreskoOutSample final : public TreskoSample {
    VEXO_RECORD(TreskoOutSample)
    int32_t Outs = 0;
    int32_t Hits = 0;

    void Visit(Platform::Archive& a) override;
};

// The validator looks for Performance in steps of ten from 40 to 90, and for the other two fields
// from 0 to 2.
class TreskoPitcherSample final : public TreskoSample {
    VEXO_RECORD(TreskoPitcherSample)
    int32_t Performance = 0;
    int32_t PlayerRatingCategory = 0;
    int32_t GameScoreType = 0;

    void Visit(Platform::Archive& a) override;
};

class TreskoInterviewSample final : public TreskoSample {
    VEXO_RECORD(TreskoInterviewSample)
    bool CanBeUsedForPersona = false;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
