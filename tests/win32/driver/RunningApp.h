#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// How long a program under test may take to show its first window: a 32-bit program under an
// emulator of the processor takes about a minute.
constexpr DWORD kStartTimeoutMs = 300000;

// A program under test, started by the driver and inspected from outside through its windows.
class RunningApp {
public:
    RunningApp(const std::wstring& exe, const std::wstring& arguments);
    ~RunningApp();
    RunningApp(const RunningApp&) = delete;
    RunningApp& operator=(const RunningApp&) = delete;

    bool Started() const noexcept { return process_.hProcess != nullptr; }
    DWORD ThreadId() const noexcept { return process_.dwThreadId; }
    DWORD ProcessId() const noexcept { return process_.dwProcessId; }
    // A visible top-level window of this process with the class and exact title; waits for it.
    HWND WaitForWindow(const wchar_t* className, const std::wstring& title, DWORD timeoutMs = kStartTimeoutMs) const;
    // Every top-level window of the process with the class, visible or not.
    std::vector<HWND> TopLevelWindows(const wchar_t* className) const;
    // Waits for the process to end; returns its exit code, or -1 on a time-out.
    long WaitForExit(DWORD timeoutMs = 60000);
    // The process's working set (its memory in use) in bytes; 0 if it cannot be read.
    std::size_t WorkingSetBytes() const;

private:
    PROCESS_INFORMATION process_{};
};

std::wstring WindowText(HWND window);
// The process's windows that a task bar shows a button for: visible top-level windows that are
// application windows or neither owned nor tool windows.
std::vector<HWND> TaskBarWindows(DWORD processId);
std::wstring ClassOf(HWND window);
// The GUI state of the given window's thread (focus, active window, capture); zero where it has none.
GUITHREADINFO ThreadInfoOf(HWND window);
// The window with the keyboard focus in the thread of the given window.
HWND FocusInThreadOf(HWND window);
// Waits until the window's thread has handled everything sent before.
void Settle(HWND window);
// Polls the condition until it holds; false on a time-out.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = 30000);
