/*
 * Puts a 400 x 300 form on the headless platform and gives tests short ways to add controls to it
 * and to reach the peers behind them.
 */
#pragma once

#include "ApplicationFixture.h"

#include "platform/headless/HeadlessControl.h"
#include "ui/Control.h"
#include "ui/Form.h"

#include <string>

inline HeadlessControl& PeerOf(const TControl& control)
{
    // The cast is unchecked and the pointer is dereferenced, so the control needs a headless peer
    // at the time of the call.
    return *static_cast<HeadlessControl*>(control.Peer());
}

// A 400 x 300 form built by CreateNew, and controls added to it or to its panels as code adds them.
class ContainerFixture : public ApplicationFixture {
protected:
    ContainerFixture()
    {
        form = new TForm(Application, 0);
        form->SetClientWidth(400);
        form->SetClientHeight(300);
    }

    HeadlessWindow& Window() const { return static_cast<HeadlessWindow&>(form->Window()); }

    template <class T>
    T* Add(TContainer* parent, TRectF bounds, int tabOrder = -1)
    {
        auto* control = new T(form);
        control->SetParent(parent);
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
        control->SetTabOrder(tabOrder);
        return control;
    }

    // Null also when the component found is not a control.
    TControl* Component(const std::string& name) const { return dynamic_cast<TControl*>(form->FindComponent(name)); }

    TForm* form = nullptr;
};
