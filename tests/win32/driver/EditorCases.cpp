// The editor example from outside, driven by keyboard: its docked parts under the menu bar, the
// bar's menus opened and chosen by their mnemonics, Ctrl+F, the modal Find form answered by Enter
// and Escape, and the question before closing with unsaved text.
//
// Wine keeps a menu's entries in the process that made it (another process reads none of them), so
// the bar's captions are checked by what their marked letters open and run.
#include "Cases.h"
#include "ChildWindows.h"
#include "Input.h"
#include "RunningApp.h"
#include "platform/win32/Win32Control.h"

#include <windows.h>

#include <string>

namespace {

struct EditorWindows {
    HWND Form = nullptr;
    HWND RecentList = nullptr;
    HWND TextMemo = nullptr;
    HWND StatusPanel = nullptr;
    HWND StatusLabel = nullptr;
};

constexpr const wchar_t* kFirstStatus = L"1 line";
// What the driver types into the memo, and the line of it that Find looks for.
constexpr const wchar_t* kFirstLine = L"alpha";
constexpr const wchar_t* kWanted = L"beta";

EditorWindows FindEditorWindows(HWND form)
{
    EditorWindows editor{.Form = form,
                         .RecentList = ChildOf(form, L"ListBox", [](HWND) { return true; }),
                         .TextMemo = ChildOf(form, L"Edit", MultiLine(true)),
                         .StatusPanel = ChildOf(form, Win32Control::kPanelClassName, Titled(L""))};
    if (editor.StatusPanel)
        editor.StatusLabel = ChildOf(editor.StatusPanel, L"Static", Titled(kFirstStatus));
    return editor;
}

// The status bar is docked first at the bottom, then the list at the left; the memo fills the rest.
constexpr HWND EditorWindows::*kForm = &EditorWindows::Form;
const Place<EditorWindows> kEditorPlaces[] = {
    {"RecentList", &EditorWindows::RecentList, kForm, [](int, int h) { return Box(0, 0, 120, h - 24); }},
    {"TextMemo", &EditorWindows::TextMemo, kForm, [](int w, int h) { return Box(120, 0, w - 120, h - 24); }},
    {"StatusPanel", &EditorWindows::StatusPanel, kForm, [](int w, int h) { return Box(0, h - 24, w, 24); }},
    {"StatusLabel", &EditorWindows::StatusLabel, &EditorWindows::StatusPanel,
     [](int w, int) { return Box(8, 0, w - 16, 24); }},
};

bool InMenu(HWND form)
{
    return (ThreadInfoOf(form).flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE)) != 0;
}

bool ShowsMenuWindow(const RunningApp& app)
{
    for (HWND window : app.TopLevelWindows(L"#32768"))
        if (IsWindowVisible(window))
            return true;
    return false;
}

// Brings the window to the front, where the keys go, and waits until its thread has it active.
bool Activate(HWND window)
{
    SetForegroundWindow(window);
    return WaitUntil([&] { return ThreadInfoOf(window).hwndActive == window; }, 10000);
}

// Alt+F opens File's menu; Escape leaves the menu again.
void ExpectFileMenu(Checks& checks, const RunningApp& app, const EditorWindows& editor)
{
    PressChord({VK_MENU}, 'F');
    checks.Expect(WaitUntil([&] { return InMenu(editor.Form) && ShowsMenuWindow(app); }),
                  "Alt+F opens File's menu");
    // The first Escape closes the menu and leaves the bar selected, the second leaves the bar.
    PressKey(VK_ESCAPE);
    PressKey(VK_ESCAPE);
    checks.Expect(WaitUntil([&] { return !InMenu(editor.Form) && !ShowsMenuWindow(app); }),
                  "Escape closes the menu");
}

// The Find form shown over the editor: its window, the owner disabled meanwhile, and its edit.
struct ShownFind {
    HWND Form = nullptr;
    HWND Edit = nullptr;
};

ShownFind ExpectFindShown(Checks& checks, const RunningApp& app, const EditorWindows& editor, const std::string& how)
{
    const HWND find = app.WaitForWindow(kFormClass, L"Find", 120000);
    if (!checks.Expect(find != nullptr, how + " shows the Find form"))
        return {};
    checks.Expect(WaitUntil([&] { return !IsWindowEnabled(editor.Form); }), "the editor is disabled meanwhile");
    const HWND edit = ChildOf(find, L"Edit", MultiLine(false));
    Activate(find);
    checks.Expect(WaitUntil([&] { return FocusInThreadOf(find) == edit; }, 10000),
                  "the Find form starts in its edit, focus on " + ToUtf8(ClassOf(FocusInThreadOf(find))));
    return {find, edit};
}

bool ClosedOver(const ShownFind& find, const EditorWindows& editor)
{
    return WaitUntil([&] { return !IsWindowVisible(find.Form) && IsWindowEnabled(editor.Form); });
}

// Edit > Find... through its marked letters, answered by Escape; then Ctrl+F, answered by Enter.
void ExpectFind(Checks& checks, const RunningApp& app, const EditorWindows& editor)
{
    const std::wstring typed = WindowText(editor.StatusLabel);
    PressChord({VK_MENU}, 'E');
    if (WaitUntil([&] { return InMenu(editor.Form); }))
        PressKey('F');
    const ShownFind cancelled = ExpectFindShown(checks, app, editor, "Alt+E, F");
    if (!cancelled.Form)
        return;
    TypeText(kWanted);
    PressKey(VK_ESCAPE);
    checks.Expect(ClosedOver(cancelled, editor), "Escape closes the Find form and the editor takes input again");
    checks.ExpectText(WindowText(editor.StatusLabel), typed, "Escape is Cancel: nothing is looked for");

    Activate(editor.Form);
    PressChord({VK_CONTROL}, 'F');
    const ShownFind confirmed = ExpectFindShown(checks, app, editor, "Ctrl+F");
    if (!confirmed.Form)
        return;
    checks.ExpectText(WindowText(confirmed.Edit), L"", "the cancelled text is not offered again");
    TypeText(kWanted);
    WaitUntil([&] { return WindowText(confirmed.Edit) == kWanted; }, 10000);
    PressKey(VK_RETURN);
    checks.Expect(ClosedOver(confirmed, editor), "Enter closes the Find form");
    const std::wstring found = L"'" + std::wstring(kWanted) + L"' found on line 2";
    WaitUntil([&] { return WindowText(editor.StatusLabel) == found; }, 10000);
    checks.ExpectText(WindowText(editor.StatusLabel), found, "Enter is OK: the status bar tells where the text is");
}

HWND WaitForQuestion(Checks& checks, const RunningApp& app)
{
    const HWND box = app.WaitForWindow(L"#32770", L"Confirm", 120000);
    if (checks.Expect(box != nullptr, "closing with unsaved text asks, titled Confirm"))
        Activate(box);
    return box;
}

// Closing the window with unsaved text asks first: Cancel (Escape) keeps the editor and its text,
// No ends the program.
void ExpectCloseQuestion(Checks& checks, RunningApp& app, const EditorWindows& editor)
{
    const std::wstring text = WindowText(editor.TextMemo);
    PostMessageW(editor.Form, WM_CLOSE, 0, 0);
    const HWND asked = WaitForQuestion(checks, app);
    if (!asked)
        return;
    checks.Expect(GetDlgItem(asked, IDYES) && GetDlgItem(asked, IDNO) && GetDlgItem(asked, IDCANCEL),
                  "the question offers Yes, No and Cancel");
    PressKey(VK_ESCAPE);
    checks.Expect(WaitUntil([&] { return !IsWindow(asked); }), "Escape answers the question");
    checks.Expect(IsWindowVisible(editor.Form), "Cancel keeps the editor open");
    checks.ExpectText(WindowText(editor.TextMemo), text, "Cancel keeps the text");

    PostMessageW(editor.Form, WM_CLOSE, 0, 0);
    if (!WaitForQuestion(checks, app))
        return;
    PressKey('N');
    checks.ExpectEqual(app.WaitForExit(), 0, "N answers No: the program ends with exit code 0");
}

} // namespace

void CheckEditorProgram(Checks& checks, const DriverPaths& paths)
{
    if (!checks.Expect(!paths.Extra.empty(), "the editor's path is given"))
        return;
    RunningApp app(paths.Extra.front(), L"");
    const HWND form = app.WaitForWindow(kFormClass, L"Editor");
    if (!checks.Expect(form != nullptr, "the editor shows, titled Editor"))
        return;
    const EditorWindows editor = FindEditorWindows(form);
    if (!checks.Expect(AllFound<EditorWindows>(editor, kEditorPlaces), "the editor has its list, memo, status bar and status label, saying " +
                                  ToUtf8(kFirstStatus)))
        return;
    checks.Expect(GetMenu(form) != nullptr, "the editor's window has a menu bar");
    RECT client{};
    GetClientRect(form, &client);
    checks.Expect(client.right == 480 && client.bottom == 320,
                  "the bar leaves the described client area of 480x320: " + FormProbe::Describe(client));
    const SIZE sizes[] = {{640, 400}, {400, 260}};
    ExpectPlaces<EditorWindows>(checks, form, editor, kEditorPlaces, sizes,
                                "the list, memo and status bar follow their docking");

    ClickCaption(form);
    checks.Expect(WaitUntil([&] { return FocusInThreadOf(form) == editor.TextMemo; }, 10000),
                  "the memo has the focus, focus on " + NameOf<EditorWindows>(editor, kEditorPlaces, FocusInThreadOf(form)));
    TypeText(kFirstLine);
    PressKey(VK_RETURN);
    TypeText(kWanted);
    const std::wstring modified = L"2 lines  Modified";
    WaitUntil([&] { return WindowText(editor.StatusLabel) == modified; }, 10000);
    checks.ExpectText(WindowText(editor.StatusLabel), modified, "typing two lines into the memo shows in the status bar");

    ExpectFileMenu(checks, app, editor);
    ExpectFind(checks, app, editor);
    ExpectCloseQuestion(checks, app, editor);
}
