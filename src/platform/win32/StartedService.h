#pragma once

#include <windows.h>

#include <optional>
#include <utility>

// The recorded outcome of starting a process-wide service of the system (COM, the Windows
// Runtime) on the GUI thread. A start that succeeded is undone when this is destroyed; one that
// failed or was not attempted is not.
class StartedService {
public:
    using Undo = void(WINAPI*)();

    // Not attempted.
    StartedService() = default;
    StartedService(HRESULT outcome, Undo undo) noexcept : outcome_(outcome), undo_(SUCCEEDED(outcome) ? undo : nullptr)
    {
    }
    ~StartedService() { Release(); }
    StartedService(StartedService&& other) noexcept
        : outcome_(other.outcome_), undo_(std::exchange(other.undo_, nullptr))
    {
    }
    StartedService& operator=(StartedService&& other) noexcept
    {
        if (this != &other) {
            Release();
            outcome_ = other.outcome_;
            undo_ = std::exchange(other.undo_, nullptr);
        }
        return *this;
    }
    StartedService(const StartedService&) = delete;
    StartedService& operator=(const StartedService&) = delete;

    bool Attempted() const noexcept { return outcome_.has_value(); }
    bool Succeeded() const noexcept { return outcome_ && SUCCEEDED(*outcome_); }

private:
    void Release() noexcept
    {
        if (undo_)
            std::exchange(undo_, nullptr)();
    }

    std::optional<HRESULT> outcome_;
    Undo undo_ = nullptr;
};
