#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "engine/Context.hpp"

namespace engine {
struct LogEntry;
}

namespace app {

/// Reads a content folder as the game would, headless and with no hook run: the scenes of
/// the scene list, every other scene file, every object template, every data asset (the
/// records the game reads through their readers), and the text table of every offered
/// language. Each problem is one printed error line naming its file; a last line gives the
/// count. The check owns its context, as a run of the game does.
class ContentCheck {
public:
    explicit ContentCheck(std::filesystem::path content);
    ~ContentCheck();

    /// Checks the folder, printing to `out`; the number of problems found.
    int Run(std::ostream& out);

private:
    void Print(const engine::LogEntry& entry);
    /// Reads `file` with `read`: an error line that does not start with its name gets it.
    template <typename F>
    void Checking(const std::string& file, F&& read);
    void CheckScenes();
    void CheckResources();
    void CheckTextTables();

    engine::Context context_;
    engine::Context::Scope current_{context_};
    std::filesystem::path content_;
    std::ostream* out_ = nullptr;
    std::string file_;  ///< the file being read
    int problems_ = 0;
    int files_ = 0;
};

}  // namespace app
