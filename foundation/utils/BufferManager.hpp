#pragma once

#include <any>
#include <string>
#include <type_traits>

namespace ZUV {

/// A process-wide table of values of any type under text keys. The table exists only while
/// it holds entries: the first SetVar creates it, removing the last entry drops it.
/// Main thread only.
class BufferManager {
public:
    /// Sets or replaces the entry under `key`.
    static void SetVar(const std::string& key, std::any value);
    /// Stores a text literal as a std::string, so that GetVar<std::string> finds it.
    static void SetVar(const std::string& key, const char* value) { SetVar(key, std::any(std::string(value))); }

    /// The value under `key` when there is one and it holds exactly a T; otherwise `defVar`.
    template <typename T>
    static T GetVar(const std::string& key, std::type_identity_t<T> defVar) {
        const T* value = std::any_cast<T>(Find(key));
        return value ? *value : defVar;
    }
    /// The same with T's zero value as default.
    template <typename T>
    static T GetVar(const std::string& key) {
        return GetVar<T>(key, T{});
    }

    /// Removes the entry, dropping the table when it is then empty.
    static void RemoveVar(const std::string& key);
    /// The table exists (it holds at least one entry).
    static bool hasBuffer();

private:
    static const std::any* Find(const std::string& key);
};

}  // namespace ZUV
