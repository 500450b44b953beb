#pragma once
// Each benchmark's main calls the composition root it uses, then hands over to this.
#include <benchmark/benchmark.h>

namespace VexoBench {

inline int Run(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace VexoBench
