#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The benchmark's peer: the same window and three widgets in plain Qt, placed by hand on resize.
class PeerWindow final : public QWidget {
public:
    PeerWindow();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* button_ = nullptr;
    QLineEdit* edit_ = nullptr;
};
