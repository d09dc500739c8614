#pragma once

#include "ui/platform/NativeControl.h"


#include <QPointer>
#include <QWidget>

// The peer of one control: a QPlainTextEdit, QLineEdit or QPushButton that is a child of the
// form's widget. Only our anchor layout places it.
class QtControl final : public NativeControl {
public:
    QtControl(NativeControlKind kind, QWidget& form);
    ~QtControl() override;
    QtControl(const QtControl&) = delete;
    QtControl& operator=(const QtControl&) = delete;

    void SetBounds(const TRectF& bounds) override;
    void SetText(std::string_view utf8) override;
    std::string Text() const override;
    void SetFocus() override;
    bool Focused() const override;

    NativeControlKind Kind() const noexcept { return kind_; }
    // Null once the form's window, which owns the widget, has gone.
    QWidget* Widget() const noexcept { return widget_.data(); }

private:
    NativeControlKind kind_;
    QPointer<QWidget> widget_;
};
