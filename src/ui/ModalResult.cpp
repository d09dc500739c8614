/*
 * Translates between modal results and their names through one array, in which a name's position
 * is its value.
 */
#include "ui/ModalResult.h"

#include "runtime/ClassInfo.h"

#include <algorithm>

namespace {
// Keep the order of TModalResult: "mrCancel" stands at index 2 because mrCancel is 2.
constexpr std::string_view kModalResultNames[] = {"mrNone",   "mrOk",  "mrCancel", "mrAbort", "mrRetry",
                                                  "mrIgnore", "mrYes", "mrNo",     "mrClose"};
// Compares only the count, so a reordered enumeration needs the names reordered by hand.
static_assert(std::size(kModalResultNames) == mrClose + 1);
}

std::span<const std::string_view> ModalResultNames() noexcept
{
    return kModalResultNames;
}

TModalResult ModalResultNamed(std::string_view name) noexcept
{
    const auto* found = std::find_if(std::begin(kModalResultNames), std::end(kModalResultNames),
                                     [name](std::string_view known) { return SameText(known, name); });
    return found == std::end(kModalResultNames) ? mrNone
                                                : static_cast<TModalResult>(found - std::begin(kModalResultNames));
}
