#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "scene_flow/ILoadable.hpp"
#include "ui_services/ServiceMessage.hpp"

namespace ZUV::SceneManagement {

/// The routine that waits for the loader's loadables of one change, one after the other,
/// with a combined progress and a download message while a loadable reports bytes. Owned by a
/// std::shared_ptr (the routine of each loadable refers back to it).
class LoadResources : public engine::IEnumerator, public std::enable_shared_from_this<LoadResources> {
public:
    LoadResources();

    bool MoveNext() override;
    engine::Yield Current() const override { return current_; }
    void Reset() override {}

    /// Moves the shown progress towards the current loadable's share at most 1.0 per second.
    void UpdateLoadPercent(float progress);
    /// Shows `progressBytes` + the download message, or hides the message for an empty text.
    void HandleMessage(const std::string& progressBytes);
    /// A loadable whose routine failed: this change waits for it no longer.
    void Abandon(std::shared_ptr<ILoadable> loadable);

    /// Progress shown, 0..1.
    float load_percent = 0;
    /// Suffix of the download message, in the current language.
    std::string loading_message;
    /// The download message on screen, or none.
    engine::Ref<ServiceMessage> service_mes;
    /// Another loadable may still be pending.
    bool continueLoad = true;
    /// Share of the list already passed when the current loadable started.
    float done_percent = 0;

private:
    engine::Yield current_;
    std::vector<std::shared_ptr<ILoadable>> abandoned_;
};

}  // namespace ZUV::SceneManagement
