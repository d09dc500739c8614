#include "PeerWindow.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

PeerWindow::PeerWindow()
    : memo_(new QPlainTextEdit(this)), button_(new QPushButton(QStringLiteral("Button1"), this)),
      edit_(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("FMX フォームのサイズ変更にコンポーネント位置を追従"));
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    resize(529, 312);
}

void PeerWindow::resizeEvent(QResizeEvent* event)
{
    const int width = event->size().width();
    const int height = event->size().height();
    memo_->setGeometry(8, 40, std::max(0, width - 16), std::max(0, height - 47));
    button_->setGeometry(width - 89, 8, 80, 22);
    edit_->setGeometry(width - 273, 8, 185, 22);
}
