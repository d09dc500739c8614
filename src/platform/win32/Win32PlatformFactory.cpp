#include "platform/win32/Win32Platform.h"
#include "ui/platform/PlatformFactory.h"

// The executable carries its data resources itself (RCDATA), so the embedded copies are not used:
// the program reads exactly what the file ships.
std::unique_ptr<Platform> CreatePlatform(int /*argc*/, char** /*argv*/, std::span<const DataResource> /*embedded*/)
{
    return std::make_unique<Win32Platform>();
}
