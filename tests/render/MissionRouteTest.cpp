
#include <gtest/gtest.h>

#include "app/GameApp.hpp"
#include "engine/Camera.hpp"
#include "engine/Input.hpp"
#include "engine/Line.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "gameplay/garage/CarSelectionState.hpp"
#include "gameplay/missions/MissionManager.hpp"
#include "scene_flow/SceneLoaderBase.hpp"
#include "tests/render/Picture.hpp"
#include "tests/render/WindowedGame.hpp"

namespace {

using engine::SceneObject;

// The shipped city in a window: a mission step runs and its route line is drawn over the roads.
class MissionRoute : public zuv::test::WindowedGame {
protected:
    bool ClickAndRun(const char* object) {
        if (!engine::Input::Click(SceneObject::Find(object))) return false;
        Frames(2);
        return true;
    }
};

TEST_F(MissionRoute, TheRouteLineIsDrawnWhereTheCameraPutsItsPoints) {
    ASSERT_TRUE(SceneUp("MainMenu"));
    ASSERT_TRUE(ClickAndRun("PlayButton"));
    ASSERT_TRUE(SceneUp("City"));
    ASSERT_TRUE(ClickAndRun("ShopButton"));
    auto* manager = SceneObject::Find("Missions")->GetComponent<RaceMissions::MissionManager>();
    auto* car = SceneObject::Find("Garage")->GetComponent<Gameplay::CarSelectionState>()->currentCar.get();
    ASSERT_NE(car, nullptr);
    const engine::Transform& marker = SceneObject::Find("Mission_Tour")->transform().Find("Marker")->transform();
    car->transform().set_position(marker.position() - marker.forward() * 4.0f);
    car->transform().set_rotation(marker.rotation());
    ASSERT_TRUE(FramesUntil([&] { return manager->_missionButtonShown; }));
    ASSERT_TRUE(ClickAndRun("MissionButton"));
    // Back a little, so that the route keeps its first waypoint: two points, a drawn ribbon.
    car->transform().set_position(marker.position() - marker.forward() * 13.0f);
    const auto* line = SceneObject::Find("RouteLine")->GetComponent<engine::Line>();
    ASSERT_TRUE(FramesUntil([&] { return line->enabled() && line->points.size() >= 2; }));
    Frames(60);  // the chase camera settles behind the car

    const zuv::test::Picture picture = Shot("route.png");
    const auto* camera = SceneObject::Find("Main Camera")->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    const engine::Color c = line->color;
    const glm::vec3 colour{c.r * 255, c.g * 255, c.b * 255};
    const engine::Transform& space = line->transform();
    int seen = 0, shown = 0;
    for (std::size_t i = 0; i + 1 < line->points.size(); ++i)
        for (float t = 0.1f; t < 1; t += 0.1f) {
            const glm::vec3 world = space.TransformPoint(glm::mix(line->points[i], line->points[i + 1], t));
            const glm::vec3 screen = camera->WorldToScreenPoint(world);
            const int x = static_cast<int>(screen.x), y = picture.height() - 1 - static_cast<int>(screen.y);
            // In front, inside the picture and clear of the timer panel at the top.
            if (screen.z <= 1 || x < 4 || x >= picture.width() - 4 || y < picture.height() / 4 ||
                y >= picture.height() - 4)
                continue;
            ++seen;
            if (picture.Count(x - 2, y - 2, x + 3, y + 3, colour, 60) > 0) ++shown;
        }
    ASSERT_GE(seen, 3) << "too few route points in view";
    EXPECT_GE(shown * 2, seen) << shown << " of " << seen << " route points show the line's colour";
}

}  // namespace
