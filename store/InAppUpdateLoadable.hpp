#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/java/JavaBridge.hpp"
#include "scene_flow/ILoadable.hpp"

namespace ZUV {

/// The check for a newer application version through the update bridge, as work a scene
/// change waits for: it asks the bridge once, then waits while the bridge reports an update in
/// progress, at most `timeLimit` seconds of real time. The bridge's answers come from its own
/// thread and are applied on the main thread at the next frame. Owned by a std::shared_ptr.
class InAppUpdateLoadable : public SceneManagement::ILoadable,
                            public std::enable_shared_from_this<InAppUpdateLoadable> {
public:
    static constexpr const char* kIdentifier = "Update application version";
    /// Longer than an answer takes; a bridge that never answers cannot hold the change longer.
    static constexpr float kDefaultTimeLimit = 10;

    explicit InAppUpdateLoadable(platform::java::JavaClass bridge);

    /// True until the bridge ends the check, the time limit passes or it is disposed.
    bool isUpdateInProgress = true;
    std::int64_t totalBytes = 0;
    std::string progressString = "...";
    /// Seconds of real time the check may take.
    float timeLimit = kDefaultTimeLimit;

    std::string identifier() const override { return kIdentifier; }
    bool isDone() const override { return !isUpdateInProgress; }
    float progress() const override { return progress_; }
    std::string GetProgressBytesString() const override { return progressString; }
    /// The check: one `check` call, then a wait a frame at a time; asked again, a wait for it.
    std::shared_ptr<engine::IEnumerator> GetEnumerator() override;
    /// Ends the check; later answers of the bridge are ignored.
    void Dispose() override { Finish(); }

    /// The user skipped the update, or there is none: the check ends.
    void OnSkipped();
    /// An update of `total` bytes began to download.
    void OnBeginLoad(std::int64_t total);
    /// `loaded` bytes of it have arrived; the whole update ends the check.
    void OnLoadProgress(std::int64_t loaded);

private:
    void Finish();

    std::optional<platform::java::JavaClass> platform_;  ///< none once finished
    bool asked_ = false;
    float progress_ = 0;
};

}  // namespace ZUV
