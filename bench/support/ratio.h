// Prints the comparison line every benchmark program ends with: "ratio NAME VALUE" (engine time / raw time).
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {

struct Ratio {
    std::string name;
    std::string engineBenchmark;  // benchmark names as registered
    std::string rawBenchmark;
};

// Runs every registered benchmark, then prints one ratio line per entry, in order, last in the output.
int RunAndReport(int argc, char** argv, const std::vector<Ratio>& ratios);

}  // namespace bench
