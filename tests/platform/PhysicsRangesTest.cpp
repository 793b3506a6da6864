/*
 * Checks two guards on physics values. At load, each row of a table puts one value out of range
 * into a small object description, and the test expects one error line with file and place and a
 * field that keeps its default. At run time, a body is given an infinite and then a NaN velocity
 * and must stop, be reported once and move again. Build makes the objects through the content
 * reader, and ComponentNamed finds the component to compare.
 */
#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Collider.hpp"
#include "engine/ContentReader.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/TypeRegistry.hpp"
#include "tests/support/PlatformFixture.hpp"

namespace {

using nlohmann::json;

struct Case {
    const char* type;   // the component, or "transform"
    const char* field;  // one physics value out of its range
    const char* value;
    const char* error;  // what the error line says after the file and the object
};

class PhysicsRanges : public zuv::test::PlatformFixture, public ::testing::WithParamInterface<Case> {
protected:
    // Wraps the description in a parent named Root, so errors carry the path "Root/x". Returns the
    // child named x, or null if nothing was built or there is no such child.
    engine::SceneObject* Build(const json& description) {
        // The array is spelled out because braces around a single JSON value can be taken as a
        // copy of that value.
        const json root = {{"name", "Root"}, {"children", json::array({description})}};
        engine::SceneObject* built = engine::ContentReader::BuildObject(root, "resources/Car.template.json", nullptr);
        engine::Transform* x = built ? built->transform().Find("x") : nullptr;
        return x ? &x->gameObject() : nullptr;
    }

    // Looks each component up by its dynamic type and compares the registered name, so a component
    // whose type is not registered is passed over. Returns null if none matches.
    static engine::Component* ComponentNamed(engine::SceneObject& object, const std::string& type) {
        for (const auto& c : object.components())
            if (const engine::TypeInfo* info = engine::TypeRegistry::Find(typeid(*c)); info && info->name == type)
                return c.get();
        return nullptr;
    }
};

// A value outside its range is refused at load with the file and place, once, and the field
// keeps the default a new component has.
TEST_P(PhysicsRanges, AValueOutOfRangeIsRefusedWithFileAndPlaceAndTheFieldKeepsItsDefault) {
    const Case& c = GetParam();
    const json value = json::parse(c.value);
    const bool transform = std::string(c.type) == "transform";
    // Puts the one bad value in its place: directly under "transform", or under "fields" of a
    // single component. Everything else is left out and so takes its default.
    const json description =
        transform ? json{{"name", "x"}, {"transform", {{c.field, value}}}}
                  : json{{"name", "x"}, {"components", {{{"type", c.type}, {"fields", {{c.field, value}}}}}}};
    engine::SceneObject* x = Build(description);
    ASSERT_NE(x, nullptr);
    // The texts join to a line such as "resources/Car.template.json: Root/x: Rigidbody.mass: 0 is
    // outside 0.01..100000.0". Many rows give only the beginning, up to the field's name.
    EXPECT_EQ(CountLog(std::string("resources/Car.template.json: Root/x: ") + c.error), 1)
        << ::testing::PrintToString(LogLines());
    // The refusal must be the only error, so the bad value may not set off a second one further
    // on.
    EXPECT_EQ(CountLog("Error"), 1) << ::testing::PrintToString(LogLines());
    if (transform) {
        // All three parts are compared, not just the one refused, so a bad position may not
        // disturb the scale or rotation either.
        EXPECT_EQ(x->transform().localPosition(), glm::vec3(0));
        EXPECT_EQ(x->transform().localScale(), glm::vec3(1));
        EXPECT_EQ(x->transform().localEulerAngles(), glm::vec3(0));
        return;
    }
    engine::Component* component = ComponentNamed(*x, c.type);
    ASSERT_NE(component, nullptr) << "the component stays, with its default";
    const engine::TypeInfo* info = engine::TypeRegistry::Find(typeid(*component));
    const engine::FieldInfo* field = info->FindField(c.field);
    ASSERT_NE(field, nullptr);
    // A second object with the same component and no fields supplies the default, so the test need
    // not repeat the number. It is built after the log was counted.
    engine::SceneObject* fresh = Build({{"name", "x"}, {"components", {{{"type", c.type}}}}});
    // Both fields are written out as JSON through the registry, so one comparison serves numbers,
    // vectors and lists.
    EXPECT_EQ(field->write(component), field->write(ComponentNamed(*fresh, c.type)));
}

// Rows cover values below and above the ranges. 1e38 still fits in a float, whose largest value is
// about 3.4e38, so it is the range that refuses it and not a failed conversion. For vectors one
// bad component is enough, as in the scale [1, 0, 1]. Wheels are checked at two levels: the values
// inside an entry, and the number of entries, which must be 1 to 16, so both the empty list and
// the very long one are refused.
INSTANTIATE_TEST_SUITE_P(
    Content, PhysicsRanges,
    ::testing::Values(
        Case{"Rigidbody", "mass", "0", "Rigidbody.mass: 0 is outside 0.01..100000.0"},
        Case{"Rigidbody", "mass", "-5", "Rigidbody.mass: -5 is outside"},
        Case{"Rigidbody", "mass", "1e38", "Rigidbody.mass: 1e+38 is outside"},
        Case{"Rigidbody", "drag", "-1", "Rigidbody.drag: -1 is outside 0.0..100.0"},
        Case{"Rigidbody", "angularDrag", "1e9", "Rigidbody.angularDrag: "},
        Case{"Rigidbody", "centerOfMass", "[0, 1e30, 0]", "Rigidbody.centerOfMass: "},
        Case{"Rigidbody", "velocity", "[1e6, 0, 0]", "Rigidbody.velocity: "},
        Case{"Rigidbody", "angularVelocity", "[0, 0, -1e4]", "Rigidbody.angularVelocity: "},
        Case{"BoxCollider", "size", "[1e38, 1, 1]", "BoxCollider.size: "},
        Case{"BoxCollider", "size", "[1, -1, 1]", "BoxCollider.size: "},
        Case{"BoxCollider", "center", "[0, 0, 1e20]", "BoxCollider.center: "},
        Case{"SphereCollider", "radius", "1e38", "SphereCollider.radius: "},
        Case{"SphereCollider", "radius", "-0.5", "SphereCollider.radius: "},
        Case{"CapsuleCollider", "height", "1e38", "CapsuleCollider.height: "},
        Case{"CapsuleCollider", "radius", "-1", "CapsuleCollider.radius: "},
        Case{"MeshCollider", "vertices", "[[0, 0, 0], [1e30, 0, 0]]", "MeshCollider.vertices: "},
        Case{"CarController", "engineForce", "-4000", "CarController.engineForce: -4000 is outside 0.0..1000000.0"},
        Case{"CarController", "brakeForce", "1e30", "CarController.brakeForce: "},
        Case{"CarController", "suspensionRestLength", "0", "CarController.suspensionRestLength: "},
        Case{"CarController", "suspensionStiffness", "-30", "CarController.suspensionStiffness: "},
        Case{"CarController", "suspensionDamping", "1e20", "CarController.suspensionDamping: "},
        Case{"CarController", "frictionSlip", "-2", "CarController.frictionSlip: "},
        Case{"CarController", "coastDeceleration", "-2", "CarController.coastDeceleration: "},
        Case{"CarController", "maxSteerAngle", "720", "CarController.maxSteerAngle: "},
        Case{"CarController", "maxSpeed", "-1", "CarController.maxSpeed: "},
        Case{"CarController", "wheels", "[{\"radius\": 0}]", "CarController.wheels: 0 is outside 0.01..10.0"},
        Case{"CarController", "wheels", "[{\"position\": [0, 1e30, 0]}]",
             "CarController.wheels: [0,1e+30,0] is outside -100.0..100.0"},
        Case{"CarController", "wheels", "[]", "CarController.wheels: [] is outside 1..16 entries"},
        Case{"CarController", "wheels",
             "[{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, "
             "{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, "
             "{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, "
             "{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}]",
             "CarController.wheels: "},
        Case{"VehicleDamage", "maxDeform", "1e38", "VehicleDamage.maxDeform: "},
        Case{"VehicleDamage", "deformPerImpulse", "-1", "VehicleDamage.deformPerImpulse: "},
        Case{"VehicleDamage", "deformRadius", "-1", "VehicleDamage.deformRadius: "},
        Case{"VehicleDamage", "minimumImpulse", "-1", "VehicleDamage.minimumImpulse: "},
        Case{"AICarController", "targetSpeed", "-40", "AICarController.targetSpeed: "},
        Case{"AICarController", "reachDistance", "1e30", "AICarController.reachDistance: "},
        Case{"CarRescue", "killHeight", "-1e30", "CarRescue.killHeight: "},
        Case{"CarRescue", "roofSeconds", "-3", "CarRescue.roofSeconds: "},
        Case{"transform", "position", "[1e30, 0, 0]", "transform: position "},
        Case{"transform", "scale", "[1, 0, 1]", "transform: scale "},
        Case{"transform", "scale", "[1e30, 1, 1]", "transform: scale "},
        Case{"transform", "rotation", "[0, 1e30, 0]", "transform: rotation "}));

class PhysicsRuntime : public zuv::test::PlatformFixture {};

// A body whose motion runs off to infinity stops where it last was sound, is reported once,
// and then moves on as any other body (it falls again).
TEST_F(PhysicsRuntime, ABodyWhoseStateIsNoLongerFiniteIsStoppedAtItsLastFinitePlaceAndReportedOnce) {
    // Pins the physics step, so that the distances below do not depend on a step set elsewhere.
    engine::Time::set_fixedDeltaTime(0.02f);
    engine::SceneObject* ball = engine::SceneObject::Create("Ball");
    ball->transform().set_position({3, 10, -2});
    auto* body = ball->AddComponent<engine::Rigidbody>();
    ball->AddComponent<engine::SphereCollider>();
    // A few sound steps first, so that there is a last finite place to return to.
    Step(5);
    const glm::vec3 before = ball->transform().position();
    body->velocity = {std::numeric_limits<float>::infinity(), 0, 0};
    Step(1);
    const glm::vec3 stopped = ball->transform().position();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isfinite(stopped[i]));
    // The tolerance leaves room for the little the ball may fall in one frame.
    EXPECT_NEAR(glm::length(stopped - before), 0, 0.2f) << "back at its last finite place";
    EXPECT_NEAR(stopped.x, 3, 1e-3f);
    EXPECT_EQ(body->velocity.x, 0);
    // A second fault of another sort on the same body. The count below stays at 1 for both
    // together.
    body->velocity = {std::numeric_limits<float>::quiet_NaN(), 0, 0};
    Step(1);
    EXPECT_EQ(CountLog("Rigidbody of Ball: its motion is no longer finite; stopped at its last finite place"), 1)
        << "reported once";
    Advance(0.5);
    // Half a second of free fall at 9.81 m/s² is about 1.2 m, so a drop of more than 0.5 shows
    // that the body is moving freely and was not left frozen.
    EXPECT_LT(ball->transform().position().y, stopped.y - 0.5f) << "it falls again";
    EXPECT_TRUE(std::isfinite(ball->transform().position().x));
}

}  // namespace
