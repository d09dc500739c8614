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

void CheckResources(Checks& checks, const DriverPaths& paths);
void CheckStartup(Checks& checks, const DriverPaths& paths);
void CheckResizing(Checks& checks, const DriverPaths& paths);
void CheckFocusOrder(Checks& checks, const DriverPaths& paths);
void CheckCloseEndsProcess(Checks& checks, const DriverPaths& paths);
void CheckQuitEndsProcess(Checks& checks, const DriverPaths& paths);
void CheckHighDpi(Checks& checks, const DriverPaths& paths);
void CheckScaleArithmetic(Checks& checks, const DriverPaths& paths);
void CheckFailedStartup(Checks& checks, const DriverPaths& paths);
void CheckFailingHandler(Checks& checks, const DriverPaths& paths);
void CheckForeignThrow(Checks& checks, const DriverPaths& paths);
