/*
 * Creates the three widgets as children of the window, which deletes them, and recomputes their
 * bounds from the new client size on each resize, without a Qt layout.
 */
#include "PeerWindow.h"

#include "Form1Expected.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

PeerWindow::PeerWindow()
    : memo_(new QPlainTextEdit(this)), button_(new QPushButton(QStringLiteral("Button1"), this)),
      edit_(new QLineEdit(this))
{
    setWindowTitle(QString::fromUtf8(Form1Expected::kTitle));
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Qt delivers a resize event before the first show, which places the widgets initially.
    resize(529, 312);
}

void PeerWindow::resizeEvent(QResizeEvent* event)
{
    const Form1Expected::Layout layout = Form1Expected::At(event->size().width(), event->size().height());
    auto place = [](QWidget* widget, Form1Expected::Bounds b) {
        widget->setGeometry(b.Left, b.Top, b.Width, b.Height);
    };
    place(memo_, layout.Memo);
    place(button_, layout.Button);
    place(edit_, layout.Edit);
}
