/*
 * Sets up the Win32 services a program's forms run on and looks up its embedded data and module
 * names. Construction picks the look for the Windows version, starts OLE and registers the window
 * classes; COM and the Windows Runtime wait for InitializeServices. Form windows share the
 * platform's callback guard, application window and look.
 */
#include "platform/win32/Win32Platform.h"

#include "platform/win32/ProcessServices.h"
#include "platform/win32/Win32Control.h"
#include "platform/win32/Win32FormWindow.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowClass.h"
#include "platform/win32/WindowsLook.h"

// Runs while the member classes_ is constructed, which its place in the class puts ahead of the
// application window.
Win32Platform::WindowClasses::WindowClasses()
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const ProgramIcons icons = LoadProgramIcons(instance);
    RegisterWindowClass(instance, Win32AppWindow::kClassName, &Win32AppWindow::Procedure, icons, nullptr);
    const HCURSOR arrow = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    RegisterWindowClass(instance, Win32FormWindow::kClassName, &Win32FormWindow::Procedure, icons, arrow);
    RegisterWindowClass(instance, Win32Control::kPanelClassName, &Win32Control::PanelProcedure, {}, arrow);
}

Win32Platform::Win32Platform(std::span<const DataResource> embedded, WindowsVersion version)
    : version_(version), look_(WindowsLook::ForVersion(version.Major, version.Minor)),
      embedded_(embedded.begin(), embedded.end()), ole_(StartOle())
{
}

Win32Platform::~Win32Platform() = default;

void Win32Platform::InitializeServices()
{
    // The state of com_ stands for both services, so a repeated call starts neither again.
    if (com_.Attempted())
        return;
    com_ = StartCom();
    windowsRuntime_ = StartWindowsRuntime(version_);
}

void Win32Platform::SetApplicationEvents(ApplicationEvents* events)
{
    appWindow_.SetEvents(events);
}

std::unique_ptr<NativeFormWindow> Win32Platform::CreateFormWindow(FormWindowEvents& events)
{
    return std::make_unique<Win32FormWindow>(events, guard_, appWindow_, look_);
}

EventLoop& Win32Platform::Loop()
{
    return loop_;
}

DialogService& Win32Platform::Dialogs()
{
    return dialogs_;
}

std::optional<std::span<const std::uint8_t>> Win32Platform::FindDataResource(std::string_view name)
{
    // The system compares resource names without regard to case.
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, ToWide(name).c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (!found)
        return FindDataResourceIn(embedded_, name);
    HGLOBAL loaded = LoadResource(module, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    // A resource that was found but cannot be loaded ends the search; the embedded ones are not
    // tried.
    if (!bytes)
        return std::nullopt;
    // The span views the executable's own mapped memory, so there is nothing to free.
    return std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(bytes), SizeofResource(module, found));
}

std::string Win32Platform::ModuleName(const void* address) const
{
    HMODULE module = nullptr;
    // Without a module that holds the address, the executable's (a null module).
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCWSTR>(address), &module);
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    // A result equal to the buffer size means the path was cut off, so the buffer doubles, from
    // 260 to 520 and on, until it fits.
    while ((length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()))) == path.size())
        path.resize(path.size() * 2);
    // A failed call returns 0, which leaves an empty name.
    path.resize(length);
    const std::size_t slash = path.find_last_of(L"\\/");
    // "C:\Apps\tool.exe" gives "tool.exe"; a path without a slash is returned whole.
    return ToUtf8(slash == std::wstring::npos ? path : path.substr(slash + 1));
}
