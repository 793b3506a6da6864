#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/Camera.hpp"
#include "engine/Color.hpp"
#include "engine/MeshFilter.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/Window.hpp"
#include "tests/render/Picture.hpp"
#include "tests/support/EngineFixture.hpp"

namespace zuv::test {

/// An engine drawing into a window of its own, for tests that look at what it draws.
class WindowFixture : public EngineFixture {
protected:
    /// Opens the window; a derived SetUp calls it through ASSERT_NO_FATAL_FAILURE.
    void SetUp() override;

    /// The last frame as a screenshot, read back from its PNG file.
    Picture Shot();
    /// The picture's mean colour over the square of `around` pixels each side of where
    /// `camera` shows the world point.
    glm::vec3 Around(const Picture& picture, glm::vec3 world) const;
    /// A primitive `type` of `size` at `at`, drawn in `color`.
    static engine::SceneObject* Shape(const char* name, engine::PrimitiveType type, glm::vec3 at, glm::vec3 size,
                                      engine::Color color);

    std::unique_ptr<engine::render::Window> window;
    engine::Camera* camera = nullptr;  ///< set by the test, for `Around`
    int around = 3;
};

}  // namespace zuv::test
