#pragma once

#include "ui/platform/CallbackGuard.h"
#include "platform/win32/Win32AppWindow.h"
#include "platform/win32/Win32DialogService.h"
#include "platform/win32/Win32EventLoop.h"
#include "platform/win32/StartedService.h"
#include "platform/win32/WindowsVersion.h"
#include "ui/platform/Platform.h"
#include "ui/platform/PlatformFactory.h"

#include <memory>
#include <span>
#include <vector>

struct WindowsLook;

// The Win32 platform: OLE on the GUI thread from the start, window classes with the executable's
// MAINICON, the application window (made when first needed), the message loop, the message box,
// and the data resources: the executable's own RCDATA first, then those compiled into the program.
class Win32Platform final : public Platform {
public:
    // The version decides the look and which services start; the true one unless a test fakes it.
    explicit Win32Platform(std::span<const DataResource> embedded = {},
                           WindowsVersion version = TrueWindowsVersion());
    ~Win32Platform() override;
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    void InitializeServices() override;
    void SetApplicationEvents(ApplicationEvents* events) override;
    std::unique_ptr<NativeFormWindow> CreateFormWindow(FormWindowEvents& events) override;
    EventLoop& Loop() override;
    DialogService& Dialogs() override;
    std::optional<std::span<const std::uint8_t>> FindDataResource(std::string_view name) override;
    std::string ModuleName(const void* address) const override;

    const StartedService& WindowsRuntime() const noexcept { return windowsRuntime_; }

private:
    // Registers the window classes, which the windows need before they are created.
    struct WindowClasses {
        WindowClasses();
    };

    WindowsVersion version_;
    const WindowsLook& look_;
    std::vector<DataResource> embedded_;
    // Declared before the windows, so that they are undone after the windows are gone, the
    // Windows Runtime before COM, OLE last.
    StartedService ole_;
    StartedService com_;
    StartedService windowsRuntime_;
    WindowClasses classes_;
    CallbackGuard guard_;
    Win32EventLoop loop_{guard_};
    Win32AppWindow appWindow_;
    Win32DialogService dialogs_{appWindow_};
};
