#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Delegate.hpp"
#include "engine/EnumTable.hpp"

namespace engine {

ENGINE_ENUM(LogType, std::uint8_t, Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4)

/// One entry of the log. `stack` is set for exception entries.
struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string stack;
};

/// The engine's log. Entries go to every listener in the order they were added.
class Log {
public:
    using Listener = Delegate<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    /// An exception entry: the message with its stack text.
    static void Exception(std::string_view message, std::string_view stack);
    /// Inside a catch block: the exception being handled as an exception entry (its type name,
    /// message and stack), followed by ` (context)` when a context is given.
    static void CurrentException(std::string_view context = {});
    static void Write(LogEntry entry);

    static void AddListener(const Listener& listener);
    static void RemoveListener(const Listener& listener);
};

/// Formats an entry as one printable text ("Warning: ...", the stack below an exception).
std::string FormatLogEntry(const LogEntry& entry);

}  // namespace engine
