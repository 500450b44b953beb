/*
 * Stores the game-report sentences. Each derived kind first lets TreskoSample write or read the
 * shared Text and Type, then adds the fields that say when its sentence fits.
 */
#include "engine/text/articles/TreskoSample.h"

#include "platform/serialization/Archive.h"

namespace VexoEngine20 {

void TreskoSample::Visit(Platform::Archive& a) {
    a.Field("Text", Text);
    a.Field("Type", Type);
}

void TreskoConclusionSample::Visit(Platform::Archive& a) {
    // The base call is needed because this override replaces it; without the call, Text and Type
    // would keep their defaults when a record is read.
    TreskoSample::Visit(a);
    a.Field("Behind", Behind);
}

void TreskoHitSample::Visit(Platform::Archive& a) {
    TreskoSample::Visit(a);
    a.Field("HitsCount", HitsCount);
}

void TreskoKSample::Visit(Platform::Archive& a) {
    TreskoSample::Visit(a);
    a.Field("KCount", KCount);
    a.Field("Outs", Outs);
}

void TreskoOutSample::Visit(Platform::Archive& a) {
    TreskoSample::Visit(a);
    a.Field("Outs", Outs);
    a.Field("Hits", Hits);
}

void TreskoPitcherSample::Visit(Platform::Archive& a) {
    TreskoSample::Visit(a);
    a.Field("Performance", Performance);
    a.Field("PlayerRatingCategory", PlayerRatingCategory);
    a.Field("GameScoreType", GameScoreType);
}

void TreskoInterviewSample::Visit(Platform::Archive& a) {
    TreskoSample::Visit(a);
    a.Field("CanBeUsedForPersona", CanBeUsedForPersona);
}

} // namespace VexoEngine20
