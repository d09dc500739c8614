/*
 * Starts OLE, COM or the Windows Runtime on the calling thread and pairs the outcome with the
 * matching shutdown call, which StartedService keeps only when the start succeeded.
 */
#include "platform/win32/ProcessServices.h"

#include "platform/win32/SystemFunction.h"

#include <ole2.h>

namespace {

constexpr int kRuntimeSingleThreaded = 0; // RO_INIT_SINGLETHREADED
using RoInitializeFunction = HRESULT(WINAPI*)(int);

} // namespace

StartedService StartOle() noexcept
{
    return {OleInitialize(nullptr), &OleUninitialize};
}

StartedService StartCom() noexcept
{
    return {CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), &CoUninitialize};
}

StartedService StartWindowsRuntime(WindowsVersion version) noexcept
{
    if (version.Major < 6 || (version.Major == 6 && version.Minor <= 1))
        return {};
    const auto initialize = LookUpSystemFunction<RoInitializeFunction>(L"combase.dll", "RoInitialize");
    const auto uninitialize = LookUpSystemFunction<StartedService::Undo>(L"combase.dll", "RoUninitialize");
    // Both functions are needed: a start without its undo could not be balanced, so neither is
    // called.
    if (!initialize || !uninitialize)
        return {};
    return {initialize(kRuntimeSingleThreaded), uninitialize};
}
