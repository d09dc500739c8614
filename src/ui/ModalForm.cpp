/*
 * Runs a form modally and finds the button a dialog key stands for. ShowModal shows the window and
 * keeps the application's loop going until FModalResult is set and CloseModal agrees. A refusal
 * resets the result, so the loop waits for the next attempt.
 */
#include "ui/Form.h"

#include "runtime/Exception.h"
#include "runtime/ScopedValue.h"
#include "ui/Application.h"
#include "ui/Button.h"

#include <algorithm>
#include <vector>

TModalResult TForm::ShowModal()
{
    if (FModal || Visible())
        throw EInvalidOperation("Cannot make a visible window modal");
    if (!Application)
        throw EArgumentNilException("A modal form needs the application object, which does not exist");
    // Cleared before the loop starts, or a result left from an earlier showing would end it at
    // once.
    FModalResult = mrNone;
    {
        const ScopedValue modal(FModal, true);
        FWindow->ShowModal();
        Shown();
        // The owner's focused control is kept by its deactivation and gets the focus back when the
        // window system activates it again after the hide.
        Application->RunLoopUntil([this] { return FModalResult != mrNone && CloseModal(); });
    }
    FWindow->Hide();
    if (FModalResult == mrNone)
        FModalResult = mrCancel;
    return FModalResult;
}

bool TForm::CloseModal()
{
    // A refusal by CloseQuery also skips OnClose.
    TCloseAction action = CloseQuery() ? caHide : caNone;
    if (action != caNone && OnClose)
        OnClose(this, action);
    if (action == caNone) {
        FModalResult = mrNone;
        return false;
    }
    // ShowModal still uses the window and the result after this returns, so the form must outlive
    // this call.
    if (action == caFree)
        Application->Release(*this);
    return true;
}

TButton* TForm::DialogButton(DialogKey key) const
{
    std::vector<TControl*> stops;
    CollectTabStops(stops);
    for (TControl* control : stops)
        if (auto* button = dynamic_cast<TButton*>(control))
            if (key == DialogKey::Enter ? button->Default() : button->Cancel())
                return button;
    return nullptr;
}
