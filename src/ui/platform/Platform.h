#pragma once

#include "ui/platform/NativeFormWindow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The GUI thread's message queue.
class EventLoop {
public:
    enum class PumpResult { Dispatched, Quit, Empty };

    virtual ~EventLoop() = default;
    // Takes the next message if there is one and dispatches it. Quit: a quit message was taken.
    // Rethrows here what a FormWindowEvents call threw during the dispatch.
    virtual PumpResult PumpOne() = 0;
    // The platform's idle notification; true when it has no more idle work.
    virtual bool Idle() = 0;
    // Blocks until a message arrives or Wake is called.
    virtual void WaitForMessage() = 0;
    // From any thread: makes a WaitForMessage that blocks now, or else the next one, return at once.
    virtual void Wake() = 0;
    // Posts a quit message to the GUI thread's queue.
    virtual void PostQuit() = 0;
};

enum class DialogIcon { Error, Warning, Information, Question };
// The buttons a box can offer.
enum class DialogButton { Yes, No, Ok, Cancel, Abort, Retry, Ignore };

class DialogService {
public:
    virtual ~DialogService() = default;
    // A modal message box with one OK button; returns when the user dismissed it.
    // owner: the window that takes no input meanwhile, or null for the whole GUI thread.
    virtual void ShowMessageBox(std::string_view title, std::string_view text, DialogIcon icon,
                                NativeFormWindow* owner) = 0;
    // The same box when no form is active: owned by the application's hidden window where the
    // platform has one, else modal to the whole GUI thread.
    virtual void ShowApplicationMessageBox(std::string_view title, std::string_view text, DialogIcon icon)
    {
        ShowMessageBox(title, text, icon, nullptr);
    }
    // A modal box offering buttons, shown in the order given, defaultButton (one of them) pressed by
    // Enter. Returns the button pressed; a box closed otherwise (its close box, Escape with no Cancel
    // button) returns nullopt. owner as above.
    virtual std::optional<DialogButton> AskMessageBox(std::string_view title, std::string_view text,
                                                      DialogIcon icon, std::span<const DialogButton> buttons,
                                                      DialogButton defaultButton, NativeFormWindow* owner) = 0;
};

// What the window system reports to the application as a whole.
class ApplicationEvents {
public:
    virtual ~ApplicationEvents() = default;
    // The application's own hidden window (where the platform has one) was destroyed.
    virtual void ApplicationWindowDestroyed() = 0;
    // The application was minimised as a whole: none of its forms is shown.
    virtual void ApplicationMinimized() = 0;
};

// One implementation of the window system per build: headless, Qt, Win32 or web.
class Platform {
public:
    virtual ~Platform() = default;

    // Process-wide services prepared by Application.Initialize (COM and the Windows Runtime on Windows).
    virtual void InitializeServices() {}
    // Where application-wide events go from now on; null stops them.
    virtual void SetApplicationEvents(ApplicationEvents* /*events*/) {}
    virtual std::unique_ptr<NativeFormWindow> CreateFormWindow(FormWindowEvents& events) = 0;
    virtual EventLoop& Loop() = 0;
    virtual DialogService& Dialogs() = 0;
    // A data resource of the executable by name (compared without regard to case).
    virtual std::optional<std::span<const std::uint8_t>> FindDataResource(std::string_view name) = 0;
    // The file name, without folder, of the module whose code holds the address (a shared library's
    // when it lies in one), or of the executable when no module is known for it.
    virtual std::string ModuleName(const void* address) const = 0;
};
