#pragma once

#include "ui/platform/PlatformFactory.h"

#include <span>

// The data resources compiled into the program: the stored description TFORM1.
std::span<const DataResource> AppDataResources();
