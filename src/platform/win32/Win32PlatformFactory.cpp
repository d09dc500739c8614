#include "platform/win32/Win32Platform.h"
#include "ui/platform/PlatformFactory.h"

// A resource of the executable file wins over an embedded copy of the same name, so a program that
// ships its forms as RCDATA reads exactly what the file holds.
std::unique_ptr<Platform> CreatePlatform(int /*argc*/, char** /*argv*/, std::span<const DataResource> embedded)
{
    return std::make_unique<Win32Platform>(embedded);
}
