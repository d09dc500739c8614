#pragma once

#include "ui/platform/Platform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

// A data resource compiled into the program (the Win32 build reads its own from the executable).
struct DataResource {
    std::string_view Name;
    std::span<const std::uint8_t> Bytes;
};

// The bytes of the resource named name (compared without regard to case), if resources has one.
std::optional<std::span<const std::uint8_t>> FindDataResourceIn(std::span<const DataResource> resources,
                                                                std::string_view name) noexcept;

// Implemented once by each platform library; the program links exactly one.
std::unique_ptr<Platform> CreatePlatform(int argc, char** argv, std::span<const DataResource> embedded);
