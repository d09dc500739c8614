/*
 * Wraps one top-level window and links it with the form behind it. Input that the event loop
 * routes here becomes a call on events_, made inside guard_.Run, and where the form can decline,
 * the result tells the loop whether to go on with the message. The window also keeps the state for
 * modal display, which ShowModal fills and Hide undoes, and a flag that holds activation reports
 * to one per activation. Controls register themselves through Attach and Detach and are not owned
 * here.
 */
#include "platform/win32/Win32FormWindow.h"

#include "platform/win32/Win32AppWindow.h"
#include "platform/win32/Win32Control.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowsLook.h"
#include "runtime/Exception.h"
#include "ui/platform/CallbackGuard.h"

#include <algorithm>
#include <stdexcept>

Win32FormWindow* Win32FormWindow::Containing(HWND window)
{
    // GA_ROOT climbs parents but not owners, so a control leads to its form and not on to the
    // application window. The class is checked before the user data is read, because a window of
    // another class may keep anything there.
    HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
    wchar_t name[64] = {};
    if (!root || !GetClassNameW(root, name, 64) || std::wstring_view(name) != kClassName)
        return nullptr;
    return reinterpret_cast<Win32FormWindow*>(GetWindowLongPtrW(root, GWLP_USERDATA));
}

Win32FormWindow::Win32FormWindow(FormWindowEvents& events, CallbackGuard& guard, Win32AppWindow& appWindow,
                                 const WindowsLook& look)
    : events_(events), guard_(guard), appWindow_(appWindow), look_(look)
{
    background_ = CreateSolidBrush(RGB(look_.BackgroundRed, look_.BackgroundGreen, look_.BackgroundBlue));
    const FrameStyles styles = StylesFor(FormFrame{});
    handle_ = CreateWindowExW(styles.ExStyle, kClassName, L"", styles.Style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, appWindow_.Handle(), nullptr, GetModuleHandleW(nullptr), this);
    if (!handle_) {
        // A constructor that throws gets no destructor call, so the brush must be deleted here.
        DeleteObject(background_);
        throw Exception("The window system refused to create the form's window");
    }
    created_ = true;
}

Win32FormWindow::~Win32FormWindow()
{
    // The menus hear of the end while the window still exists. The user data is cleared before
    // DestroyWindow, so that Containing finds no half-destroyed form, and the brush and font go
    // last, once no window uses them.
    if (menus_)
        menus_->WindowGone();
    appWindow_.Forget(*this);
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
    DeleteObject(background_);
    if (font_)
        DeleteObject(font_);
}

void Win32FormWindow::SetCaption(std::string_view utf8)
{
    // Stored before CaptionChanged is called, so that Caption() already gives the new text there.
    caption_ = ToWide(utf8);
    SetWindowTextW(handle_, caption_.c_str());
    appWindow_.CaptionChanged(*this);
}

void Win32FormWindow::Show()
{
    ShowWindow(handle_, SW_SHOWNORMAL);
    SetForegroundWindow(handle_);
    appWindow_.FormShown(*this);
}

bool Win32FormWindow::Visible() const
{
    return IsWindowVisible(handle_) != FALSE;
}

void Win32FormWindow::ShowModal()
{
    // Noted before Show, which changes the active window. The call returns without running a loop
    // of its own; the modal state lasts until Hide.
    activeBeforeModal_ = GetActiveWindow();
    EnumThreadWindows(GetCurrentThreadId(), DisableForModal, reinterpret_cast<LPARAM>(this));
    Show();
}

BOOL CALLBACK Win32FormWindow::DisableForModal(HWND window, LPARAM modalWindow)
{
    auto& modal = *reinterpret_cast<Win32FormWindow*>(modalWindow);
    // Only windows still enabled are noted, which makes modal forms nest. If B disabled A and C
    // then opens over B, C notes B alone; hiding C enables B and leaves A disabled until B hides.
    if (window != modal.handle_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        modal.disabledByModal_.push_back(window);
    }
    return TRUE;
}

void Win32FormWindow::Hide()
{
    // The owners take input again before the hide, so that the system can activate one of them.
    for (HWND window : disabledByModal_)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    disabledByModal_.clear();
    if (activeBeforeModal_ && IsWindow(activeBeforeModal_) && IsWindowVisible(activeBeforeModal_))
        SetActiveWindow(activeBeforeModal_);
    activeBeforeModal_ = nullptr;
    ShowWindow(handle_, SW_HIDE);
}

void Win32FormWindow::Minimize()
{
    // As the minimise box does: the main form takes the application, and its task-bar button, along.
    if (appWindow_.IsMainForm(*this)) {
        appWindow_.MinimizeApplication();
        return;
    }
    ReportDeactivated();
    ShowWindow(handle_, SW_MINIMIZE);
}

std::unique_ptr<NativeControl> Win32FormWindow::CreateControl(NativeControlKind kind, NativeControl* container)
{
    HWND parent = handle_;
    if (container) {
        const auto* panel = dynamic_cast<const Win32Control*>(container);
        // The last test turns down a panel that this window does not know under its handle, such
        // as one of another form.
        if (!panel || panel->Kind() != NativeControlKind::Panel || ControlOf(panel->Handle()) != panel)
            throw std::logic_error("A control's container must be a panel of the same window");
        parent = panel->Handle();
    }
    return std::make_unique<Win32Control>(*this, kind, parent);
}

void Win32FormWindow::PressTab(bool backward)
{
    guard_.Run([&] { events_.TabPressed(backward); });
}

bool Win32FormWindow::PressMnemonic(wchar_t character)
{
    // Other characters, such as the space of Alt+Space, stay with the system, which opens the
    // window menu for it.
    if (!IsCharAlphaNumericW(character))
        return false;
    // CharLowerW takes a single character in place of a pointer when the upper bits are zero, and
    // returns it the same way: 'F' (0x46) comes back as 'f' (0x66).
    const auto lower = static_cast<char32_t>(reinterpret_cast<ULONG_PTR>(
        CharLowerW(reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(character)))));
    bool taken = false;
    guard_.Run([&] { taken = events_.MnemonicPressed(lower); });
    return taken;
}

bool Win32FormWindow::PressDialogKey(DialogKey key)
{
    bool taken = false;
    guard_.Run([&] { taken = events_.DialogKeyPressed(key); });
    return taken;
}

bool Win32FormWindow::PressShortCut(TShortCut key)
{
    bool taken = false;
    guard_.Run([&] { taken = events_.ShortCutPressed(key); });
    return taken;
}

bool Win32FormWindow::RequestContextMenu(HWND child, std::optional<POINT> at)
{
    Win32Control* control = nullptr;
    // Climbs from the window that got the message to the nearest one that is a known control. For
    // the form's own background the loop never runs, and the request is declined.
    for (HWND window = child; window && window != handle_ && !control; window = GetParent(window))
        control = ControlOf(window);
    if (!control)
        return false;
    std::optional<TPointF> point;
    if (at) {
        // From the child's pixels to the form's logical units: at scale 1.5, a click at (30, 15)
        // in a child placed at (150, 60) is (180, 75) in the form and becomes (120, 50).
        POINT inClient = *at;
        MapWindowPoints(child, handle_, &inClient, 1);
        const double scale = CurrentScale();
        point = TPointF{static_cast<float>(inClient.x / scale), static_cast<float>(inClient.y / scale)};
    }
    // The event returns no result, so a popup shown during it is recognised by the changed count.
    const unsigned before = popupsShown_;
    guard_.Run([&] { events_.ContextMenuRequested(*control, point); });
    return popupsShown_ != before;
}

void Win32FormWindow::RequestClose()
{
    guard_.Run([&] { events_.CloseRequested(); });
}

void Win32FormWindow::ReportActivated()
{
    if (activationReported_ || GetActiveWindow() != handle_ || !IsWindowVisible(handle_) || IsIconic(handle_) ||
        appWindow_.Minimized())
        return;
    // Set before the event runs, so that an activation reported again from inside it is ignored.
    activationReported_ = true;
    guard_.Run([&] { events_.WindowActivated(); });
}

void Win32FormWindow::ReportDeactivated()
{
    // Clearing the flag lets the next ReportActivated through. The event runs on each call, even
    // when no activation was reported before, so its handler must bear repeats.
    activationReported_ = false;
    guard_.Run([&] { events_.WindowDeactivated(); });
}

void Win32FormWindow::RestoreMinimizedApplication()
{
    // Posted: the system is still showing or activating this window.
    if (appWindow_.IsMainForm(*this) && appWindow_.Minimized())
        PostMessageW(appWindow_.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
}

void Win32FormWindow::Attach(Win32Control& control)
{
    controls_.push_back(&control);
}

void Win32FormWindow::Detach(Win32Control& control) noexcept
{
    // A control that is not in the list is ignored.
    std::erase(controls_, &control);
}
