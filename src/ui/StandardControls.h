#pragma once

#include <span>

struct TClassInfo;

// The library's controls: a stored description may name them without a published field of their
// class once they are registered.
std::span<const TClassInfo* const> StandardControlClasses();
void RegisterStandardControls();
// The library's components that are not controls (the file dialogs). Never registered: a stored
// description finds them through its form's published fields, so that a program links only the ones
// it declares. Defined apart from the controls for that reason.
std::span<const TClassInfo* const> StandardComponentClasses();
// Every class a stored description may name below its root: the controls, then the other components.
std::span<const TClassInfo* const> StandardDescriptionClasses();
// Whether instances of the class are controls, placed in a form or a panel.
bool IsControlClass(const TClassInfo& info) noexcept;
// Whether controls of the class can hold the keyboard focus: not labels and panels.
bool ControlClassTakesFocus(const TClassInfo& info) noexcept;
