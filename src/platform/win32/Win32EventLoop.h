#pragma once

#include "ui/platform/Platform.h"

#include <windows.h>

class CallbackGuard;

// The GUI thread's message queue. A key with Ctrl or Alt, or a function key, goes to the form as a
// shortcut before anything else; Tab goes to the form, which moves the focus in its own order; Alt
// and a letter or digit goes to the form as a mnemonic before the menu bar's.
class Win32EventLoop final : public EventLoop {
public:
    explicit Win32EventLoop(CallbackGuard& guard);
    ~Win32EventLoop() override;
    Win32EventLoop(const Win32EventLoop&) = delete;
    Win32EventLoop& operator=(const Win32EventLoop&) = delete;

    PumpResult PumpOne() override;
    bool Idle() override;
    void WaitForMessage() override;
    void PostQuit() override;
    void Wake() override;

private:
    static bool RouteShortCut(const MSG& message);
    // A right click, the menu key or Shift+F10 on a control.
    static bool RouteContextMenu(const MSG& message);
    static bool RouteTab(const MSG& message);
    static bool RouteMnemonic(const MSG& message);
    // Enter and Escape for the form's Default and Cancel buttons.
    static bool RouteDialogKey(const MSG& message);

    CallbackGuard& guard_;
    // Auto-reset: a wake that no wait has seen yet stays set for the next one.
    HANDLE wake_;
};
