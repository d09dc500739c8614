/*
 * Creates the simulated platform, naming its module after the file name in argv[0], or anchordemo
 * when argv[0] is absent.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <filesystem>

std::unique_ptr<Platform> CreatePlatform(int argc, char** argv, std::span<const DataResource> embedded)
{
    std::string moduleName = "anchordemo";
    if (argc > 0 && argv && argv[0])
        moduleName = std::filesystem::path(argv[0]).filename().string();
    return std::make_unique<HeadlessPlatform>(embedded, std::move(moduleName));
}
