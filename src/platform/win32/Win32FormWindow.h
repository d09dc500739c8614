#pragma once

#include "ui/platform/NativeFormWindow.h"

#include <windows.h>

#include <optional>
#include <utility>
#include <vector>

class CallbackGuard;
class Win32AppWindow;
class Win32Control;
struct WindowsLook;

// The menus of a form window (created only for a form that has some), which the window asks what a
// menu's command means.
class Win32MenuCommands {
public:
    // The entry a command of the menu bar or of the last popup stands for.
    virtual std::optional<int> EntryOf(WORD command) const noexcept = 0;
    // The window is going, and its menus with it.
    virtual void WindowGone() noexcept = 0;

protected:
    ~Win32MenuCommands() = default;
};

// A form's top-level window: created hidden at the system's default place and size, owned by the
// application window, clipping its children so that its background never paints over them.
class Win32FormWindow final : public NativeFormWindow {
public:
    static constexpr const wchar_t* kClassName = L"AnchorDemoForm";
    // The procedure of the window class.
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The form window that holds the given window (itself or one of its controls), if any.
    static Win32FormWindow* Containing(HWND window);

    Win32FormWindow(FormWindowEvents& events, CallbackGuard& guard, Win32AppWindow& appWindow,
                    const WindowsLook& look);
    ~Win32FormWindow() override;
    Win32FormWindow(const Win32FormWindow&) = delete;
    Win32FormWindow& operator=(const Win32FormWindow&) = delete;

    void SetCaption(std::string_view utf8) override;
    void SetClientSize(int width, int height) override;
    ClientSize GetClientSize() const override;
    ClientSize GetOuterSize() const override;
    void Show() override;
    // Disables the thread's other shown windows, as a modal dialog does; the hide enables them again
    // and gives the activation back to the window active before.
    void ShowModal() override;
    bool Visible() const override;
    void Hide() override;
    void Minimize() override;
    float Scale() const override;
    std::unique_ptr<NativeControl> CreateControl(NativeControlKind kind, NativeControl* container) override;
    // By the window's styles; the client size stays.
    void SetFrame(const FormFrame& frame) override;
    // Within the work area of the monitor that holds over, or this window.
    void CenterOn(const NativeFormWindow* over) override;

    HWND Handle() const noexcept { return handle_; }
    HFONT Font();
    HBRUSH BackgroundBrush() const noexcept { return background_; }
    const std::wstring& Caption() const noexcept { return caption_; }
    void PressTab(bool backward);
    // Alt and a character: true when the form took it as a mnemonic, and the system's own handling
    // (a search of the window's menu, which beeps when nothing matches) must not follow.
    bool PressMnemonic(wchar_t character);
    // Enter or Escape that the focused control does not use; true when the form pressed a button.
    bool PressDialogKey(DialogKey key);
    // A key with Ctrl or Alt, or a function key; true when the form took it as a shortcut.
    bool PressShortCut(TShortCut key);
    // A right click (at: in the child's client area) or the menu key on a child window; true when
    // the form opened a popup for it, and the control's own context menu must not follow.
    bool RequestContextMenu(HWND child, std::optional<POINT> at);
    void SetMenuCommands(Win32MenuCommands* menus) noexcept { menus_ = menus; }
    // Counted, so that a request can tell whether the form answered it with a popup.
    void PopupShown() noexcept { ++popupsShown_; }
    void RequestClose();
    // Tells the form that its controls take the keyboard again, once per activation, and only while
    // this window is the active one, shown and not minimised, and the program is not minimised.
    void ReportActivated();
    // Tells the form that it loses the activation: also before a box, a hide or a minimise that
    // takes the focus from its controls before the system reports the lost activation.
    void ReportDeactivated();

    // Moves a child to logical bounds at the current scale; during a resize all moves of one size
    // change go out in one batch per parent window, so the children never show half moved.
    void PlaceChild(HWND child, const TRectF& bounds);
    void Attach(Win32Control& control);
    void Detach(Win32Control& control) noexcept;

private:
    struct FrameStyles {
        DWORD Style;
        DWORD ExStyle;
    };
    static FrameStyles StylesFor(const FormFrame& frame) noexcept;

    // For EnumThreadWindows: disables a shown, enabled window other than the modal one and notes it.
    static BOOL CALLBACK DisableForModal(HWND window, LPARAM modalWindow);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    // A size message: the client size in pixels as the message gives it.
    void Resized(bool minimized, int clientWidth, int clientHeight);
    // The main form shown or activated from outside while the application is minimised restores
    // the application, as its task-bar button does.
    void RestoreMinimizedApplication();
    void DpiChanged(int dpi);
    void ApplyClientPixels(int width, int height, int dpi);
    void EraseBackground(HDC context);
    void Command(HWND child, WORD notification);
    void MenuCommand(WORD command);
    // The colours of a label's or a check box's background, which show the form's.
    LRESULT StaticColors(HDC context, HWND child);
    // The open batch of moves for the children of the given window, begun when first needed; null
    // once the system has refused one, and the moves go out one by one.
    HDWP& BatchFor(HWND parent);
    Win32Control* ControlOf(HWND child) const noexcept;
    double CurrentScale() const;

    FormWindowEvents& events_;
    CallbackGuard& guard_;
    Win32AppWindow& appWindow_;
    const WindowsLook& look_;
    HWND handle_ = nullptr;
    HBRUSH background_ = nullptr;
    HFONT font_ = nullptr;
    std::wstring caption_;
    // Measured the first time it is needed, then kept until a DPI change replaces it.
    mutable std::optional<int> dpi_;
    // While a resize runs: the batches of moves, one per parent window, in the order begun.
    bool resizing_ = false;
    std::vector<std::pair<HWND, HDWP>> batches_;
    // Whether the form heard of the activation it is in; the system may report one activation
    // on several routes (the activation, the focus it gives the window, the application's restore).
    bool activationReported_ = false;
    // The window system sends size messages while the window is created, before the form can take them.
    bool created_ = false;
    std::vector<Win32Control*> controls_;
    // While the window is modal: the windows it disabled, and the one active before it.
    std::vector<HWND> disabledByModal_;
    HWND activeBeforeModal_ = nullptr;
    Win32MenuCommands* menus_ = nullptr;
    unsigned popupsShown_ = 0;
};
