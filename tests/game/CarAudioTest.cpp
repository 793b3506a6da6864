/*
 * Tests the engine sound of a car whose velocity is set by hand. The fixture stores a tone and
 * builds the car; each test then steps the world and reads pitch and playing state from the source
 * that Note returns. Note takes the front of a list, which needs a source to exist, and both tests
 * step before they call it.
 */
#include "engine/Collider.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SoundSource.hpp"
#include "engine/Transform.hpp"
#include "game/CarAudio.hpp"
#include "game/GameMusic.hpp"
#include "platform/vehicle/CarController.hpp"
#include "tests/audio/AudioTestSounds.hpp"

namespace zuv::test {
namespace {

class CarAudioTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        AddTone("Car Engine", 1.0);
        auto* object = engine::SceneObject::Create("Car");
        body = object->AddComponent<engine::Rigidbody>();
        // No ground is built here, so with gravity on the car would fall and add speed to what the
        // test sets.
        body->useGravity = false;
        object->AddComponent<engine::BoxCollider>();
        car = object->AddComponent<platform::vehicle::CarController>();
        object->AddComponent<Game::CarAudio>();
    }
    // The engine note's source: the first the car's sounds added.
    engine::SoundSource* Note() const { return car->gameObject().GetComponents<engine::SoundSource>().front(); }

    engine::Rigidbody* body = nullptr;
    platform::vehicle::CarController* car = nullptr;
};

TEST_F(CarAudioTest, TheEngineNoteRisesWithSpeedAndIsHeardWhereTheCarIs) {
    Step(2);
    ASSERT_TRUE(Note()->isPlaying());
    EXPECT_TRUE(Note()->loop());
    EXPECT_EQ(Note()->spatialBlend(), 1.0f);
    // The first reading is the pitch at rest, so even 5 m/s must raise it.
    float last = Note()->pitch();
    for (const float metres : {5.0f, 15.0f, 30.0f}) {
        body->velocity = car->transform().forward() * metres;
        Step();
        EXPECT_GT(Note()->pitch(), last) << metres << " m/s";
        last = Note()->pitch();
    }
    // Full speed gives 2.2 and ten times that speed gives the same, so the pitch is capped at
    // maxSpeed.
    EXPECT_NEAR(Game::CarAudio::EnginePitch(car->maxSpeed, car->maxSpeed), 2.2f, 1e-5f);
    EXPECT_EQ(Game::CarAudio::EnginePitch(10 * car->maxSpeed, car->maxSpeed), Game::CarAudio::EnginePitch(car->maxSpeed, car->maxSpeed));
}

TEST_F(CarAudioTest, AnUnloadedSoundSetLeavesTheCarSilentWithoutErrors) {
    // The tone stored by SetUp is swapped out before the first step, so the car has no sound to
    // find.
    ZUV::LocalizationManager::set_storage(std::make_shared<ZUV::LocalizationResources>());
    Step(3);
    EXPECT_FALSE(Note()->isPlaying());
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace
}  // namespace zuv::test
