#pragma once

#include "ui/platform/Platform.h"

#include <windows.h>

class CallbackGuard;

// The GUI thread's message queue. Tab goes to the form, which moves the focus in its own order.
class Win32EventLoop final : public EventLoop {
public:
    explicit Win32EventLoop(CallbackGuard& guard) : guard_(guard) {}

    PumpResult PumpOne() override;
    bool Idle() override;
    void WaitForMessage() override;
    void PostQuit() override;

private:
    static bool RouteTab(const MSG& message);

    CallbackGuard& guard_;
};
