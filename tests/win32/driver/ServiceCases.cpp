#include "Cases.h"
#include "IgnoredWindowEvents.h"

#include "platform/win32/ProcessServices.h"
#include "platform/win32/Win32FormWindow.h"
#include "platform/win32/Win32Platform.h"
#include "ui/Application.h"

#include <ole2.h>

#include <algorithm>

#include <vector>

namespace {

int undoCalls = 0;

void WINAPI CountUndo()
{
    ++undoCalls;
}

// Whether the calling thread is outside any COM apartment: joining the multi-threaded one then
// succeeds with S_OK (inside the single-threaded one it fails, inside the other it gives S_FALSE).
bool OutsideApartment()
{
    const HRESULT joined = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (SUCCEEDED(joined))
        CoUninitialize();
    return joined == S_OK;
}

// Whether OLE is running on the calling thread: starting it again then answers S_FALSE.
bool OleRunning()
{
    const HRESULT started = OleInitialize(nullptr);
    if (SUCCEEDED(started))
        OleUninitialize();
    return started == S_FALSE;
}

BOOL CALLBACK AddWindow(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

// The calling thread's windows that are not children of another.
std::vector<HWND> ThreadWindows()
{
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), &AddWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The platform is made before the program's own code runs: OLE runs from then on, yet no window
// exists until the first form's; that one is owned by the application window, made with it.
void CheckPlatformStart(Checks& checks)
{
    checks.Expect(!OleRunning(), "OLE is not running on the driver's thread before the platform");
    {
        Win32Platform platform;
        checks.Expect(OleRunning(), "the platform starts OLE on its thread");
        TApplication application(platform);
        application.Initialize();
        checks.ExpectEqual(static_cast<long long>(ThreadWindows().size()), 0,
                           "no window exists after the platform, the application and Initialize");
        IgnoredWindowEvents events;
        const auto window = platform.CreateFormWindow(events);
        const HWND form = dynamic_cast<Win32FormWindow&>(*window).Handle();
        const HWND owner = GetWindow(form, GW_OWNER);
        checks.ExpectText(owner ? ClassOf(owner) : L"", Win32AppWindow::kClassName,
                          "the first form window is owned by the application window");
        const std::vector<HWND> windows = ThreadWindows();
        checks.Expect(std::ranges::find(windows, owner) != windows.end(), "which is a top-level window of the thread");
    }
    checks.Expect(!OleRunning() && OutsideApartment(), "the platform's end ends OLE and leaves the apartment");
}

} // namespace

void CheckProcessServices(Checks& checks, const DriverPaths& /*paths*/)
{
    struct Row {
        const char* Name;
        HRESULT Outcome;
        int UndoCalls;
    };
    // S_FALSE (already started on this thread) needs its undo as much as S_OK does.
    const Row rows[] = {{"S_OK", S_OK, 1}, {"S_FALSE", S_FALSE, 1}, {"E_FAIL", E_FAIL, 0},
                        {"RPC_E_CHANGED_MODE", RPC_E_CHANGED_MODE, 0}};
    for (const Row& row : rows) {
        undoCalls = 0;
        {
            StartedService started(row.Outcome, &CountUndo);
            StartedService moved(std::move(started));
        }
        checks.ExpectEqual(undoCalls, row.UndoCalls, std::string("a start answered ") + row.Name + ": undone times");
    }

    const StartedService windows7 = StartWindowsRuntime({6, 1});
    checks.Expect(!windows7.Attempted(), "Windows 6.1 has no Windows Runtime to start");
    checks.Expect(OutsideApartment(), "the driver's thread starts outside any apartment");
    {
        const StartedService runtime = StartWindowsRuntime({6, 2});
        checks.Expect(runtime.Attempted() && runtime.Succeeded(), "above 6.1 the Windows Runtime starts");
        checks.Expect(!OutsideApartment(), "its start puts the thread into an apartment");
    }
    checks.Expect(OutsideApartment(), "its end leaves the apartment again");
    {
        const StartedService com = StartCom();
        checks.Expect(com.Succeeded() && !OutsideApartment(), "COM starts in an apartment");
    }
    checks.Expect(OutsideApartment(), "and its end leaves it");

    CheckPlatformStart(checks);

    // The application's start-up starts the Windows Runtime where the system version has it.
    struct VersionRow {
        WindowsVersion Version;
        bool Starts;
    };
    const VersionRow versions[] = {{{6, 1}, false}, {{6, 2}, true}, {{10, 0}, true}};
    for (const VersionRow& row : versions) {
        Win32Platform platform({}, row.Version);
        TApplication application(platform);
        application.Initialize();
        const StartedService& runtime = platform.WindowsRuntime();
        checks.Expect(runtime.Attempted() == row.Starts && runtime.Succeeded() == row.Starts,
                      "Initialize on Windows " + std::to_string(row.Version.Major) + "." +
                          std::to_string(row.Version.Minor) + (row.Starts ? " starts" : " does not start") +
                          " the Windows Runtime");
    }
}
