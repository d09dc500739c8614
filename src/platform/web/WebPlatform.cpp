/*
 * Sets up the browser platform from the program's arguments and its embedded resources. Forms made
 * here get the same peers_ that the event loop was built with, so both work on one table of live
 * forms and controls.
 */
#include "platform/web/WebPlatform.h"

#include "platform/web/Page.h"
#include "platform/web/WebFormWindow.h"
#include "platform/web/WebProgram.h"

namespace {

// The page names the program (its .wasm file) as the first argument.
std::string ModuleNameFrom(int argc, char** argv)
{
    if (argc < 1 || argv[0] == nullptr)
        return {};
    const std::string_view path = argv[0];
    // Without a slash, npos + 1 wraps to 0 and the whole text is kept: "/app/demo.wasm" and
    // "demo.wasm" both give "demo.wasm".
    return std::string(path.substr(path.find_last_of('/') + 1));
}

} // namespace

WebPlatform::WebPlatform(int argc, char** argv, std::span<const DataResource> embedded)
    : embedded_(embedded.begin(), embedded.end()), moduleName_(ModuleNameFrom(argc, argv))
{
}

std::unique_ptr<NativeFormWindow> WebPlatform::CreateFormWindow(FormWindowEvents& events)
{
    return std::make_unique<WebFormWindow>(events, peers_);
}

std::optional<std::span<const std::uint8_t>> WebPlatform::FindDataResource(std::string_view name)
{
    return FindDataResourceIn(embedded_, name);
}

std::unique_ptr<Platform> CreatePlatform(int argc, char** argv, std::span<const DataResource> embedded)
{
    return std::make_unique<WebPlatform>(argc, argv, embedded);
}

void ApplyPageBoxesNow()
{
    page_apply_boxes();
}
