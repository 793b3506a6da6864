#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Application.hpp"
#include "engine/EngineFwd.hpp"

namespace ZUV {

/// The bridge to the development editor. This engine has no editor, so every operation gives
/// the application's answer.
class EditorBridge {
public:
    static bool isEditor() { return false; }
    static bool isPlaying() { return true; }
    /// The editor preference `key`; here always `defValue`.
    static bool GetBoolEditorPrefs(const std::string& key, bool defValue);
    /// Whether the editor took over the call; here never (the caller proceeds normally).
    static bool DelayCallIfNotPlaying(const std::function<void()>& action);
    static bool StartCoroutineIfNotPlaying(const std::shared_ptr<engine::IEnumerator>& routine);
    /// An editor dialogue's answer; here false.
    static bool DisplayDialog(const std::string& title, const std::string& message, const std::string& ok,
                              const std::string& cancel);
    /// Stores an asset in the editor project; here nothing.
    static void SaveAsset(const engine::Object* asset, const std::string& path);
    /// The platform content is built for: the running platform.
    static engine::RuntimePlatform GetTargetPlatform();
    /// The application identifier.
    static std::string GetApplicationBundle(engine::RuntimePlatform platform);
    /// An editor project asset; here none.
    template <typename T>
    static std::shared_ptr<T> LoadAssetAtPathOrFindType(const std::string&) {
        return nullptr;
    }
    /// An editor project asset re-linked to another script; here none.
    template <typename T>
    static std::shared_ptr<T> TryReplaceScriptLinkInAsset(const std::string&, const std::string&) {
        return nullptr;
    }
};

}  // namespace ZUV
