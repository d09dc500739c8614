#pragma once

#include <span>

struct TClassInfo;

// The library's controls: a stored description may name them without a published field of their
// class once they are registered.
std::span<const TClassInfo* const> StandardControlClasses();
void RegisterStandardControls();
// Whether controls of the class can hold the keyboard focus: not labels and panels.
bool ControlClassTakesFocus(const TClassInfo& info) noexcept;
