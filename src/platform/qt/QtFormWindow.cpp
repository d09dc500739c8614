/*
 * Implements a form's window by driving one FormWidget, created and destroyed with this object.
 * Sizing goes through ApplySize, which reads the stored frame to decide whether the size is fixed,
 * so SetFrame stores the frame before it resizes. ShowModal and Hide work as a pair: the first
 * remembers the active window and sets the modality, the second undoes both. CreateControl builds
 * the controls and routes their widgets' signals through the guard to the events object, so both
 * must outlive the window.
 */
#include "platform/qt/QtFormWindow.h"

#include "ui/platform/CallbackGuard.h"
#include "platform/qt/ContextMenuWatch.h"
#include "platform/qt/FormWidget.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtString.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>

#include <algorithm>
#include <stdexcept>

QtFormWindow::QtFormWindow(FormWindowEvents& events, CallbackGuard& guard)
    : events_(events), guard_(guard), widget_(new FormWidget(events, guard))
{
}

QtFormWindow::~QtFormWindow()
{
    // No parent is passed to the widget at creation, so it is deleted here. The connections made
    // in CreateControl end with it, since it is their context object.
    delete widget_;
}

void QtFormWindow::SetCaption(std::string_view utf8)
{
    widget_->setWindowTitle(ToQString(utf8));
}

void QtFormWindow::SetClientSize(int width, int height)
{
    // A negative size counts as zero: (-5, 200) becomes (0, 200).
    ApplySize(std::max(0, width), std::max(0, height));
}

void QtFormWindow::ApplySize(int width, int height)
{
    // Resizing keeps the top-left corner.
    widget_->SetClientSize(QSize(width, height), !frame_.Sizeable());
}

void QtFormWindow::SetFrame(const FormFrame& frame)
{
    frame_ = frame;
    Qt::WindowFlags flags = frame.BorderStyle == TFormBorderStyle::Dialog ? Qt::Dialog : Qt::Window;
    if (frame.BorderStyle == TFormBorderStyle::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint turns off Qt's default title bar hints, so only the buttons added
        // below are asked for.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (frame.Shows(biSystemMenu))
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (frame.Shows(biMinimize))
            flags |= Qt::WindowMinimizeButtonHint;
        if (frame.Shows(biMaximize) && frame.Sizeable())
            flags |= Qt::WindowMaximizeButtonHint;
        if (frame.Shows(biHelp))
            flags |= Qt::WindowContextHelpButtonHint;
    }
    if (frame.FormStyle == TFormStyle::StayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    // New flags hide a shown window; it comes back where it was.
    const bool shown = widget_->isVisible();
    widget_->setWindowFlags(flags);
    // The size itself stays; applying it again fixes or frees it to suit the new frame.
    ApplySize(widget_->ClientSize().width(), widget_->ClientSize().height());
    if (shown)
        widget_->show();
}

// A null over centres on the available area of the window's own screen. Otherwise over must be a
// QtFormWindow, as the cast is unchecked.
void QtFormWindow::CenterOn(const NativeFormWindow* over)
{
    const QWidget* target = over ? &static_cast<const QtFormWindow*>(over)->Widget() : nullptr;
    const QScreen* screen = (target ? target : widget_)->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect around = target ? target->frameGeometry() : area;
    const QSize size = widget_->frameGeometry().size();
    // On an area 1920 wide starting at 0, a window 400 wide gets x = 959 - 200 = 759, within the
    // limits 0 and 1520. One 2000 wide gets -41, which becomes 0: the inner max keeps the upper
    // limit from falling below the lower one, which std::clamp requires.
    const QPoint centred = around.center() - QPoint(size.width() / 2, size.height() / 2);
    // move places the frame's top-left corner.
    widget_->move(std::clamp(centred.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
                  std::clamp(centred.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
}

ClientSize QtFormWindow::GetClientSize() const
{
    const QSize size = widget_->ClientSize();
    return {size.width(), size.height()};
}

ClientSize QtFormWindow::GetOuterSize() const
{
    const QSize frame = widget_->frameGeometry().size();
    return {frame.width(), frame.height()};
}

void QtFormWindow::Show()
{
    // Unless CenterOn moved it, the window manager places it like any new window.
    widget_->show();
    widget_->activateWindow();
}

void QtFormWindow::ShowModal()
{
    // Read before Show, which asks for the activation for this window.
    activeBeforeModal_ = QApplication::activeWindow();
    widget_->setWindowModality(Qt::ApplicationModal);
    Show();
}

void QtFormWindow::Hide()
{
    widget_->hide();
    if (widget_->windowModality() == Qt::NonModal)
        return;
    // Qt takes a change of modality only while the window is hidden.
    widget_->setWindowModality(Qt::NonModal);
    // The pointer is null if that window has been destroyed meanwhile, and a hidden window is left
    // alone.
    if (QWidget* previous = activeBeforeModal_.data(); previous && previous->isVisible())
        previous->activateWindow();
    activeBeforeModal_ = nullptr;
}

void QtFormWindow::Minimize()
{
    widget_->showMinimized();
}

bool QtFormWindow::Visible() const
{
    return widget_->isVisible();
}

float QtFormWindow::Scale() const
{
    return static_cast<float>(widget_->devicePixelRatioF());
}

std::unique_ptr<NativeControl> QtFormWindow::CreateControl(NativeControlKind kind, NativeControl* container)
{
    QWidget* parent = &widget_->Client();
    if (container != nullptr) {
        auto* panel = dynamic_cast<QtControl*>(container);
        // A panel of another window would hold the new widget there while its signals and event
        // filter belonged to this one.
        if (panel == nullptr || panel->Kind() != NativeControlKind::Panel || panel->Widget() == nullptr
            || panel->Widget()->window() != widget_)
            throw std::invalid_argument("A control's container must be a panel of the same window");
        parent = panel->Widget();
    }
    auto control = std::make_unique<QtControl>(kind, *parent);
    NativeControl* peer = control.get();
    const auto clicked = [this, peer] { guard_.Run([this, peer] { events_.ControlClicked(*peer); }); };
    const auto changed = [this, peer] { guard_.Run([this, peer] { events_.ControlChanged(*peer); }); };
    // A QCheckBox is also a QAbstractButton, so it is tested first; otherwise a tick would be
    // reported as ControlClicked instead of ControlChanged.
    QWidget* widget = control->Widget();
    // Each of these signals comes from the user alone: the peer sets its state without them.
    if (auto* check = qobject_cast<QCheckBox*>(widget))
        QObject::connect(check, &QAbstractButton::clicked, widget_, changed);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QObject::connect(button, &QAbstractButton::clicked, widget_, clicked);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        QObject::connect(edit, &QLineEdit::textEdited, widget_, changed);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        QObject::connect(memo, &QPlainTextEdit::textChanged, widget_, changed);
    else if (auto* list = qobject_cast<QListWidget*>(widget))
        QObject::connect(list, &QListWidget::itemSelectionChanged, widget_, changed);
    // Installed first, so that the form's filter sees a key first and may take it as a shortcut.
    new ContextMenuWatch(*widget_, *peer, *widget);
    widget->installEventFilter(widget_);
    return control;
}

QWidget& QtFormWindow::Widget() const noexcept
{
    return *widget_;
}

FormWidget& QtFormWindow::Form() const noexcept
{
    return *widget_;
}
