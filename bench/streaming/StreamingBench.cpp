// How long reading the app's form description takes: decoding the binary stream, building the
// components from it, and, as the peer, parsing the same form from its text description (what
// the program would pay without compiling the form at build time). Prints each figure and the
// ratios against the binary decoder measured in the same run.
#include "StandInForm.h"
#include "streaming/ComponentReader.h"
#include "streaming/FormTextParser.h"
#include "streaming/ObjectStreamReader.h"
#include "streaming/ObjectStreamWriter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <span>
#include <string>
#include <string_view>

extern const std::span<const std::uint8_t> BenchStoredForm;
extern const std::span<const std::uint8_t> BenchFormText;

namespace {
void DecodeBinary(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ObjectStreamReader::Read(BenchStoredForm));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BenchStoredForm.size()));
}
BENCHMARK(DecodeBinary);

void ReadIntoComponents(benchmark::State& state)
{
    for (auto _ : state) {
        TStandInForm form(nullptr);
        ComponentReader::Read(BenchStoredForm, form, [](TComponent& child, TComponent& parent) {
            static_cast<TStandInControl&>(child).Parent = &parent;
        });
        benchmark::DoNotOptimize(form.Edit1);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BenchStoredForm.size()));
}
BENCHMARK(ReadIntoComponents);

void EncodeBinary(benchmark::State& state)
{
    const ObjectRecord tree = ObjectStreamReader::Read(BenchStoredForm);
    for (auto _ : state)
        benchmark::DoNotOptimize(ObjectStreamWriter::Write(tree));
}
BENCHMARK(EncodeBinary);

void ParseText(benchmark::State& state)
{
    const std::string_view text(reinterpret_cast<const char*>(BenchFormText.data()), BenchFormText.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(FormTextParser::Parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseText);

// Keeps each benchmark's time per iteration for the ratios printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                FNanoseconds[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }

    void PrintRatios() const
    {
        const auto base = FNanoseconds.find("DecodeBinary");
        if (base == FNanoseconds.end() || base->second <= 0)
            return;
        std::printf("\nRelative to DecodeBinary (%.0f ns of CPU per read of the %zu-byte form):\n", base->second,
                    BenchStoredForm.size());
        for (const auto& [name, nanoseconds] : FNanoseconds)
            std::printf("  %-20s %8.0f ns  x%.2f\n", name.c_str(), nanoseconds, nanoseconds / base->second);
    }

private:
    std::map<std::string, double> FNanoseconds;
};
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
