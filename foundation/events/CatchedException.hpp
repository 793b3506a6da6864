#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/Exception.hpp"

namespace ZUV {

/// Stands for an exception the framework caught, so that it can be logged under a prefix
/// while keeping the stack of the caught exception rather than its own.
class CatchedException : public engine::Exception {
public:
    /// Message: prefix + " " + the caught exception's short type name + " - " + its message.
    CatchedException(std::string_view prefix, const std::exception& e);

    /// Writes `CatchedException(prefix, e)` to the log as an exception entry.
    static void Log(std::string_view prefix, const std::exception& e);

    /// The caught exception's stack without placeholder frame locations, then "\n^^^".
    std::string StackTrace() const override { return stack_; }
    /// The short type name of the caught exception.
    const std::string& InnerTypeName() const { return innerType_; }
    /// The message of the caught exception.
    const std::string& InnerMessage() const { return innerMessage_; }

private:
    std::string innerType_;
    std::string innerMessage_;
    std::string stack_;
};

}  // namespace ZUV
