// The benchmarks run with the allocator set up as the program sets it at start.
#include <benchmark/benchmark.h>

#include "core/common/process_memory.h"

int main(int argc, char** argv) {
    KeepFreedMemoryForReuse();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
