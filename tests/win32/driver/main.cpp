// The Windows test driver: runs one named case against the programs under test and prints one
// line per check, then "N passed, N failed". Exit code 0 only when every check passed.
//
//   win32driver <case> <app.exe> <throwing.exe> <32-bit AnchorDemo.exe> [case arguments...]
#include "Cases.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <shellapi.h>

namespace {

struct Case {
    const wchar_t* Name;
    void (*Run)(Checks&, const DriverPaths&);
};

const Case kCases[] = {
    {L"resources", CheckResources},       {L"scale", CheckScaleArithmetic},
    {L"services", CheckProcessServices},  {L"window", CheckRunningWindow},
    {L"quit", CheckQuitEndsProcess},      {L"dpi", CheckHighDpiStart},
    {L"error-startup", CheckFailedStartup}, {L"error-handlers", CheckFailingHandlers},
    {L"example", CheckExampleProgram},    {L"focus-switch", CheckFocusAcrossSwitching},
    {L"wordcount", CheckWordCountProgram}, {L"activation", CheckActivationReports},
    {L"controls", CheckControlPeers},     {L"menus", CheckMenuBar},
    {L"file-dialog", CheckFileDialog},    {L"editor", CheckEditorProgram},
    {L"mnemonics", CheckMnemonicsProgram},
};

// Reads the other process's windows in true pixels, whatever DPI either side runs at.
void BecomeDpiAware()
{
    using SetContext = BOOL(WINAPI*)(HANDLE);
    auto setContext = reinterpret_cast<SetContext>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
    if (!setContext || !setContext(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-3))))
        SetProcessDPIAware();
}

} // namespace

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc < 5) {
        std::printf("usage: win32driver <case> <app.exe> <throwing.exe> <AnchorDemo32.exe> [arguments]\n");
        return 2;
    }
    BecomeDpiAware();
    DriverPaths paths{argv[2], argv[3], argv[4], {argv + 5, argv + argc}};
    for (const Case& c : kCases) {
        if (std::wcscmp(c.Name, argv[1]) != 0)
            continue;
        Checks checks;
        c.Run(checks, paths);
        std::printf("%d passed, %d failed\n", checks.Passed(), checks.Failed());
        return checks.Failed() == 0 && checks.Passed() > 0 ? 0 : 1;
    }
    std::printf("unknown case\n");
    return 2;
}
