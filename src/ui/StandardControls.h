#pragma once

#include <span>
#include <string>
#include <string_view>

struct TClassInfo;

// The library's controls: a stored description may name them without a published field of their
// class once they are registered.
std::span<const TClassInfo* const> StandardControlClasses();
void RegisterStandardControls();
// The library's components that are not controls (the file dialogs). Never registered: a stored
// description finds them through its form's published fields, so that a program links only the ones
// it declares. Defined apart from the controls for that reason.
std::span<const TClassInfo* const> StandardDialogClasses();
// Every class a stored description may name below its root: the controls, the menus, then the dialogs.
std::span<const TClassInfo* const> StandardDescriptionClasses();
// Whether instances of the class are controls, placed in a form or a panel.
bool IsControlClass(const TClassInfo& info) noexcept;
// Whether controls of the class can hold the keyboard focus: not labels and panels.
bool ControlClassTakesFocus(const TClassInfo& info) noexcept;

// The library's menu classes: TMainMenu, TPopupMenu, TMenuItem. The application registers only the
// controls, so that a program without menus links none of the menus' code; a menu registers these
// when it is made.
std::span<const TClassInfo* const> StandardMenuClasses();
void RegisterMenuClasses();
// The controls, then the menu classes: every class a description may name.
std::span<const TClassInfo* const> StandardComponentClasses();
// Why a description cannot place a component of class child in one of class holder (holderName, as
// the description spells it) by the menus' rules: a menu goes in the form, a menu item in a menu or
// in another item, and a menu or an item holds nothing but items. Empty when the rules allow it or
// concern neither class.
std::string MenuPlacementProblem(const TClassInfo& child, const TClassInfo& holder, std::string_view holderName);
