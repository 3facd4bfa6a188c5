/*
 * Holds what the benchmarks measure with: a count of allocations, two CPU clocks and the list of
 * goals. Replacing the global operator new lets the count cover C++ allocations without changes to
 * the measured code.
 */
#include "bench/Bench.h"

#include <sys/resource.h>

#include <cstdlib>
#include <ctime>
#include <new>

namespace {

// One count per thread needs no lock and keeps other threads' allocations out of a benchmark's
// figure.
thread_local std::uint64_t s_allocations = 0;

std::vector<bench::Goal>& GoalList() {
    // Built at first use, because figures at namespace scope in other source files may be
    // constructed before this file's own globals.
    static std::vector<bench::Goal> s_goals;
    return s_goals;
}

}  // namespace

// The array and non-throwing forms lead here. The sanitizers replace all forms with their own, and count nothing.
#ifndef LANDLORD_BENCH_KEEPS_ALLOCATOR
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++s_allocations;
    // malloc may return null for zero bytes, so one is asked for and null can only mean failure.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace bench {

Figure::Figure(Goal goal) {
    GoalList().push_back(std::move(goal));
}

const std::vector<Goal>& Goals() {
    return GoalList();
}

std::uint64_t Allocations() {
    return s_allocations;
}

CountAllocations::~CountAllocations() {
    // Read before the counter is stored, since adding an entry to the map may allocate too. 500
    // calls over 100 iterations are reported as 5.
    const auto count = static_cast<double>(Allocations() - m_start);
    m_state.counters[kCounter] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

std::chrono::nanoseconds CpuTime() {
    std::timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

std::chrono::microseconds ProcessCpuTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto time = [](const timeval& value) {
        return std::chrono::seconds(value.tv_sec) + std::chrono::microseconds(value.tv_usec);
    };
    return time(usage.ru_utime) + time(usage.ru_stime);
}

}  // namespace bench
