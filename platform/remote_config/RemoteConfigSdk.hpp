#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/remote_config/ConfigValue.hpp"

namespace platform::remote {

/// The outcome of one asynchronous SDK call.
struct TaskResult {
    bool succeeded = true;
    std::string error;  ///< why it failed
};

/// Stand-in for the remote-configuration SDK. The service's values come from "remote_config.json"
/// in the content's streaming folder, overlaid key by key by the same file in the data folder and
/// then by the values programmed with SetServerValue. A fetch takes `fetch latency` seconds of
/// real game time and fails while the device has no network or when a file is malformed; once
/// due, its work and its completion run on a worker thread (the frame waits for it, so runs stay
/// deterministic). Fetched values are stored in the data folder for the next run's activation.
/// Calls and reads happen on the main thread; completions arrive on the worker thread.
class RemoteConfigSdk {
public:
    using Continuation = std::function<void(const TaskResult&)>;

    static constexpr const char* file_name = "remote_config.json";
    static constexpr const char* stored_file_name = "remote_config.stored.json";

    /// Makes the values stored by an earlier run's fetch active; completes at the next frame.
    static void ActivateAsync(Continuation done);
    /// Fetches the service's values and makes them active; completes after the fetch latency.
    static void FetchAndActivateAsync(Continuation done);
    /// The active value of `key`; a key not held reads as the empty value ("", false, 0).
    static ConfigValue GetValue(const std::string& key);

    // The service's side, for tests and sessions.

    /// Gives the service `value` under `key`, over what its files hold.
    static void SetServerValue(const std::string& key, const std::string& value);
    /// Seconds a fetch takes (1 by default).
    static void SetFetchLatency(double seconds);
};

}  // namespace platform::remote
