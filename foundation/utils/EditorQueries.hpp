#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/Application.hpp"

namespace ZUV {

/// What the development editor answers, and what the application answers in its place.
/// Called as Utils::isEditor and so on.
class EditorQueries {
public:
    /// True only inside the development editor; false in the application.
    static bool isEditor();
    /// The platform the application is built for.
    static engine::RuntimePlatform GetTargetPlatform();
    /// The application identifier used on `platform`.
    static std::string GetApplicationBundle(engine::RuntimePlatform platform);

    /// A new data asset holding T's defaults. With `askCreateAsset` and a file already at `path`
    /// only the development editor could ask to replace it, so the application answers none.
    template <typename T>
    static std::shared_ptr<T> CreateScriptableAsset(const std::string& path, bool askCreateAsset = false);
};

// Data assets (and the confirmation dialogue) belong to the development editor; the
// application has none to create.
template <typename T>
std::shared_ptr<T> EditorQueries::CreateScriptableAsset(const std::string& path, bool askCreateAsset) {
    std::error_code error;
    if (askCreateAsset && std::filesystem::exists(path, error)) return nullptr;
    return std::make_shared<T>();  // storing it is the editor's work; the application keeps it in memory
}

}  // namespace ZUV
