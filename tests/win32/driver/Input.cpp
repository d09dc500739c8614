#include "Input.h"

#include "RunningApp.h"

#include <iterator>
#include <vector>

namespace {

void Send(std::vector<INPUT>& inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT Key(WORD key, WCHAR character, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = character;
    input.ki.dwFlags = flags;
    return input;
}

INPUT Mouse(POINT screen, DWORD flags)
{
    // Absolute positions are given in 1/65536 of the primary screen.
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    input.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    return input;
}

} // namespace

void TypeText(const std::wstring& text)
{
    std::vector<INPUT> inputs;
    for (wchar_t c : text) {
        inputs.push_back(Key(0, c, KEYEVENTF_UNICODE));
        inputs.push_back(Key(0, c, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
    }
    Send(inputs);
}

void PressKey(WORD key)
{
    std::vector<INPUT> inputs{Key(key, 0, 0), Key(key, 0, KEYEVENTF_KEYUP)};
    Send(inputs);
}

void PressChord(std::initializer_list<WORD> modifiers, WORD key)
{
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers)
        inputs.push_back(Key(modifier, 0, 0));
    inputs.push_back(Key(key, 0, 0));
    inputs.push_back(Key(key, 0, KEYEVENTF_KEYUP));
    for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier)
        inputs.push_back(Key(*modifier, 0, KEYEVENTF_KEYUP));
    Send(inputs);
}

void ClickAt(POINT screen)
{
    // One input that moves, presses and releases: separate inputs are queued one by one, and a
    // pointer move that another process reports in between (the virtual desktop turns stale
    // crossing events into moves) would send the press elsewhere.
    std::vector<INPUT> inputs{Mouse(screen, MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP)};
    Send(inputs);
}

void ClickCaption(HWND window)
{
    ClickAt(CaptionPoint(window));
    // The press activates the window and starts the system's move loop, which ends at the
    // release; when the loop began only after the release had been read, it waits for another.
    for (int attempt = 0; attempt < 500; ++attempt) {
        if (ThreadInfoOf(window).hwndActive == window && MouseReleased(window))
            return;
        if (attempt == 250) {
            std::vector<INPUT> release{Mouse(CaptionPoint(window), MOUSEEVENTF_MOVE | MOUSEEVENTF_LEFTUP)};
            Send(release);
        }
        Sleep(20);
    }
}

bool MouseReleased(HWND window)
{
    const GUITHREADINFO info = ThreadInfoOf(window);
    return !info.hwndCapture && !(info.flags & (GUI_INMOVESIZE | GUI_INMENUMODE | GUI_POPUPMENUMODE));
}

POINT CaptionPoint(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    return {outer.left + 40, (outer.top + client.y) / 2};
}

POINT CentreOf(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}
