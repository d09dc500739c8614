#pragma once

#include <QWidget>

class CallbackGuard;
class FormWindowEvents;

// The top-level widget of a form. It hands the window system's reports to the form and keeps
// what the form throws out of Qt's dispatch.
class FormWidget final : public QWidget {
public:
    FormWidget(FormWindowEvents& events, CallbackGuard& guard);

protected:
    // The window system's activation and deactivation of the window.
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
    // Installed on each control's widget: Alt and a letter or digit that reaches the focused control
    // (no shortcut took it) goes to the form before the control can type it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReportSizes();
    // True when the form took the key as a mnemonic.
    bool ReportMnemonic(const QKeyEvent& event);
    // True when the form pressed a button for the key.
    bool ReportDialogKey(const QKeyEvent& event);

    FormWindowEvents& events_;
    CallbackGuard& guard_;
};
