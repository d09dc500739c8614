/*
 * Carries what controls share: stored properties, bounds and anchors, parenting, the native peer,
 * and links to labels and a popup menu. Settings are kept in the control's own fields and passed
 * on to the peer if there is one, so CreatePeer can build a peer from them at any time. Bounds set
 * by code go through SetBounds, which records anchor distances and asks for a layout pass; the
 * pass answers through SetBoundsByLayout, which does neither. While a description is being read no
 * distances are captured; Loaded takes them at the end.
 */
#include "ui/Control.h"

#include "runtime/Exception.h"
#include "runtime/ScopedValue.h"
#include "streaming/ComponentReader.h"
#include "streaming/PropertyTable.h"
#include "ui/AnchorLayout.h"
#include "ui/Container.h"
#include "ui/NamingLabel.h"
#include "ui/PopupMenu.h"
#include "ui/StandardControls.h"
#include "ui/platform/Mnemonic.h"
#include "ui/platform/NativeFormWindow.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// A difference of exactly the tolerance still counts as equal.
bool Differs(float a, float b) noexcept { return std::fabs(a - b) > TControl::kBoundsTolerance; }

TControl& AsControl(TObject& target) noexcept
{
    // Unchecked: it relies on the property table being attached to TControl's class info, so that
    // the targets are controls.
    return static_cast<TControl&>(target);
}

// Bounds a stored TabOrder at 1048576, so the cast to int in its setter loses nothing.
constexpr int kTabOrderLimit = 1 << 20;
constexpr std::string_view kPopupMenuClass[] = {TPopupMenu::ClassNameText};

// Element names of a stored anchor set, in kind order.
constexpr std::string_view kAnchorNames[] = {"akLeft", "akTop", "akRight", "akBottom"};
constexpr std::string_view kGestureNames[] = {"Zoom", "Pan", "Rotate", "TwoFingerTap", "PressAndTap", "LongTap",
                                              "DoubleTap"};

// The reader has checked the names against the property's rule before a setter runs.
TAnchors StoredAnchors(const StreamValue& value)
{
    // A name's index in kAnchorNames becomes its kind: akTop and akRight include kinds 1 and 2.
    // The array and TAnchorKind must therefore keep the same order.
    TAnchors anchors;
    for (const std::string& name : value.AsSet())
        for (std::size_t kind = 0; kind < std::size(kAnchorNames); ++kind)
            if (SameText(kAnchorNames[kind], name))
                anchors.Include(static_cast<TAnchorKind>(kind));
    return anchors;
}

float StoredFloat(const StreamValue& value)
{
    return static_cast<float>(value.AsFloat());
}

// The reader has checked the name against the enumeration's values.
TAlignLayout StoredAlign(const StreamValue& value)
{
    const auto named = [&](std::string_view name) { return SameText(name, value.AsIdent()); };
    // The index of the name is the enumeration's value, so kAlignNames must follow the order of
    // TAlignLayout. An unknown name would give an index one past the last, which is why the check
    // beforehand matters.
    return static_cast<TAlignLayout>(std::find_if(std::begin(kAlignNames), std::end(kAlignNames), named) -
                                     std::begin(kAlignNames));
}

// One side of the margins or the padding, stored as its own property.
template <const TBounds& (TControl::*Get)() const noexcept, void (TControl::*Set)(const TBounds&), float TBounds::*Side>
void SetStoredSide(TObject& target, const StreamValue& value)
{
    TControl& control = AsControl(target);
    // The setter takes all four sides, so the current ones are copied and one is replaced. Reading
    // a left margin of 5 over {0, 2, 0, 2} passes on {5, 2, 0, 2}.
    TBounds sides = (control.*Get)();
    sides.*Side = StoredFloat(value);
    (control.*Set)(sides);
}

template <float TBounds::*Side>
constexpr auto kSetMargin = SetStoredSide<&TControl::Margins, &TControl::SetMargins, Side>;
template <float TBounds::*Side>
constexpr auto kSetPadding = SetStoredSide<&TControl::Padding, &TControl::SetPadding, Side>;

constexpr ValueRule kSide = ValueRule::Single(0);

void CheckSides(const TBounds& sides, std::string_view what)
{
    // Zero is allowed on each side. Both callers check before they store, so a refused value
    // leaves the old one in place.
    if (sides.Left < 0 || sides.Top < 0 || sides.Right < 0 || sides.Bottom < 0)
        throw EArgumentException(std::string(what) + " cannot be negative");
}

const PropertyEntry kControlProperties[] = {
    {ControlProperty::PositionX, ValueRule::Single(),
     [](TObject& o, const StreamValue& v) { AsControl(o).SetPositionX(StoredFloat(v)); }},
    {ControlProperty::PositionY, ValueRule::Single(),
     [](TObject& o, const StreamValue& v) { AsControl(o).SetPositionY(StoredFloat(v)); }},
    {ControlProperty::SizeWidth, ValueRule::Single(),
     [](TObject& o, const StreamValue& v) { AsControl(o).SetWidth(StoredFloat(v)); }},
    {ControlProperty::SizeHeight, ValueRule::Single(),
     [](TObject& o, const StreamValue& v) { AsControl(o).SetHeight(StoredFloat(v)); }},
    {ControlProperty::PlatformDefault, ValueRule::Boolean(),
     [](TObject& o, const StreamValue& v) { AsControl(o).SetPlatformDefault(v.AsBool()); }},
    {ControlProperty::TabOrder, ValueRule::Integer(-1, kTabOrderLimit),
     [](TObject& o, const StreamValue& v) { AsControl(o).SetTabOrder(static_cast<int>(v.AsInteger())); }},
    {ControlProperty::Text, ValueRule::Text(),
     [](TObject& o, const StreamValue& v) { AsControl(o).SetText(v.AsString()); }},
    {ControlProperty::Anchors, ValueRule::Set(kAnchorNames),
     [](TObject& o, const StreamValue& v) { AsControl(o).SetAnchors(StoredAnchors(v)); }},
    {ControlProperty::InteractiveGestures, ValueRule::Set(kGestureNames),
     [](TObject& o, const StreamValue& v) { AsControl(o).SetInteractiveGestures(v.AsSet()); }},
    {ControlProperty::Align, ValueRule::Enumeration(kAlignNames),
     [](TObject& o, const StreamValue& v) { AsControl(o).SetAlign(StoredAlign(v)); }},
    {ControlProperty::Visible, ValueRule::Boolean(),
     [](TObject& o, const StreamValue& v) { AsControl(o).SetVisible(v.AsBool()); }},
    {ControlProperty::Enabled, ValueRule::Boolean(),
     [](TObject& o, const StreamValue& v) { AsControl(o).SetEnabled(v.AsBool()); }},
    {ControlProperty::MarginsLeft, kSide, kSetMargin<&TBounds::Left>},
    {ControlProperty::MarginsTop, kSide, kSetMargin<&TBounds::Top>},
    {ControlProperty::MarginsRight, kSide, kSetMargin<&TBounds::Right>},
    {ControlProperty::MarginsBottom, kSide, kSetMargin<&TBounds::Bottom>},
    {ControlProperty::PaddingLeft, kSide, kSetPadding<&TBounds::Left>},
    {ControlProperty::PaddingTop, kSide, kSetPadding<&TBounds::Top>},
    {ControlProperty::PaddingRight, kSide, kSetPadding<&TBounds::Right>},
    {ControlProperty::PaddingBottom, kSide, kSetPadding<&TBounds::Bottom>},
    {ControlProperty::PopupMenu, ValueRule::ComponentOf(kPopupMenuClass),
     [](TObject& o, const StreamValue& v) { AsControl(o).SetPopupMenuName(v.AsIdent()); }},
};
const PropertyTable kControlPropertyTable{kControlProperties};
}

const TClassInfo TControl::ClassInfoData = ClassInfoFor<TControl>({.Properties = &kControlPropertyTable});

TControl::TControl(TComponent* Owner) : TComponent(Owner) {}

TControl::~TControl()
{
    // From here on CaptureAnchorRules returns at once.
    BeginDestroying();
    // Leaving the parent also releases the peer, and needs the label list intact to unlink the
    // labels from it.
    SetParent(nullptr);
    // FocusControlGone has to take its label off FNamingLabels, as RemoveNamingLabel does, or this
    // loop would not end.
    while (!FNamingLabels.empty())
        FNamingLabels.back()->FocusControlGone(*this, Badge<TControl>());
    if (FPopupMenu)
        FPopupMenu->RemoveUser(*this);
}

void TControl::SetPlatformDefault(bool value)
{
    // Setting true resizes the control at once; setting false only clears the flag and keeps the
    // present size.
    FSize.PlatformDefault = value;
    if (value)
        ApplyPlatformDefaultSize();
}

void TControl::ApplyPlatformDefaultSize()
{
    // A virtual call, so each derived constructor makes it for itself: called from TControl's
    // constructor it would not reach the derived class's size.
    const TPointF size = PlatformDefaultSize();
    SetBounds(FPosition.X, FPosition.Y, size.X, size.Y);
}

void TControl::SetBounds(float x, float y, float width, float height)
{
    // Bounds that stay within the tolerance end here, with no capture and no layout request.
    if (!StoreBounds(x, y, width, height))
        return;
    // The new distances are taken before the peer moves: code that the move runs may ask for a pass,
    // and that pass must keep this control where it was just put.
    CaptureAnchorRules(false);
    UpdatePeerBounds();
    // The parent's pass places this container's children too; without one, the container places
    // them itself at its new size.
    if (FParent && PlacedByParent())
        FParent->RequestLayout(Badge<TControl>());
    else if (FContainer)
        FContainer->RequestLayout(Badge<TControl>());
}

void TControl::SetBoundsByLayout(const TRectF& bounds, Badge<TContainer>)
{
    // Blocks captures while the peer moves: code run by that move must not replace the distances
    // the layout is working from.
    const ScopedValue anchorMove(FAnchorMove, true);
    if (StoreBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height))
        UpdatePeerBounds();
}

void TControl::SetAnchors(TAnchors value)
{
    if (value == FAnchors)
        return;
    FAnchors = value;
    // Needed while loading too, since the cached flag depends on the anchors; the capture and the
    // peer's edges can wait for Loaded.
    UpdateAnchoredPlace();
    if (IsLoading())
        return;
    // Passing true records the parent's size even when the new anchors are the default ones.
    CaptureAnchorRules(true);
    // The peer keeps its distances to the new edges even where the layout moves nothing.
    UpdatePeerAnchors();
    UpdatePeerBounds();
    RequestLayoutIfPlacedByParent();
}

void TControl::RequestLayoutIfPlacedByParent()
{
    if (PlacedByParent())
        RequestParentLayout();
}

void TControl::RequestParentLayout()
{
    if (FParent && !IsLoading())
        FParent->RequestLayout(Badge<TControl>());
}

void TControl::SetAlign(TAlignLayout value)
{
    if (value == FAlign)
        return;
    // The container counts docked children by the change, so it needs both values: None to Top
    // adds one, Top to Left adds nothing, Left to None takes one off.
    const TAlignLayout former = std::exchange(FAlign, value);
    UpdateAnchoredPlace();
    // Done while loading as well: InsertChild counted the control by the Align it had then, and
    // RemoveChild will go by the present one.
    if (FParent)
        FParent->ChildAlignChanged(former, value, Badge<TControl>());
    if (IsLoading())
        return;
    // A control that is undocked stays where docking left it, and its anchors hold from that place
    // on.
    if (value == TAlignLayout::None)
        CaptureAnchorRules(true);
    UpdatePeerAnchors();
    UpdatePeerBounds();
    RequestParentLayout();
}

void TControl::SetMargins(const TBounds& value)
{
    CheckSides(value, "Margins");
    if (value == FMargins)
        return;
    FMargins = value;
    // Margins count only in docking, so for an undocked control they are just stored.
    if (FAlign != TAlignLayout::None)
        RequestParentLayout();
}

void TControl::SetPadding(const TBounds& value)
{
    CheckSides(value, "Padding");
    if (value == FPadding)
        return;
    FPadding = value;
    // Padding insets the area for docked children, so the pass is asked of this control's own
    // container, not of its parent.
    if (FContainer && !IsLoading())
        FContainer->RequestLayout(Badge<TControl>());
}

void TControl::SetVisible(bool value)
{
    if (value == FVisible)
        return;
    FVisible = value;
    // Must come before the layout request, because the pass reads the cached flag to decide
    // whether to place this control.
    UpdateAnchoredPlace();
    if (FPeer)
        FPeer->SetVisible(value);
    // A docked control gives up or takes its space; an anchored one is placed again as it shows.
    RequestLayoutIfPlacedByParent();
}

void TControl::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    if (FPeer)
        FPeer->SetEnabled(value);
}

void TControl::UpdateAnchoredPlace() noexcept
{
    // Recomputed by the setters of alignment, anchors and visibility; a further condition added
    // here needs its setter to call this too. A hidden control anchored left and top is skipped,
    // since a resized parent does not move it.
    FTakesAnchoredPlace = FAlign == TAlignLayout::None &&
                          (FVisible || FAnchors.Contains(akRight) || FAnchors.Contains(akBottom));
}

bool TControl::Reachable() const noexcept
{
    // Climbs through the controls that hold this one and stops at the form, whose ContainerControl
    // is null, so the form's own state is not asked. A control without a parent is judged by
    // itself alone.
    for (const TControl* control = this; control; control = control->FParent ? control->FParent->ContainerControl() : nullptr)
        if (!control->FVisible || !control->FEnabled)
            return false;
    return true;
}

bool TControl::StoreBounds(float x, float y, float width, float height)
{
    const bool moved = Differs(x, FPosition.X) || Differs(y, FPosition.Y);
    const bool resized = Differs(width, FSize.Width) || Differs(height, FSize.Height);
    if (!moved && !resized)
        return false;
    FPosition = {x, y};
    // A negative extent is stored as 0, so a width of -5 becomes 0. PlatformDefault is left as it
    // was.
    FSize.Width = std::max(width, 0.0f);
    FSize.Height = std::max(height, 0.0f);
    return true;
}

void TControl::CaptureAnchorRules(bool fromAnchorsAssignment)
{
    // Moves made by the layout keep the old distances, and while loading the edges may still
    // change one property at a time.
    if (FAnchorMove || IsLoading() || IsDestroying())
        return;
    const bool anchored = FAnchors != TAnchors::Default();
    // The rules and the parent's size belong together: a right edge at 380 means a gap of 20 only
    // with the parent's width of 400 beside it.
    if (anchored)
        FAnchorRules = AnchorLayout::CaptureRules(FAnchors, BoundsRect());
    // A capture after a move made other than by the layout also takes the parent's current size,
    // so that the next pass keeps the control where it was just put.
    if (fromAnchorsAssignment || anchored)
        FOriginalParentSize = ParentClientSize();
}

TPointF TControl::ParentClientSize() const noexcept
{
    return FParent ? FParent->ClientAreaSize() : TPointF{};
}

std::string TControl::Text() const
{
    // The user may have edited the text in the peer, while FText holds what SetText last stored.
    return FPeer ? FPeer->Text() : FText;
}

void TControl::SetText(std::string_view text)
{
    FText = text;
    if (FPeer)
        FPeer->SetText(text);
}

void TControl::SetParent(TContainer* parent)
{
    // Setting the same parent again changes nothing, so the control keeps its peer and its place
    // in the child order.
    if (parent == FParent)
        return;
    // Walks up from the new parent to the form. If panel A holds panel B, placing A in B finds A
    // on the second step and throws. Nothing has been changed by then, so the control stays where
    // it was.
    for (TContainer* above = parent; above && above->ContainerControl();
         above = above->ContainerControl()->Parent())
        if (above->ContainerControl() == this)
            throw EArgumentException(std::string(Name()) + " cannot be placed in itself or in a control it holds");
    // The peer goes while FParent is still the old parent, because ReleasePeer tells that parent
    // to forget the control.
    ReleasePeer();
    if (FParent)
        FParent->RemoveChild(*this, Badge<TControl>());
    FParent = parent;
    if (!FParent)
        return;
    // Appended at the end, so a control that changes parent becomes the topmost child there.
    FParent->InsertChild(*this, Badge<TControl>());
    CreatePeer();
}

TForm* TControl::Form() const noexcept
{
    return FParent ? FParent->ContainingForm() : nullptr;
}

bool TControl::TakesFocus() const noexcept
{
    return ControlClassTakesFocus(ClassInfo());
}

void TControl::CreatePeer()
{
    NativeFormWindow* window = FParent ? FParent->PeerWindow() : nullptr;
    // Not an error: a container without a peer has no window to offer, and its own CreatePeer will
    // create the children's peers later.
    if (!window)
        return;
    FPeer = window->CreateControl(PeerKind(), FParent->PeerForChildren());
    // A new peer knows nothing of what was set earlier, so text, visibility, enabling, edges and
    // bounds are handed over here. A further setting mirrored in the peer must be sent here or in
    // PeerCreated.
    FPeer->SetText(FText);
    if (!FVisible)
        FPeer->SetVisible(false);
    if (!FEnabled)
        FPeer->SetEnabled(false);
    UpdatePeerAnchors();
    UpdatePeerBounds();
    // Derived classes add their own state now, as TButton does with its default mark and TCheckBox
    // with its check.
    PeerCreated();
    for (NamingLabel* label : FNamingLabels)
        label->LinkPeer(Badge<TControl>());
    // Comes after this control's own peer exists, since the children's peers are created inside
    // it.
    if (FContainer)
        for (TControl* child : FContainer->Children())
            child->CreatePeer();
}

void TControl::ReleasePeer() noexcept
{
    if (!FPeer)
        return;
    // The children's peers go before the one that holds them, in the reverse of the order
    // CreatePeer made them.
    if (FContainer)
        for (auto child = FContainer->Children().rbegin(); child != FContainer->Children().rend(); ++child)
            (*child)->ReleasePeer();
    // The labels and the parent are told while the peer still exists; reset destroys it last.
    for (NamingLabel* label : FNamingLabels)
        label->UnlinkPeer(Badge<TControl>());
    if (FParent)
        FParent->ForgetControl(*this, Badge<TControl>());
    FPeer.reset();
}

void TControl::AddNamingLabel(NamingLabel& label, Badge<TLabel>)
{
    FNamingLabels.push_back(&label);
}

void TControl::RemoveNamingLabel(NamingLabel& label, Badge<TLabel>) noexcept
{
    std::erase(FNamingLabels, &label);
}

char32_t TControl::Mnemonic() const
{
    return Mnemonic::KeyOf(Text());
}

void TControl::Click()
{
    // Calling an unassigned std::function would throw std::bad_function_call.
    if (OnClick)
        OnClick(this);
}

void TControl::Change()
{
    if (OnChange)
        OnChange(this);
}

void TControl::UserChanged(Badge<TForm>)
{
    // The peer's new state is read first, so an OnChange handler sees the value the user has just
    // set.
    ReadPeerState();
    Change();
}

void TControl::Loaded()
{
    // The base class goes first: CaptureAnchorRules does nothing as long as IsLoading is true.
    TComponent::Loaded();
    CaptureAnchorRules(false);
    // The peer was placed while the description was read, before it knew the edges it keeps.
    UpdatePeerAnchors();
    UpdatePeerBounds();
    // Done only now, when the owner's other components can be looked up by name.
    ResolvePopupMenuName();
}

// The control reaches its menu through the link alone, which keeps the menus' code out of programs
// without menus.
void TControl::SetPopupMenuLink(PopupMenuLink* link)
{
    if (link == FPopupMenu)
        return;
    // The old menu must drop this control before the pointer is replaced, or it would keep a user
    // it can no longer reach through FPopupMenu.
    if (FPopupMenu)
        FPopupMenu->RemoveUser(*this);
    FPopupMenu = link;
    if (FPopupMenu)
        FPopupMenu->AddUser(*this);
}

void TControl::ResolvePopupMenuName()
{
    // No owner, an unknown name and a component of another class all give null here. That is an
    // error only if a name was stored; otherwise the control simply ends up without a menu.
    auto* menu = dynamic_cast<PopupMenuLink*>(Owner() ? Owner()->FindComponent(FPopupMenuName) : nullptr);
    if (!menu && !FPopupMenuName.empty())
        throw UnresolvedReference(ControlProperty::PopupMenu, Name(), FPopupMenuName, "popup menu");
    SetPopupMenuLink(menu);
}

void TControl::PopupMenuGone(Badge<TPopupMenu>) noexcept
{
    // The menu itself is reporting its end, so RemoveUser is not called. The name goes too, or a
    // later lookup would throw for a menu that no longer exists.
    FPopupMenu = nullptr;
    FPopupMenuName.clear();
}

// Told only when the edges change, each time followed by the bounds: a layout pass moves without
// changing them.
void TControl::UpdatePeerAnchors()
{
    // A docked control's peer follows the edges its alignment keeps; FAnchors stays untouched and
    // applies again once Align returns to None.
    if (FPeer)
        FPeer->SetAnchors(FAlign == TAlignLayout::None ? FAnchors : AlignLayout::KeptEdges(FAlign));
}

void TControl::UpdatePeerBounds()
{
    if (FPeer)
        FPeer->SetBounds(BoundsRect());
}
