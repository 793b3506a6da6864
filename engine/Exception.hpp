#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// The current call stack as text, one frame per line, innermost first.
std::string CaptureStackText(int skipFrames = 0);

/// Base of the project's exception types: carries the stack where it was thrown.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message);
    /// The stack captured at construction.
    virtual std::string StackTrace() const { return stack_; }

private:
    std::string stack_;
};

/// An argument had a value the operation does not accept.
class ArgumentException : public Exception {
public:
    ArgumentException(const std::string& message, std::string paramName = {});
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

/// A required argument was none.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName);
};

/// The stack text of any caught exception: the captured one for ours, else empty.
std::string StackTextOf(const std::exception& e);

}  // namespace engine
