// libFuzzer target: any byte string either loads into an FxAll graph or is refused with a
// SerializationError. What loads must write back and load again to an equal graph.
// With NRBF_WRITE_CORPUS=<dir> set, the binary writes its seed files there and exits.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/serialization/Install.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/RecordOps.h"
#include "platform/serialization/TypeRegistry.h"

#include "FuzzSeeds.h"

using namespace Platform;
using namespace FuzzSeeds;

namespace {

// Small caps keep each run fast and memory-bound.
constexpr Nrbf::Limits FUZZ_LIMITS{.maxBytes = 1 << 20, .maxDepth = 64, .maxRecords = 200000};

void WriteCorpus(const std::string& dir) {
    for (int v = 0; v < 3; ++v) {
        auto bytes = Nrbf::Write(Seed(v));
        std::ofstream(dir + "/seed" + std::to_string(v) + ".binary", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSeeds::Install();
    if (const char* dir = std::getenv("NRBF_WRITE_CORPUS")) {
        WriteCorpus(dir);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::shared_ptr<FxAll> loaded;
    try {
        loaded = Nrbf::Read<std::shared_ptr<FxAll>>(std::span(data, size), FUZZ_LIMITS);
    } catch (const SerializationError&) {
        return 0; // refused, as it should be
    }
    if (!loaded) std::abort(); // success must give a value
    // Our own output may be larger (every member written, shared arrays copied): default caps.
    auto again = Nrbf::Read<std::shared_ptr<FxAll>>(Nrbf::Write(loaded));
    std::string where;
    if (!DeepEquals(*loaded, *again, &where)) {
        std::fprintf(stderr, "round trip changed %s\n", where.c_str());
        std::abort();
    }
    return 0;
}
