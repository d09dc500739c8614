#pragma once

#include "ui/platform/CallbackGuard.h"
#include "platform/qt/QtDialogService.h"
#include "platform/qt/QtEventLoop.h"
#include "ui/platform/PlatformFactory.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class QApplication;
class SignalQuitNotifier;

// The process's QApplication and everything the library reaches through it.
class QtPlatform final : public Platform {
public:
    QtPlatform(int argc, char** argv, std::span<const DataResource> embedded);
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    std::unique_ptr<NativeFormWindow> CreateFormWindow(FormWindowEvents& events) override;
    EventLoop& Loop() override;
    DialogService& Dialogs() override;
    std::optional<std::span<const std::uint8_t>> FindDataResource(std::string_view name) override;
    std::string ModuleName(const void* address) const override;

private:
    // QApplication keeps a reference to argc and the argv array for its whole life.
    int argc_ = 0;
    std::vector<char*> argv_;
    std::unique_ptr<QApplication> application_;
    std::vector<DataResource> embedded_;
    CallbackGuard guard_;
    QtEventLoop loop_{guard_};
    QtDialogService dialogs_;
    std::unique_ptr<SignalQuitNotifier> signals_;
};
