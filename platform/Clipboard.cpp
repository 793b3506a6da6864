/*
 * Routes clipboard text to an installed reader and writer, or to a string kept in the engine's
 * context.
 */
#include "platform/Clipboard.hpp"

#include "engine/Context.hpp"

namespace platform {
namespace {

struct ClipboardState {
    std::string text;  ///< the in-memory clipboard
    Clipboard::Reader reader;
    Clipboard::Writer writer;
};

ClipboardState& ClipboardOf() { return engine::Context::Of<ClipboardState>(); }

}  // namespace

void Clipboard::SetText(const std::string& text) {
    ClipboardState& state = ClipboardOf();
    // With a writer installed the in-memory text is not updated; once the writer is removed,
    // GetText gives back what was stored before it came.
    if (state.writer) return state.writer(text);
    state.text = text;
}

std::string Clipboard::GetText() {
    const ClipboardState& state = ClipboardOf();
    return state.reader ? state.reader() : state.text;
}

void Clipboard::Install(Reader reader, Writer writer) {
    ClipboardState& state = ClipboardOf();
    state.reader = std::move(reader);
    state.writer = std::move(writer);
}

}  // namespace platform
