// Docking (Align, Margins, Padding) and hidden or disabled controls: where the pass puts docked
// children beside anchored ones, what a hidden or disabled control gives up, and what a description
// may store of them.
#include "ContainerFixture.h"

#include "runtime/Exception.h"
#include "streaming/FormTextParser.h"
#include "streaming/ObjectStreamWriter.h"
#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Panel.h"

#include <string>
#include <vector>

namespace {
using enum TAlignLayout;

class DockingTest : public ContainerFixture {};

struct DockedChild {
    TAlignLayout Align;
    TRectF Bounds;
    TBounds Margins = {};
    bool Visible = true;
};

struct DockingCase {
    const char* What;
    TBounds Padding;
    std::vector<DockedChild> Children;
    // Where each child is in a 400 x 300 panel.
    std::vector<TRectF> Placed;
};

// Each child starts at Bounds in a 400 x 300 panel; a docked one keeps only its extent across the
// edge it docks to.
const DockingCase kDockingCases[] = {
    {"top", {}, {{Top, {5, 5, 50, 30}}}, {{0, 0, 400, 30}}},
    {"bottom", {}, {{Bottom, {5, 5, 50, 30}}}, {{0, 270, 400, 30}}},
    {"left", {}, {{Left, {5, 5, 50, 30}}}, {{0, 0, 50, 300}}},
    {"right", {}, {{Right, {5, 5, 50, 30}}}, {{350, 0, 50, 300}}},
    {"client", {}, {{Client, {5, 5, 50, 30}}}, {{0, 0, 400, 300}}},
    {"none stays", {}, {{None, {5, 5, 50, 30}}}, {{5, 5, 50, 30}}},
    {"margins keep the control off its strip's edges", {},
     {{Top, {0, 0, 10, 30}, {1, 2, 3, 4}}, {Client, {}}},
     {{1, 2, 396, 30}, {0, 36, 400, 264}}},
    {"margins of the right and bottom edges", {},
     {{Bottom, {0, 0, 10, 30}, {1, 2, 3, 4}}, {Right, {0, 0, 40, 10}, {5, 6, 7, 8}}},
     {{1, 266, 396, 30}, {353, 6, 40, 250}}},
    {"padding insets every docked child", {10, 20, 30, 40},
     {{Top, {0, 0, 10, 30}}, {Client, {}}},
     {{10, 20, 360, 30}, {10, 50, 360, 210}}},
    {"top and bottom take the width before left and right, whatever the child order", {},
     {{Left, {0, 0, 50, 10}}, {Right, {0, 0, 60, 10}}, {Top, {0, 0, 10, 30}}, {Bottom, {0, 0, 10, 20}},
      {Client, {}}},
     {{0, 30, 50, 250}, {340, 30, 60, 250}, {0, 0, 400, 30}, {0, 280, 400, 20}, {50, 30, 290, 250}}},
    {"one edge's controls stack in child order", {},
     {{Top, {0, 0, 10, 30}}, {Top, {0, 0, 10, 20}}, {Left, {0, 0, 50, 10}}, {Left, {0, 0, 40, 10}}},
     {{0, 0, 400, 30}, {0, 30, 400, 20}, {0, 50, 50, 250}, {50, 50, 40, 250}}},
    {"a hidden docked control takes no space and stays", {},
     {{Top, {7, 8, 10, 30}, {}, false}, {Client, {}}},
     {{7, 8, 10, 30}, {0, 0, 400, 300}}},
    {"an overfull edge leaves the rest empty, never negative", {},
     {{Top, {0, 0, 10, 500}}, {Bottom, {0, 0, 10, 20}}, {Client, {}, {5, 5, 5, 5}}},
     {{0, 0, 400, 500}, {0, 280, 400, 20}, {5, 305, 390, 0}}},
    {"margins wider than the area give a zero width", {}, {{Top, {0, 0, 10, 30}, {300, 0, 300, 0}}},
     {{300, 0, 0, 30}}},
    {"anchored children keep to the whole area beside docked ones", {},
     {{Top, {0, 0, 10, 30}}, {None, {20, 40, 50, 20}}},
     {{0, 0, 400, 30}, {20, 40, 50, 20}}},
};

TEST_F(DockingTest, ThePassDocksChildrenEdgeByEdgeThenFillsTheRest)
{
    for (const DockingCase& c : kDockingCases) {
        SCOPED_TRACE(c.What);
        auto* panel = Add<TPanel>(form, {0, 0, 400, 300});
        panel->SetPadding(c.Padding);
        std::vector<TControl*> children;
        for (const DockedChild& child : c.Children) {
            auto* control = Add<TEdit>(panel, child.Bounds);
            control->SetVisible(child.Visible);
            control->SetMargins(child.Margins);
            control->SetAlign(child.Align);
            children.push_back(control);
        }
        // A pass at the same size leaves everything where the changes above put it.
        form->LayoutChildren(400, 300);
        ASSERT_EQ(children.size(), c.Placed.size());
        for (std::size_t i = 0; i < children.size(); ++i) {
            EXPECT_EQ(children[i]->BoundsRect(), c.Placed[i]) << "child " << i;
            EXPECT_EQ(PeerOf(*children[i]).Bounds(), c.Placed[i]) << "child " << i;
        }
        delete panel;
    }
}

// The form docks its own children and then places the anchored ones, and each docked panel's
// children at the panel's new size.
TEST_F(DockingTest, DockedAndAnchoredChildrenFollowTheForm)
{
    auto* status = Add<TPanel>(form, {0, 0, 10, 24});
    status->SetAlign(Bottom);
    status->SetPadding({6, 0, 0, 0});
    auto* statusText = Add<TLabel>(status, {0, 0, 10, 17});
    statusText->SetAlign(Client);
    auto* list = Add<TEdit>(form, {0, 0, 160, 10});
    list->SetAlign(Left);
    list->SetMargins({0, 0, 4, 0});
    auto* button = Add<TButton>(form, {312, 8, 80, 22});
    button->SetAnchors(TAnchors().Include(akTop).Include(akRight));
    auto* corner = Add<TButton>(status, {300, 1, 80, 22});
    corner->SetAnchors(TAnchors().Include(akTop).Include(akRight));

    EXPECT_EQ(status->BoundsRect(), (TRectF{0, 276, 400, 24}));
    EXPECT_EQ(statusText->BoundsRect(), (TRectF{6, 0, 394, 24}));
    EXPECT_EQ(list->BoundsRect(), (TRectF{0, 0, 160, 276}));
    EXPECT_EQ(button->BoundsRect(), (TRectF{312, 8, 80, 22}));

    form->LayoutChildren(600, 450);
    EXPECT_EQ(status->BoundsRect(), (TRectF{0, 426, 600, 24}));
    EXPECT_EQ(statusText->BoundsRect(), (TRectF{6, 0, 594, 24}));
    EXPECT_EQ(list->BoundsRect(), (TRectF{0, 0, 160, 426}));
    EXPECT_EQ(button->BoundsRect(), (TRectF{512, 8, 80, 22}));
    EXPECT_EQ(corner->BoundsRect(), (TRectF{500, 1, 80, 22}));

    // A docked control resized in code keeps its new extent across its edge; the others make room.
    form->SetClientWidth(600);
    form->SetClientHeight(450);
    status->SetHeight(40);
    EXPECT_EQ(status->BoundsRect(), (TRectF{0, 410, 600, 40}));
    EXPECT_EQ(list->BoundsRect(), (TRectF{0, 0, 160, 410}));
    list->SetBounds(50, 50, 100, 5);
    EXPECT_EQ(list->BoundsRect(), (TRectF{0, 0, 100, 410}));

    // Each peer holds the edges its docking or its anchors keep, whether or not the pass moved it.
    EXPECT_EQ(PeerOf(*status).Anchors(), TAnchors().Include(akLeft).Include(akRight).Include(akBottom));
    EXPECT_EQ(PeerOf(*list).Anchors(), TAnchors().Include(akLeft).Include(akTop).Include(akBottom));
    EXPECT_EQ(PeerOf(*button).Anchors(), button->Anchors());

    // Hiding gives up the space; undocking leaves the control where it was docked, and its peer
    // keeps the control's own anchors from then on.
    status->SetVisible(false);
    EXPECT_EQ(list->BoundsRect(), (TRectF{0, 0, 100, 450}));
    list->SetAlign(None);
    EXPECT_EQ(PeerOf(*list).Anchors(), TAnchors::Default());
    form->LayoutChildren(800, 600);
    EXPECT_EQ(list->BoundsRect(), (TRectF{0, 0, 100, 450}));
}

// A hidden control that is not docked is left out of the pass unless anchored to the right or
// bottom edge; shown again, it is placed for the current size.
TEST_F(DockingTest, AHiddenAnchoredControlIsPlacedOnlyWhenAnchoredToAFarEdge)
{
    auto* centred = Add<TEdit>(form, {150, 100, 100, 20});
    centred->SetAnchors(TAnchors().Include(akTop));
    auto* right = Add<TEdit>(form, {290, 100, 100, 20});
    right->SetAnchors(TAnchors().Include(akTop).Include(akRight));
    centred->SetVisible(false);
    right->SetVisible(false);
    form->LayoutChildren(600, 300);
    EXPECT_EQ(centred->BoundsRect(), (TRectF{150, 100, 100, 20}));
    EXPECT_EQ(right->BoundsRect(), (TRectF{490, 100, 100, 20}));
    form->SetClientWidth(600);
    centred->SetVisible(true);
    EXPECT_EQ(centred->BoundsRect(), (TRectF{250, 100, 100, 20}));
}

// Hidden or disabled controls, and those in a hidden or disabled panel, take no Tab stop and no
// mnemonic, and their peers follow.
TEST_F(DockingTest, HiddenAndDisabledControlsTakeNoFocus)
{
    auto* first = Add<TEdit>(form, {0, 0, 10, 10});
    auto* panel = Add<TPanel>(form, {0, 100, 200, 100});
    auto* inner = Add<TEdit>(panel, {0, 0, 10, 10});
    auto* last = Add<TButton>(form, {0, 0, 10, 10});
    auto* label = Add<TLabel>(form, {0, 50, 10, 10});
    label->SetText("&Inner");
    label->SetFocusControl(inner);
    form->Show();
    const auto tabs = [&] {
        std::vector<TControl*> order;
        for (int i = 0; i < 3; ++i) {
            Window().PressTab(false);
            order.push_back(form->FocusedControl());
        }
        return order;
    };
    using Stops = std::vector<TControl*>;
    first->Peer()->SetFocus();
    EXPECT_EQ(tabs(), (Stops{inner, last, first}));

    struct Row {
        const char* What;
        TControl* Changed;
        bool Hide;
        Stops Tabs;
        bool Mnemonic;
    };
    const Row rows[] = {
        {"a hidden edit", first, true, Stops{inner, last, inner}, true},
        {"a disabled edit", first, false, Stops{inner, last, inner}, true},
        {"a hidden panel's child", panel, true, Stops{last, first, last}, false},
        {"a disabled panel's child", panel, false, Stops{last, first, last}, false},
        {"the mnemonic target itself", inner, true, Stops{last, first, last}, false},
        {"the label", label, true, Stops{inner, last, first}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        first->Peer()->SetFocus();
        row.Hide ? row.Changed->SetVisible(false) : row.Changed->SetEnabled(false);
        EXPECT_EQ(row.Hide ? PeerOf(*row.Changed).Visible() : PeerOf(*row.Changed).Enabled(), false);
        EXPECT_EQ(tabs(), row.Tabs);
        EXPECT_EQ(Window().PressAlt(U'i'), row.Mnemonic);
        row.Hide ? row.Changed->SetVisible(true) : row.Changed->SetEnabled(true);
        EXPECT_TRUE(PeerOf(*row.Changed).Visible() && PeerOf(*row.Changed).Enabled());
    }
}

// What the description stores reaches the controls and their peers made afterwards; bad values
// are refused as any bad value is.
TEST_F(DockingTest, DescriptionsStoreDockingAndVisibility)
{
    form->ReadDescription(ObjectStreamWriter::Write(FormTextParser::Parse(R"(object F: TForm
  ClientWidth = 400
  ClientHeight = 300
  object Bar: TPanel
    Align = bottom
    Size.Height = 30.0
    Size.PlatformDefault = False
    Padding.Left = 2.0
    Padding.Top = 3.0
    Padding.Right = 4.0
    Padding.Bottom = 5.5
    Visible = False
    object Hint: TEdit
      Align = Client
      Margins.Left = 1.0
      Margins.Top = 2
      Margins.Right = 3.0
      Margins.Bottom = 4.0
      Enabled = False
    end
  end
end
)")));
    auto* bar = dynamic_cast<TPanel*>(Component("Bar"));
    auto* hint = Component("Hint");
    ASSERT_TRUE(bar && hint);
    EXPECT_EQ(bar->Align(), Bottom);
    EXPECT_EQ(bar->Padding(), (TBounds{2, 3, 4, 5.5f}));
    EXPECT_FALSE(bar->Visible());
    EXPECT_FALSE(PeerOf(*bar).Visible());
    EXPECT_EQ(hint->Align(), Client);
    EXPECT_EQ(PeerOf(*hint).Anchors(), TAnchors().Include(akLeft).Include(akTop).Include(akRight).Include(akBottom));
    EXPECT_EQ(PeerOf(*bar).Anchors(), TAnchors().Include(akLeft).Include(akRight).Include(akBottom));
    EXPECT_EQ(hint->Margins(), (TBounds{1, 2, 3, 4}));
    EXPECT_FALSE(hint->Enabled());
    EXPECT_FALSE(PeerOf(*hint).Enabled());

    const char* const refused[] = {"Align = Middle", "Align = 'Top'", "Align = 2", "Margins.Left = -1.0",
                                   "Padding.Bottom = -0.5", "Visible = 1"};
    for (const char* line : refused) {
        SCOPED_TRACE(line);
        TForm other(Application, 0);
        const std::string text = std::string("object G: TForm\n  object E: TEdit\n    ") + line + "\n  end\nend\n";
        try {
            other.ReadDescription(ObjectStreamWriter::Write(FormTextParser::Parse(text)));
            ADD_FAILURE() << "read";
        } catch (const EReadError& error) {
            const std::string property(line, std::string_view(line).find(' '));
            EXPECT_EQ(error.Message(), "Error reading E." + property + " (byte 21): Invalid property value");
        }
    }
    EXPECT_THROW(hint->SetMargins({0, -1, 0, 0}), EArgumentException);
    EXPECT_THROW(bar->SetPadding({0, 0, 0, -2}), EArgumentException);
    EXPECT_EQ(hint->Margins(), (TBounds{1, 2, 3, 4}));
}
}
