// Handing calls from a worker to the GUI thread of the running Linux program (Qt platform): the
// library's RunOnGuiThread (round trip) and QueueOnGuiThread (throughput) against Qt's
// QMetaObject::invokeMethod with a blocking queued and a queued connection, all through the same
// message loop; then the CPU that the program uses while it idles. Prints figures and ratios.
// Run with QT_QPA_PLATFORM=offscreen where no display exists.
#include "app/AppMain.h"
#include "ui/Application.h"
#include "ui/ProgramForms.h"
#include "ui/ProgramMain.h"
#include "ui/platform/PlatformFactory.h"

#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRoundTrips = 20000;
constexpr int kQueuedCalls = 200000;
// Pairs of runs, the order flipping every pair; the least disturbed run of each counts.
constexpr int kPairs = 7;
constexpr auto kIdleTime = std::chrono::seconds(5);

// A QObject of the GUI thread, the receiver of Qt's calls.
QObject* guiObject = nullptr;
// The calls' work, done on the GUI thread only.
long long counter = 0;

double NanosecondsPerCall(Clock::duration elapsed, int calls)
{
    return std::chrono::duration<double, std::nano>(elapsed).count() / calls;
}

double OurRoundTrip()
{
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kRoundTrips; ++i)
        Application->RunOnGuiThread([] { ++counter; });
    return NanosecondsPerCall(Clock::now() - start, kRoundTrips);
}

double QtRoundTrip()
{
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kRoundTrips; ++i)
        QMetaObject::invokeMethod(guiObject, [] { ++counter; }, Qt::BlockingQueuedConnection);
    return NanosecondsPerCall(Clock::now() - start, kRoundTrips);
}

// From the first call queued until the last one has run on the GUI thread.
double Throughput(const std::function<void(std::function<void()>)>& queue)
{
    std::promise<Clock::time_point> lastRan;
    std::future<Clock::time_point> end = lastRan.get_future();
    const Clock::time_point start = Clock::now();
    for (int i = 1; i < kQueuedCalls; ++i)
        queue([] { ++counter; });
    queue([&lastRan] { lastRan.set_value(Clock::now()); });
    return NanosecondsPerCall(end.get() - start, kQueuedCalls);
}

double OurQueued()
{
    return Throughput([](std::function<void()> call) { Application->QueueOnGuiThread(std::move(call)); });
}

double QtQueued()
{
    return Throughput(
        [](std::function<void()> call) { QMetaObject::invokeMethod(guiObject, std::move(call), Qt::QueuedConnection); });
}

struct Pair {
    const char* Name;
    double (*Ours)();
    double (*Peer)();
    const char* PeerName;
    double OursBest = 0;
    double PeerBest = 0;
};

void Measure(Pair& pair)
{
    pair.OursBest = pair.PeerBest = 1e300;
    for (int i = 0; i < kPairs; ++i) {
        const bool oursFirst = i % 2 == 0;
        const double first = oursFirst ? pair.Ours() : pair.Peer();
        const double second = oursFirst ? pair.Peer() : pair.Ours();
        pair.OursBest = std::min(pair.OursBest, oursFirst ? first : second);
        pair.PeerBest = std::min(pair.PeerBest, oursFirst ? second : first);
    }
    std::printf("%-34s %9.0f ns   %-44s %9.0f ns   ratio x%.2f\n", pair.Name, pair.OursBest, pair.PeerName,
                pair.PeerBest, pair.OursBest / pair.PeerBest);
}

double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// While the GUI thread's loop waits and this thread sleeps, the process should use no CPU.
void MeasureIdle()
{
    Application->RunOnGuiThread([] {});
    const double cpuBefore = ProcessCpuSeconds();
    const Clock::time_point start = Clock::now();
    std::this_thread::sleep_for(kIdleTime);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    std::printf("idle program: %.3f CPU seconds in %.2f s = %.2f%% of one core\n", cpu, wall, 100 * cpu / wall);
}

void Driver()
{
    std::printf("per call, least disturbed of %d runs each (%d round trips, %d queued calls a run)\n", kPairs,
                kRoundTrips, kQueuedCalls);
    Pair pairs[] = {
        {"RunOnGuiThread round trip", OurRoundTrip, QtRoundTrip, "invokeMethod BlockingQueuedConnection"},
        {"QueueOnGuiThread throughput", OurQueued, QtQueued, "invokeMethod QueuedConnection"},
    };
    for (Pair& pair : pairs)
        Measure(pair);
    MeasureIdle();
    Application->RunOnGuiThread([] { Application->Terminate(); });
}

std::thread driver;

int BenchMain()
{
    QObject receiver;
    guiObject = &receiver;
    QTimer::singleShot(0, [] { driver = std::thread(Driver); });
    return AppMain();
}

} // namespace

int main(int argc, char** argv)
{
    const auto platform = CreatePlatform(argc, argv, ProgramForms());
    const int result = RunProgram(*platform, BenchMain);
    driver.join();
    return result;
}
