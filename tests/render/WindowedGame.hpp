#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameApp.hpp"
#include "tests/render/Picture.hpp"

namespace zuv::test {

/// The shipped game in a 540×960 window on the simulated clock, so that frames are exact,
/// with a data folder of its own that goes with the test.
class WindowedGame : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs frames until `done` holds, at most `limit` of them; whether it held.
    bool FramesUntil(const std::function<bool()>& done, int limit = 900);
    void Frames(int count);
    /// Runs frames until `scene` is loaded and its fade has lifted; whether it came.
    bool SceneUp(const std::string& scene);
    /// The frame shown now, written as `name` in the data folder and read back.
    Picture Shot(const std::string& name);

    app::GameOptions options;
    std::unique_ptr<app::GameApp> game;
};

}  // namespace zuv::test
