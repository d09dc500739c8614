/*
 * Decides which control of the form has or gets the keyboard focus. Tab movement and the search
 * for the focused control both work on the list of tab stops, while mnemonics walk the control
 * tree. The active control is kept as a pointer and a name: the name comes from the description
 * and is turned into the pointer once loading ends.
 */
#include "ui/Form.h"

#include "runtime/Exception.h"
#include "streaming/ComponentReader.h"
#include "ui/Control.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {
// The first shown control in tree order, a panel before its controls, that marks key and has a
// control to focus now. The text is read only of controls with a mnemonic: a memo's may be long.
TControl* FindMnemonicTarget(const TContainer& container, char32_t key)
{
    for (TControl* child : container.Children()) {
        // A hidden panel is skipped together with everything in it.
        if (!child->Visible())
            continue;
        // A control that marks the key but has nothing to focus does not end the search; a later
        // control with the same mnemonic can still answer.
        if (child->MnemonicTarget() && child->Mnemonic() == key)
            return child;
        if (const TContainer* inner = child->AsContainer())
            if (TControl* marked = FindMnemonicTarget(*inner, key))
                return marked;
    }
    return nullptr;
}
}

// Only tab stops are asked, and their peers are used without a null check, so CollectTabStops must
// list only controls that have one.
TControl* TForm::FocusedControl() const
{
    std::vector<TControl*> stops;
    CollectTabStops(stops);
    const auto focused =
        std::find_if(stops.begin(), stops.end(), [](const TControl* c) { return c->Peer()->Focused(); });
    return focused == stops.end() ? nullptr : *focused;
}

TControl* TForm::MnemonicTarget(char32_t key) const
{
    return key == 0 ? nullptr : FindMnemonicTarget(*this, key);
}

void TForm::ForgetControl(const TControl& control, Badge<TControl>) noexcept
{
    if (FFocusedWhileInactive == &control)
        FFocusedWhileInactive = nullptr;
    if (FActiveControl == &control)
        FActiveControl = nullptr;
}

void TForm::SetActiveControl(TControl* control)
{
    if (control && (control->Form() != this || !control->TakesFocus()))
        throw EArgumentException(control->Name() + " cannot be the active control of " + Name());
    FActiveControl = control;
    // The name follows the pointer, since Loaded resolves by name and would otherwise bring back
    // an earlier choice.
    FActiveControlName = control ? control->Name() : std::string();
    if (FShownOnce)
        FocusActiveControl();
}

void TForm::SetActiveControlName(std::string name)
{
    FActiveControlName = std::move(name);
    // While loading, the named control may not exist yet; Loaded resolves the name then.
    if (!IsLoading())
        ResolveActiveControlName();
}

void TForm::Loaded()
{
    TComponent::Loaded();
    ResolveActiveControlName();
    ResolveMenuName();
}

void TForm::ResolveActiveControlName()
{
    if (FActiveControlName.empty()) {
        SetActiveControl(nullptr);
        return;
    }
    auto* control = dynamic_cast<TControl*>(FindComponent(FActiveControlName));
    // Checked before SetActiveControl, which would refuse the same controls, so that the error
    // names the stored property and reference.
    if (!control || control->Form() != this || !control->TakesFocus())
        throw UnresolvedReference(FormProperty::ActiveControl, Name(), FActiveControlName,
                                  "control of the form that takes the focus");
    SetActiveControl(control);
}

void TForm::FocusActiveControl()
{
    if (FActiveControl && FActiveControl->Peer() && FWindow->Visible())
        FActiveControl->Peer()->SetFocus();
}

void TForm::MoveFocus(bool backward)
{
    std::vector<TControl*> order;
    CollectTabStops(order);
    if (order.empty())
        return;
    const auto current = std::find_if(order.begin(), order.end(), [](const TControl* c) { return c->Peer()->Focused(); });
    std::size_t next = 0;
    if (current == order.end())
        next = backward ? order.size() - 1 : 0;
    else {
        const auto at = static_cast<std::size_t>(current - order.begin());
        // Wraps at both ends. Adding size() - 1 steps back without going below zero in unsigned
        // arithmetic: with 3 stops, back from 0 gives 2 and forward from 2 gives 0.
        next = backward ? (at + order.size() - 1) % order.size() : (at + 1) % order.size();
    }
    order[next]->Peer()->SetFocus();
}
