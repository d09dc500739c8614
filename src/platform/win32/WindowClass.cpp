/*
 * Loads the program's icons and registers window classes that carry them. Registration copies only
 * the handles, so one loaded pair can serve several classes.
 */
#include "platform/win32/WindowClass.h"

namespace {

HICON LoadMainIcon(HINSTANCE instance, int metricX, int metricY)
{
    // metricX and metricY are GetSystemMetrics indices, not pixel sizes.
    return static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(metricX),
                                         GetSystemMetrics(metricY), LR_DEFAULTCOLOR));
}

} // namespace

ProgramIcons LoadProgramIcons(HINSTANCE instance)
{
    return {LoadMainIcon(instance, SM_CXICON, SM_CYICON), LoadMainIcon(instance, SM_CXSMICON, SM_CYSMICON)};
}

void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, const ProgramIcons& icons,
                         HCURSOR cursor)
{
    // Zeroing leaves the background brush null, so the window procedure has to paint the
    // background itself.
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icons.Large;
    windowClass.hIconSm = icons.Small;
    windowClass.hCursor = cursor;
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}
