#pragma once

#include <utility>

// Gives a variable a value for the life of a scope and puts the earlier value back when the scope
// ends, also when an exception leaves it.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, T value) : FVariable(variable), FSaved(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { FVariable = std::move(FSaved); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& FVariable;
    T FSaved;
};
