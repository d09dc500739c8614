/*
 * Checks how a form places its children and keeps each control's bounds equal to those of its
 * window system peer. Setting anchors captures rules from the control's bounds and the client size
 * of that moment; a later pass, run by LayoutChildren or by a user's resize, computes new bounds
 * from those rules. The tests cover the arithmetic, what captures rules anew, and passes that fail
 * or are re-entered. The rest deals with a button's default size, mouse and Tab order, and the
 * parent links left when a form is deleted.
 */
#include "ApplicationFixture.h"

#include "platform/headless/HeadlessControl.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Memo.h"

#include <initializer_list>
#include <type_traits>

// Only controls reach a form's child list and layout request, only the form moves a control as the
// layout, and only the window system reports to a form.
static_assert(!std::is_default_constructible_v<Badge<TControl>>);
static_assert(!std::is_default_constructible_v<Badge<TForm>>);
// This holds for an inaccessible base as well, so outside code cannot pass a form off as the
// receiver of window events.
static_assert(!std::is_convertible_v<TForm*, FormWindowEvents*>);

namespace {
TAnchors Of(std::initializer_list<TAnchorKind> kinds)
{
    TAnchors set;
    for (TAnchorKind kind : kinds)
        set.Include(kind);
    return set;
}

// A bare form (no stored description) with a client area of 100 x 200 and one memo at (10, 20) 30 x 40.
class ControlLayoutTest : public ApplicationFixture {
protected:
    ControlLayoutTest()
    {
        // The client size is set before the memo is added, so anchors assigned in a test are
        // captured against 100 x 200.
        form = new TForm(Application, 0);
        form->SetClientWidth(100);
        form->SetClientHeight(200);
        control = AddControl<TMemo>({10, 20, 30, 40});
    }

    // The form is both owner and parent: as owner it deletes the control, as parent it shows it
    // and lays it out.
    template <class T>
    T* AddControl(TRectF bounds)
    {
        auto* added = new T(form);
        added->SetParent(form);
        added->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
        return added;
    }

    // The cast is unchecked and needs a control that has a peer. The reference points into the
    // peer, so it must not outlive it.
    const TRectF& PeerBounds(TControl& c) const { return static_cast<HeadlessControl*>(c.Peer())->Bounds(); }

    TForm* form = nullptr;
    TMemo* control = nullptr;
};

struct SetBoundsCase {
    const char* What;
    TRectF Arguments;
    TRectF Stored;
};

const SetBoundsCase kSetBoundsCases[] = {
    {"move within tolerance", {10.0009f, 20, 30, 40}, {10, 20, 30, 40}},
    {"resize within tolerance", {10, 20, 30.0009f, 39.9991f}, {10, 20, 30, 40}},
    {"move beyond tolerance", {10.002f, 20, 30, 40}, {10.002f, 20, 30, 40}},
    {"negative width becomes 0", {10, 20, -5, 40}, {10, 20, 0, 40}},
    {"negative height becomes 0", {10, 20, 30, -0.5f}, {10, 20, 30, 0}},
    {"negative position is kept", {-7.5f, -9, 30, 40}, {-7.5f, -9, 30, 40}},
};

TEST_F(ControlLayoutTest, SetBoundsStoresByTheToleranceAndClampsOnlyTheSize)
{
    for (const SetBoundsCase& row : kSetBoundsCases) {
        SCOPED_TRACE(row.What);
        // The reset gives each row the same start, which matters because the tolerance is measured
        // from the stored value.
        control->SetBounds(10, 20, 30, 40);
        control->SetBounds(row.Arguments.Left, row.Arguments.Top, row.Arguments.Width, row.Arguments.Height);
        EXPECT_EQ(control->BoundsRect(), row.Stored);
        EXPECT_EQ(PeerBounds(*control), row.Stored);
    }
}

// Each axis has its own rule: the size when both edges are anchored, the near position when only
// the far edge is, otherwise the centre. Growing from 100 to 150 wide, a width of 30 becomes 80, a
// left of 10 becomes 60, and a centre of 25 scales to 37.5, which puts the left at 22.5.
struct AnchorCase {
    const char* What;
    std::initializer_list<TAnchorKind> Anchors;
    TPointF Rules;
    TRectF At150x260;
};

// The control starts at (10, 20) 30 x 40 in a 100 x 200 client area.
const AnchorCase kAnchorCases[] = {
    {"all four", {akLeft, akTop, akRight, akBottom}, {30, 40}, {10, 20, 80, 100}},
    {"top right", {akTop, akRight}, {10, 40}, {60, 20, 30, 40}},
    {"right bottom", {akRight, akBottom}, {10, 20}, {60, 80, 30, 40}},
    {"none: centres scale", {}, {25, 40}, {22.5f, 32, 30, 40}},
    {"left right", {akLeft, akRight}, {30, 40}, {10, 32, 80, 40}},
    {"top bottom", {akTop, akBottom}, {25, 40}, {22.5f, 20, 30, 100}},
    {"left top bottom", {akLeft, akTop, akBottom}, {25, 40}, {10, 20, 30, 100}},
};

TEST_F(ControlLayoutTest, AnchorsCaptureRulesWithoutMovingAndThenPlaceByTheRules)
{
    for (const AnchorCase& row : kAnchorCases) {
        SCOPED_TRACE(row.What);
        // A new control per row keeps the previous row's rules and bounds out of this one.
        delete control;
        control = AddControl<TMemo>({10, 20, 30, 40});
        TMemo& c = *control;
        c.SetAnchors(Of(row.Anchors));
        EXPECT_EQ(c.BoundsRect(), (TRectF{10, 20, 30, 40})) << "an assignment moves nothing";
        EXPECT_EQ(c.AnchorRules(), row.Rules);
        EXPECT_EQ(c.OriginalParentSize(), (TPointF{100, 200}));
        // The size is only an argument of the pass; the form's own client size stays 100 x 200, so
        // the next row captures against it again.
        form->LayoutChildren(150, 260);
        EXPECT_EQ(c.BoundsRect(), row.At150x260);
        EXPECT_EQ(PeerBounds(c), row.At150x260);
        EXPECT_EQ(c.AnchorRules(), row.Rules) << "the layout never changes the rules";
        EXPECT_FALSE(c.AnchorMove());
    }
}

TEST_F(ControlLayoutTest, ASizeCutToZeroComesBackInFull)
{
    control->SetAnchors(Of({akLeft, akTop, akRight, akBottom}));
    // The width would be 30 - 50 = -20 and the height 40 - 100 = -60, so both are cut to 0. The
    // way back works because the pass computes from the rules, not from the current size.
    form->LayoutChildren(50, 100);
    EXPECT_EQ(control->BoundsRect(), (TRectF{10, 20, 0, 0}));
    form->LayoutChildren(100, 200);
    EXPECT_EQ(control->BoundsRect(), (TRectF{10, 20, 30, 40}));
}

TEST_F(ControlLayoutTest, NoPassForAClientSizeBelowOne)
{
    control->SetAnchors(Of({akLeft, akTop, akRight, akBottom}));
    // One side below 1 is enough to drop the whole pass: at 0 x 300 the height alone would
    // otherwise grow to 140.
    for (auto [w, h] : {std::pair{0, 300}, {300, 0}, {-5, -5}}) {
        form->LayoutChildren(w, h);
        EXPECT_EQ(control->BoundsRect(), (TRectF{10, 20, 30, 40})) << w << " x " << h;
    }
}

TEST_F(ControlLayoutTest, AssignmentWhileLoadingCapturesNothing)
{
    control->BeginLoading();
    control->SetAnchors(Of({akTop, akRight}));
    EXPECT_EQ(control->AnchorRules(), (TPointF{}));
    EXPECT_EQ(control->OriginalParentSize(), (TPointF{}));
    form->LayoutChildren(150, 260);
    EXPECT_EQ(control->BoundsRect(), (TRectF{10, 20, 30, 40})) << "a control being loaded takes no part";
}

// Rules taken from the anchors at one client size, a move by code at another, then a resize by
// the user: the pass the form runs for it keeps the moved control's new distances.
TEST_F(ControlLayoutTest, AMoveOutsideTheLayoutStaysThroughTheNextPass)
{
    control->SetAnchors(Of({akTop, akRight}));
    auto* sibling = AddControl<TEdit>({10, 100, 80, 50});
    sibling->SetAnchors(Of({akLeft, akTop, akRight, akBottom}));
    form->Show();
    auto& window = static_cast<HeadlessWindow&>(form->Window());
    // The right anchor adds the 20 units of growth to the left of 10, giving 30.
    window.UserResize(120, 200);
    ASSERT_EQ(control->BoundsRect(), (TRectF{30, 20, 30, 40}));

    // This move captures the rules again at 120 x 200, where the right edge at 90 is 30 from the
    // border. At 150 wide the left is therefore 60 + 30 = 90.
    control->SetBounds(60, 20, 30, 40);
    EXPECT_EQ(control->BoundsRect(), (TRectF{60, 20, 30, 40})) << "the pass the move asked for keeps it";

    window.UserResize(150, 260);
    ASSERT_EQ(form->CurrentClientSize(), (ClientSize{150, 260}));
    EXPECT_EQ(control->BoundsRect(), (TRectF{90, 20, 30, 40})) << "30 from the right edge, as put";
    EXPECT_EQ(PeerBounds(*control), control->BoundsRect());
    EXPECT_EQ(sibling->BoundsRect(), (TRectF{10, 100, 130, 110}));
    EXPECT_EQ(PeerBounds(*sibling), sibling->BoundsRect());
}

TEST_F(ControlLayoutTest, AFailingMoveLeavesTheLayoutReady)
{
    control->SetAnchors(Of({akLeft, akTop, akRight, akBottom}));
    auto& peer = *static_cast<HeadlessControl*>(control->Peer());
    // The exception leaves the pass midway, so both the form's pass guard and the control's
    // AnchorMove flag have to be reset on the way out.
    peer.SetOnMove([](const TRectF&) { throw Exception("window system refused"); });
    EXPECT_THROW(form->LayoutChildren(150, 260), Exception);
    EXPECT_FALSE(control->AnchorMove());
    peer.SetOnMove({});
    form->LayoutChildren(200, 300);
    EXPECT_EQ(control->BoundsRect(), (TRectF{10, 20, 130, 140})) << "the guard against re-entry was cleared";
}

TEST_F(ControlLayoutTest, APassRequestedDuringAPassIsDropped)
{
    control->SetAnchors(Of({akLeft, akTop, akRight, akBottom}));
    int nestedMoves = 0;
    static_cast<HeadlessControl*>(control->Peer())->SetOnMove([&](const TRectF&) {
        ++nestedMoves;
        // If this nested pass ran, the memo would be moved again to a width of 930 and the count
        // would pass 1.
        form->LayoutChildren(1000, 1000);
    });
    form->LayoutChildren(150, 260);
    EXPECT_EQ(nestedMoves, 1);
    EXPECT_EQ(control->BoundsRect(), (TRectF{10, 20, 80, 100}));
}

// Code that the layout's move of a control runs may move that control again: the move is stored,
// but the rules stay those the layout placed it by.
TEST_F(ControlLayoutTest, AMoveRunByTheLayoutsOwnMoveKeepsTheRules)
{
    control->SetAnchors(Of({akLeft, akTop, akRight, akBottom}));
    std::vector<bool> anchorMoveSeen;
    static_cast<HeadlessControl*>(control->Peer())->SetOnMove([&](const TRectF&) {
        anchorMoveSeen.push_back(control->AnchorMove());
        // SetBounds calls this handler again, so only the first call may move the control;
        // otherwise it could recurse.
        if (anchorMoveSeen.size() == 1)
            control->SetBounds(0, 0, 5, 5);
    });
    form->LayoutChildren(150, 260);
    EXPECT_EQ(anchorMoveSeen, (std::vector<bool>{true, true}));
    EXPECT_EQ(control->BoundsRect(), (TRectF{0, 0, 5, 5}));
    // Captured anew from the 5 x 5 bounds, the rules would be {5, 5}.
    EXPECT_EQ(control->AnchorRules(), (TPointF{30, 40}));
    EXPECT_EQ(control->OriginalParentSize(), (TPointF{100, 200}));
    EXPECT_FALSE(control->AnchorMove());
}

// An assignment captures at the current client size and asks for a pass there: a sibling whose
// rules were taken at another size is placed, the assigned control stays.
TEST_F(ControlLayoutTest, AnAnchorsAssignmentRunsAPassForTheSiblings)
{
    auto* sibling = AddControl<TEdit>({10, 100, 80, 50});
    sibling->SetAnchors(Of({akLeft, akTop, akRight, akBottom}));
    form->SetClientWidth(150);
    ASSERT_EQ(sibling->BoundsRect(), (TRectF{10, 100, 80, 50})) << "a size set in code runs no pass";
    // The memo's rules are captured at 150 wide, so the pass leaves it at 10. The sibling's date
    // from 100 wide, so its width grows from 80 to 130.
    control->SetAnchors(Of({akTop, akRight}));
    EXPECT_EQ(control->BoundsRect(), (TRectF{10, 20, 30, 40}));
    EXPECT_EQ(sibling->BoundsRect(), (TRectF{10, 100, 130, 50}));
    EXPECT_EQ(PeerBounds(*sibling), sibling->BoundsRect());
}

TEST_F(ControlLayoutTest, ButtonHasThePlatformDefaultSizeUntilToldOtherwise)
{
    auto* button = new TButton(form);
    EXPECT_EQ(button->Size().Width, 80);
    EXPECT_EQ(button->Size().Height, 22);
    EXPECT_TRUE(button->Size().PlatformDefault);
    button->SetWidth(120);
    button->SetPlatformDefault(false);
    EXPECT_EQ(button->Size().Width, 120);
    button->SetPlatformDefault(true);
    EXPECT_EQ(button->Size().Width, 80);
}

TEST_F(ControlLayoutTest, LaterChildIsOnTopForTheMouse)
{
    // The edit overlaps the memo from x 25 to 40, so (26, 21) lies in both and (11, 21) only in
    // the memo.
    auto* edit = AddControl<TEdit>({25, 20, 30, 22});
    EXPECT_EQ(form->ControlAt(26, 21), edit) << "overlap goes to the later child";
    EXPECT_EQ(form->ControlAt(11, 21), control);
    EXPECT_EQ(form->ControlAt(5, 5), nullptr);
    auto* window = platform.Windows().back();
    EXPECT_EQ(window->ControlAt({26, 21}), edit->Peer());
}

TEST_F(ControlLayoutTest, TabFollowsTabOrderStartingWithNoFocus)
{
    // The controls are created in another order than their tab order, so following creation order
    // would fail. The fourth press shows the wrap to the first control, and the backward one the
    // wrap to the last.
    auto* third = AddControl<TEdit>({0, 0, 10, 10});
    auto* second = AddControl<TButton>({0, 0, 10, 10});
    control->SetTabOrder(0);
    second->SetTabOrder(1);
    third->SetTabOrder(2);
    // The keyboard reaches only the active window: a shown one.
    form->Show();
    HeadlessWindow& window = *platform.Windows().back();
    EXPECT_EQ(form->FocusedControl(), nullptr);
    std::vector<TControl*> forward;
    for (int i = 0; i < 4; ++i) {
        window.PressTab(false);
        forward.push_back(form->FocusedControl());
    }
    EXPECT_EQ(forward, (std::vector<TControl*>{control, second, third, control}));
    window.PressTab(true);
    EXPECT_EQ(form->FocusedControl(), third);
}
}

namespace {
using ControlOwnershipTest = ApplicationFixture;

TEST_F(ControlOwnershipTest, AFormLeavesNoDanglingParentInAControlItDoesNotOwn)
{
    auto* form = new TForm(Application, 0);
    auto* owned = new TEdit(form);
    owned->SetParent(form);
    // It has no owner and lives on the stack, so the deleted form must detach it and not delete
    // it. A parent pointer left behind would dangle when the button is destroyed at the end of the
    // test.
    TButton outsider(nullptr);
    outsider.SetParent(form);
    EXPECT_EQ(form->Children(), (std::vector<TControl*>{owned, &outsider}));
    EXPECT_EQ(platform.Windows().back()->Controls().size(), 2u);
    delete form;
    EXPECT_EQ(outsider.Parent(), nullptr);
    EXPECT_EQ(outsider.Peer(), nullptr);
    EXPECT_TRUE(platform.Windows().empty());
}
}
