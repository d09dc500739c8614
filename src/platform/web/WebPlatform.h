#pragma once

#include "platform/web/WebDialogService.h"
#include "platform/web/WebEventLoop.h"
#include "platform/web/WebPeers.h"
#include "ui/platform/PlatformFactory.h"

#include <string>
#include <vector>

// The program in a browser page: forms are elements of the page, the loop is the page's queue.
class WebPlatform final : public Platform {
public:
    WebPlatform(int argc, char** argv, std::span<const DataResource> embedded);

    std::unique_ptr<NativeFormWindow> CreateFormWindow(FormWindowEvents& events) override;
    EventLoop& Loop() override { return loop_; }
    DialogService& Dialogs() override { return dialogs_; }
    std::optional<std::span<const std::uint8_t>> FindDataResource(std::string_view name) override;
    // One module holds all of the program's code.
    std::string ModuleName(const void* /*address*/) const override { return moduleName_; }

private:
    std::vector<DataResource> embedded_;
    std::string moduleName_;
    WebPeers peers_;
    WebEventLoop loop_{peers_};
    WebDialogService dialogs_;
};
