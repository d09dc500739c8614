// The example program from outside: its handlers bound by name, its second form's life (shown,
// hidden by its button, shown again, freed by the window's close), the docked folders and status
// bar, the anchors of both forms (the main form's inside its panel too), its modal options form, the
// question before closing with changed notes, and the main form's keys: mnemonics, Tab, the list's
// and the check box's.
#include "Cases.h"
#include "ChildWindows.h"
#include "FormProbe.h"
#include "Input.h"
#include "RunningApp.h"
#include "platform/win32/Win32Control.h"

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

namespace {

// The main form's controls, each found by its class and text among its parent's children.
struct NotesForm {
    // Handles start null, so a control that is not looked up, such as a button whose panel was not
    // found, stays null.
    HWND Form = nullptr;
    HWND TitleLabel = nullptr;
    HWND TitleEdit = nullptr;
    HWND DetailsButton = nullptr;
    HWND NotesMemo = nullptr;
    HWND PriorityLabel = nullptr;
    HWND PriorityList = nullptr;
    HWND PinnedCheck = nullptr;
    HWND ActionsPanel = nullptr;
    HWND OptionsButton = nullptr;
    HWND ClearButton = nullptr;
    HWND CloseButton = nullptr;
    HWND FoldersList = nullptr;
    HWND StatusPanel = nullptr;
    HWND StatusLabel = nullptr;
};

// Works in two passes: the form's own children first, then those inside the two panels, which need
// the panel's handle as parent. Equal classes are told apart by a trait: the two edits by being
// multi-line, the two lists by an item. It relies on the texts the program starts with, "Folder:
// Inbox" among them, so it runs before the checks change anything.
NotesForm FindNotesForm(HWND form)
{
    // The three buttons and StatusLabel are left out here and keep their null defaults until their
    // panel is known.
    NotesForm notes{.Form = form,
                    .TitleLabel = ChildOf(form, L"Static", Titled(L"&Title")),
                    .TitleEdit = ChildOf(form, L"Edit", MultiLine(false)),
                    .DetailsButton = ChildOf(form, L"Button", Titled(L"Details")),
                    .NotesMemo = ChildOf(form, L"Edit", MultiLine(true)),
                    .PriorityLabel = ChildOf(form, L"Static", Titled(L"&Priority")),
                    .PriorityList = ChildOf(form, L"ListBox", Listing(L"Low")),
                    .PinnedCheck = ChildOf(form, L"Button", Titled(L"Pinned")),
                    .ActionsPanel = ChildOf(form, Win32Control::kPanelClassName, Titled(L"Actions")),
                    .FoldersList = ChildOf(form, L"ListBox", Listing(L"Inbox")),
                    .StatusPanel = ChildOf(form, Win32Control::kPanelClassName, Titled(L""))};
    if (notes.ActionsPanel) {
        notes.OptionsButton = ChildOf(notes.ActionsPanel, L"Button", Titled(L"Options"));
        notes.ClearButton = ChildOf(notes.ActionsPanel, L"Button", Titled(L"Clear"));
        notes.CloseButton = ChildOf(notes.ActionsPanel, L"Button", Titled(L"Close"));
    }
    if (notes.StatusPanel)
        notes.StatusLabel = ChildOf(notes.StatusPanel, L"Static", Titled(L"Folder: Inbox"));
    return notes;
}

// Where the main form's description puts each control for a client area of w × h pixels (at 96
// DPI, where logical units are pixels), relative to its parent: the form or a panel. The folders
// are docked to the left and the status bar to the bottom; the others follow their anchors.
using NotesPlace = Place<NotesForm>;

// The usual parent in the table below. As a member pointer it needs no live window, so the table
// can be built before the program runs.
constexpr HWND NotesForm::*kForm = &NotesForm::Form;
// Box takes left, top, width and height. At 720 × 474 TitleEdit is 720 - 272 = 448 wide and ends
// at 624, 8 short of DetailsButton at 632; NotesMemo ends at 40 + 318 = 358, 8 above ActionsPanel
// at 366. The functions get the form's client size even for controls in a panel, so the buttons
// subtract the 136 first: the panel is 584 wide, and CloseButton starts at 496 and ends at 576.
const NotesPlace kMainFormPlaces[] = {
    {"TitleLabel", &NotesForm::TitleLabel, kForm, [](int, int) { return Box(128, 12, 40, 17); }},
    {"TitleEdit", &NotesForm::TitleEdit, kForm, [](int w, int) { return Box(176, 8, w - 272, 22); }},
    {"DetailsButton", &NotesForm::DetailsButton, kForm, [](int w, int) { return Box(w - 88, 8, 80, 22); }},
    {"NotesMemo", &NotesForm::NotesMemo, kForm, [](int w, int h) { return Box(128, 40, w - 256, h - 156); }},
    {"PriorityLabel", &NotesForm::PriorityLabel, kForm, [](int w, int) { return Box(w - 120, 40, 112, 17); }},
    {"PriorityList", &NotesForm::PriorityList, kForm, [](int w, int h) { return Box(w - 120, 60, 112, h - 204); }},
    {"PinnedCheck", &NotesForm::PinnedCheck, kForm, [](int w, int h) { return Box(w - 120, h - 136, 112, 20); }},
    {"ActionsPanel", &NotesForm::ActionsPanel, kForm, [](int w, int h) { return Box(128, h - 108, w - 136, 76); }},
    // The panel is w - 136 wide.
    {"OptionsButton", &NotesForm::OptionsButton, &NotesForm::ActionsPanel,
     [](int w, int) { return Box(w - 136 - 264, 36, 80, 22); }},
    {"ClearButton", &NotesForm::ClearButton, &NotesForm::ActionsPanel,
     [](int w, int) { return Box(w - 136 - 176, 36, 80, 22); }},
    {"CloseButton", &NotesForm::CloseButton, &NotesForm::ActionsPanel,
     [](int w, int) { return Box(w - 136 - 88, 36, 80, 22); }},
    {"FoldersList", &NotesForm::FoldersList, kForm, [](int, int h) { return Box(8, 8, 112, h - 40); }},
    {"StatusPanel", &NotesForm::StatusPanel, kForm, [](int w, int h) { return Box(0, h - 24, w, 24); }},
    {"StatusLabel", &NotesForm::StatusLabel, &NotesForm::StatusPanel, [](int w, int) { return Box(8, 0, w - 16, 24); }},
};

void ExpectMainFormLayout(Checks& checks, const NotesForm& notes)
{
    // Two sizes, because a control with a wrong anchor can still be in place at one of them. At
    // 520 × 324 NotesMemo shrinks to 264 × 168 and PriorityList to a height of 120.
    const SIZE sizes[] = {{720, 474}, {520, 324}};
    ExpectPlaces<NotesForm>(checks, notes.Form, notes, kMainFormPlaces, sizes,
                            "the main form's thirteen controls follow their docking and anchors");
}

// The leading :: reaches the global template, which this function's own name hides inside the
// namespace.
std::string NameOf(const NotesForm& notes, HWND window)
{
    return ::NameOf<NotesForm>(notes, kMainFormPlaces, window);
}

// Presses the keys and waits for the focus to reach the control.
bool FocusMovesTo(const NotesForm& notes, HWND control, const std::function<void()>& press)
{
    // The program handles the keys on its own thread some time after they are pressed, so the
    // focus is polled for up to ten seconds; false means it never arrived.
    press();
    return WaitUntil([&] { return FocusInThreadOf(notes.Form) == control; }, 10000);
}

// The labels name their controls; Alt and the marked letter focuses the control; Tab goes through
// the form's stops and the panel's; the list follows its keys and the check box Space, each
// change retitling the form.
void ExpectKeyboard(Checks& checks, const NotesForm& notes)
{
    // GW_HWNDPREV gives the window directly above in z-order, so any control slipped between a
    // label and its field fails this.
    checks.Expect(GetWindow(notes.TitleEdit, GW_HWNDPREV) == notes.TitleLabel &&
                      GetWindow(notes.PriorityList, GW_HWNDPREV) == notes.PriorityLabel,
                  "each label lies just before its control in z-order, which names the control after it");
    // Key presses name no window and go to whichever one is active, so the form has to be active
    // before the first of them.
    SetForegroundWindow(notes.Form);
    WaitUntil([&] { return ThreadInfoOf(notes.Form).hwndActive == notes.Form; }, 10000);
    // T comes last on purpose: it leaves the focus on TitleEdit, where the Tab walk below begins.
    for (const auto& [key, control, name] : {std::tuple{'P', notes.PriorityList, "Alt+P focuses PriorityList"},
                                            std::tuple{'T', notes.TitleEdit, "Alt+T focuses TitleEdit"}}) {
        const bool moved = FocusMovesTo(notes, control, [key] { PressChord({VK_MENU}, key); });
        checks.Expect(moved, std::string(name) + " (focus on " + NameOf(notes, FocusInThreadOf(notes.Form)) + ")");
    }

    // Starts with the stop after TitleEdit and ends with TitleEdit itself, so the ninth Tab proves
    // that the order wraps. The third has to leave the memo rather than type a tab into it.
    const HWND order[] = {notes.DetailsButton, notes.NotesMemo,   notes.PriorityList, notes.PinnedCheck,
                          notes.OptionsButton, notes.ClearButton, notes.CloseButton, notes.FoldersList,
                          notes.TitleEdit};
    std::string visited = "TitleEdit";
    bool inOrder = true;
    for (HWND next : order) {
        // A missed stop does not end the walk: the next Tab starts from wherever the focus is, and
        // the trail in visited shows where the order broke.
        const bool moved = FocusMovesTo(notes, next, [] { PressKey(VK_TAB); });
        inOrder = inOrder && moved;
        visited += " > " + NameOf(notes, FocusInThreadOf(notes.Form));
    }
    checks.Expect(inOrder, "Tab goes round through the panel's buttons and the folders: " + visited);
    // Depends on the last Tab having brought the focus back to TitleEdit.
    const bool back = FocusMovesTo(notes, notes.FoldersList, [] { PressChord({VK_SHIFT}, VK_TAB); });
    checks.Expect(back, "Shift+Tab from TitleEdit goes back to the folders, to " +
                            NameOf(notes, FocusInThreadOf(notes.Form)));

    // One key press in the list, with the item index and the form caption it must lead to. The
    // middle item, index 1, adds no suffix to the caption.
    struct Step {
        const char* Keys;
        std::function<void()> Press;
        int Index;
        const wchar_t* Caption;
    };
    // Each step starts from the selection the one before left: 1 at first, then 2, 0, 1, 2, 0. No
    // two neighbours are equal, so a key that does nothing cannot pass. The "Plan" in the captions
    // is the title CheckExampleProgram set earlier.
    const Step listSteps[] = {
        {"Down", [] { PressKey(VK_DOWN); }, 2, L"Notes - Plan (High)"},
        {"Home", [] { PressKey(VK_HOME); }, 0, L"Notes - Plan (Low)"},
        {"Down", [] { PressKey(VK_DOWN); }, 1, L"Notes - Plan"},
        {"End", [] { PressKey(VK_END); }, 2, L"Notes - Plan (High)"},
        {"type-ahead 'l'", [] { TypeText(L"l"); }, 0, L"Notes - Plan (Low)"},
    };
    FocusMovesTo(notes, notes.PriorityList, [] { PressChord({VK_MENU}, 'P'); });
    for (const Step& step : listSteps) {
        step.Press();
        // Waiting for the caption first ensures the key has been handled; an index asked for at
        // once could still be the old one.
        WaitUntil([&] { return WindowText(notes.Form) == step.Caption; }, 10000);
        const auto index = SendMessageW(notes.PriorityList, LB_GETCURSEL, 0, 0);
        checks.Expect(index == step.Index && WindowText(notes.Form) == step.Caption,
                      std::string("in the list, ") + step.Keys + " selects item " + std::to_string(index) +
                          " and the caption follows: " + ToUtf8(WindowText(notes.Form)));
    }

    // PinnedCheck is the stop after PriorityList. The result counts in both checks below, so Space
    // pressed with the focus elsewhere fails them.
    const bool onCheck = FocusMovesTo(notes, notes.PinnedCheck, [] { PressKey(VK_TAB); });
    // The list was left on Low, hence the suffix in both captions. The second Space undoes the
    // first.
    for (const auto& [checked, caption] : {std::pair{BST_CHECKED, L"Notes - Plan (pinned) (Low)"},
                                           std::pair{BST_UNCHECKED, L"Notes - Plan (Low)"}}) {
        PressKey(VK_SPACE);
        WaitUntil([&] { return WindowText(notes.Form) == caption; }, 10000);
        checks.Expect(onCheck && SendMessageW(notes.PinnedCheck, BM_GETCHECK, 0, 0) == checked &&
                          WindowText(notes.Form) == caption,
                      "Space on PinnedCheck toggles it and the caption follows: " + ToUtf8(WindowText(notes.Form)));
    }
}

// These are edges (left, top, right, bottom), not sizes as in Box. At 420 × 260 the memo runs from
// 8, 8 to 412, 220 and the button from 332, 230 to 412, 252.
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
    // Shrinks first and then grows, so the anchors are tried both ways. At 250 wide the edit ends
    // at 158 and the button starts at 162, still apart.
    for (const SIZE size : std::array<SIZE, 3>{{{420, 260}, {250, 150}, {300, 200}}}) {
        ResizeClientTo(form, size.cx, size.cy);
        const std::string at = name + " at " + std::to_string(size.cx) + "x" + std::to_string(size.cy);
        bool same = false;
        // The lambda keeps its latest comparison in same, which is what the check after the wait
        // reads.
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

// Stays false for both a hidden and a destroyed window; callers that must tell them apart ask
// IsWindow themselves.
bool Visible(HWND window)
{
    return IsWindow(window) && IsWindowVisible(window);
}

// The options form is modal: the main form is disabled while it is up; Escape (its Cancel button)
// hides it and the main form takes input again.
void ExpectModalOptions(Checks& checks, const RunningApp& app, const NotesForm& notes)
{
    // Posted, not sent: a sent click would return only once the modal form had closed, and Escape
    // would never be pressed.
    PostMessageW(notes.OptionsButton, BM_CLICK, 0, 0);
    const HWND options = app.WaitForWindow(kFormClass, L"Options", 120000);
    if (!checks.Expect(options != nullptr, "the Options button shows the options form"))
        return;
    checks.Expect(WaitUntil([&] { return !IsWindowEnabled(notes.Form); }), "the main form is disabled meanwhile");
    // Escape goes to the active window, so the options form must be that one first.
    SetForegroundWindow(options);
    WaitUntil([&] { return ThreadInfoOf(options).hwndActive == options; }, 10000);
    PressKey(VK_ESCAPE);
    checks.Expect(WaitUntil([&] { return !IsWindowVisible(options) && IsWindowEnabled(notes.Form); }),
                  "Escape presses Cancel: the options form hides and the main form is enabled again");
}

// With the notes changed, closing asks first: Cancel keeps the form, No closes without saving.
void ExpectSaveQuestion(Checks& checks, RunningApp& app, const NotesForm& notes)
{
    // Typed, not set: a multi-line edit reports no change for WM_SETTEXT.
    SendMessageW(notes.NotesMemo, WM_CHAR, L'x', 0);
    // Cancel has to come first, since No ends the program. One typed character serves both rounds
    // because Cancel leaves the memo changed.
    for (const int answer : {IDCANCEL, IDNO}) {
        PostMessageW(notes.CloseButton, BM_CLICK, 0, 0);
        const HWND box = app.WaitForWindow(L"#32770", L"Confirm", 120000);
        if (!checks.Expect(box != nullptr, "closing with changed notes asks, titled Confirm"))
            return;
        // Looked up by command id, so the captions, which depend on the system's language, do not
        // matter.
        checks.Expect(GetDlgItem(box, IDYES) && GetDlgItem(box, IDNO) && GetDlgItem(box, IDCANCEL),
                      "the question offers Yes, No and Cancel");
        // The same message a click on the button would give the box; it needs neither focus nor
        // foreground.
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, answer)));
        // The old box must be gone before the next round, or the search for "Confirm" could find
        // it again.
        checks.Expect(WaitUntil([&] { return !IsWindow(box); }), "the answer dismisses the question");
        if (answer == IDCANCEL)
            checks.Expect(Visible(notes.Form), "Cancel keeps the main form open");
    }
    checks.ExpectEqual(app.WaitForExit(), 0, "No closes the example with exit code 0");
}

} // namespace

// Runs one program through all the checks in a fixed order, each building on the state the
// previous one left. It returns early where later steps would lack a window to work on.
void CheckExampleProgram(Checks& checks, const DriverPaths& paths)
{
    if (!checks.Expect(!paths.Extra.empty(), "the example's path is given"))
        return;
    RunningApp app(paths.Extra.front(), L"");
    if (!checks.Expect(app.Started(), "the example starts"))
        return;
    // Found while the caption is still plain "Notes"; from here on the handle is used, as the
    // caption keeps changing.
    const HWND main = app.WaitForWindow(kFormClass, L"Notes");
    if (!checks.Expect(main != nullptr, "the main form shows, titled Notes"))
        return;
    const NotesForm notes = FindNotesForm(main);
    if (!checks.Expect(AllFound<NotesForm>(notes, kMainFormPlaces), "the main form has its labels, edit, button, memo, lists, check box and panels"))
        return;

    // TitleEdit's OnChange retitles the form; a text set from outside is a change like typing.
    SendMessageW(notes.TitleEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Plan"));
    checks.Expect(WaitUntil([&] { return WindowText(main) == L"Notes - Plan"; }),
                  "OnChange of the edit, bound by name, retitles the form: " + ToUtf8(WindowText(main)));
    ExpectMainFormLayout(checks, notes);
    ExpectKeyboard(checks, notes);
    PostMessageW(notes.ClearButton, BM_CLICK, 0, 0);
    checks.Expect(WaitUntil([&] { return WindowText(notes.NotesMemo).empty(); }),
                  "ClearButton in the panel empties the memo");

    PostMessageW(notes.DetailsButton, BM_CLICK, 0, 0);
    const HWND details = app.WaitForWindow(kFormClass, L"Details", 120000);
    if (!checks.Expect(details != nullptr, "OnClick of the button, bound by name, shows the details form"))
        return;
    ExpectLayouts(checks, details, DetailsFormLayout, "the details form");

    // A hidden window still exists, so IsWindow must hold while IsWindowVisible does not.
    const FormProbe detailsProbe(details);
    PostMessageW(detailsProbe.Button(), BM_CLICK, 0, 0);
    checks.Expect(WaitUntil([&] { return IsWindow(details) && !IsWindowVisible(details); }),
                  "its Close button (caHide) hides the details form and keeps its window");
    PostMessageW(notes.DetailsButton, BM_CLICK, 0, 0);
    // Polls the old handle, so a newly built form would not count.
    checks.Expect(WaitUntil([&] { return Visible(details); }), "the hidden details form shows again, the same window");

    PostMessageW(details, WM_CLOSE, 0, 0);
    checks.Expect(WaitUntil([&] { return !IsWindow(details); }),
                  "the window's close (caFree) frees the details form and destroys its window");
    checks.Expect(Visible(main), "the main form stays");
    PostMessageW(notes.DetailsButton, BM_CLICK, 0, 0);
    const HWND rebuilt = app.WaitForWindow(kFormClass, L"Details", 120000);
    checks.Expect(rebuilt != nullptr && rebuilt != details, "a new details form is built after the free");

    ExpectModalOptions(checks, app, notes);

    // Must stay last, as it ends with the program's exit.
    ExpectSaveQuestion(checks, app, notes);
}
