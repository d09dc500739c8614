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
constexpr DWORD kCommonStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
// Peers that take the focus; Tab itself stays with the form.
constexpr DWORD kFocusStyle = kCommonStyle | WS_TABSTOP;

PeerStyle StyleFor(NativeControlKind kind)
{
    switch (kind) {
    case NativeControlKind::Memo:
        // No word wrap: lines scroll sideways.
        return {L"EDIT",
                kFocusStyle | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_WANTRETURN,
                WS_EX_CLIENTEDGE};
    case NativeControlKind::Edit:
        return {L"EDIT", kFocusStyle | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case NativeControlKind::Button:
        return {L"BUTTON", kFocusStyle | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER, 0};
    case NativeControlKind::Label:
        // The system underlines the letter after '&' (while the keyboard cues show).
        return {L"STATIC", kCommonStyle | SS_LEFT, 0};
    case NativeControlKind::CheckBox:
        return {L"BUTTON", kFocusStyle | BS_AUTOCHECKBOX | BS_VCENTER, 0};
    case NativeControlKind::ListBox:
        // Exactly the height asked for, not a whole number of rows.
        return {L"LISTBOX", kFocusStyle | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE};
    case NativeControlKind::Panel:
        return {Win32Control::kPanelClassName, kCommonStyle | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
    }
    throw Exception("Unknown control kind");
}

bool TakesFocus(NativeControlKind kind)
{
    return kind != NativeControlKind::Label && kind != NativeControlKind::Panel;
}

} // namespace

Win32Control::Win32Control(Win32FormWindow& form, NativeControlKind kind, HWND parent) : form_(form), kind_(kind)
{
    const PeerStyle style = StyleFor(kind);
    handle_ = CreateWindowExW(style.ExStyle, style.ClassName, L"", style.Style, 0, 0, 0, 0, parent, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    if (!handle_)
        throw Exception("The window system refused to create a control");
    if (kind == NativeControlKind::Memo || kind == NativeControlKind::Edit)
        SendMessageW(handle_, EM_SETLIMITTEXT, 0, 0); // no length limit
    // A later peer lies above the earlier ones.
    SetWindowPos(handle_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    form_.Attach(*this);
    Rescale();
}

Win32Control::~Win32Control()
{
    form_.Detach(*this);
    // A panel destroyed first has taken its children's windows along.
    if (IsWindow(handle_))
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
    if (TakesFocus(kind_))
        ::SetFocus(handle_);
}

bool Win32Control::Focused() const
{
    return GetFocus() == handle_;
}

void Win32Control::SetVisible(bool visible)
{
    ShowWindow(handle_, visible ? SW_SHOWNA : SW_HIDE);
}

void Win32Control::SetEnabled(bool enabled)
{
    EnableWindow(handle_, enabled ? TRUE : FALSE);
}

void Win32Control::SetChecked(bool checked)
{
    // Sets the state without the click notification that the user's toggle sends.
    SendMessageW(handle_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool Win32Control::Checked() const
{
    return SendMessageW(handle_, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Control::SetItems(std::span<const std::string> items)
{
    // The selection stays where it still names an item.
    const int selected = ItemIndex();
    SendMessageW(handle_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(handle_, LB_RESETCONTENT, 0, 0);
    for (const std::string& item : items)
        SendMessageW(handle_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
    if (selected >= 0 && static_cast<std::size_t>(selected) < items.size())
        SetItemIndex(selected);
    SendMessageW(handle_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(handle_, nullptr, TRUE);
}

void Win32Control::InsertItem(std::span<const std::string> items, int index)
{
    SendMessageW(handle_, LB_INSERTSTRING, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(ToWide(items[static_cast<std::size_t>(index)]).c_str()));
}

void Win32Control::DeleteItem(std::span<const std::string>, int index)
{
    SendMessageW(handle_, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

void Win32Control::SetItemIndex(int index)
{
    // Selects without the notification that the user's selection sends; -1 clears.
    SendMessageW(handle_, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int Win32Control::ItemIndex() const
{
    const LRESULT index = SendMessageW(handle_, LB_GETCURSEL, 0, 0);
    return index == LB_ERR ? -1 : static_cast<int>(index);
}

void Win32Control::SetDefaultButton(bool isDefault)
{
    // The look only: the message loop hands Enter to the form, which presses the button.
    if (kind_ == NativeControlKind::Button)
        SendMessageW(handle_, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void Win32Control::SetLabelFor(NativeControl* target)
{
    // The system's accessibility names a control after the label just before it in z-order; that
    // order can only hold among the children of one window.
    const auto* peer = dynamic_cast<const Win32Control*>(target);
    if (!peer || peer == this || GetParent(peer->handle_) != GetParent(handle_))
        return;
    HWND before = GetWindow(peer->handle_, GW_HWNDPREV);
    if (before == handle_)
        return;
    SetWindowPos(handle_, before ? before : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
