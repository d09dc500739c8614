#pragma once

#include "ui/platform/Anchors.h"
#include "ui/platform/Geometry.h"

#include <span>
#include <string>
#include <string_view>

// Label, CheckBox, ListBox and Panel peers take their kind's part of the interface below; a Panel
// is a container: peers created in it are placed relative to its box and clipped by it.
enum class NativeControlKind { Memo, Edit, Button, Label, CheckBox, ListBox, Panel };

// The window system's peer of one control. Peers of a window are stacked in creation
// order: a later peer is painted over an earlier one and gets the mouse where they overlap.
class NativeControl {
public:
    virtual ~NativeControl() = default;

    // Logical units relative to the parent's client area; the platform converts to pixels.
    virtual void SetBounds(const TRectF& bounds) = 0;
    // The edges of the parent's client area the control keeps its distances to, told when they
    // change and before the bounds that follow from them: a window system that can hold those
    // distances itself follows a resize unasked.
    virtual void SetAnchors(TAnchors) {}
    virtual void SetText(std::string_view utf8) = 0;
    virtual std::string Text() const = 0;
    virtual void SetFocus() = 0;
    virtual bool Focused() const = 0;
    // A hidden peer is not drawn and takes no input; a hidden panel's peers go with it. A disabled
    // peer is drawn as such and takes no input, nor do a disabled panel's peers. Both start true.
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;

    // A check box's state; the user's toggle is reported as a change, a state set here is not.
    virtual void SetChecked(bool checked) = 0;
    virtual bool Checked() const = 0;
    // A list box's items and its selected index (-1: none); the user's selection is reported as a
    // change, one set here is not.
    virtual void SetItems(std::span<const std::string> items) = 0;
    // One item inserted at index, or removed from it; items are the list after the change. A window
    // system that keeps its own list changes that one item; the rest take the whole list again.
    // The selected index is set after either.
    virtual void InsertItem(std::span<const std::string> items, int /*index*/) { SetItems(items); }
    virtual void DeleteItem(std::span<const std::string> items, int /*index*/) { SetItems(items); }
    virtual void SetItemIndex(int index) = 0;
    virtual int ItemIndex() const = 0;
    // A label's text marks its mnemonic with '&' ("&&" is a plain '&'); the window system shows it
    // underlined. The control the label names takes the label's text without the marks as its
    // accessible name; null unlinks.
    virtual void SetLabelFor(NativeControl* target) = 0;
    // A button's look as the one Enter presses, where the window system marks it.
    virtual void SetDefaultButton(bool /*isDefault*/) {}
};
