/*
 * Makes the Qt implementation the Platform that the program runs on.
 */
#include "platform/qt/QtPlatform.h"
#include "ui/platform/PlatformFactory.h"

std::unique_ptr<Platform> CreatePlatform(int argc, char** argv, std::span<const DataResource> embedded)
{
    return std::make_unique<QtPlatform>(argc, argv, embedded);
}
