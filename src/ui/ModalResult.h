#pragma once

#include <span>
#include <string_view>

// How a modal form or box was dismissed; the values keep their meaning across versions.
enum TModalResult { mrNone, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrYes, mrNo, mrClose };

// The values' names as a description writes them, in the values' order.
std::span<const std::string_view> ModalResultNames() noexcept;
// The value of a name (compared without regard to case); mrNone for an unknown one.
TModalResult ModalResultNamed(std::string_view name) noexcept;
