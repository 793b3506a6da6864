/*
 * Drives a car into money pick-ups and checks what they pay, how often and what is left of them.
 * The car is put in place directly, and the following frame lets physics report the trigger. A
 * pick-up then adds its amount to the stored coins, plays its sound and goes, while its effect
 * lives on alone. The other tests check the count when pick-ups or colliders meet in one step.
 */
#include <string>

#include "engine/Collider.hpp"
#include "engine/ParticleEffect.hpp"
#include "engine/Prefs.hpp"
#include "engine/Rigidbody.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "gameplay/race/MoneyCollector.hpp"
#include "gameplay/race/MoneyPickUp.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"
#include "tests/audio/AudioTestSounds.hpp"
#include "tests/support/GameFixture.hpp"

namespace {

using engine::SceneObject;

class MoneyPickUps : public zuv::test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        zuv::test::StoreTone("Coin", 10);
        engine::Time::set_fixedDeltaTime(0.01f);  // at least one physics step per frame
        car = SceneObject::Create("Car");
        car->transform().set_position({50, 0, 0});
        car->AddComponent<engine::Rigidbody>()->useGravity = false;
        car->AddComponent<engine::BoxCollider>();
        car->AddComponent<Race::MoneyCollector>();
    }

    Race::MoneyPickUp* MakePickUp(std::string name, glm::vec3 at, int amount) {
        auto* object = SceneObject::Create(std::move(name));
        object->transform().set_position(at);
        object->AddComponent<engine::SphereCollider>()->isTrigger = true;
        auto* pickUp = object->AddComponent<Race::MoneyPickUp>();
        pickUp->amount = amount;
        // The effect is a child of the pick-up and would be destroyed with it unless it is
        // detached first.
        auto* effect = SceneObject::Create("Sparks", &object->transform());
        pickUp->_particleSystem = effect->AddComponent<engine::ParticleEffect>();
        pickUp->_particleSystem->duration = 0.5f;
        return pickUp;
    }

    void DriveTo(glm::vec3 at) {
        car->transform().set_position(at);
        Step();
    }

    static int Coins() { return engine::Prefs::GetInt(Race::RaceCoinsSystem::RACE_COINS_PATH); }

    SceneObject* car = nullptr;
};

TEST_F(MoneyPickUps, APickUpPaysOnceSavesAndVanishesWhileItsEffectPlaysOn) {
    auto* pickUp = MakePickUp("Money", {0, 0, 0}, 25);
    // These references turn false when their objects are destroyed. The plain pointer pickUp would
    // dangle, so it is not used after the drive.
    engine::Ref<engine::ParticleEffect> effect = pickUp->_particleSystem.get();
    engine::Ref<SceneObject> object = &pickUp->gameObject();
    const int saves = engine::Prefs::SaveCount();
    EXPECT_FALSE(zuv::test::TakeSound("Coin"));
    DriveTo({0.5f, 0, 0});
    EXPECT_EQ(Coins(), 25);
    EXPECT_TRUE(zuv::test::TakeSound("Coin"));
    EXPECT_FALSE(object);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(effect->transform().parent(), nullptr);
    // The coins are written out at once, with exactly one save for the pick-up.
    EXPECT_EQ(engine::Prefs::SaveCount(), saves + 1);
    // The car leaves and comes back to the same place; a pick-up still there would pay again.
    DriveTo({50, 0, 0});
    DriveTo({0.5f, 0, 0});
    EXPECT_EQ(Coins(), 25);
    // Longer than the 0.5 seconds set as the effect's duration.
    Advance(0.6);
    EXPECT_FALSE(effect);  // the effect goes by its own settings
}

TEST_F(MoneyPickUps, TwoPickUpsInOneStepBothPay) {
    MakePickUp("A", {0, 0, 0}, 25);
    MakePickUp("B", {1, 0, 0}, 10);
    DriveTo({0.5f, 0, 0});
    EXPECT_EQ(Coins(), 35);
}

TEST_F(MoneyPickUps, SeveralCollidersOfOneCarInOneStepPayOnce) {
    car->AddComponent<engine::SphereCollider>();
    auto* bumper = SceneObject::Create("Bumper", &car->transform());
    bumper->AddComponent<engine::BoxCollider>();
    // The car now meets the pick-up with three colliders and two collectors, so several contacts
    // may be reported before the object is gone.
    bumper->AddComponent<Race::MoneyCollector>();
    MakePickUp("Money", {0, 0, 0}, 25);
    DriveTo({0.2f, 0, 0});
    EXPECT_EQ(Coins(), 25);
}

TEST_F(MoneyPickUps, OnlyAPickUpOnTheTouchedObjectItselfCounts) {
    auto* parent = SceneObject::Create("Parent");
    // The trigger is on the child and the pick-up on its parent, so a collector that searched
    // upwards would wrongly pay 40.
    parent->AddComponent<Race::MoneyPickUp>()->amount = 40;
    auto* zone = SceneObject::Create("Zone", &parent->transform());
    zone->AddComponent<engine::BoxCollider>()->isTrigger = true;
    DriveTo({0.5f, 0, 0});
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(zone->activeSelf());
}

}  // namespace
