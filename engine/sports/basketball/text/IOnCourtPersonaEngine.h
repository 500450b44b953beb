#pragma once
#include "engine/sports/common/CourtCommentary.h"

namespace VexoEngine20 {

class PersonaCourtSamples;
class BasketballPlayer;

// Live basketball commentary: match events may produce a line the screen then shows.
using IOnCourtPersonaEngine = CourtCommentary<BasketballPlayer, PersonaCourtSamples>;

} // namespace VexoEngine20
