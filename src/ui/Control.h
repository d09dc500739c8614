#pragma once

#include "runtime/Component.h"
#include "ui/AlignLayout.h"
#include "ui/Badge.h"
#include "ui/Container.h"
#include "ui/MenuLinks.h"
#include "ui/platform/Anchors.h"
#include "ui/platform/Geometry.h"
#include "ui/platform/NativeControl.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class NamingLabel;
class TForm;
class TLabel;
class TPopupMenu;

// The names a control's stored properties go by in a description: its property table is written
// with them, and tools that write descriptions use them.
namespace ControlProperty {
inline constexpr std::string_view PositionX = "Position.X";
inline constexpr std::string_view PositionY = "Position.Y";
inline constexpr std::string_view SizeWidth = "Size.Width";
inline constexpr std::string_view SizeHeight = "Size.Height";
inline constexpr std::string_view PlatformDefault = "Size.PlatformDefault";
inline constexpr std::string_view TabOrder = "TabOrder";
inline constexpr std::string_view Text = "Text";
inline constexpr std::string_view Anchors = "Anchors";
inline constexpr std::string_view InteractiveGestures = "Touch.InteractiveGestures";
inline constexpr std::string_view Align = "Align";
inline constexpr std::string_view Visible = "Visible";
inline constexpr std::string_view Enabled = "Enabled";
inline constexpr std::string_view MarginsLeft = "Margins.Left";
inline constexpr std::string_view MarginsTop = "Margins.Top";
inline constexpr std::string_view MarginsRight = "Margins.Right";
inline constexpr std::string_view MarginsBottom = "Margins.Bottom";
inline constexpr std::string_view PaddingLeft = "Padding.Left";
inline constexpr std::string_view PaddingTop = "Padding.Top";
inline constexpr std::string_view PaddingRight = "Padding.Right";
inline constexpr std::string_view PaddingBottom = "Padding.Bottom";
inline constexpr std::string_view PopupMenu = "PopupMenu";
}

// The names of TAlignLayout's values in a description, in the enumeration's order.
inline constexpr std::string_view kAlignNames[] = {"None", "Top", "Bottom", "Left", "Right", "Client"};

// The size of a control; with PlatformDefault the control has its kind's default size.
struct TControlSize {
    float Width = 0;
    float Height = 0;
    bool PlatformDefault = true;
};

// A child of a form or a panel, placed by its position and size, moved by its anchors, shown by a
// native peer.
class TControl : public TComponent {
    DECLARE_CLASS_INFO(TControl, TComponent)

    explicit TControl(TComponent* Owner);
    ~TControl() override;

    TPointF Position() const noexcept { return FPosition; }
    void SetPositionX(float x) { SetBounds(x, FPosition.Y, FSize.Width, FSize.Height); }
    void SetPositionY(float y) { SetBounds(FPosition.X, y, FSize.Width, FSize.Height); }
    const TControlSize& Size() const noexcept { return FSize; }
    void SetWidth(float width) { SetBounds(FPosition.X, FPosition.Y, width, FSize.Height); }
    void SetHeight(float height) { SetBounds(FPosition.X, FPosition.Y, FSize.Width, height); }
    // True gives the control its kind's default size; false keeps the size it has.
    void SetPlatformDefault(bool value);
    TRectF BoundsRect() const noexcept { return {FPosition.X, FPosition.Y, FSize.Width, FSize.Height}; }
    // Differences up to this much are rounding noise, not a move or a resize.
    static constexpr float kBoundsTolerance = 0.001f;

    // A move or resize by code other than the layout: the control takes its new distances to the
    // parent's edges and, when anchored or docked, asks the parent for a pass that places its siblings
    // (a docked control keeps only its extent across the edge it docks to). Changes
    // smaller than 0.001 are ignored; a negative width or height becomes 0.
    void SetBounds(float x, float y, float width, float height);

    int TabOrder() const noexcept { return FTabOrder; }
    void SetTabOrder(int value) noexcept { FTabOrder = value; }

    TAnchors Anchors() const noexcept { return FAnchors; }
    // A new set captures the anchor rules at the parent's current client size; nothing moves.
    void SetAnchors(TAnchors value);
    TPointF AnchorRules() const noexcept { return FAnchorRules; }
    // Docked controls are placed by their container before the anchored ones; a control that stops
    // being docked keeps its anchors' distances from where it was docked.
    TAlignLayout Align() const noexcept { return FAlign; }
    void SetAlign(TAlignLayout value);
    // Around a docked control; an anchored one ignores them. A negative side is an EArgumentException.
    const TBounds& Margins() const noexcept { return FMargins; }
    void SetMargins(const TBounds& value);
    // Inside a container, around its docked children.
    const TBounds& Padding() const noexcept { return FPadding; }
    void SetPadding(const TBounds& value);

    // A hidden control takes no space when docked and no Tab stop or mnemonic; a hidden panel hides
    // its children. A disabled one takes no input, and a disabled panel's children neither.
    bool Visible() const noexcept { return FVisible; }
    void SetVisible(bool value);
    bool Enabled() const noexcept { return FEnabled; }
    void SetEnabled(bool value);
    // Visible and enabled, and so are the containers it is in.
    bool Reachable() const noexcept;
    // Whether the parent's pass places it by its anchors: not docked, and visible or anchored to the
    // right or bottom edge. Kept as the three change, for the pass to read at no cost.
    bool TakesAnchoredPlace() const noexcept { return FTakesAnchoredPlace; }
    TPointF OriginalParentSize() const noexcept { return FOriginalParentSize; }
    bool AnchorMove() const noexcept { return FAnchorMove; }
    // The layout's own move, by the same tolerance and clamp: the rules stay as captured and no
    // pass is asked for.
    void SetBoundsByLayout(const TRectF& bounds, Badge<TContainer>);

    // The touch gestures the control responds to, by name.
    const std::vector<std::string>& InteractiveGestures() const noexcept { return FInteractiveGestures; }
    void SetInteractiveGestures(std::vector<std::string> names) { FInteractiveGestures = std::move(names); }

    std::string Text() const;
    void SetText(std::string_view text);

    TContainer* Parent() const noexcept { return FParent; }
    // Joins the parent's children (last on top) and gets a native peer in the parent's peer, when
    // the parent has one; a panel's children get theirs with it. A container cannot go into itself
    // or into one of its own children (EArgumentException).
    void SetParent(TContainer* parent);
    NativeControl* Peer() const noexcept { return FPeer.get(); }
    // The form the control is on, through its containers; null when none.
    TForm* Form() const noexcept;
    // The container the control is, for a panel; null for the others.
    TContainer* AsContainer() const noexcept { return FContainer; }
    // Whether the control's kind can hold the keyboard focus: a Tab stop, a label's mnemonic target.
    bool TakesFocus() const noexcept;
    // Whether it can now: it has a peer, takes focus by its kind, and is reachable.
    bool CanFocus() const noexcept { return FPeer && TakesFocus() && Reachable(); }

    // Alt and the character the control's text marks with '&': the key, lower-case (0 when the text
    // marks none); the control that the key focuses now, null when none can take it (only labels,
    // buttons, check boxes and panels have mnemonics); and what the press does besides. The search
    // for a key and the press are apart, since only the press runs the program's handlers.
    char32_t Mnemonic() const;
    virtual TControl* MnemonicTarget() const { return nullptr; }
    virtual void PressMnemonic(Badge<TForm>) {}

    // Fires OnClick; what a press of the control does.
    virtual void Click();
    TNotifyEvent OnClick;
    // Fires OnChange; what the user's change of the control does.
    void Change();
    TNotifyEvent OnChange;
    // The user changed the control through its peer: the control takes the peer's state, then
    // fires OnChange.
    void UserChanged(Badge<TForm>);

    void Loaded() override;

    // The menu a right click or the menu key opens on the control; null for none. Both are defined
    // with the menus, so that only a program that calls them links their code.
    TPopupMenu* PopupMenu() const noexcept;
    void SetPopupMenu(TPopupMenu* menu);
    // The stored name, resolved once the description is read (EReadError when it names no popup menu
    // of the owner).
    void SetPopupMenuName(const std::string& name) { FPopupMenuName = name; }
    // The menu is being destroyed.
    void PopupMenuGone(Badge<TPopupMenu>) noexcept;

    // The labels that name this control, kept by TLabel.
    void AddNamingLabel(NamingLabel& label, Badge<TLabel>);
    void RemoveNamingLabel(NamingLabel& label, Badge<TLabel>) noexcept;

protected:
    virtual NativeControlKind PeerKind() const noexcept = 0;
    // The kind's default size, used while PlatformDefault is true.
    virtual TPointF PlatformDefaultSize() const noexcept = 0;
    // Derived constructors call this once their kind is known.
    void ApplyPlatformDefaultSize();
    // A panel's constructor names itself the container its children go into; its destructor, once
    // they have left, names none, as the container part is gone before TControl's destructor runs.
    void SetContainer(TContainer* container) noexcept { FContainer = container; }
    // A new peer has the bounds and the text; a kind gives it the rest of its state here.
    virtual void PeerCreated() {}
    // The user changed the peer: a kind takes the peer's state into its own here.
    virtual void ReadPeerState() {}

private:
    // The peer in the parent's peer and then the children's in it; none while the parent has none.
    void CreatePeer();
    // The children's peers first, then the own; the form forgets the control as focused, and the
    // labels that name it unlink first.
    void ReleasePeer() noexcept;
    // Records the quantities the layout starts from; fromAnchorsAssignment also records the parent's size.
    void CaptureAnchorRules(bool fromAnchorsAssignment);
    void UpdateAnchoredPlace() noexcept;
    void ResolvePopupMenuName();
    void SetPopupMenuLink(PopupMenuLink* link);
    // Docked or anchored other than {akLeft, akTop}: the parent's pass moves the control.
    bool PlacedByParent() const noexcept { return FAlign != TAlignLayout::None || FAnchors != TAnchors::Default(); }
    void RequestLayoutIfPlacedByParent();
    // A pass over the parent, unless the control is loading.
    void RequestParentLayout();
    // Stores the bounds, the size clamped at 0; false, storing nothing, when they are within the
    // tolerance of the current ones.
    bool StoreBounds(float x, float y, float width, float height);
    void UpdatePeerAnchors();
    void UpdatePeerBounds();
    TPointF ParentClientSize() const noexcept;

    TPointF FPosition;
    TControlSize FSize;
    int FTabOrder = -1;
    TAnchors FAnchors = TAnchors::Default();
    TPointF FAnchorRules;
    TPointF FOriginalParentSize;
    bool FAnchorMove = false;
    TAlignLayout FAlign = TAlignLayout::None;
    TBounds FMargins;
    TBounds FPadding;
    bool FVisible = true;
    bool FEnabled = true;
    bool FTakesAnchoredPlace = true;
    std::vector<std::string> FInteractiveGestures;
    std::string FText;
    TContainer* FParent = nullptr;
    TContainer* FContainer = nullptr;
    std::vector<NamingLabel*> FNamingLabels;
    PopupMenuLink* FPopupMenu = nullptr;
    std::string FPopupMenuName;
    std::unique_ptr<NativeControl> FPeer;
};
