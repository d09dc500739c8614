#pragma once

#include <span>

struct TClassInfo;

// The library's controls: a stored description may name them without a published field of their
// class once they are registered.
std::span<const TClassInfo* const> StandardControlClasses();
void RegisterStandardControls();
