#pragma once

#include "ui/platform/Platform.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

// A data resource compiled into the program (the Win32 build reads its own from the executable).
struct DataResource {
    std::string_view Name;
    std::span<const std::uint8_t> Bytes;
};

// Implemented once by each platform library; the program links exactly one.
std::unique_ptr<Platform> CreatePlatform(int argc, char** argv, std::span<const DataResource> embedded);
