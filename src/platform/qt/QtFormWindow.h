#pragma once

#include "ui/platform/NativeFormWindow.h"

#include <QPointer>

class CallbackGuard;
class FormWidget;
class QWidget;

// A form's native window: a top-level FormWidget, hidden until Show. Sizes are in Qt's
// device-independent pixels, which are our logical units.
class QtFormWindow final : public NativeFormWindow {
public:
    QtFormWindow(FormWindowEvents& events, CallbackGuard& guard);
    ~QtFormWindow() override;
    QtFormWindow(const QtFormWindow&) = delete;
    QtFormWindow& operator=(const QtFormWindow&) = delete;

    void SetCaption(std::string_view utf8) override;
    void SetClientSize(int width, int height) override;
    ClientSize GetClientSize() const override;
    ClientSize GetOuterSize() const override;
    void Show() override;
    // Application modal: Qt blocks the input of every other window; the window active before gets
    // the activation back at the hide.
    void ShowModal() override;
    void Hide() override;
    bool Visible() const override;
    void Minimize() override;
    float Scale() const override;
    std::unique_ptr<NativeControl> CreateControl(NativeControlKind kind, NativeControl* container) override;
    // By window flags, which the window manager honours as far as it can; a frame that does not size
    // fixes the widget's size.
    void SetFrame(const FormFrame& frame) override;
    void CenterOn(const NativeFormWindow* over) override;

    QWidget& Widget() const noexcept;
    FormWidget& Form() const noexcept;

private:
    // Sizes the client area, fixing the size while the frame does not size.
    void ApplySize(int width, int height);

    FormFrame frame_;
    FormWindowEvents& events_;
    CallbackGuard& guard_;
    FormWidget* widget_ = nullptr;
    QPointer<QWidget> activeBeforeModal_;
};
