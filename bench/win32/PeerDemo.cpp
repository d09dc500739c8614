// The benchmark's peer: the same window in plain Win32, with no class library under it. Three
// native controls at the stored bounds, moved by the anchor formulas on every size change.
#include <windows.h>

#include <algorithm>

namespace {

const wchar_t* const kTitle = L"FMX フォームのサイズ変更にコンポーネント位置を追従";
HWND memo = nullptr;
HWND edit = nullptr;
HWND button = nullptr;

void Layout(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    const int W = client.right;
    const int H = client.bottom;
    HDWP batch = BeginDeferWindowPos(3);
    constexpr UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    batch = DeferWindowPos(batch, memo, nullptr, 8, 40, std::max(0, W - 16), std::max(0, H - 47), flags);
    batch = DeferWindowPos(batch, edit, nullptr, W - 273, 8, 185, 22, flags);
    batch = DeferWindowPos(batch, button, nullptr, W - 89, 8, 80, 22, flags);
    EndDeferWindowPos(batch);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED && memo)
            Layout(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

HWND Child(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style)
{
    HWND child = CreateWindowExW(className[0] == L'E' ? WS_EX_CLIENTEDGE : 0, className, text,
                                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, parent,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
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
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"PeerDemoForm";
    RegisterClassExW(&windowClass);

    constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT outer{0, 0, 529, 312};
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, kTitle, style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
    memo = Child(window, L"EDIT", L"",
                 WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_WANTRETURN);
    button = Child(window, L"BUTTON", L"Button1", BS_PUSHBUTTON);
    edit = Child(window, L"EDIT", L"", ES_AUTOHSCROLL);
    Layout(window);
    ShowWindow(window, SW_SHOWNORMAL);

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
