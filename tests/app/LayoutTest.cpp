#include "Form1Fixture.h"

#include <bit>
#include <cstdlib>
#include <random>

namespace {
// Form1 built and shown, as Run leaves it.
class LayoutTest : public Form1Fixture {
protected:
    LayoutTest()
    {
        ConstructForm<TForm1>(Application, Form1);
        Form1->Show();
    }

    HeadlessWindow& window() { return WindowOf(*Form1); }

    void ExpectPlacementFor(int W, int H)
    {
        EXPECT_EQ(Form1->ClientWidth(), W);
        EXPECT_EQ(Form1->ClientHeight(), H);
        EXPECT_EQ(PlacementOf(*Form1), ExpectedPlacement(W, H));
        EXPECT_EQ(PeerPlacementOf(*Form1), ExpectedPlacement(W, H));
    }
};

TEST_F(LayoutTest, ControlsFollowTheClientSize)
{
    const std::pair<int, int> sizes[] = {
        {529, 312}, {629, 362}, {200, 100}, {10, 312}, {529, 40}, {16, 47}, {15, 46},
        {1, 1},     {273, 30},  {89, 8},    {3000, 2000}, {530, 313}, {528, 311},
    };
    for (auto [W, H] : sizes) {
        SCOPED_TRACE(testing::Message() << W << " x " << H);
        window().UserResize(W, H);
        ExpectPlacementFor(W, H);
    }
}

TEST_F(LayoutTest, WorkedExampleAndStoredLayout)
{
    ExpectPlacementFor(529, 312);
    EXPECT_EQ(PlacementOf(*Form1), (Placement{{8, 40, 513, 265}, {256, 8, 185, 22}, {440, 8, 80, 22}}));
    window().UserResize(629, 362);
    EXPECT_EQ(PlacementOf(*Form1), (Placement{{8, 40, 613, 315}, {356, 8, 185, 22}, {540, 8, 80, 22}}));
}

TEST_F(LayoutTest, ACutMemoComesBackWhenTheWindowGrows)
{
    window().UserResize(10, 40);
    EXPECT_EQ(Form1->Memo1->BoundsRect(), (TRectF{8, 40, 0, 0}));
    window().UserResize(629, 312);
    EXPECT_EQ(Form1->Memo1->Size().Width, 613);
    ExpectPlacementFor(629, 312);
}

// The simulated window sends the size messages a real one sends for these steps; OnResize fires
// after each pass that a change of size runs, so a pass shows even where it would move nothing.
TEST_F(LayoutTest, MinimiseRestoreAndMovesRunNoPass)
{
    window().UserResize(700, 400);
    int passes = 0;
    Form1->OnResize = [&](TObject*) { ++passes; };
    const Placement before = PlacementOf(*Form1);
    window().Minimize();
    EXPECT_EQ(Form1->ClientWidth(), 700) << "a minimised window keeps the size from before";
    window().MoveTo(300, 200);
    EXPECT_EQ(PlacementOf(*Form1), before);
    window().Restore();
    window().MoveTo(5, 5);
    EXPECT_EQ(PlacementOf(*Form1), before);
    EXPECT_EQ(passes, 0);
    ExpectPlacementFor(700, 400);
    window().UserResize(701, 400);
    EXPECT_EQ(passes, 1) << "the count sees a pass";
}

// New frame metrics (a theme or caption-size change) keep the outer size and change the client area.
TEST_F(LayoutTest, AClientSizeChangeUnderTheSameOuterSizeRunsThePass)
{
    window().UserResize(700, 400);
    const ClientSize outer = Form1->Window().GetOuterSize();
    window().ChangeFrame({8, 30});
    EXPECT_EQ(Form1->Window().GetOuterSize(), outer);
    ExpectPlacementFor(708, 409);
    window().ChangeFrame({24, 60});
    ExpectPlacementFor(692, 379);
}

TEST_F(LayoutTest, MaximiseAndRestoreGiveTheFormulaValues)
{
    window().Maximize();
    const ClientSize maximised = Form1->Window().GetClientSize();
    EXPECT_GT(maximised.Width, 529);
    ExpectPlacementFor(maximised.Width, maximised.Height);
    window().Restore();
    ExpectPlacementFor(529, 312);
}

TEST_F(LayoutTest, ADpiChangeKeepsTheLogicalLayout)
{
    for (float scale : {1.5f, 2.0f, 1.0f}) {
        SCOPED_TRACE(scale);
        window().ChangeScale(scale);
        EXPECT_EQ(Form1->Window().Scale(), scale);
        ExpectPlacementFor(529, 312);
    }
}

// A move of an anchored control by other code marks the form's layout as needed; the pass runs at
// the client size of the last resize event. Before the first showing, that pass is what places the
// siblings for a size only recorded so far; a minimised window keeps the size from before.
TEST_F(LayoutTest, AMoveByOtherCodeRunsAPassForTheSiblings)
{
    for (const bool minimised : {false, true}) {
        SCOPED_TRACE(minimised ? "minimised" : "not minimised");
        TForm1* hidden = nullptr;
        const std::unique_ptr<TForm1> owned(ConstructForm<TForm1>(nullptr, hidden));
        WindowOf(*hidden).UserResize(700, 500);
        if (minimised)
            WindowOf(*hidden).Minimize();
        EXPECT_EQ(hidden->CurrentClientSize(), (ClientSize{700, 500}));
        hidden->Memo1->SetBounds(10, 40, 513, 265);
        const Placement placed = PlacementOf(*hidden);
        EXPECT_EQ(placed.Memo, (TRectF{10, 40, 513, 265})) << "the moved control stays where it was put";
        EXPECT_EQ(placed.Edit, ExpectedPlacement(700, 500).Edit);
        EXPECT_EQ(placed.Button, ExpectedPlacement(700, 500).Button);
    }
}

// A change made while another is under way (here by the memo's window-system peer as it moves)
// asks for its own pass, which runs at once. The memo took its new distances before its peer
// moved, so that pass keeps it where it was put while it places the siblings.
TEST_F(LayoutTest, AChangeInsideAnotherRunsAPassThatKeepsBoth)
{
    TForm1* hidden = nullptr;
    const std::unique_ptr<TForm1> owned(ConstructForm<TForm1>(nullptr, hidden));
    WindowOf(*hidden).UserResize(700, 500);
    std::vector<Placement> duringChange;
    static_cast<HeadlessControl*>(hidden->Memo1->Peer())->SetOnMove([&](const TRectF&) {
        hidden->Button1->SetBounds(400, 8, 80, 22);
        duringChange.push_back(PlacementOf(*hidden));
    });
    hidden->Memo1->SetBounds(10, 40, 513, 265);
    const Placement expected{{10, 40, 513, 265}, ExpectedPlacement(700, 500).Edit, {400, 8, 80, 22}};
    ASSERT_EQ(duringChange.size(), 1u) << "no pass moved the memo again";
    EXPECT_EQ(duringChange.front(), expected) << "the inner change's pass ran inside the outer change";
    EXPECT_EQ(PlacementOf(*hidden), expected);
    EXPECT_EQ(PeerPlacementOf(*hidden), expected);
}

TEST_F(LayoutTest, NothingHappensBeforeTheFirstShowing)
{
    TForm1* hidden = nullptr;
    const std::unique_ptr<TForm1> owned(ConstructForm<TForm1>(nullptr, hidden));
    WindowOf(*hidden).UserResize(700, 500);
    EXPECT_EQ(PlacementOf(*hidden), ExpectedPlacement(529, 312)) << "a change of size is only recorded";
    hidden->Show();
    EXPECT_EQ(PlacementOf(*hidden), ExpectedPlacement(700, 500)) << "the first showing runs the pass";
}

// A count or seed from the environment, or the default.
std::uint32_t FromEnvironment(const char* name, std::uint32_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : fallback;
}

// Any history of resizes ending at W x H leaves the controls bit for bit where one resize puts them.
// ANCHORDEMO_RESIZE_HISTORIES and ANCHORDEMO_RESIZE_SEED set the count and the seed; a failure
// prints the seed and the history's number to replay it.
TEST_F(LayoutTest, ResizeHistoryLeavesNoTrace)
{
    const std::uint32_t histories = FromEnvironment("ANCHORDEMO_RESIZE_HISTORIES", 100000);
    const std::uint32_t seed = FromEnvironment("ANCHORDEMO_RESIZE_SEED", 20261215);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> extent(1, 1600);
    std::uniform_int_distribution<int> frame(0, 80);
    std::uniform_int_distribution<int> step(0, 6);
    std::uniform_int_distribution<int> length(1, 12);
    auto bits = [](const Placement& p) {
        std::vector<std::uint32_t> out;
        for (const TRectF& r : {p.Memo, p.Edit, p.Button})
            for (float v : {r.Left, r.Top, r.Width, r.Height})
                out.push_back(std::bit_cast<std::uint32_t>(v));
        return out;
    };
    TForm1* direct = nullptr;
    const std::unique_ptr<TForm1> ownedDirect(ConstructForm<TForm1>(nullptr, direct));
    direct->Show();
    for (std::uint32_t history = 0; history < histories; ++history) {
        TForm1* walked = nullptr;
        const std::unique_ptr<TForm1> ownedWalked(ConstructForm<TForm1>(nullptr, walked));
        walked->Show();
        HeadlessWindow& w = WindowOf(*walked);
        for (int i = length(random); i > 0; --i) {
            switch (step(random)) {
            case 0: w.Maximize(); break;
            case 1: w.Minimize(); break;
            case 2: w.Restore(); break;
            case 3: w.MoveTo(extent(random), extent(random)); break;
            case 4: w.ChangeFrame({frame(random), frame(random)}); break;
            default: w.UserResize(extent(random), extent(random)); break;
            }
        }
        const int W = extent(random);
        const int H = extent(random);
        w.Restore();
        w.UserResize(W, H);

        // One resize of a form that has only ever been resized straight to its size.
        WindowOf(*direct).UserResize(W, H);

        ASSERT_EQ(bits(PlacementOf(*walked)), bits(PlacementOf(*direct)))
            << "seed " << seed << ", history " << history << " (ANCHORDEMO_RESIZE_SEED replays it)";
        ASSERT_EQ(PlacementOf(*direct), ExpectedPlacement(W, H)) << "seed " << seed << ", history " << history;
    }
}
}
