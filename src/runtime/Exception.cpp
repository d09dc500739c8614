/*
 * Implements the exception chain and builds error texts; MalformedStreamError returns its
 * exception and leaves the throw to the caller.
 */
#include "runtime/Exception.h"

#include <utility>

Exception::Exception(std::string message) : FMessage(std::move(message)) {}

Exception::Exception(std::string message, std::shared_ptr<const Exception> inner)
    : FMessage(std::move(message)), FInnerException(std::move(inner)) {}

const Exception& Exception::GetBaseException() const noexcept
{
    const Exception* current = this;
    while (current->FInnerException)
        current = current->FInnerException.get();
    return *current;
}

std::string FormatMessage(std::string_view format, std::string_view argument)
{
    std::string text(format);
    // Only the first "%s" is replaced: "Class %s not found" with "TEdit" gives "Class TEdit not
    // found". A format without one comes back unchanged.
    if (auto at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, argument);
    return text;
}

EReadError MalformedStreamError(std::size_t offset, std::string_view what)
{
    return EReadError("Malformed form description at byte " + std::to_string(offset) + ": " + std::string(what));
}
