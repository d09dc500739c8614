#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The base of every error the program reports. Messages are UTF-8.
class Exception : public std::exception {
public:
    explicit Exception(std::string message = {});
    Exception(std::string message, std::shared_ptr<const Exception> inner);

    const std::string& Message() const noexcept { return FMessage; }
    const Exception* InnerException() const noexcept { return FInnerException.get(); }
    // The innermost exception of the InnerException chain; an exception without one is its own.
    const Exception& GetBaseException() const noexcept;

    virtual std::string_view ClassName() const noexcept { return "Exception"; }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
    std::shared_ptr<const Exception> FInnerException;
};

// Declares a class of the exception family with its own class name.
#define DECLARE_EXCEPTION_CLASS(Name, Base)                                        \
    class Name : public Base {                                                     \
    public:                                                                        \
        using Base::Base;                                                          \
        std::string_view ClassName() const noexcept override { return #Name; }    \
    }

// Abandons an operation without a message to the user.
DECLARE_EXCEPTION_CLASS(EAbort, Exception);
DECLARE_EXCEPTION_CLASS(EArgumentException, Exception);
DECLARE_EXCEPTION_CLASS(EArgumentNilException, EArgumentException);
// An operation the object's state does not allow now.
DECLARE_EXCEPTION_CLASS(EInvalidOperation, Exception);
// An index that names no item of a list.
DECLARE_EXCEPTION_CLASS(EListError, Exception);
// A text that names no value of the kind asked for.
DECLARE_EXCEPTION_CLASS(EConvertError, Exception);
// Errors of reading or writing a component stream.
DECLARE_EXCEPTION_CLASS(EFilerError, Exception);
DECLARE_EXCEPTION_CLASS(EReadError, EFilerError);
DECLARE_EXCEPTION_CLASS(EWriteError, EFilerError);
DECLARE_EXCEPTION_CLASS(EClassNotFound, EFilerError);
DECLARE_EXCEPTION_CLASS(EResNotFound, Exception);

// The standard texts of the read errors.
inline constexpr std::string_view kResourceNotFoundFormat = "Resource %s not found";
inline constexpr std::string_view kClassNotFoundFormat = "Class %s not found";
inline constexpr std::string_view kInvalidPropertyValue = "Invalid property value";

// Replaces the one "%s" of a standard text.
std::string FormatMessage(std::string_view format, std::string_view argument);

// A malformed stream: says what is wrong and at which byte offset.
EReadError MalformedStreamError(std::size_t offset, std::string_view what);
