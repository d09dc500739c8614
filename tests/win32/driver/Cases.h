#pragma once

#include "Checks.h"

#include <string>
#include <vector>

// What the session passes: the programs to run and the 32-bit executable whose file is examined.
struct DriverPaths {
    std::wstring App;
    std::wstring Throwing;
    std::wstring Exe32;
    std::vector<std::wstring> Extra;
};

extern const wchar_t* const kMainTitle;
extern const wchar_t* const kFormClass;
extern const wchar_t* const kAppWindowClass;

// Cases that start no program.
void CheckResources(Checks& checks, const DriverPaths& paths);
void CheckScaleArithmetic(Checks& checks, const DriverPaths& paths);
void CheckProcessServices(Checks& checks, const DriverPaths& paths);
void CheckActivationReports(Checks& checks, const DriverPaths& paths);
void CheckControlPeers(Checks& checks, const DriverPaths& paths);
// Cases that each start a program once and check several things in that run.
void CheckRunningWindow(Checks& checks, const DriverPaths& paths);
void CheckFocusAcrossSwitching(Checks& checks, const DriverPaths& paths);
void CheckQuitEndsProcess(Checks& checks, const DriverPaths& paths);
void CheckHighDpiStart(Checks& checks, const DriverPaths& paths);
void CheckFailedStartup(Checks& checks, const DriverPaths& paths);
void CheckFailingHandlers(Checks& checks, const DriverPaths& paths);
// The menu test program beside the throwing demo.
void CheckMenuBar(Checks& checks, const DriverPaths& paths);
// The example programs built against the installed SDK (the path is the case's argument).
void CheckExampleProgram(Checks& checks, const DriverPaths& paths);
void CheckWordCountProgram(Checks& checks, const DriverPaths& paths);
void CheckEditorProgram(Checks& checks, const DriverPaths& paths);
// The file dialog test program (tests/filedialogs; the path is the case's argument).
void CheckFileDialog(Checks& checks, const DriverPaths& paths);
// The mnemonics test program (tests/mnemonics; the path is the case's argument).
void CheckMnemonicsProgram(Checks& checks, const DriverPaths& paths);
