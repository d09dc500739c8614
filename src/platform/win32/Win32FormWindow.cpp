#include "platform/win32/Win32FormWindow.h"

#include "platform/win32/DpiScale.h"
#include "ui/platform/CallbackGuard.h"
#include "platform/win32/MonitorDpi.h"
#include "platform/win32/Win32AppWindow.h"
#include "platform/win32/Win32Control.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowsLook.h"
#include "runtime/Exception.h"

#include <algorithm>

namespace {

constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;
constexpr int kFontLogicalHeight = 12; // 9 points at 96 DPI

int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

} // namespace

void Win32FormWindow::RegisterWindowClass(HINSTANCE instance, HICON icon, HICON smallIcon)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &Win32FormWindow::Procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hIconSm = smallIcon;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
}

Win32FormWindow* Win32FormWindow::Containing(HWND window)
{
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
    handle_ = CreateWindowExW(kExStyle, kClassName, L"", kStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, appWindow_.Handle(), nullptr, GetModuleHandleW(nullptr), this);
    if (!handle_) {
        DeleteObject(background_);
        throw Exception("The window system refused to create the form's window");
    }
    created_ = true;
}

Win32FormWindow::~Win32FormWindow()
{
    appWindow_.Forget(*this);
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
    DeleteObject(background_);
    if (font_)
        DeleteObject(font_);
}

void Win32FormWindow::SetCaption(std::string_view utf8)
{
    caption_ = ToWide(utf8);
    SetWindowTextW(handle_, caption_.c_str());
    appWindow_.CaptionChanged(*this);
}

void Win32FormWindow::SetClientSize(int width, int height)
{
    const double scale = CurrentScale();
    ApplyClientPixels(DpiScale::ToPixels(width, scale), DpiScale::ToPixels(height, scale), *dpi_);
}

void Win32FormWindow::ApplyClientPixels(int width, int height, int dpi)
{
    constexpr UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    const RECT outer = OuterRectForClient(width, height, kStyle, kExStyle, dpi);
    SetWindowPos(handle_, nullptr, 0, 0, Width(outer), Height(outer), flags);
    // The frame the system actually draws may not follow the DPI (it does not under every window
    // manager): the client area that came out says by how much to correct the outer size.
    RECT client{};
    GetClientRect(handle_, &client);
    const int missingWidth = width - Width(client);
    const int missingHeight = height - Height(client);
    if ((missingWidth != 0 || missingHeight != 0) && !IsIconic(handle_) && !IsZoomed(handle_)) {
        RECT now{};
        GetWindowRect(handle_, &now);
        SetWindowPos(handle_, nullptr, 0, 0, Width(now) + missingWidth, Height(now) + missingHeight, flags);
    }
}

ClientSize Win32FormWindow::GetClientSize() const
{
    RECT client{};
    GetClientRect(handle_, &client);
    const double scale = CurrentScale();
    return {DpiScale::ToLogical(Width(client), scale), DpiScale::ToLogical(Height(client), scale)};
}

ClientSize Win32FormWindow::GetOuterSize() const
{
    RECT outer{};
    GetWindowRect(handle_, &outer);
    const double scale = CurrentScale();
    return {DpiScale::ToLogical(Width(outer), scale), DpiScale::ToLogical(Height(outer), scale)};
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

void Win32FormWindow::Hide()
{
    ShowWindow(handle_, SW_HIDE);
}

void Win32FormWindow::Minimize()
{
    // As the minimise box does: the main form takes the application, and its task-bar button, along.
    if (appWindow_.IsMainForm(*this))
        appWindow_.MinimizeApplication();
    else
        ShowWindow(handle_, SW_MINIMIZE);
}

float Win32FormWindow::Scale() const
{
    return static_cast<float>(CurrentScale());
}

double Win32FormWindow::CurrentScale() const
{
    if (!dpi_)
        dpi_ = MonitorDpiFor(handle_);
    return DpiScale::FromDpi(*dpi_);
}

std::unique_ptr<NativeControl> Win32FormWindow::CreateControl(NativeControlKind kind)
{
    return std::make_unique<Win32Control>(*this, kind);
}

HFONT Win32FormWindow::Font()
{
    if (!font_) {
        const int height = DpiScale::ToPixels(kFontLogicalHeight, CurrentScale());
        font_ = CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Segoe UI");
    }
    return font_;
}

void Win32FormWindow::PressTab(bool backward)
{
    guard_.Run([&] { events_.TabPressed(backward); });
}

void Win32FormWindow::RequestClose()
{
    guard_.Run([&] { events_.CloseRequested(); });
}

void Win32FormWindow::PlaceChild(HWND child, const TRectF& bounds)
{
    const double scale = CurrentScale();
    const int left = DpiScale::ToPixels(bounds.Left, scale);
    const int top = DpiScale::ToPixels(bounds.Top, scale);
    const int width = std::max(0, DpiScale::ToPixels(bounds.Width, scale));
    const int height = std::max(0, DpiScale::ToPixels(bounds.Height, scale));
    constexpr UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    if (batch_)
        batch_ = DeferWindowPos(batch_, child, nullptr, left, top, width, height, flags);
    if (!batch_)
        SetWindowPos(child, nullptr, left, top, width, height, flags);
}

void Win32FormWindow::Attach(Win32Control& control)
{
    controls_.push_back(&control);
}

void Win32FormWindow::Detach(Win32Control& control) noexcept
{
    std::erase(controls_, &control);
}

LRESULT CALLBACK Win32FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* created = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* self = static_cast<Win32FormWindow*>(created->lpCreateParams);
        self->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Win32FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || !self->created_)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT Win32FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        Resized(wParam == SIZE_MINIMIZED, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            RememberFocus();
        // The default gives the focus to the form itself, unless minimised.
        DefWindowProcW(handle_, message, wParam, lParam);
        if (LOWORD(wParam) != WA_INACTIVE)
            Activated();
        return 0;
    case WM_SETFOCUS:
        // The form itself takes no typing; the system hands it the focus on activation and
        // after a restore from the minimised state.
        RestoreFocus();
        return 0;
    case WM_SHOWWINDOW:
        // A non-zero lParam: shown along with the owner, not by a call for this window.
        if (wParam && lParam == 0)
            RestoreMinimizedApplication();
        return DefWindowProcW(handle_, message, wParam, lParam);
    case WM_CLOSE:
        // The form decides; the window stays until the form destroys it.
        RequestClose();
        return 0;
    case WM_SYSCOMMAND:
        // The main form minimises the whole application, so that the task bar shows it minimised.
        if ((wParam & 0xFFF0) == SC_MINIMIZE && appWindow_.IsMainForm(*this)) {
            appWindow_.MinimizeApplication();
            return 0;
        }
        return DefWindowProcW(handle_, message, wParam, lParam);
    case WM_DPICHANGED:
        DpiChanged(HIWORD(wParam));
        return 0;
    case WM_ERASEBKGND:
        EraseBackground(reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_CTLCOLORBTN:
        return reinterpret_cast<LRESULT>(background_);
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && lParam)
            Clicked(reinterpret_cast<HWND>(lParam));
        else if (HIWORD(wParam) == EN_CHANGE && lParam)
            Changed(reinterpret_cast<HWND>(lParam));
        return 0;
    default:
        return DefWindowProcW(handle_, message, wParam, lParam);
    }
}

void Win32FormWindow::Resized(bool minimized, int clientWidth, int clientHeight)
{
    // However the main form came to be minimised (a call from outside, a size message), the
    // application minimises as a whole, as by the minimise box; posted, since the system is
    // still changing this window's state.
    if (minimized && appWindow_.IsMainForm(*this))
        PostMessageW(appWindow_.Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    const double scale = CurrentScale();
    const WindowSizes sizes{.Outer = GetOuterSize(),
                            .Client = {DpiScale::ToLogical(clientWidth, scale), DpiScale::ToLogical(clientHeight, scale)},
                            .Minimized = minimized};
    batch_ = BeginDeferWindowPos(static_cast<int>(controls_.size()));
    guard_.Run([&] { events_.WindowResized(sizes); });
    if (HDWP batch = std::exchange(batch_, nullptr))
        EndDeferWindowPos(batch);
}

void Win32FormWindow::Activated()
{
    RestoreMinimizedApplication();
    RestoreFocus();
    guard_.Run([&] { events_.WindowActivated(); });
}

void Win32FormWindow::RestoreMinimizedApplication()
{
    // Posted: the system is still showing or activating this window.
    if (appWindow_.IsMainForm(*this) && appWindow_.Minimized())
        PostMessageW(appWindow_.Handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
}

void Win32FormWindow::RememberFocus()
{
    const HWND focus = GetFocus();
    if (focus && IsChild(handle_, focus))
        focusWhileInactive_ = focus;
}

void Win32FormWindow::RestoreFocus()
{
    if (IsIconic(handle_) || appWindow_.Minimized() || GetActiveWindow() != handle_)
        return;
    const HWND focus = GetFocus();
    const bool controlFocused = focus && focus != handle_ && IsChild(handle_, focus);
    const HWND remembered = focusWhileInactive_;
    if (!controlFocused && remembered && IsWindow(remembered) && IsChild(handle_, remembered))
        SetFocus(remembered);
}

void Win32FormWindow::DpiChanged(int dpi)
{
    const double scale = DpiScale::FromDpi(dpi);
    if (DpiScale::Same(scale, CurrentScale()))
        return;
    // The logical client size stays; the pixels follow the new scale. The window keeps its
    // top-left corner, z-order and activation: the suggested rectangle is not used.
    const ClientSize logical = GetClientSize();
    dpi_ = dpi;
    if (font_)
        DeleteObject(std::exchange(font_, nullptr));
    ApplyClientPixels(DpiScale::ToPixels(logical.Width, scale), DpiScale::ToPixels(logical.Height, scale), dpi);
    for (Win32Control* control : controls_)
        control->Rescale();
    InvalidateRect(handle_, nullptr, TRUE);
}

void Win32FormWindow::EraseBackground(HDC context)
{
    RECT client{};
    GetClientRect(handle_, &client);
    FillRect(context, &client, background_);
}

void Win32FormWindow::Clicked(HWND child)
{
    if (Win32Control* control = ControlOf(child))
        guard_.Run([&] { events_.ControlClicked(*control); });
}

void Win32FormWindow::Changed(HWND child)
{
    Win32Control* control = ControlOf(child);
    if (control && !control->SettingText())
        guard_.Run([&] { events_.ControlChanged(*control); });
}

Win32Control* Win32FormWindow::ControlOf(HWND child) const noexcept
{
    const auto found = std::ranges::find_if(controls_, [child](Win32Control* c) { return c->Handle() == child; });
    return found == controls_.end() ? nullptr : *found;
}
