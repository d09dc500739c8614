#pragma once

#include "ui/ProgramMain.h"

// The program's main function: builds the main form, runs the loop, reports what escapes. Returns 0.
int AppMain();
