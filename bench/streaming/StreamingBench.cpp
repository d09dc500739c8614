// How long reading the app's form description takes: decoding the binary stream, building the
// components from it, and, as the peer, parsing the same form from its text description (what
// the program would pay without compiling the form at build time). Prints each figure and the
// ratios against the binary decoder measured in the same run.
#include "RatioReporter.h"
#include "StandInForm.h"
#include "streaming/ComponentReader.h"
#include "streaming/FormTextParser.h"
#include "streaming/ObjectStreamReader.h"
#include "streaming/ObjectStreamWriter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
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
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nAgainst decoding the %zu-byte binary form in the same run:\n", BenchStoredForm.size());
    for (const char* measured : {"ReadIntoComponents", "EncodeBinary", "ParseText"})
        reporter.PrintRatio(measured, "DecodeBinary");
    benchmark::Shutdown();
    return 0;
}
