#pragma once

#include <deque>
#include <exception>
#include <utility>

// Keeps what our callbacks throw inside a window procedure: no exception may unwind through the
// system's dispatch. The event loop rethrows them, oldest first, once the dispatch has returned.
class ExceptionKeeper {
public:
    template <class Callback>
    void Run(Callback&& callback) noexcept
    {
        try {
            std::forward<Callback>(callback)();
        } catch (...) {
            kept_.push_back(std::current_exception());
        }
    }

    bool HasKept() const noexcept { return !kept_.empty(); }
    // Rethrows the oldest kept exception, if any, and forgets it.
    void RethrowOldest();

private:
    std::deque<std::exception_ptr> kept_;
};
