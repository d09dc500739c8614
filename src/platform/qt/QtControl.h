#pragma once

#include "ui/platform/NativeControl.h"

#include <QPointer>
#include <QWidget>

// The peer of one control: a QPlainTextEdit, QLineEdit, QPushButton, QLabel, QCheckBox, QListWidget
// or QGroupBox that is a child of the form's widget or of a panel's. Only our anchor layout places it.
class QtControl final : public NativeControl {
public:
    // parent: the form's widget or the widget of a Panel peer.
    QtControl(NativeControlKind kind, QWidget& parent);
    ~QtControl() override;
    QtControl(const QtControl&) = delete;
    QtControl& operator=(const QtControl&) = delete;

    void SetBounds(const TRectF& bounds) override;
    void SetText(std::string_view utf8) override;
    std::string Text() const override;
    void SetFocus() override;
    bool Focused() const override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetChecked(bool checked) override;
    bool Checked() const override;
    void SetItems(std::span<const std::string> items) override;
    void InsertItem(std::span<const std::string> items, int index) override;
    void DeleteItem(std::span<const std::string> items, int index) override;
    void SetItemIndex(int index) override;
    int ItemIndex() const override;
    void SetLabelFor(NativeControl* target) override;
    void SetDefaultButton(bool isDefault) override;

    NativeControlKind Kind() const noexcept { return kind_; }
    // Null once the form's window, which owns the widget, has gone.
    QWidget* Widget() const noexcept { return widget_.data(); }

private:
    // A label gives the widget it names its text without the mnemonic marks as accessible name;
    // Unname takes back only a name that is still the one it gave.
    void NameLabelled();
    void UnnameLabelled();

    NativeControlKind kind_;
    QPointer<QWidget> widget_;
    QPointer<QWidget> labelled_;
    QString givenName_;
};
