#pragma once

#include <string>
#include <vector>

#include "analytics/AnalyticsManager.hpp"
#include "engine/Application.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "tests/support/FrameworkFixture.hpp"

namespace zuv::test {

/// The framework on a phone (analytics events are sent only there), booted in "InitScene",
/// with every event AnalyticsManager hands on recorded as "name message-text".
class AnalyticsFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        SetPlatform(engine::RuntimePlatform::Android);
        Boot();
        // As at start-up: the first use, after the first scene has loaded.
        ZUV::Analytics::AnalyticsManager::add_OnLogEvent({this, &AnalyticsFixture::Record});
    }

    static void SetPlatform(engine::RuntimePlatform platform) {
        engine::ApplicationInfo info = engine::Application::Info();
        info.platform = platform;
        engine::Application::Configure(info);
    }

    /// Switches to `scene` and runs until the change has completed.
    void Change(const std::string& scene) {
        ZUV::SceneManagement::SceneLoaderBase::SwitchToScene(scene);
        ASSERT_GE(FramesUntil([] { return !ZUV::SceneManagement::SceneLoaderBase::IsLoadingLevel(); }), 0) << scene;
    }

    std::vector<std::string> events;

private:
    void Record(const std::string& name, const ZUV::Analytics::Fields& fields) {
        events.push_back(name + " " + ZUV::Analytics::AnalyticsManager::ConvertFieldsToString(fields));
    }
};

}  // namespace zuv::test
