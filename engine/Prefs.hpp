#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// One stored preference.
using PrefsValue = std::variant<int, float, std::string>;

/// Persistent preferences: int, float and text values under string keys. Reads and writes
/// touch memory only; Save writes the changes since the last save to the file in one
/// transaction, so an unsaved value is lost on a crash and a saved one never is.
/// Before Open the store lives in memory only. Main thread only.
class Prefs {
public:
    /// Stores `value` under `key`, replacing whatever the key held.
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, std::string value);

    /// The value under `key`, or `defaultValue` when the key is missing or holds another type.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, std::string defaultValue = "");

    /// The value under `key` with its type, or none when the key is missing.
    static std::optional<PrefsValue> Find(const std::string& key);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// Removes every key (from the file at the next Save).
    static void DeleteAll();

    /// Commits the changes since the last save; on failure logs an error and keeps them for
    /// the next Save. Does nothing while no file is open.
    static void Save();
    /// How many Save calls committed to a file since start-up.
    static int SaveCount();

    /// Opens "prefs.sqlite" in `folder` (creating both when missing) and loads it, dropping
    /// the current contents and unsaved changes. A corrupt file is moved aside to
    /// "prefs.sqlite.corrupt" with an error and the store starts empty.
    static void Open(const std::filesystem::path& folder);
    /// Closes the file without saving; the store is empty and in memory only again.
    static void Close();
    /// The open file, or empty while the store is in memory only.
    static std::filesystem::path FilePath();
};

}  // namespace engine
