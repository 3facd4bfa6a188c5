// What the benchmarks of `landlord-bench` share. Each area has one source file, which registers its benchmarks as
// usual and declares the figures to be printed once all have run:
//
//     BENCHMARK(Rules_Sort);
//     BENCHMARK(Rules_GetCardType);
//     const bench::Figure kClassify{{.name = "Rules_GetCardType", .floor = "Rules_Sort", .maxRatio = 2}};
//
// Times are CPU times per iteration, so that a busy machine disturbs them little, unless a benchmark asks for the wall
// clock (`UseRealTime`).
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

/// One line of the summary. The names are those that the benchmarks are reported under.
struct Goal {
    std::string name;
    std::string floor;  ///< The benchmark of the least that the same job could cost.
    std::optional<double> maxRatio;
    std::optional<std::chrono::duration<double>> maxTime;
    std::optional<double> maxAllocations;  ///< Per iteration; needs `CountAllocations`.
    /// Upper bounds of counters that the benchmark reports, such as "draw calls" or "MB".
    std::vector<std::pair<std::string, double>> maxCounters;
    /// With `maxRatio`: met as well while no more than this above the floor, where the floor is so small that a
    /// ratio alone would ask for more than anyone could notice.
    std::optional<std::chrono::duration<double>> orAboveFloor;
    /// A counter that the figure is, shown and judged in place of its time, such as "MB".
    std::string counter;
    /// With `counter`: how far above the floor's the figure may be.
    std::optional<double> maxAboveFloor;
};

/// Adds a goal to the summary, as a constant at namespace scope.
struct Figure {
    explicit Figure(Goal goal);
};

const std::vector<Goal>& Goals();

/// How often this thread has called `operator new`. What C libraries allocate is not counted.
std::uint64_t Allocations();

/// Made just before the timed loop, it reports the loop's allocations per iteration when it goes out of scope.
class CountAllocations {
public:
    static constexpr const char* kCounter = "allocations";

    explicit CountAllocations(benchmark::State& state) : m_state(state) {}
    ~CountAllocations();
    CountAllocations(const CountAllocations&) = delete;
    CountAllocations& operator=(const CountAllocations&) = delete;

private:
    benchmark::State& m_state;
    std::uint64_t m_start = Allocations();
};

/// This thread's CPU time, for a benchmark that times itself (`UseManualTime`), such as one that reports a median.
std::chrono::nanoseconds CpuTime();

/// The CPU time of every thread of this process, the driver's and the sound's included.
std::chrono::microseconds ProcessCpuTime();

}  // namespace bench
