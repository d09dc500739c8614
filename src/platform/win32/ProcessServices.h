#pragma once

#include "platform/win32/StartedService.h"
#include "platform/win32/WindowsVersion.h"

// OLE for the GUI thread, which puts it in a single-threaded apartment.
StartedService StartOle() noexcept;
// COM for the GUI thread, in a single-threaded apartment.
StartedService StartCom() noexcept;
// The Windows Runtime for the GUI thread; it exists above Windows 7 (6.1) only, and its functions
// are looked up at run time so that older systems still start the program.
StartedService StartWindowsRuntime(WindowsVersion version) noexcept;
