#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// A console reporter that also keeps each benchmark's CPU time per iteration, so a benchmark can
// be printed against its peer of the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                FNanoseconds[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }

    void PrintRatio(const std::string& measured, const std::string& peer) const
    {
        const auto a = FNanoseconds.find(measured);
        const auto b = FNanoseconds.find(peer);
        if (a == FNanoseconds.end() || b == FNanoseconds.end() || b->second <= 0)
            return;
        std::printf("  %-20s %9.1f ns  = x%.2f %s (%.1f ns)\n", measured.c_str(), a->second, a->second / b->second,
                    peer.c_str(), b->second);
    }

private:
    std::map<std::string, double> FNanoseconds;
};
