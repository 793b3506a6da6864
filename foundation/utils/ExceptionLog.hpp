#pragma once

#include <exception>
#include <string_view>

namespace ZUV {

/// The framework's one way of reporting a caught exception. Called as Utils::LogException.
class ExceptionLog {
public:
    /// Writes a caught exception to the log as an exception entry: the prefix, the
    /// exception's short type name and message, and the caught exception's stack.
    static void LogException(const std::exception& e, std::string_view prefix = "");
    /// Inside a catch block: LogException for the exception being handled, or one exception
    /// entry naming the prefix when what was thrown is not an exception.
    static void LogCurrentException(std::string_view prefix);
};

}  // namespace ZUV
