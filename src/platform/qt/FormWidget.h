#pragma once

#include "ui/platform/Keys.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class CallbackGuard;
class FormWindowEvents;
class NativeControl;

// The top-level widget of a form. It hands the window system's reports to the form and keeps
// what the form throws out of Qt's dispatch. Its client area is the widget itself until a bar (the
// menu bar) takes the top; from then on the controls live in a client widget below the bar.
class FormWidget final : public QWidget {
public:
    FormWidget(FormWindowEvents& events, CallbackGuard& guard);

    // The parent of the controls placed in the client area.
    QWidget& Client() noexcept;
    // Sizes the window so that its client area measures client, fixed to that size when asked.
    void SetClientSize(QSize client, bool fixed);
    QSize ClientSize() const;
    // Places the bar above the client area, or none; the client area keeps its size unless the
    // window is maximised.
    void SetTopBar(QWidget* bar);
    void ReportMenuItem(int id);
    // A right click on a control (at: in the client area) or its menu key; true when the form opened
    // a popup for it, and the control's own context menu must not follow.
    bool ReportContextMenu(NativeControl& control, std::optional<QPoint> at);

protected:
    // The window system's activation and deactivation of the window, and a key that could be a
    // shortcut with no control focused.
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Minimising and restoring change no size Qt reports, yet the form is told of both.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Every Tab and Shift+Tab in the window ends here (children pass it to their parent):
    // the form decides where the focus goes.
    bool focusNextPrevChild(bool next) override;
    // Alt and a letter or digit with no control focused; Enter and Escape that no control used
    // (a multi-line text box keeps Enter) go to the form for its Default and Cancel buttons.
    void keyPressEvent(QKeyEvent* event) override;
    // Installed on each control's widget: a key that could be a shortcut goes to the form before the
    // control sees it; Alt and a letter or digit that reaches the focused control (no shortcut took it)
    // goes to the form before the control can type it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A key the form chose as a shortcut when Qt offered it before delivery is dropped when it arrives.
    struct OfferedKey {
        TShortCut Key = 0;
        bool Taken = false;
    };

    void ReportSizes();
    // Qt's offer of a key before its delivery: true when the form took it as a shortcut.
    bool OfferShortCut(const QKeyEvent& event);
    // The key's delivery: true when the form took it as a shortcut, on offer or now.
    bool PressShortCut(const QKeyEvent& event);
    bool AskShortCut(TShortCut key);
    // True when the form took the key as a mnemonic.
    bool ReportMnemonic(const QKeyEvent& event);
    // True when the form pressed a button for the key.
    bool ReportDialogKey(const QKeyEvent& event);
    // Moves the controls into a client widget of their own, below the bar.
    void MakeClient();
    int TopBarHeight(int width) const;
    void LayOutTopBar();

    FormWindowEvents& events_;
    CallbackGuard& guard_;
    QWidget* client_ = nullptr;
    QPointer<QWidget> topBar_;
    // The room the bar takes at the top, as last laid out.
    int barHeight_ = 0;
    bool fixedSize_ = false;
    std::optional<OfferedKey> offered_;
};
