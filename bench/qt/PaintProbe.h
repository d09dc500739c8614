#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Loaded into a program under test (LD_PRELOAD): reports on stderr, for its main window, the
// first painted frame ("first-paint <ms since BENCH_SPAWN_NS> <peak kB> <window id>") and, once resizes stop
// for a while, how many it handled and when the last one was painted ("settled <n> <ms>").
class PaintProbe final : public QObject {
public:
    PaintProbe();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReportSettled();

    bool firstPaintSeen_ = false;
    int resizes_ = 0;
    qint64 lastPaintNs_ = 0;
    QTimer quiet_;
};
