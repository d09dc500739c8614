#include "platform/qt/ContextMenuWatch.h"

#include "platform/qt/FormWidget.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>

namespace {

bool IsContextMenuKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
        || (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

} // namespace

ContextMenuWatch::ContextMenuWatch(FormWidget& form, NativeControl& control, QWidget& widget)
    : QObject(&widget), form_(form), control_(control)
{
    widget.installEventFilter(this);
    // A scroll area's clicks land on its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&widget))
        area->viewport()->installEventFilter(this);
}

bool ContextMenuWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto& widget = static_cast<QWidget&>(*watched);
    // A context menu event from the keyboard follows a key already reported: the control's own
    // menu answers it unless the form's popup is open.
    if (event->type() == QEvent::ContextMenu
        && static_cast<QContextMenuEvent&>(*event).reason() == QContextMenuEvent::Mouse) {
        const QPoint pos = static_cast<QContextMenuEvent&>(*event).pos();
        // A click a child control left unanswered comes on to its panel: the child has asked already.
        if (qobject_cast<QGroupBox*>(&widget) && widget.childAt(pos))
            return false;
        return form_.ReportContextMenu(control_, widget.mapTo(&form_.Client(), pos));
    }
    if (event->type() == QEvent::KeyPress && widget.hasFocus() && IsContextMenuKey(static_cast<QKeyEvent&>(*event))) {
        form_.ReportContextMenu(control_, std::nullopt);
        return true;
    }
    return false;
}
