/*
 * Qt runs InstallProbe while the application object is being constructed, so the host program
 * needs no call of its own. From then on an application-wide event filter watches the main window:
 * its first paint prints one line, and resizes after that are counted, each restarting a timer
 * whose expiry prints the settled line. Both lines give times relative to a start stamp that the
 * launching process passes in the environment.
 */
#include "PaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

qint64 MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The stamp must come from CLOCK_MONOTONIC too, as it is subtracted from MonotonicNs. Without the
// variable the reports show raw clock readings.
qint64 SpawnNs()
{
    const char* spawn = std::getenv("BENCH_SPAWN_NS");
    return spawn != nullptr ? std::strtoll(spawn, nullptr, 10) : 0;
}

// VmHWM: the peak resident set size so far, in kB.
long PeakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // "VmHWM:   5124 kB" loses its six-character label, is trimmed to "5124 kB" and yields 5124.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// Dialogs, popups and tool tips are windows too, but their window type differs from Qt::Window.
bool IsMainWindow(QObject* watched)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget != nullptr && widget->isWindow() && widget->windowType() == Qt::Window;
}

void InstallProbe()
{
    QCoreApplication::instance()->installEventFilter(new PaintProbe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

PaintProbe::PaintProbe()
{
    quiet_.setSingleShot(true);
    quiet_.setInterval(500);
    connect(&quiet_, &QTimer::timeout, this, [this] { ReportSettled(); });
}

bool PaintProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsMainWindow(watched))
        return false;
    // Resizes before the first paint belong to startup and are not counted.
    if (event->type() == QEvent::Resize && firstPaintSeen_) {
        ++resizes_;
        quiet_.start();
    } else if (event->type() == QEvent::Paint) {
        const WId window = static_cast<QWidget*>(watched)->winId();
        // Stamped once the paint and the flush to the window have run.
        QTimer::singleShot(0, this, [this, window] {
            lastPaintNs_ = MonotonicNs();
            if (!std::exchange(firstPaintSeen_, true)) {
                std::fprintf(stderr, "first-paint %.3f %ld %llu\n", (lastPaintNs_ - SpawnNs()) / 1e6,
                             PeakResidentKb(), static_cast<unsigned long long>(window));
                std::fflush(stderr);
            }
        });
    }
    return false;
}

void PaintProbe::ReportSettled()
{
    // Uses the time of the last paint, not the present, so the 500 ms of quiet are not included.
    std::fprintf(stderr, "settled %d %.3f %ld\n", resizes_, (lastPaintNs_ - SpawnNs()) / 1e6, PeakResidentKb());
    std::fflush(stderr);
}
