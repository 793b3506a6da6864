/*
 * Captures the call stack as text while an exception is being constructed, since the frames are
 * gone once it is caught. One of two capture functions is built, for the browser or for native
 * platforms. The base constructor stores the text, and StackTextOf later gets it back from a plain
 * std::exception.
 */
#include "engine/Exception.hpp"

#include <cxxabi.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <execinfo.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

#ifndef __EMSCRIPTEN__
// backtrace_symbols gives "binary(mangled+0x1f) [0x...]"; keep the demangled function.
std::string FrameName(const char* symbol) {
    std::string text(symbol);
    const auto open = text.find('(');
    const auto plus = text.find('+', open);
    // "game(_Z3foov+0x1f)" yields "_Z3foov", then "foo()"; "game(+0x1f)" has no name between the
    // marks and is kept whole.
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return text;
    const std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    // Names that do not demangle, such as C functions, are returned as they stand.
    return status == 0 && name ? std::string(name.get()) : mangled;
}
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
// The browser's stack (wasm frames by function name), one "at function (place)" a line.
std::string CaptureStackText(int skipFrames) {
    constexpr int kFlags = EM_LOG_JS_STACK | EM_LOG_NO_PATHS;
    // The first call, without a buffer, only asks for the size; the second fills the text.
    std::string text(static_cast<std::size_t>(std::max(emscripten_get_callstack(kFlags, nullptr, 0), 1)), '\0');
    text.resize(static_cast<std::size_t>(emscripten_get_callstack(kFlags, text.data(), static_cast<int>(text.size()))));
    // Each pass cuts one leading line; skipping more lines than there are leaves empty text.
    for (int skipped = 0; skipped < 2 + skipFrames; ++skipped) {
        const auto line = text.find('\n');
        text.erase(0, line == std::string::npos ? text.size() : line + 1);
    }
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}
#else
std::string CaptureStackText(int skipFrames) {
    // Deeper stacks lose their outermost frames.
    void* frames[48];
    const int count = backtrace(frames, 48);
    // The names live in one malloc block with the pointer array, so a single free releases both.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string text;
    // Frame 0 is this function itself. With no symbols the text stays empty.
    for (int i = 1 + skipFrames; symbols && i < count; ++i) {
        text += FrameName(symbols.get()[i]);
        text += '\n';
    }
    return text;
}
#endif

// Skips one more frame, this constructor.
Exception::Exception(const std::string& message)
    : std::runtime_error(message), stack_(CaptureStackText(1)) {}

// The base is initialised first, so the message reads paramName before it is moved into the
// member.
ArgumentException::ArgumentException(const std::string& message, std::string paramName)
    : Exception(paramName.empty() ? message : message + " (Parameter '" + paramName + "')"),
      paramName_(std::move(paramName)) {}

ArgumentNullException::ArgumentNullException(std::string paramName)
    : ArgumentException("Value cannot be null.", std::move(paramName)) {}

std::string StackTextOf(const std::exception& e) {
    // StackTrace is virtual, so a derived class's override decides the text.
    if (const auto* own = dynamic_cast<const Exception*>(&e)) return own->StackTrace();
    return {};
}

}  // namespace engine
