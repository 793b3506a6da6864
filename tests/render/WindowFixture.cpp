/*
 * Opens a real window for a test, stages primitive shapes in it and reads back the colours it
 * shows.
 */
#include "tests/render/WindowFixture.hpp"

#include <string>

#include "engine/MeshRenderer.hpp"
#include "engine/Screen.hpp"
#include "engine/Transform.hpp"

namespace zuv::test {

void WindowFixture::SetUp() {
    EngineFixture::SetUp();
    std::string why;
    window = engine::render::Window::Open({}, why);
    // A failed ASSERT only returns from this function, so a derived SetUp must stop as well before
    // it touches the window.
    ASSERT_NE(window, nullptr) << why;
}

Picture WindowFixture::Shot() {
    const auto file = dataDir() / "screen.png";
    EXPECT_TRUE(window->Screenshot(file));
    return Picture::Read(file);
}

glm::vec3 WindowFixture::Around(const Picture& picture, glm::vec3 world) const {
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    // Screen y grows up and picture rows grow down: y 700 on a 960 high screen is row 260.
    const int x = static_cast<int>(p.x), y = engine::Screen::height() - static_cast<int>(p.y);
    return picture.Mean(x - around, y - around, x + around, y + around);
}

engine::SceneObject* WindowFixture::Shape(const char* name, engine::PrimitiveType type, glm::vec3 at, glm::vec3 size,
                                          engine::Color color) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->transform().set_position(at);
    auto* filter = object->AddComponent<engine::MeshFilter>();
    filter->primitive = type;
    filter->size = size;
    object->AddComponent<engine::MeshRenderer>()->color = color;
    return object;
}

}  // namespace zuv::test
