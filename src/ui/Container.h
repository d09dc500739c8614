#pragma once

#include "ui/AlignLayout.h"
#include "ui/Badge.h"
#include "ui/platform/Geometry.h"

#include <vector>

class NativeControl;
class NativeFormWindow;
class TControl;
class TForm;

// What holds controls: the form and a panel. A child's anchors refer to its container's client
// area, its peer lives in the container's peer, and the container's place in the tab order is where
// its children's stops are. Children are kept here, in one place for both kinds.
class TContainer {
public:
    // Child order: a later child is painted over an earlier one and gets the mouse first.
    const std::vector<TControl*>& Children() const noexcept { return FChildren; }
    // The topmost control at a point of the client area, found through nested containers: the
    // innermost control there, or null.
    TControl* ControlAt(float x, float y) const noexcept;
    // The control of this container or a nested one whose peer that is; null for none.
    TControl* ControlWithPeer(const NativeControl& peer) const noexcept;
    // The stops Tab goes through, in order: the children by TabOrder (equal ones in child order),
    // a nested container's stops at its own place.
    void CollectTabStops(std::vector<TControl*>& stops) const;

    // The client area the children's anchors refer to, in logical units.
    virtual TPointF ClientAreaSize() const noexcept = 0;
    // The form the container is on; null for a panel outside any form.
    virtual TForm* ContainingForm() const noexcept = 0;
    // The control that is the container; null for the form.
    virtual TControl* ContainerControl() noexcept = 0;
    // Where the children's peers go: the window, and the peer within it (null: the client area).
    // No window while the container has no peer itself.
    virtual NativeFormWindow* PeerWindow() const noexcept = 0;
    virtual NativeControl* PeerForChildren() const noexcept = 0;
    // A child moved or re-anchored by code asks for a pass over its container; a request made while
    // a pass runs is dropped, as that pass is placing the children already.
    virtual void RequestLayout(Badge<TControl>) = 0;
    // A control that leaves the form, or loses its peer, is no longer remembered as focused: the
    // form forgets it, a panel passes it on to its form. Through here a control needs no form's header.
    virtual void ForgetControl(const TControl& control, Badge<TControl>) noexcept = 0;

    // Places the children for a client area of the given size, and each nested container's children
    // at that container's new size: the tree, top-down. The visible docked children go first, inside
    // the container's padding: those docked to the top or bottom edge, in child order, each across
    // the whole width left and taking its height (with its margins) off the area; then those docked
    // left or right, in child order, in the height that remains; then the Client ones fill the rest.
    // Then the children with no alignment by their anchors, last child first, in the whole client
    // area; a hidden one only when anchored to the right or bottom edge. The form runs it, under its
    // guard against a pass within a pass.
    void PlaceChildren(TPointF size, Badge<TForm>) { PlaceTree(size); }

    // The child list, kept by TControl::SetParent.
    void InsertChild(TControl& control, Badge<TControl>);
    void RemoveChild(TControl& control, Badge<TControl>) noexcept;
    // A child docked or undocked: the pass docks only in a container that has docked children.
    void ChildAlignChanged(TAlignLayout former, TAlignLayout now, Badge<TControl>) noexcept;

protected:
    TContainer() = default;
    ~TContainer() = default;
    TContainer(const TContainer&) = delete;
    TContainer& operator=(const TContainer&) = delete;

    // Unparents every child, last first: their peers go before the container's own.
    void ReleaseChildren() noexcept;
    // The pass PlaceChildren runs, for a container that places its children without a form.
    void PlaceTree(TPointF size);

private:
    void PlaceDocked(TPointF size);

    std::vector<TControl*> FChildren;
    // How many of the children are containers themselves, and how many are docked.
    int FNestedContainers = 0;
    int FDockedChildren = 0;
};
