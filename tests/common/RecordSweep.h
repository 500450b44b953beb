#pragma once
// The sweep over record types: a record with every visited member set to something other than
// its default must come back equal from the binary format, from JSON and from the deep clone.
// A member a format leaves out, a name listed twice or a load constructor that draws a random
// number is reported, naming the type and the member.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/Record.h"

namespace VexoTest {

struct SweepLimits {
    int MaxDepth = 4;          // objects nested below the root
    size_t MaxObjects = 400;   // records created for one root
};

// Sets every member Visit lists to a value other than the one it holds: bools flipped, numbers
// moved off their value, texts extended, date-times set, enums given another value, optionals
// engaged, lists and maps given one or two more entries, objects created (a registered class the
// slot accepts, none of a class already on the path) and filled in turn, down to the limits.
void FillRecord(Platform::Record& r, const SweepLimits& limits = {});

// The checks on a filled record: member names unique per class (on every record of the graph),
// the binary round trip, the JSON round trip and the deep clone equal to it, and no random draw
// while the readers and the clone create records. Empty when it passes.
std::vector<std::string> CheckRoundTrips(const Platform::Record& filled);

// The whole sweep of one registered type: created through the registry (drawing nothing), its
// members compared with a fresh one after filling (each must have changed), then the checks.
std::vector<std::string> SweepRecordType(std::string_view typeName, const SweepLimits& limits = {});

} // namespace VexoTest
