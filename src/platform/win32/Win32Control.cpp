#include "platform/win32/Win32Control.h"

#include "platform/win32/Win32FormWindow.h"
#include "platform/win32/WideText.h"
#include "runtime/Exception.h"
#include "runtime/ScopedValue.h"

namespace {

struct PeerStyle {
    const wchar_t* ClassName;
    DWORD Style;
    DWORD ExStyle;
};

// Every peer clips its siblings so that where two overlap only the later one paints.
constexpr DWORD kCommonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS;

PeerStyle StyleFor(NativeControlKind kind)
{
    switch (kind) {
    case NativeControlKind::Memo:
        // No word wrap: lines scroll sideways.
        return {L"EDIT",
                kCommonStyle | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_WANTRETURN,
                WS_EX_CLIENTEDGE};
    case NativeControlKind::Edit:
        return {L"EDIT", kCommonStyle | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case NativeControlKind::Button:
        return {L"BUTTON", kCommonStyle | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER, 0};
    case NativeControlKind::Label:
    case NativeControlKind::CheckBox:
    case NativeControlKind::ListBox:
    case NativeControlKind::Panel:
        break;
    }
    throw Exception("This control kind has no peer on this platform yet");
}

} // namespace

Win32Control::Win32Control(Win32FormWindow& form, NativeControlKind kind) : form_(form)
{
    const PeerStyle style = StyleFor(kind);
    handle_ = CreateWindowExW(style.ExStyle, style.ClassName, L"", style.Style, 0, 0, 0, 0, form.Handle(), nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    if (!handle_)
        throw Exception("The window system refused to create a control");
    if (kind != NativeControlKind::Button)
        SendMessageW(handle_, EM_SETLIMITTEXT, 0, 0); // no length limit
    // A later peer lies above the earlier ones.
    SetWindowPos(handle_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    form_.Attach(*this);
    Rescale();
}

Win32Control::~Win32Control()
{
    form_.Detach(*this);
    DestroyWindow(handle_);
}

void Win32Control::SetBounds(const TRectF& bounds)
{
    bounds_ = bounds;
    form_.PlaceChild(handle_, bounds_);
}

void Win32Control::Rescale()
{
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(form_.Font()), TRUE);
    form_.PlaceChild(handle_, bounds_);
}

void Win32Control::SetText(std::string_view utf8)
{
    const ScopedValue setting(settingText_, true);
    SetWindowTextW(handle_, ToWide(utf8).c_str());
}

std::string Win32Control::Text() const
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
    return ToUtf8(text);
}

void Win32Control::SetFocus()
{
    ::SetFocus(handle_);
}

bool Win32Control::Focused() const
{
    return GetFocus() == handle_;
}
