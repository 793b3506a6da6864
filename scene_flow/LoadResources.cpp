/*
 * Works through the shared list of loadables one at a time and shows their combined progress. Each
 * MoveNext scans the list from the start and yields a HandleLoadable for the first entry still
 * pending; that routine reports back through UpdateLoadPercent, HandleMessage and Abandon. When a
 * scan finds nothing, one more MoveNext hides the message, empties the list and ends the routine.
 */
#include "scene_flow/LoadResources.hpp"

#include <algorithm>

#include "engine/Time.hpp"
#include "foundation/utils/Utils.hpp"
#include "localization/Languages.hpp"
#include "scene_flow/HandleLoadable.hpp"
#include "scene_flow/SceneLoadables.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "scene_flow/SceneLoaderLog.hpp"

namespace ZUV::SceneManagement {

using namespace SceneLoaderLog;

namespace {

// The leading space separates this text from the byte count HandleMessage puts before it.
std::string LoadingMessage() {
    return Languages::GetLanguage() == Languages::Language::Russian ? " Пожалуйста, подождите, скачивается обновление."
                                                                    : " Please wait, the update is downloading.";
}

}  // namespace

LoadResources::LoadResources() : loading_message(LoadingMessage()) {
    Log("Load resources for scene count: " + std::to_string(SceneLoadables::loadables().size()));
}

bool LoadResources::MoveNext() {
    auto& list = SceneLoadables::loadables();
    if (!continueLoad) {
        if (service_mes) ServiceMessage::Hide();
        service_mes = nullptr;
        list.clear();
        Log("Load resources for scene done!");
        return false;
    }
    continueLoad = false;
    current_ = {};
    for (std::size_t i = 0; i < list.size(); ++i) {
        // An abandoned loadable may never report done; without the second test it would be picked
        // again at every step.
        if (list[i]->isDone() || std::ranges::find(abandoned_, list[i]) != abandoned_.end()) continue;
        continueLoad = true;
        done_percent = static_cast<float>(i) / static_cast<float>(list.size());
        // The weak reference avoids a cycle, since `current_` owns the nested routine.
        current_ = std::make_shared<HandleLoadable>(list[i], weak_from_this());
        break;
    }
    return true;
}

void LoadResources::UpdateLoadPercent(float progress) {
    const auto count = SceneLoadables::loadables().size();
    // The second of 4 loadables starts at 0.25, and at half its work the goal is 0.25 + 0.5 / 4 =
    // 0.375. An empty list counts as 1 to avoid dividing by zero.
    const float goal = done_percent + progress / static_cast<float>(count == 0 ? 1 : count);
    const float step = engine::Time::deltaTime();
    load_percent = Utils::MoveTowards(load_percent, goal, step);
    SceneLoaderBase::ChangeLoadProgress(load_percent);
}

void LoadResources::Abandon(std::shared_ptr<ILoadable> loadable) { abandoned_.push_back(std::move(loadable)); }

void LoadResources::HandleMessage(const std::string& progressBytes) {
    if (progressBytes.empty()) {
        if (!service_mes) return;
        service_mes = nullptr;
        ServiceMessage::Hide();
        return;
    }
    if (!service_mes) {
        // Created on the first non-empty text and reused afterwards, with just its wording
        // replaced.
        service_mes = &ServiceMessage::Show(loading_message);
        service_mes->SetPosition(engine::TextAnchor::LowerCenter).SetAlligment(engine::TextAnchor::UpperRight);
    }
    service_mes->SetMessage(progressBytes + loading_message);
}

}  // namespace ZUV::SceneManagement
