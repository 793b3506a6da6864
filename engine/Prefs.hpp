#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// One stored preference.
using PrefsValue = std::variant<int, float, std::string>;

/// Persistent preferences: int, float and text values under string keys. Reads and writes
/// touch memory only; Save writes the changes since the last save to the file in one
/// transaction, so an unsaved value is lost on a crash and a saved one never is. A change
/// computed from a stored value (a balance) goes through Transaction, so that another process
/// on the same file loses nothing of it. An int stored beyond the int range reads clamped,
/// with a warning naming the key and the value.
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

    /// Commits the changes since the last save. A failed commit is rolled back, its changes
    /// are kept and RetryFailedSave tries again; the first failure of a run is logged. Does
    /// nothing while no file is open or the file is read-only.
    static void Save();
    /// Runs `change` as one read-modify-write of the file: in one write transaction, what other
    /// processes saved is read in (a key with an unsaved change here keeps it), `change` runs and
    /// its changes are committed with every unsaved one, as one save. Waits up to
    /// kTransactionWaitMs for another process's lock. Without a file, read-only, or when the
    /// transaction fails, `change` runs on memory and its changes wait as after a failed Save.
    /// A call inside another joins it.
    static void Transaction(const std::function<void()>& change);
    /// Saves again when the last save failed (the frame loop calls it once per frame).
    static void RetryFailedSave();
    /// Why changes made since the last save are not in the file (a failed save, a file that
    /// could not be opened for writing); empty when nothing waits or the store never had a file.
    static std::string UnsavedReason();
    /// How many Save calls committed to a file since start-up.
    static int SaveCount();

    /// How long an open or a save waits for another process's lock on the file.
    static constexpr int kBusyTimeoutMs = 250;
    /// How long a Transaction waits for it: longer, since giving up leaves its change in memory,
    /// where a later save would overwrite what the other process wrote meanwhile.
    static constexpr int kTransactionWaitMs = 2000;

    /// Opens "prefs.sqlite" in `folder` (creating both when missing) and loads it, dropping
    /// the current contents and unsaved changes. A damaged file (not a database, failed
    /// integrity check) is moved aside to "prefs.sqlite.<UTC time>.corrupt" with an error and
    /// the store starts empty. A file that cannot be written (permissions, full disk) is left
    /// as it is and read, when it can be, read-only. Each of these is logged as an error.
    static void Open(const std::filesystem::path& folder);
    /// Closes the file without saving; the store is empty and in memory only again.
    static void Close();
    /// The open file, or empty while the store is in memory only.
    static std::filesystem::path FilePath();
};

}  // namespace engine
