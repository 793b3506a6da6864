#include "platform/remote_config/RemoteConfigSdk.hpp"

#include <algorithm>
#include <exception>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Application.hpp"
#include "engine/ContentPath.hpp"
#include "engine/Context.hpp"
#include "engine/Component.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "platform/remote_config/RemoteValues.hpp"

namespace platform::remote {
namespace fs = std::filesystem;
namespace {

using Values = std::map<std::string, std::string>;

/// One SDK call in flight: its work runs on a worker thread once due, then its completion.
struct Request {
    double due = 0;
    std::function<TaskResult()> work;
    RemoteConfigSdk::Continuation done;
};

class Network;

struct RemoteConfigSdkState {
    std::mutex lock;  // the active values, written by a worker's work
    Values active;
    Values programmed;
    double latency = 1;
    std::vector<Request> pending;
    engine::Ref<Network> network;
};

RemoteConfigSdkState& remoteConfigSdkState() { return engine::Context::Of<RemoteConfigSdkState>(); }

/// The SDK's hidden persistent object: delivers the requests that have come due.
class Network : public engine::Component {
public:
    void Update() override {
        const double now = engine::Time::realtimeSinceStartupAsDouble();
        auto& pending = remoteConfigSdkState().pending;
        const auto due =
            std::stable_partition(pending.begin(), pending.end(), [now](const Request& r) { return r.due > now; });
        std::vector<Request> ready(std::make_move_iterator(due), std::make_move_iterator(pending.end()));
        pending.erase(due, pending.end());
        for (Request& request : ready) Deliver(request);
    }

private:
    // A failure of the completion itself comes back to this thread, where the engine reports it.
    static void Deliver(Request& request) {
        std::exception_ptr failure;
        auto deliver = [&] {
            try {
                const TaskResult result = Run(request.work);
                if (request.done) request.done(result);
            } catch (...) {
                failure = std::current_exception();
            }
        };
#ifdef __EMSCRIPTEN__
        deliver();  // the browser has no threads: the main thread stands in for the SDK's
#else
        std::thread(deliver).join();
#endif
        if (failure) std::rethrow_exception(failure);
    }

    static TaskResult Run(const std::function<TaskResult()>& work) {
        try {
            return work();
        } catch (const std::exception& e) {
            return {false, e.what()};
        }
    }
};

void Queue(double delay, std::function<TaskResult()> work, RemoteConfigSdk::Continuation done) {
    RemoteConfigSdkState& s = remoteConfigSdkState();
    if (!s.network) {
        engine::SceneObject* object = engine::SceneObject::Create("RemoteConfigNetwork");
        engine::SceneObject::DontDestroyOnLoad(object);
        s.network = object->AddComponent<Network>();
    }
    s.pending.push_back({engine::Time::realtimeSinceStartupAsDouble() + delay, std::move(work), std::move(done)});
}

fs::path DataFile(const char* name) {
    const std::string folder = engine::Application::persistentDataPath();
    return folder.empty() ? fs::path() : fs::path(folder) / name;
}

/// The values of a file; none when it is absent. A malformed file, or one that is no regular
/// file (a FIFO would hold the worker for good), throws, naming it.
std::optional<Values> ReadFile(const fs::path& path) {
    std::error_code missing;
    if (path.empty() || !fs::exists(fs::symlink_status(path, missing))) return std::nullopt;
    std::string problem;
    const std::optional<std::string> text = engine::ContentPath::ReadRegularFile(path, &problem);
    if (!text) throw std::runtime_error(problem);
    RemoteValues read = RemoteValues::Read(*text);
    if (!read.error.empty()) throw std::runtime_error(path.filename().string() + ": " + read.error);
    return std::move(read.values);
}

void Activate(Values values) {
    std::lock_guard guard(remoteConfigSdkState().lock);
    remoteConfigSdkState().active = std::move(values);
}

void Store(const Values& values, const fs::path& path) {
    std::error_code error;
    // A FIFO in its place would hold the worker until something read it: only a regular file,
    // or none yet, is written.
    const fs::file_status status = fs::status(path, error);
    if (path.empty() || (fs::exists(status) && !fs::is_regular_file(status))) return;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << nlohmann::json(values).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void RemoteConfigSdk::ActivateAsync(Continuation done) {
    Queue(
        0,
        [stored = DataFile(stored_file_name)] {
            if (auto values = ReadFile(stored)) Activate(std::move(*values));
            return TaskResult{};
        },
        std::move(done));
}

// What the work needs is gathered here, on the main thread; the worker only reads files.
void RemoteConfigSdk::FetchAndActivateAsync(Continuation done) {
    const bool online = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    const std::string streaming = engine::Application::streamingAssetsPath();
    std::vector<fs::path> files;
    if (!streaming.empty()) files.push_back(fs::path(streaming) / file_name);
    files.push_back(DataFile(file_name));
    auto work = [online, files, programmed = remoteConfigSdkState().programmed, stored = DataFile(stored_file_name)] {
        if (!online) return TaskResult{false, "the network is unreachable"};
        Values values;
        for (const fs::path& file : files)
            if (auto read = ReadFile(file))
                for (auto& [key, value] : *read) values[key] = std::move(value);
        for (const auto& [key, value] : programmed) values[key] = value;
        Store(values, stored);
        Activate(std::move(values));
        return TaskResult{};
    };
    Queue(remoteConfigSdkState().latency, std::move(work), std::move(done));
}

ConfigValue RemoteConfigSdk::GetValue(const std::string& key) {
    RemoteConfigSdkState& s = remoteConfigSdkState();
    std::lock_guard guard(s.lock);
    const auto found = s.active.find(key);
    return {found == s.active.end() ? std::string() : found->second};
}

void RemoteConfigSdk::SetServerValue(const std::string& key, const std::string& value) {
    remoteConfigSdkState().programmed[key] = value;
}

void RemoteConfigSdk::SetFetchLatency(double seconds) { remoteConfigSdkState().latency = std::max(0.0, seconds); }

}  // namespace platform::remote
