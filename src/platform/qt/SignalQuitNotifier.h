#pragma once

#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a call on the GUI thread. The handler only writes one byte to
// a pipe (async-signal-safe); a socket notifier on the other end makes the call.
class SignalQuitNotifier final {
public:
    explicit SignalQuitNotifier(std::function<void()> onSignal);
    ~SignalQuitNotifier();
    SignalQuitNotifier(const SignalQuitNotifier&) = delete;
    SignalQuitNotifier& operator=(const SignalQuitNotifier&) = delete;

private:
    void Drain();

    std::function<void()> onSignal_;
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};
