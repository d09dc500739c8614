#pragma once

// What the menu test program and the driver share. The program shows a form window with an edit and
// a menu bar built through the platform boundary alone, and tells on the window what it received.
namespace MenuDemo {

inline constexpr const wchar_t* kTitle = L"Menu demo";
inline constexpr int kClientWidth = 300;
inline constexpr int kClientHeight = 200;
// Window properties of the form: the entry chosen last, the shortcut offered last, and how many
// context menus were asked for.
inline constexpr const wchar_t* kChosenProperty = L"MenuDemo.Chosen";
inline constexpr const wchar_t* kShortCutProperty = L"MenuDemo.ShortCut";
inline constexpr const wchar_t* kContextMenusProperty = L"MenuDemo.ContextMenus";
inline constexpr int kOpenId = 11;
// Replaces the bar with one of kManyEntries entries, which wraps at the window's width.
inline constexpr int kManyId = 31;
inline constexpr int kManyEntries = 12;
// The first entry of the popup the program opens for a control's context menu.
inline constexpr int kCutId = 101;
// The bar as the program reads it back from the system, shown in its label: entries separated by
// '|', "-" a separator, "[x]" checked, "[off]" disabled, a sub-menu in braces.
inline constexpr const wchar_t* kDescribedBar =
    L"&File{&Open...\tCtrl+O|-|Word &wrap[x]|&Print[off]|&Recent{Notes && plans}}|&View{&Many entries}";

} // namespace MenuDemo
