#pragma once

#include "ui/platform/NativeFormWindow.h"

// A window's listener that takes every report and does nothing, for tests of the window itself;
// a test overrides the report it watches.
struct IgnoredWindowEvents : FormWindowEvents {
    void WindowResized(const WindowSizes&) override {}
    void CloseRequested() override {}
    void TabPressed(bool) override {}
    void ControlClicked(NativeControl&) override {}
    void ControlChanged(NativeControl&) override {}
    bool MnemonicPressed(char32_t) override { return false; }
    bool DialogKeyPressed(DialogKey) override { return false; }
    void WindowActivated() override {}
    void WindowDeactivated() override {}
};
