/*
 * Delivers log entries to the listeners registered in the current context, and formats entries as
 * text. The level methods and CurrentException build a LogEntry and pass it to Write, which calls
 * the listeners at once, in order. Nothing is stored, so a listener added later does not hear
 * earlier entries.
 */
#include "engine/Log.hpp"

#include <algorithm>
#include <vector>

#include "engine/Context.hpp"
#include "engine/Exception.hpp"
#include "engine/TypeName.hpp"

namespace engine {
namespace {

struct Listeners {
    std::vector<Log::Listener> list;
};
// The word `struct` is needed because this function hides the type of the same name.
std::vector<Log::Listener>& Listeners() { return Context::Of<struct Listeners>().list; }

}  // namespace

void Log::Info(std::string_view message) { Write({LogType::Log, std::string(message), {}}); }
void Log::Warning(std::string_view message) { Write({LogType::Warning, std::string(message), {}}); }
void Log::Error(std::string_view message) { Write({LogType::Error, std::string(message), {}}); }
void Log::Exception(std::string_view message, std::string_view stack) {
    Write({LogType::Exception, std::string(message), std::string(stack)});
}

void Log::CurrentException(std::string_view context) {
    const std::string suffix = context.empty() ? std::string() : " (" + std::string(context) + ")";
    try {
        // Rethrowing recovers the exception's type. It must be called while one is being handled:
        // otherwise a bare throw ends the program through std::terminate.
        throw;
    } catch (const std::exception& e) {
        Exception(ShortTypeName(typeid(e)) + ": " + e.what() + suffix, StackTextOf(e));
    } catch (...) {
        Exception("something that is not an exception was thrown" + suffix, {});
    }
}

void Log::Write(LogEntry entry) {
    // Nobody can listen without a context (a line written as one is freed goes nowhere).
    if (!Context::HasCurrent()) return;
    // A listener may remove itself while being told; walk a snapshot.
    const auto listeners = Listeners();
    // A listener removed during this walk may still be called for this entry; one added during it
    // is not.
    for (const auto& listener : listeners) listener(entry);
}

void Log::AddListener(const Listener& listener) {
    auto& listeners = Listeners();
    // Adding a listener twice keeps one entry, so it is told once.
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void Log::RemoveListener(const Listener& listener) {
    auto& listeners = Listeners();
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

std::string FormatLogEntry(const LogEntry& entry) {
    // Plain Log entries get no prefix; a stack, when present, starts on its own line.
    std::string text;
    switch (entry.type) {
        case LogType::Log: break;
        case LogType::Warning: text = "Warning: "; break;
        case LogType::Error: text = "Error: "; break;
        case LogType::Assert: text = "Assert: "; break;
        case LogType::Exception: text = "Exception: "; break;
    }
    text += entry.message;
    if (!entry.stack.empty()) text += "\n" + entry.stack;
    return text;
}

}  // namespace engine
