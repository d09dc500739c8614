// The benchmark's peer: the same window in plain Win32, with no class library under it. Three
// native controls at the stored bounds, moved by the anchor formulas on every size change.
#include "Form1Expected.h"

#include <windows.h>

namespace {

// Null until main has created the controls; Procedure relies on that for early size messages.
HWND memo = nullptr;
HWND edit = nullptr;
HWND button = nullptr;

// Reads the current client size and moves all three controls in one batch, so they change position
// together instead of one after another.
void Layout(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    const Form1Expected::Layout layout = Form1Expected::At(client.right, client.bottom);
    HDWP batch = BeginDeferWindowPos(3);
    // SWP_NOZORDER makes the null insert-after handle below irrelevant, so the stacking set up in
    // Child survives each layout.
    constexpr UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    auto place = [&batch](HWND control, Form1Expected::Bounds b) {
        // Each call may return a different batch handle, and the next call must use that one.
        batch = DeferWindowPos(batch, control, nullptr, b.Left, b.Top, b.Width, b.Height, flags);
    };
    place(memo, layout.Memo);
    place(edit, layout.Edit);
    place(button, layout.Button);
    EndDeferWindowPos(batch);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        // A minimized window has no useful client size. Before the children exist there is nothing
        // to place, and main calls Layout once they do.
        if (wParam != SIZE_MINIMIZED && memo)
            Layout(window);
        return 0;
    case WM_DESTROY:
        // Makes GetMessageW return 0, which ends the loop in main.
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// The control starts with zero size and gets its bounds from Layout. Only the class name "EDIT"
// begins with E, so just the two edits get the sunken border.
HWND Child(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style)
{
    HWND child = CreateWindowExW(className[0] == L'E' ? WS_EX_CLIENTEDGE : 0, className, text,
                                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, parent,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    // Each new control is raised to the top, so the order from the top ends as edit, button, memo.
    // With WS_CLIPSIBLINGS this decides who draws where they overlap.
    SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return child;
}

} // namespace

int main()
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // A system colour index used as a class brush must have 1 added.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"PeerDemoForm";
    RegisterClassExW(&windowClass);

    constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    // 529 by 312 is the client area. The adjustment moves left and top below zero, so the outer
    // size has to be taken as differences.
    RECT outer{0, 0, 529, 312};
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, Form1Expected::kWideTitle, style, CW_USEDEFAULT,
                                  CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
    memo = Child(window, L"EDIT", L"",
                 WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_WANTRETURN);
    button = Child(window, L"BUTTON", L"Button1", BS_PUSHBUTTON);
    edit = Child(window, L"EDIT", L"", ES_AUTOHSCROLL);
    // Places the children while the window is still hidden, so it first appears complete.
    Layout(window);
    ShowWindow(window, SW_SHOWNORMAL);

    MSG message{};
    // Stops on WM_QUIT (0) and also on an error (-1).
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
