#pragma once

#include "runtime/Component.h"
#include "ui/Badge.h"
#include "ui/CloseAction.h"
#include "ui/Container.h"
#include "ui/MenuLinks.h"
#include "ui/ModalResult.h"
#include "ui/platform/NativeFormWindow.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class FormMenus;
class Platform;
class TButton;
class TControl;
class TMainMenu;
class TPanel;

// The names a form's stored properties go by in a description: its property table is written with
// them, and tools that write descriptions use them.
namespace FormProperty {
inline constexpr std::string_view Left = "Left";
inline constexpr std::string_view Top = "Top";
inline constexpr std::string_view Caption = "Caption";
inline constexpr std::string_view ClientHeight = "ClientHeight";
inline constexpr std::string_view ClientWidth = "ClientWidth";
inline constexpr std::string_view BorderStyle = "BorderStyle";
inline constexpr std::string_view BorderIcons = "BorderIcons";
inline constexpr std::string_view Position = "Position";
inline constexpr std::string_view FormStyle = "FormStyle";
inline constexpr std::string_view ActiveControl = "ActiveControl";
inline constexpr std::string_view Menu = "Menu";
}

// Where a form's window is first shown. Default and DefaultPosOnly: where the window system places
// a new window; ScreenCenter: centred on the screen's work area; MainFormCenter: on the application's
// main form; OwnerFormCenter: on the form that owns this one. The last two centre on the screen when
// there is no such other form. The form keeps its own size in each case.
enum class TFormPosition : std::uint8_t { Default, DefaultPosOnly, ScreenCenter, MainFormCenter, OwnerFormCenter };

// The target device a stored form was designed for; recorded, never acted on.
struct TFormFactor {
    std::int64_t Width = 0;
    std::int64_t Height = 0;
    std::vector<std::string> Devices;
};

// A top-level window with child controls that follow its client size by their anchors.
// Build instances with ConstructForm (ui/FormConstruction.h): the stored description of the
// class is read after the C++ constructors have run, then the after-construction step follows.
class TForm : public TComponent, public TContainer, private FormWindowEvents {
    DECLARE_CLASS_INFO(TForm, TComponent)

    // Create: the native window is made hidden; the class's stored description is to be read.
    explicit TForm(TComponent* Owner);
    // CreateNew: a bare form; no stored description is read and Dummy has no effect.
    TForm(TComponent* Owner, int Dummy);
    ~TForm() override;

    // Reads the stored description named after the class, if the Create constructor asked for it.
    void ReadStoredDescription();
    // Reads a compiled description into the form: its properties, and its children placed on it. A
    // form that failed to read one is still loading; a description read afterwards completes it.
    void ReadDescription(std::span<const std::uint8_t> bytes);
    // Runs once after construction: a layout pass, then OnCreate, then OnResize.
    void AfterConstruction();

    const std::string& Caption() const noexcept { return FCaption; }
    void SetCaption(std::string_view caption);
    int ClientWidth() const noexcept { return FSizes.Client.Width; }
    int ClientHeight() const noexcept { return FSizes.Client.Height; }
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    // Recorded only: the window is first shown where the window system places a new window, or
    // where Position centres it.
    int Left() const noexcept { return FLeft; }
    int Top() const noexcept { return FTop; }
    void SetLeft(int left) noexcept { FLeft = left; }
    void SetTop(int top) noexcept { FTop = top; }
    TFormFactor& FormFactor() noexcept { return FFormFactor; }
    const TFormFactor& FormFactor() const noexcept { return FFormFactor; }
    std::int64_t DesignerMasterStyle() const noexcept { return FDesignerMasterStyle; }
    void SetDesignerMasterStyle(std::int64_t value) noexcept { FDesignerMasterStyle = value; }

    // The window's frame and stacking, applied to the window at once, shown or not.
    TFormBorderStyle BorderStyle() const noexcept { return FFrame.BorderStyle; }
    void SetBorderStyle(TFormBorderStyle value);
    TBorderIcons BorderIcons() const noexcept { return FFrame.BorderIcons; }
    void SetBorderIcons(TBorderIcons value);
    TFormStyle FormStyle() const noexcept { return FFrame.FormStyle; }
    void SetFormStyle(TFormStyle value);
    // Takes effect at the first showing; a form shown before keeps its place.
    TFormPosition Position() const noexcept { return FPosition; }
    void SetPosition(TFormPosition value) noexcept { FPosition = value; }
    // The control that takes the focus when the form is first shown; set on a shown form, it takes
    // the focus at once if the window is the active one. A control of another form, or one that
    // cannot take the focus, is refused (EArgumentException).
    TControl* ActiveControl() const noexcept { return FActiveControl; }
    void SetActiveControl(TControl* control);
    // The stored name, resolved once the description is read (EReadError when it names no control
    // of the form that takes the focus).
    void SetActiveControlName(std::string name);
    void Loaded() override;

    // The menu bar: the form shows the menu's visible items above its client area, and its shortcuts
    // work while the form is active. Null shows none; a menu shown by another form leaves that one.
    // Both are defined with the menus, so that only a program that calls them links their code.
    TMainMenu* Menu() const noexcept;
    void SetMenu(TMainMenu* menu);
    // The stored name, resolved once the description is read (EReadError when it names no main menu
    // of the form).
    void SetMenuName(const std::string& name) { FMenuName = name; }
    // What the menus answer to the window's menu events; null until the form first shows a menu.
    FormMenuEvents* MenuEvents() const noexcept { return FMenuEvents.get(); }
    void SetMenuEvents(std::unique_ptr<FormMenuEvents> events, Badge<FormMenus>) { FMenuEvents = std::move(events); }

    void Show();
    bool Visible() const { return FWindow->Visible(); }
    // Shows the form modally: the application's other forms take no input while the application's
    // message loop runs until ModalResult is set to other than mrNone (a button's ModalResult, Close,
    // the close box: mrCancel) and CloseQuery and OnClose let the form close; the form is then hidden
    // (caFree: released) and the result returned. Ended by Terminate: mrCancel. A visible or modal
    // form cannot be shown modally (EInvalidOperation).
    TModalResult ShowModal();
    bool Modal() const noexcept { return FModal; }
    TModalResult ModalResult() const noexcept { return FModalResult; }
    // Other than mrNone while the form is modal: ends the modal loop after the event being handled.
    void SetModalResult(TModalResult value) noexcept { FModalResult = value; }
    NativeFormWindow& Window() const noexcept { return *FWindow; }
    // The client size the last resize event carried (or the form last set); a minimised window
    // keeps the size from before.
    ClientSize CurrentClientSize() const noexcept { return FSizes.Client; }

    // A modal form: sets ModalResult to mrCancel; the modal loop asks. Otherwise asks CloseQuery and
    // fires OnClose; then, by the action: caHide ends the application (main
    // form) or hides the form, caMinimize minimises it, caFree ends the application (main form) or
    // frees the form once the event that closed it has been handled.
    void Close();
    bool CloseQuery();

    // The control of the form, nested ones too, that has the keyboard focus.
    TControl* FocusedControl() const;

    // The layout pass: places every anchored control of the tree for a client area of width x
    // height, each panel's children at the panel's new size.
    void LayoutChildren(int width, int height);
    // A pass over one panel's children at its current size, under the same guard as the form's.
    void LayoutPanel(TContainer& panel, Badge<TPanel>);

    TPointF ClientAreaSize() const noexcept override
    {
        return {static_cast<float>(FSizes.Client.Width), static_cast<float>(FSizes.Client.Height)};
    }
    TForm* ContainingForm() const noexcept override { return const_cast<TForm*>(this); }
    TControl* ContainerControl() noexcept override { return nullptr; }
    NativeFormWindow* PeerWindow() const noexcept override { return FWindow.get(); }
    NativeControl* PeerForChildren() const noexcept override { return nullptr; }
    // A pass at the current client size.
    void RequestLayout(Badge<TControl>) override;
    // A control that leaves the form, or loses its peer, is no longer remembered as focused.
    void ForgetControl(const TControl& control, Badge<TControl>) noexcept override;

    TNotifyEvent OnCreate;
    // Fires at the end of the after-construction step and after each pass a change of size runs.
    TNotifyEvent OnResize;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

private:
    // The platform of the application object; a form cannot exist without one (EArgumentNilException).
    static Platform& ApplicationPlatform();

    void WindowResized(const WindowSizes& sizes) override;
    void CloseRequested() override;
    void TabPressed(bool backward) override;
    void ControlClicked(NativeControl& control) override;
    void WindowActivated() override;
    void WindowDeactivated() override;
    void ControlChanged(NativeControl& control) override;
    bool MnemonicPressed(char32_t key) override;
    bool DialogKeyPressed(DialogKey key) override;
    void MenuItemChosen(int id) override;
    bool ShortCutPressed(TShortCut key) override;
    void ContextMenuRequested(NativeControl& control, std::optional<TPointF> at) override;

    // What showing does once the window is shown: the form becomes the active one, the first
    // showing runs a layout pass.
    void Shown();
    // The modal loop's end: CloseQuery and OnClose agree, or ModalResult goes back to mrNone.
    bool CloseModal();
    // Enter's Default button or Escape's Cancel button among the form's tab stops; null when none.
    TButton* DialogButton(DialogKey key) const;
    void LayoutAtClientSize();
    // The first showing's place, by Position.
    void PlaceForFirstShow();
    // The other form whose window Position centres on; null for the screen.
    const TForm* CenteringForm() const;
    void ResolveActiveControlName();
    void ResolveMenuName();
    void SetMenuLink(MainMenuLink* link);
    // Gives the active control the focus; the window system keeps it from a window not active.
    void FocusActiveControl();
    WindowSizes CurrentSizes() const;
    void MoveFocus(bool backward);
    // The control of the form whose text marks key and that has a control to focus now; null when none.
    TControl* MnemonicTarget(char32_t key) const;
    // Runs a window-system event; an Exception goes to the application's report and counts as handled.
    template <class Handler>
    void HandleEvent(Handler&& handler);

    std::unique_ptr<NativeFormWindow> FWindow;
    // After the window, so that the menus go before the window they are in.
    std::unique_ptr<FormMenuEvents> FMenuEvents;
    MainMenuLink* FMenu = nullptr;
    std::string FMenuName;
    std::string FCaption;
    int FLeft = 0;
    int FTop = 0;
    TFormFactor FFormFactor;
    std::int64_t FDesignerMasterStyle = 0;
    FormFrame FFrame;
    TFormPosition FPosition = TFormPosition::DefaultPosOnly;
    TControl* FActiveControl = nullptr;
    std::string FActiveControlName;
    // The sizes of the last resize event that was not a minimise: the one client size of the form.
    WindowSizes FSizes;
    bool FDescriptionPending = false;
    bool FShownOnce = false;
    bool FClosing = false;
    bool FModal = false;
    TModalResult FModalResult = mrNone;
    // Set while a pass runs: a pass asked for meanwhile, by a child the pass moves or by code that
    // the move runs, is dropped.
    bool FDisableAlign = false;
    // The control that had the focus when the window was last deactivated; it gets the focus back
    // when the window is activated with no control focused.
    TControl* FFocusedWhileInactive = nullptr;
};
