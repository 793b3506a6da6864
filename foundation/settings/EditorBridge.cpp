/*
 * Answers editor requests with fixed results or the running application's own values, so shared
 * code can call it without checking for an editor.
 */
#include "foundation/settings/EditorBridge.hpp"

namespace ZUV {

bool EditorBridge::GetBoolEditorPrefs(const std::string&, bool defValue) { return defValue; }

// The action is neither run nor stored; on false the caller still has to do the work.
bool EditorBridge::DelayCallIfNotPlaying(const std::function<void()>&) { return false; }

bool EditorBridge::StartCoroutineIfNotPlaying(const std::shared_ptr<engine::IEnumerator>&) { return false; }

bool EditorBridge::DisplayDialog(const std::string&, const std::string&, const std::string&, const std::string&) {
    return false;
}

void EditorBridge::SaveAsset(const engine::Object*, const std::string&) {}

engine::RuntimePlatform EditorBridge::GetTargetPlatform() { return engine::Application::platform(); }

// The platform argument is ignored: every platform gets the running application's identifier.
std::string EditorBridge::GetApplicationBundle(engine::RuntimePlatform) { return engine::Application::identifier(); }

}  // namespace ZUV
