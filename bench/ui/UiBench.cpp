// The layout pass and the building of Form1 on the headless platform. Each has a peer measured in
// the same run: a pass at an unchanged size (every control's SetBounds returns at once), and
// decoding the stored description without building anything. Ratios are printed after the table.
// A pass over a tree of 100 controls three levels deep gives the cost of nested panels.
#include "RatioReporter.h"
#include "app/Unit1.h"
#include "platform/headless/HeadlessPlatform.h"
#include "streaming/ObjectStreamReader.h"
#include "ui/Application.h"
#include "ui/Edit.h"
#include "ui/Panel.h"
#include "ui/ProgramForms.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <span>
#include <utility>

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

// Fills container with panelCount panels and editCount edits, anchored by turns to every edge set
// that moves or stretches them; each panel gets the counts of the next level.
void FillLevel(TForm& form, TContainer& container, TPointF size, std::span<const std::pair<int, int>> levels)
{
    if (levels.empty())
        return;
    const auto [panelCount, editCount] = levels.front();
    const int count = panelCount + editCount;
    for (int i = 0; i < count; ++i) {
        const bool panel = i < panelCount;
        TControl* control = panel ? static_cast<TControl*>(new TPanel(&form)) : new TEdit(&form);
        control->SetParent(&container);
        const float width = size.X / static_cast<float>(count);
        control->SetBounds(width * static_cast<float>(i), size.Y / 4, width, size.Y / 2);
        TAnchors anchors;
        for (int kind = 0; kind < 4; ++kind)
            if ((i + 5) & (1 << kind))
                anchors.Include(static_cast<TAnchorKind>(kind));
        control->SetAnchors(anchors);
        if (panel)
            FillLevel(form, *static_cast<TPanel*>(control), {width, size.Y / 2}, levels.subspan(1));
    }
}

// 100 controls: 5 panels and 5 edits on the form, 3 panels and 3 edits in each of those panels, 4
// edits in each of the 15 panels of the third level.
std::unique_ptr<TForm> ShownTree100()
{
    auto form = std::make_unique<TForm>(nullptr, 0);
    form->SetClientWidth(800);
    form->SetClientHeight(600);
    const std::pair<int, int> levels[] = {{5, 5}, {3, 3}, {0, 4}};
    FillLevel(*form, *form, {800, 600}, levels);
    form->Show();
    return form;
}

void LayoutPassTree100(benchmark::State& state)
{
    BenchApplication application;
    const std::unique_ptr<TForm> form = ShownTree100();
    int width = 600;
    for (auto _ : state) {
        width ^= 1;
        form->LayoutChildren(width, 400);
    }
    benchmark::DoNotOptimize(form->Children().front()->Size().Width);
}
BENCHMARK(LayoutPassTree100);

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
