#include "ui/ErrorText.h"

#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <memory>

namespace {
// In UTF-8 every byte from 0x80 up belongs to a character above U+007F, whose last UTF-16 code
// unit (a low surrogate for characters beyond the BMP) is above U+002E as well.
bool EndsAboveFullStop(std::string_view text) noexcept
{
    return !text.empty() && static_cast<unsigned char>(text.back()) > 0x2E;
}
}

std::string ErrorBoxText(const Exception& E)
{
    const Exception& base = E.GetBaseException();
    std::string text = (&base != &E && !base.Message().empty()) ? base.Message() : E.Message();
    if (EndsAboveFullStop(text))
        text += '.';
    return text;
}

std::string ApplicationErrorText(std::string_view className, std::string_view moduleName, const void* address,
                                 std::string_view detail)
{
    // Every digit of the address, in upper case. Written by hand: the C library's formatted output
    // would bring its whole floating-point printer into the Windows executable for this one number.
    char addressText[2 * sizeof(void*)];
    std::uintptr_t digits = reinterpret_cast<std::uintptr_t>(address);
    for (std::size_t i = sizeof addressText; i-- > 0; digits >>= 4)
        addressText[i] = "0123456789ABCDEF"[digits & 0xF];
    std::string text = "Exception ";
    text.append(className).append(" in module ").append(moduleName).append(" at ");
    text.append(addressText, sizeof addressText);
    text.append(".\r\n").append(detail).append("\r\n");
    return text;
}

std::string CurrentExceptionClassName()
{
    const std::type_info* type = abi::__cxa_current_exception_type();
    if (!type)
        return {};
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type->name());
}

std::string CurrentStandardExceptionText()
{
    const std::exception_ptr current = std::current_exception();
    if (!current)
        return {};
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
    }
    return {};
}
