/*
 * Builds a pitcher's line, turning the innings number into text through
 * Strings::formatInningsPitcher; the batting-only counters keep their zeros.
 */
#include "engine/sports/baseball/game/BaseballGameStats.h"

#include "engine/core/Strings.h"

namespace VexoEngine20 {

BaseballGameStats::BaseballGameStats(double innings, int hits, int runs, int walks, int strikeouts)
    : Hits(hits), Runs(runs), Walks(walks), Strikeouts(strikeouts), Innings(Strings::formatInningsPitcher(innings)) {}

} // namespace VexoEngine20
