#pragma once

#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::analytics {

/// What the analytics and attribution stand-ins sent: one JSON object per line,
/// `{"sdk": ..., "event": ..., "params": {...}}`, appended to "analytics.jsonl" in the data folder
/// so that a tester can read it, and kept in memory for the run. Main thread only.
class EventJournal {
public:
    using Record = nlohmann::ordered_json;

    static constexpr const char* file_name = "analytics.jsonl";

    /// Appends a record to the file (when the application has a data folder) and to the run's list.
    static void Append(Record record);
    /// The records appended in this run, oldest first.
    static const std::vector<Record>& Records();
    /// The journal file in the data folder; empty without one.
    static std::filesystem::path Path();
};

}  // namespace platform::analytics
