// Runs the benchmarks, then prints each figure beside its floor. Takes Google Benchmark's options. Windows open on a
// virtual display of the bench's own, where Xvfb is installed, unless SDL_VIDEODRIVER chooses another.
//
// `landlord-bench --attack ROW --port PORT [--seconds S]` instead makes the attack of one of the flood rows (19, 199,
// 400, codes, codes-one-phone, guessers, guests, uploads, held-uploads, slow-uploads, half-headers) on a stand-in that
// is already running on that loopback port, for S seconds (60 at most, as in the benchmark), so that a person can play
// beside it.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "bench/Bench.h"
#include "bench/StandInProgram.h"
#include "support/Xvfb.h"

namespace {

struct Measurement {
    double seconds = 0;
    std::optional<double> allocations;
    std::map<std::string, double> counters;
};

class Collector : public benchmark::ConsoleReporter {
public:
    Collector() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A benchmark that is repeated is judged by its median, which a moment of the machine's other work moves
            // little; one that is not, by its only run.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type == Run::RT_Iteration || median) && run.iterations > 0) Collect(run);
        }
    }

    const Measurement* Find(const std::string& name) const {
        const auto found = m_measurements.find(name);
        return found == m_measurements.end() ? nullptr : &found->second;
    }

private:
    void Collect(const Run& run) {
        const benchmark::BenchmarkName& name = run.run_name;
        Measurement& measurement = m_measurements[name.function_name + (name.args.empty() ? "" : "/" + name.args)];
        const bool byCpu = name.time_type.empty() || name.time_type == "process_time";
        measurement.seconds =
            (byCpu ? run.cpu_accumulated_time : run.real_accumulated_time) / static_cast<double>(run.iterations);
        const auto allocations = run.counters.find(bench::CountAllocations::kCounter);
        if (allocations != run.counters.end()) measurement.allocations = allocations->second.value;
        for (const auto& [counter, value] : run.counters) measurement.counters[counter] = value.value;
    }

    std::map<std::string, Measurement> m_measurements;
};

std::string Number(double value, const char* unit = "") {
    char text[32];
    std::snprintf(text, sizeof text, value < 1000 ? "%.3g%s" : "%.0f%s", value, unit);
    return text;
}

std::string Time(double seconds) {
    if (seconds < 1e-6) return Number(seconds * 1e9, " ns");
    if (seconds < 1e-3) return Number(seconds * 1e6, " us");
    return Number(seconds * 1e3, " ms");
}

std::optional<double> CounterOf(const Measurement& measurement, const std::string& counter) {
    const auto found = measurement.counters.find(counter);
    return found == measurement.counters.end() ? std::nullopt : std::optional(found->second);
}

/// The figure as the summary shows it: its time, or the counter that it is.
std::string Shown(const bench::Goal& goal, const Measurement& measurement) {
    if (goal.counter.empty()) return Time(measurement.seconds);
    const std::optional<double> value = CounterOf(measurement, goal.counter);
    return value ? Number(*value, (" " + goal.counter).c_str()) : "-";
}

/// A counter's figure is judged by how far it is above its floor, which may be nothing.
std::string Ratio(const bench::Goal& goal, const Measurement& figure, const Measurement& floor) {
    return goal.counter.empty() ? Number(figure.seconds / floor.seconds, "x") : "-";
}

std::string Verdict(const bench::Goal& goal, const Measurement& figure, const Measurement* floor) {
    std::string text;
    const auto judge = [&text](bool met, const std::string& limit) {
        text += (text.empty() ? "" : ", ") + limit + (met ? " met" : " MISSED");
    };
    if (goal.maxRatio && floor) {
        double most = *goal.maxRatio * floor->seconds;
        std::string limit = Number(*goal.maxRatio, "x");
        if (goal.orAboveFloor) {
            most = std::max(most, floor->seconds + goal.orAboveFloor->count());
            limit += " or +" + Time(goal.orAboveFloor->count());
        }
        judge(figure.seconds <= most, limit);
    }
    if (goal.maxTime) judge(figure.seconds <= goal.maxTime->count(), Time(goal.maxTime->count()));
    if (goal.maxAllocations) {
        judge(figure.allocations && *figure.allocations <= *goal.maxAllocations,
              Number(*goal.maxAllocations, " allocations"));
    }
    if (goal.maxAboveFloor && floor) {
        const std::optional<double> value = CounterOf(figure, goal.counter);
        const std::optional<double> below = CounterOf(*floor, goal.counter);
        judge(value && below && *value <= *below + *goal.maxAboveFloor,
              "+" + Number(*goal.maxAboveFloor, " ") + goal.counter + " over the floor");
    }
    for (const auto& [counter, most] : goal.maxCounters) {
        const auto found = figure.counters.find(counter);
        const bool measured = found != figure.counters.end();
        judge(measured && found->second <= most,
              (measured ? Number(found->second) : std::string("no")) + " of " + Number(most) + " " + counter);
    }
    return text;
}

void PrintSummary(const Collector& results) {
    constexpr const char* kRow = "%-40s %9s %9s %7s %7s  %-30s %s\n";
    std::printf("\n");
    std::printf(kRow, "Figure", "Time", "Floor", "Ratio", "Allocs", "Floor is", "Goal");
    for (const bench::Goal& goal : bench::Goals()) {
        const Measurement* figure = results.Find(goal.name);
        if (!figure) continue;
        const Measurement* floor = results.Find(goal.floor);
        std::printf(kRow, goal.name.c_str(), Shown(goal, *figure).c_str(), floor ? Shown(goal, *floor).c_str() : "-",
                    floor ? Ratio(goal, *figure, *floor).c_str() : "-",
                    figure->allocations ? Number(*figure->allocations).c_str() : "-", goal.floor.c_str(),
                    Verdict(goal, *figure, floor).c_str());
    }
}

/// A real window, as a person has, and on a display that nothing else draws on; null when the caller chose a driver
/// or there is no Xvfb, and the windows are those that the caller's SDL_VIDEODRIVER or the benchmarks' default give.
std::unique_ptr<support::Xvfb> OwnDisplay() {
    if (std::getenv("SDL_VIDEODRIVER") || !support::Xvfb::find()) {
        std::printf("Windows: %s\n", std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "offscreen");
        return nullptr;
    }
    auto display = std::make_unique<support::Xvfb>();
    if (display->display().empty()) {
        std::printf("Windows: offscreen, since Xvfb did not start\n");
        return nullptr;
    }
    display->useForWindows();
    std::printf("Windows: x11 on Xvfb, display %s\n", display->display().c_str());
    return display;
}

/// A whole number, or 0.
int Whole(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

/// The attack that the command line asks for, if it asks for one; gives the exit status.
std::optional<int> AttackAsked(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
    if (!options.contains("--attack")) return std::nullopt;
    constexpr int kLongest = 60;
    const int port = Whole(options["--port"]);
    const int seconds = options.contains("--seconds") ? Whole(options["--seconds"]) : kLongest;
    if (argc % 2 == 0 || port <= 0 || port > 65535 || seconds <= 0) {
        std::fprintf(stderr, "Usage: landlord-bench --attack ROW --port PORT [--seconds S]\n");
        return EXIT_FAILURE;
    }
    const auto requests = bench::Attack(options["--attack"], static_cast<std::uint16_t>(port),
                                        std::chrono::seconds(std::min(seconds, kLongest)));
    if (!requests) {
        std::fprintf(stderr, "landlord-bench: no attack %s\n", options["--attack"].c_str());
        return EXIT_FAILURE;
    }
    std::printf("%s: %llu requests\n", options["--attack"].c_str(), static_cast<unsigned long long>(*requests));
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> status = AttackAsked(argc, argv)) return *status;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::unique_ptr<support::Xvfb> display = OwnDisplay();
    Collector results;
    benchmark::RunSpecifiedBenchmarks(&results);
    PrintSummary(results);
    benchmark::Shutdown();
}
