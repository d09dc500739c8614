// Starts programs again and again, alternating them, and reports for each: the time from start to
// its window being visible, the time from the close request to the process's end, and its peak
// working set. Usage: StartupProbe <rounds> <name>=<exe> [<name>=<exe> ...]
#include "Form1Expected.h"

#include <windows.h>
#include <psapi.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {


// One program under test. The three lists grow together, one value per successful run, so equal
// indexes belong to the same run.
struct Subject {
    std::wstring Name;
    std::wstring Exe;
    std::vector<double> ShownMs;
    std::vector<double> ExitMs;
    std::vector<double> PeakKiB;
};

// Carries the wanted process id into the EnumWindows callback and the window handle back out.
struct WindowSearch {
    DWORD ProcessId = 0;
    HWND Found = nullptr;
};

// The process id tells apart programs that share the same title, and the title excludes other
// windows of the process. Returning FALSE ends the enumeration at the first match.
BOOL CALLBACK FindShown(HWND window, LPARAM context)
{
    auto& search = *reinterpret_cast<WindowSearch*>(context);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    wchar_t title[64] = {};
    if (processId == search.ProcessId && IsWindowVisible(window) && GetWindowTextW(window, title, 64) &&
        std::wstring(title) == Form1Expected::kWideTitle) {
        search.Found = window;
        return FALSE;
    }
    return TRUE;
}

// With a frequency of 10,000,000 ticks per second, a difference of 2,500,000 ticks gives 250 ms.
double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Starts the program, polls until its window shows, asks it to close and waits for its end.
// Samples are stored only if the window was found, so a failed run leaves the statistics
// untouched.
bool RunOnce(Subject& subject)
{
    // CreateProcessW may write to the command line, so it needs a modifiable buffer. The quotes
    // keep a path with spaces as one argument.
    std::wstring commandLine = L"\"" + subject.Exe + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start{};
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(subject.Exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    WindowSearch search{process.dwProcessId, nullptr};
    // The 1 ms wait paces the polling and also notices a program that ends without showing its
    // window.
    while (!search.Found && WaitForSingleObject(process.hProcess, 1) == WAIT_TIMEOUT)
        EnumWindows(&FindShown, reinterpret_cast<LPARAM>(&search));
    LARGE_INTEGER shown{};
    QueryPerformanceCounter(&shown);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof(memory);
    // Read before the close request, so the peak covers startup and not shutdown.
    GetProcessMemoryInfo(process.hProcess, &memory, sizeof(memory));
    if (search.Found)
        PostMessageW(search.Found, WM_CLOSE, 0, 0);
    WaitForSingleObject(process.hProcess, 30000);
    LARGE_INTEGER ended{};
    QueryPerformanceCounter(&ended);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (!search.Found)
        return false;
    subject.ShownMs.push_back(Milliseconds(start, shown));
    subject.ExitMs.push_back(Milliseconds(shown, ended));
    subject.PeakKiB.push_back(static_cast<double>(memory.PeakWorkingSetSize) / 1024.0);
    return true;
}

double Minimum(std::vector<double> values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

// Takes a copy because it sorts. {5, 1, 3} gives 3, and {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5; no
// values give 0.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main()
{
    int argc = 0;
    // Parses the wide command line, so names and paths keep characters outside the ANSI code page.
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc < 3) {
        std::printf("usage: StartupProbe <rounds> <name>=<exe> ...\n");
        return 2;
    }
    // Text that is not a number gives 0, so no program is started and the figures are all 0.
    const int rounds = _wtoi(argv[1]);
    std::vector<Subject> subjects;
    for (int i = 2; i < argc; ++i) {
        const std::wstring pair = argv[i];
        // Splits at the first equals sign. Without one, find returns npos, and npos + 1 wraps to
        // 0, so the whole argument serves as both name and path.
        const std::size_t equals = pair.find(L'=');
        subjects.push_back({pair.substr(0, equals), pair.substr(equals + 1), {}, {}, {}});
    }
    // Running every program once per round spreads slow changes in the machine's load over all of
    // them.
    for (int round = 0; round < rounds; ++round)
        for (Subject& subject : subjects)
            if (!RunOnce(subject))
                std::printf("run %d of %ls failed\n", round, subject.Name.c_str());

    std::printf("%-10s %5s %12s %12s %12s %12s %12s\n", "program", "runs", "shown min", "shown median",
                "exit min", "exit median", "peak KiB med");
    for (const Subject& s : subjects)
        std::printf("%-10ls %5zu %9.1f ms %9.1f ms %9.1f ms %9.1f ms %12.0f\n", s.Name.c_str(), s.ShownMs.size(),
                    Minimum(s.ShownMs), Median(s.ShownMs), Minimum(s.ExitMs), Median(s.ExitMs), Median(s.PeakKiB));
    // The first program is the numerator of each ratio: medians of 120 ms against 100 ms print
    // 1.200. The argument check above ensures that there is a first one.
    const Subject& base = subjects.front();
    // The floor of 1e-9 avoids dividing by zero when a program has no successful run.
    for (std::size_t i = 1; i < subjects.size(); ++i) {
        const Subject& s = subjects[i];
        std::printf("ratio %ls / %ls: shown median %.3f, exit median %.3f, peak memory %.3f\n", base.Name.c_str(),
                    s.Name.c_str(), Median(base.ShownMs) / std::max(1e-9, Median(s.ShownMs)),
                    Median(base.ExitMs) / std::max(1e-9, Median(s.ExitMs)),
                    Median(base.PeakKiB) / std::max(1e-9, Median(s.PeakKiB)));
    }
    return 0;
}
