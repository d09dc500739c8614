#pragma once

#include <windows.h>

// The DPI a window is drawn at: the effective DPI of its nearest monitor where the system can say
// (Windows 8.1 and later, looked up at run time so that older systems still start the program),
// else the system DPI of its device context.
int MonitorDpiFor(HWND window);

// The outer size for a client area at the given DPI, with a menu bar of one line or none; the frame
// grows with the DPI where the system offers the per-DPI variant.
RECT OuterRectForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, bool menu, int dpi);
