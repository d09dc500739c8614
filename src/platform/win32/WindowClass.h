#pragma once

#include <windows.h>

// The program's icon, large and small; null handles where the executable has no MAINICON, and the
// system then shows its default icon.
struct ProgramIcons {
    HICON Large = nullptr;
    HICON Small = nullptr;
};

ProgramIcons LoadProgramIcons(HINSTANCE instance);

// Registers a window class of this module with the program's icons; cursor null: the class sets
// none, as for a window that never shows a client area.
void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, const ProgramIcons& icons,
                         HCURSOR cursor);
