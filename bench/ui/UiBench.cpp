// The layout pass and the building of Form1 on the headless platform. Each has a peer measured in
// the same run: a pass at an unchanged size (every control's SetBounds returns at once), and
// decoding the stored description without building anything. Ratios are printed after the table.
#include "RatioReporter.h"
#include "app/Unit1.h"
#include "platform/headless/HeadlessPlatform.h"
#include "streaming/ObjectStreamReader.h"
#include "ui/Application.h"
#include "ui/ProgramForms.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {
// The application object on a headless window system, as the program has it while running.
class BenchApplication {
public:
    BenchApplication() : FPlatform(ProgramForms()), FApplication(FPlatform) { Application = &FApplication; }
    ~BenchApplication() { Application = nullptr; }
    BenchApplication(const BenchApplication&) = delete;
    BenchApplication& operator=(const BenchApplication&) = delete;

private:
    HeadlessPlatform FPlatform;
    TApplication FApplication;
};

std::unique_ptr<TForm1> ShownForm1()
{
    TForm1* form = nullptr;
    std::unique_ptr<TForm1> owned(ConstructForm<TForm1>(nullptr, form));
    owned->Show();
    return owned;
}

void LayoutPassNewSize(benchmark::State& state)
{
    BenchApplication application;
    const std::unique_ptr<TForm1> form = ShownForm1();
    int width = 600;
    for (auto _ : state) {
        width ^= 1;
        form->LayoutChildren(width, 400);
    }
    benchmark::DoNotOptimize(form->Memo1->Size().Width);
}
BENCHMARK(LayoutPassNewSize);

void LayoutPassSameSize(benchmark::State& state)
{
    BenchApplication application;
    const std::unique_ptr<TForm1> form = ShownForm1();
    for (auto _ : state)
        form->LayoutChildren(600, 400);
    benchmark::DoNotOptimize(form->Memo1->Size().Width);
}
BENCHMARK(LayoutPassSameSize);

void BuildForm1(benchmark::State& state)
{
    BenchApplication application;
    for (auto _ : state) {
        TForm1* form = nullptr;
        delete ConstructForm<TForm1>(nullptr, form);
        benchmark::DoNotOptimize(form);
    }
}
BENCHMARK(BuildForm1);

void DecodeTForm1(benchmark::State& state)
{
    const std::span<const std::uint8_t> bytes = ProgramForms().front().Bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(ObjectStreamReader::Read(bytes));
}
BENCHMARK(DecodeTForm1);
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nAgainst the peer of the same run:\n");
    reporter.PrintRatio("LayoutPassNewSize", "LayoutPassSameSize");
    reporter.PrintRatio("BuildForm1", "DecodeTForm1");
    benchmark::Shutdown();
    return 0;
}
