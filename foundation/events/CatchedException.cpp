/*
 * Copies a caught exception's type name, message and cleaned stack text into a loggable exception,
 * which Log builds as a temporary and passes on to the engine log.
 */
#include "foundation/events/CatchedException.hpp"

#include "engine/Log.hpp"
#include "engine/TypeName.hpp"

namespace ZUV {
namespace {

// Frames of code built without line information read like this; they only add noise.
constexpr std::string_view kNoLocation = " (at <00000000000000000000000000000000>:0)";

std::string CleanStack(std::string stack) {
    // Each search resumes where the last match was erased, because the following text has moved up
    // to that position.
    for (auto at = stack.find(kNoLocation); at != std::string::npos; at = stack.find(kNoLocation, at))
        stack.erase(at, kNoLocation.size());
    return stack + "\n^^^";
}

}  // namespace

// typeid on the reference yields the dynamic type, so a derived exception is named as itself.
CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : engine::Exception(std::string(prefix) + " " + engine::ShortTypeName(typeid(e)) + " - " + e.what()),
      innerType_(engine::ShortTypeName(typeid(e))),
      innerMessage_(e.what()),
      stack_(CleanStack(engine::StackTextOf(e))) {}

void CatchedException::Log(std::string_view prefix, const std::exception& e) {
    const CatchedException caught(prefix, e);
    engine::Log::Exception(caught.what(), caught.StackTrace());
}

}  // namespace ZUV
