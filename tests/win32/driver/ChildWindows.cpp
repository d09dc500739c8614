/*
 * Finds a form's controls among a parent's direct children by class and by a predicate that
 * Titled, Listing or MultiLine builds, and makes rectangles to compare their places with.
 */
#include "ChildWindows.h"

HWND ChildOf(HWND parent, const wchar_t* className, const std::function<bool(HWND)>& matches)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (_wcsicmp(ClassOf(child).c_str(), className) == 0 && matches(child))
            return child;
    return nullptr;
}

std::function<bool(HWND)> Titled(const wchar_t* text)
{
    // Keeps the pointer, not a copy: the text must outlive the predicate.
    return [text](HWND window) { return WindowText(window) == text; };
}

std::function<bool(HWND)> Listing(const wchar_t* firstItem)
{
    return [firstItem](HWND window) {
        // LB_GETTEXTLEN leaves out the terminating null that LB_GETTEXT writes, hence one more
        // character.
        std::wstring item(static_cast<std::size_t>(SendMessageW(window, LB_GETTEXTLEN, 0, 0)) + 1, L'\0');
        item.resize(static_cast<std::size_t>(SendMessageW(window, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(item.data()))));
        return item == firstItem;
    };
}

std::function<bool(HWND)> MultiLine(bool multiLine)
{
    return [multiLine](HWND window) { return ((GetWindowLongW(window, GWL_STYLE) & ES_MULTILINE) != 0) == multiLine; };
}

RECT Box(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}
