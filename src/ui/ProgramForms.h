#pragma once

#include "ui/platform/PlatformFactory.h"

#include <span>

// The program's compiled form descriptions, each under its root class's name, for CreatePlatform.
// anchordemo_add_forms generates the definition from the program's .form files.
std::span<const DataResource> ProgramForms();
