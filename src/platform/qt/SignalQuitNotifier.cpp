/*
 * Carries SIGTERM and SIGINT out of the signal handler through a non-blocking pipe. The pipe and
 * its notifier exist before the handlers are installed, and the former handlers are restored
 * before the pipe is closed. The handler finds the write end in a file-wide variable, so only one
 * instance may live at a time.
 */
#include "platform/qt/SignalQuitNotifier.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t signalWriteEnd = -1;

extern "C" void WriteSignalByte(int)
{
    // The interrupted code may be about to read errno, which write can change.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalWriteEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

SignalQuitNotifier::SignalQuitNotifier(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal))
{
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("Cannot create the signal pipe");
    signalWriteEnd = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { Drain(); });

    struct sigaction action {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &previousTerm_);
    sigaction(SIGINT, &action, &previousInt_);
}

SignalQuitNotifier::~SignalQuitNotifier()
{
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
    signalWriteEnd = -1;
    notifier_.reset();
    close(pipe_[0]);
    close(pipe_[1]);
}

void SignalQuitNotifier::Drain()
{
    // Empties the pipe, so several signals waiting together make one call; the non-blocking read
    // ends the loop.
    char bytes[64];
    bool received = false;
    while (read(pipe_[0], bytes, sizeof bytes) > 0)
        received = true;
    if (received)
        onSignal_();
}
