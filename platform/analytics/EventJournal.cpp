/*
 * Writes each record as one line to the journal file and keeps it in memory. The file is opened by
 * the first Append of a context and stays open; if that attempt fails, records go to memory alone.
 */
#include "platform/analytics/EventJournal.hpp"

#include <fstream>

#include "engine/Application.hpp"
#include "engine/Context.hpp"
#include "engine/Log.hpp"

namespace platform::analytics {
namespace {

struct EventJournalState {
    std::vector<EventJournal::Record> records;
    std::ofstream file;
    bool opened = false;
};

EventJournalState& eventJournalState() { return engine::Context::Of<EventJournalState>(); }

std::ofstream* File() {
    EventJournalState& s = eventJournalState();
    if (!s.opened) {
        // Set before the attempt, so it is made once: without a folder or with an unusable path,
        // later calls return null and no warning repeats.
        s.opened = true;
        const std::filesystem::path path = EventJournal::Path();
        if (path.empty()) return nullptr;
        // A failure to create the folder shows up as the failed open below.
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        // Opening a FIFO to write waits for a reader that may never come.
        const std::filesystem::file_status status = std::filesystem::status(path, ignored);
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
            engine::Log::Warning("Analytics journal: cannot write " + path.string() + ": not a regular file");
            return nullptr;
        }
        // Appending keeps the lines of earlier runs, and binary mode keeps each line end a single
        // newline byte.
        s.file.open(path, std::ios::app | std::ios::binary);
        if (!s.file) engine::Log::Warning("Analytics journal: cannot write " + path.string());
    }
    return s.file.is_open() ? &s.file : nullptr;
}

}  // namespace

void EventJournal::Append(Record record) {
    // A text that is not valid UTF-8 is written with replacement characters rather than refused.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Flushing hands each line to the system at once, so it can be read while the application
    // runs.
    if (std::ofstream* file = File()) *file << line << '\n' << std::flush;
    eventJournalState().records.push_back(std::move(record));
}

const std::vector<EventJournal::Record>& EventJournal::Records() { return eventJournalState().records; }

std::filesystem::path EventJournal::Path() {
    const std::string folder = engine::Application::persistentDataPath();
    return folder.empty() ? std::filesystem::path() : std::filesystem::path(folder) / file_name;
}

}  // namespace platform::analytics
