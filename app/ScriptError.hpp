#pragma once

#include <stdexcept>
#include <string>

namespace app {

/// A fault of the script rather than of the game: an unknown command, a bad argument, an
/// operation that is not available yet. It names the script line.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

}  // namespace app
