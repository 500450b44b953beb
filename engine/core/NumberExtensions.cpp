/*
 * Prints a double through a fixed pattern, without scaling by 100: 0.256 gives "0.3", "0.26",
 * "0.256" and "0" in turn, so a fraction must be multiplied beforehand.
 */
#include "engine/core/NumberExtensions.h"

#include "platform/system/Format.h"

namespace VexoEngine20 {

std::string NumberExtensions::ToSimplePercentageString(double number) { return Platform::Format("{0:0.0}", number); }
std::string NumberExtensions::ToDoublePercentageString(double number) { return Platform::Format("{0:0.00}", number); }
std::string NumberExtensions::ToPercentageString(double number) { return Platform::Format("{0:0.000}", number); }
std::string NumberExtensions::ToIntPercentageString(double number) { return Platform::Format("{0:0}", number); }

} // namespace VexoEngine20
