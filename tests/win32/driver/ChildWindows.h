#pragma once

#include "Checks.h"
#include "FormProbe.h"
#include "RunningApp.h"

#include <windows.h>

#include <functional>
#include <span>
#include <string>

// A form's controls found from outside, and where its description puts them.

// The first child of the parent with the class (any case) that matches.
HWND ChildOf(HWND parent, const wchar_t* className, const std::function<bool(HWND)>& matches);
std::function<bool(HWND)> Titled(const wchar_t* text);
// A list box by its first item.
std::function<bool(HWND)> Listing(const wchar_t* firstItem);
std::function<bool(HWND)> MultiLine(bool multiLine);

RECT Box(int left, int top, int width, int height);

// Where a form's description puts one of its controls for a client area of w × h pixels (at 96 DPI,
// where logical units are pixels), relative to its parent: the form or a panel. TWindows holds the
// form's windows found.
template <typename TWindows>
struct Place {
    const char* Name;
    HWND TWindows::*Control;
    HWND TWindows::*Parent;
    RECT (*At)(int w, int h);
};

// Whether every place's control was found.
template <typename TWindows>
bool AllFound(const TWindows& windows, std::span<const Place<TWindows>> places)
{
    for (const Place<TWindows>& place : places)
        if (!(windows.*place.Control))
            return false;
    return true;
}

// The controls that are not where the places put them, with where they are.
template <typename TWindows>
std::string Misplaced(const TWindows& windows, std::span<const Place<TWindows>> places, int w, int h)
{
    std::string wrong;
    for (const Place<TWindows>& place : places) {
        const RECT actual = RectInClient(windows.*place.Parent, windows.*place.Control);
        const RECT expected = place.At(w, h);
        if (!EqualRect(&actual, &expected))
            wrong += std::string(" ") + place.Name + " " + FormProbe::Describe(actual) + " not " +
                     FormProbe::Describe(expected);
    }
    return wrong;
}

// Sizes the form's client area to each size in turn and expects every control where its place says.
template <typename TWindows>
void ExpectPlaces(Checks& checks, HWND form, const TWindows& windows, std::span<const Place<TWindows>> places,
                  std::span<const SIZE> sizes, const std::string& what)
{
    for (const SIZE size : sizes) {
        ResizeClientTo(form, size.cx, size.cy);
        std::string wrong;
        WaitUntil([&] {
            Settle(form);
            wrong = Misplaced(windows, places, size.cx, size.cy);
            return wrong.empty();
        }, 10000);
        checks.Expect(wrong.empty(),
                      what + " at " + std::to_string(size.cx) + "x" + std::to_string(size.cy) + wrong);
    }
}

// The name of the place whose control the window is, else its class.
template <typename TWindows>
std::string NameOf(const TWindows& windows, std::span<const Place<TWindows>> places, HWND window)
{
    for (const Place<TWindows>& place : places)
        if (windows.*place.Control == window)
            return place.Name;
    return window ? ToUtf8(ClassOf(window)) : "nothing";
}
