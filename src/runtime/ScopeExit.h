#pragma once

#include <utility>

// Runs a call when the scope ends, also when an exception leaves it.
template <class Call>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Call call) : FCall(std::move(call)) {}
    ~ScopeExit() { FCall(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Call FCall;
};
