/*
 * Starts a program as a child process and observes it from outside, through its process handle and
 * its windows. Windows are found by listing the top-level ones and keeping those with the child's
 * process ID; class, title, visibility or style then narrow the list. Nothing is cached, so a
 * repeated call sees the windows as they are then.
 */
#include "RunningApp.h"

#include <psapi.h>

namespace {

struct Search {
    DWORD ProcessId;
    std::vector<HWND> Found;
};

BOOL CALLBACK Collect(HWND window, LPARAM context)
{
    auto& search = *reinterpret_cast<Search*>(context);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search.ProcessId)
        search.Found.push_back(window);
    // FALSE would end the enumeration and leave out the windows after this one.
    return TRUE;
}

// Every top-level window of the process.
std::vector<HWND> ProcessWindows(DWORD processId)
{
    Search search{processId, {}};
    EnumWindows(&Collect, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

} // namespace

std::wstring WindowText(HWND window)
{
    // WM_GETTEXT reaches another process's window; GetWindowText would read only the cached title.
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    // The extra character holds the terminating null, which WM_GETTEXT counts in the buffer size
    // but not in its result: a title of 5 needs 6 and is cut back to 5.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

std::vector<HWND> TaskBarWindows(DWORD processId)
{
    std::vector<HWND> windows;
    for (HWND window : ProcessWindows(processId)) {
        const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
        const bool listed =
            (exStyle & WS_EX_APPWINDOW) || (!GetWindow(window, GW_OWNER) && !(exStyle & WS_EX_TOOLWINDOW));
        if (IsWindowVisible(window) && listed)
            windows.push_back(window);
    }
    return windows;
}

GUITHREADINFO ThreadInfoOf(HWND window)
{
    GUITHREADINFO info{};
    // GetGUIThreadInfo fails unless the size is set; the structure then stays zeroed and the focus
    // reads as null.
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info;
}

HWND FocusInThreadOf(HWND window)
{
    return ThreadInfoOf(window).hwndFocus;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

void Settle(HWND window)
{
    DWORD_PTR result = 0;
    // WM_NULL has no effect of its own, so only its answer matters. The wait ends after 10 seconds
    // even without one.
    SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK, 10000, &result);
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        // The condition is tested before the time, so it runs at least once even with a time-out
        // of 0. The unsigned difference survives a wrap of the tick counter: from 0xFFFFFFF0 to
        // 0x10 is 32 ms.
        if (GetTickCount() - start > timeoutMs)
            return false;
        Sleep(20);
    }
    return true;
}

RunningApp::RunningApp(const std::wstring& exe, const std::wstring& arguments)
{
    // The quotes keep a path with spaces as one argument. CreateProcessW may write into the
    // command line, so it needs a modifiable buffer.
    std::wstring commandLine = L"\"" + exe + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_))
        process_ = {};
    else
        WaitForInputIdle(process_.hProcess, kStartTimeoutMs);
}

RunningApp::~RunningApp()
{
    if (!process_.hProcess)
        return;
    // A program still running here is ended, so a check that returns early leaves no process
    // behind.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
        TerminateProcess(process_.hProcess, 99);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

std::vector<HWND> RunningApp::TopLevelWindows(const wchar_t* className) const
{
    std::vector<HWND> windows = ProcessWindows(process_.dwProcessId);
    std::erase_if(windows, [className](HWND window) { return ClassOf(window) != className; });
    return windows;
}

HWND RunningApp::WaitForWindow(const wchar_t* className, const std::wstring& title, DWORD timeoutMs) const
{
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < timeoutMs) {
        for (HWND window : TopLevelWindows(className))
            if (IsWindowVisible(window) && WindowText(window) == title)
                return window;
        // This wait is also the pause between polls, and it ends the search early once the process
        // has exited.
        if (WaitForSingleObject(process_.hProcess, 50) != WAIT_TIMEOUT)
            return nullptr;
    }
    return nullptr;
}

long RunningApp::WaitForExit(DWORD timeoutMs)
{
    if (WaitForSingleObject(process_.hProcess, timeoutMs) != WAIT_OBJECT_0)
        return -1;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<long>(code);
}

std::size_t RunningApp::WorkingSetBytes() const
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    if (!GetProcessMemoryInfo(process_.hProcess, &counters, sizeof(counters)))
        return 0;
    return counters.WorkingSetSize;
}
