/*
 * Takes one message at a time off the GUI thread's queue and offers it to the form before the
 * control it is meant for sees it. PumpOne tries the routes in a fixed order, and the first that
 * takes the message ends its way; a message that none takes is translated and dispatched.
 * WaitForMessage sleeps until there is input or Wake sets the event. What the shared guard has
 * kept is rethrown from PumpOne, outside the system's own calls.
 */
#include "platform/win32/Win32EventLoop.h"

#include "ui/platform/CallbackGuard.h"
#include "platform/win32/Win32FormWindow.h"

namespace {

bool Held(int key)
{
    return GetKeyState(key) < 0;
}

bool IsKeyDown(const MSG& message)
{
    return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
}

// The key as a shortcut names it: letters, digits and the keys KeyCode lists keep their virtual-key
// codes; 0 for any other.
TShortCut ShortCutKey(WPARAM key)
{
    // The virtual-key codes of letters and digits equal the characters 'A' to 'Z' and '0' to '9',
    // so the result can be compared with them directly.
    const bool named = key == KeyCode::Back || key == KeyCode::Tab || key == KeyCode::Enter ||
                       key == KeyCode::Escape || (key >= KeyCode::Space && key <= KeyCode::Down) ||
                       key == KeyCode::Insert || key == KeyCode::Delete || key == KeyCode::Apps;
    const bool letterOrDigit = (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z');
    const bool function = key >= KeyCode::F1 && key <= KeyCode::F12;
    return named || letterOrDigit || function ? static_cast<TShortCut>(key) : 0;
}

} // namespace

Win32EventLoop::Win32EventLoop(CallbackGuard& guard)
    : guard_(guard), wake_(CreateEventW(nullptr, FALSE, FALSE, nullptr))
{
}

Win32EventLoop::~Win32EventLoop()
{
    if (wake_)
        CloseHandle(wake_);
}

EventLoop::PumpResult Win32EventLoop::PumpOne()
{
    // What a dispatch inside a modal loop of the system kept comes first.
    guard_.RethrowOldest();
    MSG message{};
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        return PumpResult::Empty;
    if (message.message == WM_QUIT)
        return PumpResult::Quit;
    if (!RouteShortCut(message) && !RouteContextMenu(message) && !RouteTab(message) && !RouteMnemonic(message) &&
        !RouteDialogKey(message)) {
        // TranslateMessage posts the character messages of a key, among them the WM_SYSCHAR that
        // RouteMnemonic looks for in a later call. A key press taken by a route above therefore
        // types nothing and leads to no mnemonic.
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    guard_.RethrowOldest();
    return PumpResult::Dispatched;
}

bool Win32EventLoop::RouteShortCut(const MSG& message)
{
    if (!IsKeyDown(message))
        return false;
    TShortCut key = ShortCutKey(message.wParam);
    // Worked out before the modifier bits are added, which would move the value out of the range
    // F1 to F12. Shift alone makes no shortcut of a letter: Shift+S goes on as typing, while
    // Ctrl+Shift+S reaches the form as 'S' with the Shift and Ctrl bits.
    const bool function = key >= KeyCode::F1 && key <= KeyCode::F12;
    if (key == 0 || !(function || Held(VK_CONTROL) || Held(VK_MENU)))
        return false;
    key |= (Held(VK_SHIFT) ? KeyCode::Shift : 0) | (Held(VK_CONTROL) ? KeyCode::Ctrl : 0) |
           (Held(VK_MENU) ? KeyCode::Alt : 0);
    Win32FormWindow* form = Win32FormWindow::Containing(message.hwnd);
    return form && form->PressShortCut(key);
}

bool Win32EventLoop::RouteContextMenu(const MSG& message)
{
    const bool menuKey = IsKeyDown(message) && !Held(VK_CONTROL) && !Held(VK_MENU) &&
                         (message.wParam == VK_APPS || (message.wParam == VK_F10 && Held(VK_SHIFT)));
    if (message.message != WM_RBUTTONUP && !menuKey)
        return false;
    Win32FormWindow* form = Win32FormWindow::Containing(message.hwnd);
    if (!form)
        return false;
    std::optional<POINT> at;
    // The coordinates are signed: with the mouse captured, a release left of the window has a
    // negative x, and 0xFFFF must be read as -1, not 65535.
    if (!menuKey)
        at = POINT{static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
    return form->RequestContextMenu(message.hwnd, at);
}

bool Win32EventLoop::RouteTab(const MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB)
        return false;
    Win32FormWindow* form = Win32FormWindow::Containing(message.hwnd);
    if (!form)
        return false;
    // The key counts as taken whatever the form does with it, so no edit control receives a tab
    // character.
    form->PressTab(GetKeyState(VK_SHIFT) < 0);
    return true;
}

bool Win32EventLoop::RouteMnemonic(const MSG& message)
{
    // Alt with Ctrl is no mnemonic (AltGr types characters as Ctrl+Alt).
    if (message.message != WM_SYSCHAR || GetKeyState(VK_CONTROL) < 0)
        return false;
    Win32FormWindow* form = Win32FormWindow::Containing(message.hwnd);
    return form && form->PressMnemonic(static_cast<wchar_t>(message.wParam));
}

bool Win32EventLoop::RouteDialogKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN || (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE) ||
        GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
        return false;
    // A multi-line text box types Enter as a line break.
    if (message.wParam == VK_RETURN && (GetWindowLongW(message.hwnd, GWL_STYLE) & ES_MULTILINE) != 0) {
        // The low style bits mean different things in each window class, so the bit counts only
        // for an EDIT. A longer class name is cut to seven characters and still cannot match.
        wchar_t className[8] = {};
        GetClassNameW(message.hwnd, className, 8);
        if (lstrcmpiW(className, L"EDIT") == 0)
            return false;
    }
    Win32FormWindow* form = Win32FormWindow::Containing(message.hwnd);
    return form && form->PressDialogKey(message.wParam == VK_RETURN ? DialogKey::Enter : DialogKey::Escape);
}

bool Win32EventLoop::Idle()
{
    return true;
}

void Win32EventLoop::WaitForMessage()
{
    // Waiting here could delay a kept exception without limit; returning at once lets the next
    // PumpOne rethrow it.
    if (guard_.HasPending())
        return;
    // Returns for input already in the queue too, which a look into it may have left there.
    MsgWaitForMultipleObjectsEx(wake_ ? 1 : 0, &wake_, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void Win32EventLoop::Wake()
{
    // Without an event, WaitForMessage passes no handles and waits for the queue alone.
    if (wake_)
        SetEvent(wake_);
}

void Win32EventLoop::PostQuit()
{
    PostQuitMessage(0);
}
