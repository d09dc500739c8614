#pragma once

#include "DescriptionCheck.h"

#include "streaming/ObjectRecord.h"
#include "streaming/PropertyTable.h"
#include "ui/platform/Anchors.h"
#include "ui/platform/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A component of the design as the designer draws it.
struct DesignedComponent {
    std::string Name;
    // As the description writes it: "TButton", or the form's own class ("TForm1").
    std::string ClassName;
    // The name of the form or panel that holds it; empty for the form itself.
    std::string Container;
    // In the container's client area at the design size, as the library places it (a size the
    // description leaves out is the class's default). The form's is its client area at the origin.
    TRectF Bounds;
    TAnchors Anchors = TAnchors::Default();
    // -1 where the description gives none.
    int TabOrder = -1;
    bool HoldsControls = false;

    bool operator==(const DesignedComponent&) const = default;
};

// A property of a component as the property panel shows it: every entry of its class's tables, in
// the tables' order, whether the description writes it or not.
struct DesignedProperty {
    std::string Name;
    // What the field shows: a string's plain text, anything else as the description writes it
    // ("8", "True", "[akLeft, akTop]", "Button1Click"); empty where the description does not write it.
    std::string Value;
    bool Written = false;
    bool IsEvent = false;
    ValueRule::Kind Takes = ValueRule::Kind::Any;
    // What the field takes, in formc's words: "an integer from 0 to 32767".
    std::string Rule;
    // An enumeration's values, which the field offers; empty for any other property.
    std::vector<std::string> Choices;

    bool operator==(const DesignedProperty&) const = default;
};

// The size a new control of the class takes, its kind's default size; none for a class that is
// not a control.
TPointF NewControlSize(std::string_view className);

// A form description being designed: the tree it holds, the edits made to it with their undo and
// redo, and the text it saves as. Every edit is checked by formc's own rules before it is kept: one
// that the check refuses changes nothing and returns the problem in words (an empty string when the
// edit was made). Each edit made is one step of undo. Values the designer does not show stay as the
// description wrote them.
class FormDesign {
public:
    // A new form of the designer's own: a caption and a client size, no controls.
    FormDesign();

    // Takes the description in place of the design, with an empty undo history; when it has
    // problems (formc's, with their places) the design stays as it was.
    std::vector<DescriptionProblem> Open(std::string_view text);
    void New();

    // The text to save: what `formc print` gives of the compiled form.
    std::string Save() const;
    // The compiled form, as a program embeds it.
    std::vector<std::uint8_t> Stream() const;
    // The names the form's class declares, for a class made at run time (DescribedClass).
    const FormNames& Names() const;

    ClientSize DesignSize() const;
    // The form first, then its controls depth-first in the order of the text.
    std::vector<DesignedComponent> Components() const;
    // Empty for a name the design does not hold.
    std::vector<DesignedProperty> Properties(std::string_view component) const;

    // A control's position, and its size when that changes (with PlatformDefault off, so that the
    // size read is the one written; a negative width or height is 0, as the library reads it); the
    // form's bounds size the design (SetDesignSize).
    std::string SetBounds(std::string_view component, const TRectF& bounds);
    std::string SetAnchors(std::string_view component, TAnchors anchors);
    // input: a string property's plain text; any other property's value as the description writes
    // it; empty removes the property from the description. A control's Size.Width and Size.Height
    // take no negative number. The form's ClientWidth and ClientHeight size the design as
    // SetDesignSize does.
    std::string SetProperty(std::string_view component, std::string_view property, std::string_view input);
    // Sizes the form's client area; the controls move and size as their anchors say, as the program
    // places them at run time. Only the values that change are written again.
    std::string SetDesignSize(ClientSize size);
    // Moves the control to place `position` (from 0) of its container's Tab order; the container's
    // Tab stops are numbered again from 0 in the new order.
    std::string SetTabOrder(std::string_view component, int position);
    // A control of one of the standard classes at `at` in the container (empty: the form), under a
    // new name ("Button2": the smallest number no component's name has, in any case), given back in
    // `added`. A button, check box or label shows its name; a control that takes the focus, or a
    // panel (whose stops come at its place), takes the container's next TabOrder.
    std::string Add(std::string_view className, std::string_view container, TPointF at, std::string& added);
    // The component and what it holds; a label's FocusControl that named one of them goes too.
    std::string Remove(std::string_view component);

    // A menu and its items as description text ("object MainMenu1: TMainMenu ... end"); empty for a
    // name the design does not hold.
    std::string MenuText(std::string_view menu) const;
    // Replaces the menu and its items with the text, a menu of the same class; checked as every edit,
    // and a problem of the text itself as "MainMenu1:3:5: error: ...", at its place in the text.
    std::string SetMenuText(std::string_view menu, std::string_view text);
    // The captions of the visible items of the main menu the form's Menu names, as its bar shows them.
    std::vector<std::string> MenuBar() const;

    bool CanUndo() const;
    bool CanRedo() const;
    bool Undo();
    bool Redo();

private:
    struct State {
        ObjectRecord Tree;
        FormNames Names;
    };
    // Checks the changed tree as the text it saves as and, when it passes and differs, keeps it as
    // one step of undo.
    std::string Commit(ObjectRecord changed);

    State FState;
    std::vector<State> FUndo;
    std::vector<State> FRedo;
};
