#pragma once

#include "ui/platform/Platform.h"

// The program around appMain: creates Application on the platform, calls appMain, then destroys
// what Application owns (the exit step), frees Application and returns appMain's result.
int RunProgram(Platform& platform, int (*appMain)());
