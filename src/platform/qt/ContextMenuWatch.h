#pragma once

#include <QObject>

class FormWidget;
class NativeControl;
class QWidget;

// Watches one control's widget for what asks for its context menu: a right click, the menu key and
// Shift+F10. A child of the widget, so it goes with it.
class ContextMenuWatch final : public QObject {
public:
    ContextMenuWatch(FormWidget& form, NativeControl& control, QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FormWidget& form_;
    NativeControl& control_;
};
