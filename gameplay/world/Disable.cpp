/*
 * Picks a far clip distance from processor count and memory, and applies it once at the start.
 */
#include "gameplay/world/Disable.hpp"

#include "engine/Camera.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SystemInfo.hpp"

namespace Gameplay {

float Disable::FarClipFor(int processorCount, int systemMemoryMb) {
    if (processorCount <= 2 && systemMemoryMb < 1200) return 100;
    // Both limits must hold: 2 processors with 2000 MB miss the first line and get 600, while 8
    // with 1000 MB get 0.
    if (processorCount <= 4 && systemMemoryMb < 2500) return 600;
    return 0;
}

void Disable::Start() {
    const float farClip = FarClipFor(engine::SystemInfo::processorCount(), engine::SystemInfo::systemMemorySize());
    if (farClip == 0) return;
    if (engine::SceneObject* camera = engine::SceneObject::Find("Main Camera"))
        if (auto* view = camera->GetComponent<engine::Camera>()) view->farClipPlane = farClip;
    if (engine::SceneObject* steam = engine::SceneObject::Find("VolumeSteam")) steam->SetActive(false);
}

}  // namespace Gameplay
