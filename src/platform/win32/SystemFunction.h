#pragma once

#include <windows.h>

// A function of a system library, looked up at run time so that systems without it still start;
// null when the library or the function is missing.
template <class Function>
Function LookUpSystemFunction(const wchar_t* module, const char* name)
{
    HMODULE handle = GetModuleHandleW(module);
    if (!handle)
        handle = LoadLibraryW(module);
    if (!handle)
        return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(handle, name)));
}
