// The example program from outside: its handlers bound by name, its second form's life (shown,
// hidden by its button, shown again, freed by the window's close) and the anchors of both forms.
#include "Cases.h"
#include "FormProbe.h"
#include "RunningApp.h"

#include <windows.h>

#include <array>
#include <functional>
#include <string>

namespace {

// Where the example's descriptions put each control for a client area of width × height pixels
// (at 96 DPI, where logical units are pixels).
ControlRects MainFormLayout(int width, int height)
{
    return {.Memo = {8, 40, width - 8, height - 8},
            .Edit = {8, 8, width - 96, 30},
            .Button = {width - 88, 8, width - 8, 30}};
}

ControlRects DetailsFormLayout(int width, int height)
{
    return {.Memo = {8, 8, width - 8, height - 40},
            .Edit = {8, height - 30, 158, height - 8},
            .Button = {width - 88, height - 30, width - 8, height - 8}};
}

void ExpectLayouts(Checks& checks, HWND form, const std::function<ControlRects(int, int)>& layout,
                   const std::string& name)
{
    const FormProbe probe(form);
    if (!checks.Expect(probe.FoundControls(), name + " has a memo, an edit and a button"))
        return;
    for (const SIZE size : std::array<SIZE, 3>{{{420, 260}, {250, 150}, {300, 200}}}) {
        ResizeClientTo(form, size.cx, size.cy);
        const std::string at = name + " at " + std::to_string(size.cx) + "x" + std::to_string(size.cy);
        bool same = false;
        WaitUntil([&] {
            Settle(form);
            same = FormProbe::Same(probe.Rects(), layout(size.cx, size.cy));
            return same;
        }, 10000);
        const ControlRects actual = probe.Rects();
        checks.Expect(same, at + ": memo " + FormProbe::Describe(actual.Memo) + " edit " +
                                FormProbe::Describe(actual.Edit) + " button " + FormProbe::Describe(actual.Button));
    }
}

bool Visible(HWND window)
{
    return IsWindow(window) && IsWindowVisible(window);
}

} // namespace

void CheckExampleProgram(Checks& checks, const DriverPaths& paths)
{
    if (!checks.Expect(!paths.Extra.empty(), "the example's path is given"))
        return;
    RunningApp app(paths.Extra.front(), L"");
    if (!checks.Expect(app.Started(), "the example starts"))
        return;
    const HWND main = app.WaitForWindow(kFormClass, L"Notes");
    if (!checks.Expect(main != nullptr, "the main form shows, titled Notes"))
        return;
    const FormProbe mainProbe(main);
    if (!checks.Expect(mainProbe.FoundControls(), "the main form has its three controls"))
        return;

    // TitleEdit's OnChange retitles the form; a text set from outside is a change like typing.
    SendMessageW(mainProbe.Edit(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Plan"));
    checks.Expect(WaitUntil([&] { return WindowText(main) == L"Notes - Plan"; }),
                  "OnChange of the edit, bound by name, retitles the form: " + ToUtf8(WindowText(main)));
    ExpectLayouts(checks, main, MainFormLayout, "the main form");

    PostMessageW(mainProbe.Button(), BM_CLICK, 0, 0);
    const HWND details = app.WaitForWindow(kFormClass, L"Details", 120000);
    if (!checks.Expect(details != nullptr, "OnClick of the button, bound by name, shows the details form"))
        return;
    ExpectLayouts(checks, details, DetailsFormLayout, "the details form");

    const FormProbe detailsProbe(details);
    PostMessageW(detailsProbe.Button(), BM_CLICK, 0, 0);
    checks.Expect(WaitUntil([&] { return IsWindow(details) && !IsWindowVisible(details); }),
                  "its Close button (caHide) hides the details form and keeps its window");
    PostMessageW(mainProbe.Button(), BM_CLICK, 0, 0);
    checks.Expect(WaitUntil([&] { return Visible(details); }), "the hidden details form shows again, the same window");

    PostMessageW(details, WM_CLOSE, 0, 0);
    checks.Expect(WaitUntil([&] { return !IsWindow(details); }),
                  "the window's close (caFree) frees the details form and destroys its window");
    checks.Expect(Visible(main), "the main form stays");
    PostMessageW(mainProbe.Button(), BM_CLICK, 0, 0);
    const HWND rebuilt = app.WaitForWindow(kFormClass, L"Details", 120000);
    checks.Expect(rebuilt != nullptr && rebuilt != details, "a new details form is built after the free");

    PostMessageW(main, WM_CLOSE, 0, 0);
    checks.ExpectEqual(app.WaitForExit(), 0, "closing the main form ends the example with exit code 0");
}
