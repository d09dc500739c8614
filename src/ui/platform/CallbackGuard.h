#pragma once

#include <deque>
#include <exception>
#include <utility>

// Keeps what our callbacks throw while the window system dispatches a message, so that no exception
// unwinds through the toolkit's own dispatch; the event loop rethrows them one by one, oldest first,
// once the dispatch has returned.
class CallbackGuard {
public:
    template <class Callback>
    void Run(Callback&& callback) noexcept
    {
        try {
            std::forward<Callback>(callback)();
        } catch (...) {
            pending_.push_back(std::current_exception());
        }
    }

    bool HasPending() const noexcept { return !pending_.empty(); }
    // Rethrows the oldest kept exception, if any, and forgets it.
    void RethrowOldest();

private:
    std::deque<std::exception_ptr> pending_;
};
