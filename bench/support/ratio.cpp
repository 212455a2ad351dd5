#include "support/ratio.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

namespace bench {
namespace {

// Keeps the console output and remembers the real time per iteration of every benchmark, the fastest of its
// repetitions: other work on the machine only ever slows a run down.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal: the colour reset that ends each row would otherwise lead the next line,
    // and the ratio lines must start at the beginning of theirs for whoever reads them.
    RecordingReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations <= 0 || run.error_occurred) continue;
            benchmark::BenchmarkName name = run.run_name;
            name.repetitions.clear();
            const double t = run.GetAdjustedRealTime();
            auto [it, fresh] = times.emplace(name.str(), t);
            if (!fresh) it->second = std::min(it->second, t);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int RunAndReport(int argc, char** argv, const std::vector<Ratio>& ratios) {
    // Repetitions of the engine and the raw side take turns in a random order, so that a burst of other
    // work on the machine does not land on one side only. A flag given on the command line still wins.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::cout.flush();
    int status = 0;
    for (const auto& r : ratios) {
        auto engine = reporter.times.find(r.engineBenchmark);
        auto raw = reporter.times.find(r.rawBenchmark);
        if (engine == reporter.times.end() || raw == reporter.times.end() || raw->second <= 0) {
            std::fprintf(stderr, "ratio %s: benchmark %s or %s did not run\n", r.name.c_str(),
                         r.engineBenchmark.c_str(), r.rawBenchmark.c_str());
            status = 1;
            continue;
        }
        std::printf("ratio %s %.3f\n", r.name.c_str(), engine->second / raw->second);
    }
    std::fflush(stdout);
    return status;
}

}  // namespace bench
