#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "app/GameApp.hpp"
#include "engine/Camera.hpp"
#include "engine/Input.hpp"
#include "engine/Line.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "gameplay/garage/CarSelectionState.hpp"
#include "gameplay/missions/MissionBase.hpp"
#include "gameplay/missions/MissionManager.hpp"
#include "gameplay/missions/MissionNavigator.hpp"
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

    // Of the line's points sampled every `spacing` of each segment, how many the camera has in
    // view (in front, inside the picture, below the timer panel at the top) and how many of those
    // show the line's colour in the picture.
    std::pair<int, int> InView(const engine::Line& line, const char* shot, float spacing) {
        const zuv::test::Picture picture = Shot(shot);
        const auto* camera = SceneObject::Find("Main Camera")->GetComponent<engine::Camera>();
        if (!camera) {
            ADD_FAILURE() << "no main camera";
            return {0, 0};
        }
        const engine::Color c = line.color;
        const glm::vec3 colour{c.r * 255, c.g * 255, c.b * 255};
        int seen = 0, shown = 0;
        for (std::size_t i = 0; i + 1 < line.points.size(); ++i)
            for (float t = 0.1f; t < 1; t += spacing) {
                const glm::vec3 world =
                    line.transform().TransformPoint(glm::mix(line.points[i], line.points[i + 1], t));
                const glm::vec3 screen = camera->WorldToScreenPoint(world);
                const int x = static_cast<int>(screen.x), y = picture.height() - 1 - static_cast<int>(screen.y);
                if (screen.z <= 1 || x < 4 || x >= picture.width() - 4 || y < picture.height() / 4 ||
                    y >= picture.height() - 4)
                    continue;
                ++seen;
                if (picture.Count(x - 2, y - 2, x + 3, y + 3, colour, 60) > 0) ++shown;
            }
        return {seen, shown};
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

    const auto [seen, shown] = InView(*line, "route.png", 0.1f);
    ASSERT_GE(seen, 3) << "too few route points in view";
    EXPECT_GE(shown * 2, seen) << shown << " of " << seen << " route points show the line's colour";
}

// Every step of every mission in both cities, started where a player starts it (at the mission's
// marker, then at the step before's target): the route line runs from beside the car to beside the
// target and the driving camera shows it over the roads.
class MissionRouteWalk : public MissionRoute, public ::testing::WithParamInterface<const char*> {
protected:
    static constexpr float kNear = 5;

    static float FlatDistance(glm::vec3 a, glm::vec3 b) {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    }

    // Turns the car along the start of the route, as a player sets off, and lets the camera follow.
    void FaceAlong(engine::Transform& car, glm::vec3 ahead) {
        const glm::vec3 to = ahead - car.position();
        car.set_rotation(glm::angleAxis(std::atan2(to.x, to.z), glm::vec3(0, 1, 0)));
        if (auto* body = car.gameObject().GetComponent<engine::Rigidbody>())
            body->velocity = body->angularVelocity = glm::vec3(0);
        Frames(60);
    }
};

TEST_P(MissionRouteWalk, EveryStepsRouteLineRunsFromTheCarToTheTargetInView) {
    const std::string scene = GetParam();
    ASSERT_TRUE(SceneUp("MainMenu"));
    ASSERT_TRUE(ClickAndRun(scene == "City" ? "PlayButton" : "TrafficButton"));
    ASSERT_TRUE(SceneUp(scene));
    ASSERT_TRUE(ClickAndRun("ShopButton"));
    // The traffic drives on the route's lanes and hides the line wherever it passes: the check is
    // of the city's own roads and buildings.
    SceneObject::Find("Traffic")->SetActive(false);
    auto* manager = SceneObject::Find("Missions")->GetComponent<RaceMissions::MissionManager>();
    auto* car = SceneObject::Find("Garage")->GetComponent<Gameplay::CarSelectionState>()->currentCar.get();
    ASSERT_NE(car, nullptr);
    const auto* line = SceneObject::Find("RouteLine")->GetComponent<engine::Line>();
    int steps = 0;
    for (const auto& mission : manager->missionWaitToStart) {
        SCOPED_TRACE(mission->name());
        const engine::Transform& marker = mission->transform().Find("Marker")->transform();
        car->transform().set_position(marker.position() - marker.forward() * 4.0f);
        car->transform().set_rotation(marker.rotation());
        ASSERT_TRUE(FramesUntil([&] { return manager->_missionButtonShown; }));
        ASSERT_TRUE(ClickAndRun("MissionButton"));
        for (const auto& step : mission->missionSteps) {
            SCOPED_TRACE(step->name());
            ++steps;
            const glm::vec3 target = step->targetPoint->position();
            ASSERT_TRUE(FramesUntil([&] { return manager->navigator->target.get() == step->targetPoint.get(); }));
            Frames(2);
            ASSERT_GE(line->points.size(), 2u) << "no line drawn";
            const auto world = [&](std::size_t i) { return line->transform().TransformPoint(line->points[i]); };
            FaceAlong(car->transform(), world(std::min<std::size_t>(2, line->points.size() - 1)));
            EXPECT_TRUE(line->enabled());
            EXPECT_LE(FlatDistance(world(0), car->position()), kNear) << "the line starts away from the car";
            EXPECT_LE(FlatDistance(world(line->points.size() - 1), target), kNear)
                << "the line ends away from the target";
            const auto [seen, shown] = InView(*line, "walk.png", 0.2f);
            EXPECT_GE(seen, 3) << "too few route points in view";
            EXPECT_GE(shown * 2, seen) << shown << " of " << seen << " route points show the line's colour";
            car->transform().set_position(target);
            car->transform().set_rotation(glm::quat(1, 0, 0, 0));
        }
        ASSERT_TRUE(FramesUntil([&] { return mission->completed; }));
    }
    EXPECT_GE(steps, 4);
}

INSTANTIATE_TEST_SUITE_P(BothCities, MissionRouteWalk, ::testing::Values("City", "CityTraffic"));

}  // namespace
