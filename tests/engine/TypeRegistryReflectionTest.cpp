/*
 * Checks what the type registry tells about registered types at run time: which objects a field
 * refers to, when an event is raised, and how a method is called with JSON arguments. The fixture
 * registers small component types and a static one under test names. The tests look these up by
 * name and work through the field, event and method records they get back. Component pointers are
 * turned into the untyped object pointers those records take.
 */
#include <string>
#include <vector>

#include "engine/PersistentCall.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/TypeRegistry.hpp"
#include "tests/support/EngineFixture.hpp"

namespace {

using engine::Object;
using engine::Ref;
using engine::SceneObject;
using engine::TypeRegistry;
using ::testing::ElementsAre;

// An event type of the framework's shape: a handler type, += and -=.
struct Signal {
    using Handler = engine::Delegate<void(int, SceneObject*)>;
    std::vector<Handler> handlers;
    void operator+=(const Handler& h) { handlers.push_back(h); }
    // Removes every handler equal to `h`, so one subscribed twice is gone after a single call.
    void operator-=(const Handler& h) { std::erase(handlers, h); }
    void Raise(int value, SceneObject* object) {
        // Walks a copy, so a handler may subscribe or unsubscribe during the raise without
        // upsetting the loop. Such a change counts from the next raise.
        for (const auto& h : std::vector<Handler>(handlers)) h(value, object);
    }
};

// One member of each kind the registry treats differently: a single reference, a list of
// references, a code event, a content call list and a method that takes a reference.
struct Linked : engine::Component {
    Ref<SceneObject> one;
    std::vector<Ref<engine::Transform>> many;
    Signal moved;
    engine::CallListOf<bool> toggled;
    void Aim(Ref<SceneObject> at) { one = at; }
};
// Adds nothing of its own, so whatever is found through its type entry must come from the
// registered base.
struct MoreLinked : Linked {};

// A static method has no object to leave its result in, so it adds to this. Tests set it to zero
// before use.
int raised = 0;
struct ReflectedCounter {
    static void Add(int amount) { raised += amount; }
};

class TypeRegistryReflectionTest : public zuv::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The registry may still hold the types from an earlier test in the same process, in which
        // case there is nothing to add.
        if (TypeRegistry::Find("TestLinked")) return;
        TypeRegistry::RegisterComponent<Linked>("TestLinked")
            .Field("one", &Linked::one)
            .Field("many", &Linked::many)
            .Field("toggled", &Linked::toggled)
            .Event("moved", &Linked::moved)
            .Method("Aim", &Linked::Aim);
        TypeRegistry::RegisterComponent<MoreLinked>("TestMoreLinked").Base<Linked>();
        TypeRegistry::RegisterStatic<ReflectedCounter>("TestCounter").Method("Add", &ReflectedCounter::Add);
    }
};

// Resolves a reference value as an object's name among the roots.
struct ByName : engine::ReadContext {
    // The reference must be a JSON string: get<std::string>() throws on any other kind of value.
    Object* ResolveObject(const nlohmann::json& reference) override {
        return SceneObject::Find(reference.get<std::string>());
    }
};

TEST_F(TypeRegistryReflectionTest, ReferenceFieldsNameTheirObjectsInheritedOnesToo) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    auto* linked = static_cast<MoreLinked*>(SceneObject::Create("Holder")->AddComponent("TestMoreLinked"));
    linked->one = a;
    // The null in the middle must come back in its place, so that list positions stay those of the
    // field.
    linked->many = {&b->transform(), nullptr, &a->transform()};
    const engine::TypeInfo& type = *TypeRegistry::Find("TestMoreLinked");
    const engine::FieldInfo* one = type.FindField("one");
    const engine::FieldInfo* many = type.FindField("many");
    ASSERT_TRUE(one->references && many->references);
    EXPECT_FALSE(one->referenceList);
    EXPECT_TRUE(many->referenceList);
    // The accessors take an untyped pointer, so the component first goes through the type's own
    // conversion, which knows how to reach the object's address.
    void* object = type.fromComponent(linked);
    EXPECT_THAT(one->references(object), ElementsAre(a));
    EXPECT_THAT(many->references(object), ElementsAre(&b->transform(), nullptr, &a->transform()));
    SceneObject::Destroy(a);
    // The destruction is given a frame to take effect before the reference is read again.
    Step();
    EXPECT_THAT(one->references(object), ElementsAre(nullptr)) << "a destroyed object reads as none";
    // A call list is a registered field too, but it has no reference accessor.
    EXPECT_FALSE(type.FindField("toggled")->references);
}

TEST_F(TypeRegistryReflectionTest, WatchedEventsTellRaisesAndNoneArgumentsUntilUnsubscribed) {
    auto* linked = static_cast<MoreLinked*>(SceneObject::Create("Holder")->AddComponent("TestMoreLinked"));
    const engine::TypeInfo& type = *TypeRegistry::Find("TestMoreLinked");
    std::vector<std::vector<bool>> seen;
    // Subscribes to a named event and returns the function that ends the subscription. The
    // callback holds `seen` by reference, so it must not be called after the test has returned.
    const auto listen = [&](const char* name) {
        const engine::EventInfo* event = type.FindEvent(name);
        EXPECT_TRUE(event) << name;
        return event->subscribe(type.fromComponent(linked),
                                [&](const std::vector<bool>& none) { seen.push_back(none); });
    };
    EXPECT_EQ(type.FindEvent("moved")->arity, 2u);
    EXPECT_EQ(type.FindEvent("toggled")->arity, 1u) << "a content call list is an event too";
    const auto stopMoved = listen("moved");
    const auto stopToggled = listen("toggled");
    linked->moved.Raise(1, nullptr);
    linked->moved.Raise(2, &linked->gameObject());
    linked->toggled.Invoke(false);
    // Each flag says whether that argument was none, not whether it was false: Raise(1, nullptr)
    // gives {false, true}, and Invoke(false) gives {false} because a bool is a value either way.
    EXPECT_EQ(seen, (std::vector<std::vector<bool>>{{false, true}, {false, false}, {false}}));
    stopMoved();
    stopToggled();
    linked->moved.Raise(3, nullptr);
    linked->toggled.Invoke(true);
    EXPECT_EQ(seen.size(), 3u);
    // "one" is a registered field, and asking for it as an event finds nothing.
    EXPECT_FALSE(type.FindEvent("one"));
}

TEST_F(TypeRegistryReflectionTest, OperationsReadReferencesThroughTheContextAndStaticOnesNeedNoObject) {
    SceneObject* target = SceneObject::Create("Target");
    auto* linked = static_cast<Linked*>(SceneObject::Create("Holder")->AddComponent("TestLinked"));
    const engine::TypeInfo& type = *TypeRegistry::Find("TestLinked");
    const engine::MethodInfo* aim = type.FindMethod("Aim");
    EXPECT_FALSE(aim->isStatic);
    ByName context;
    // The context turns the string into the object of that name. `linked` has exactly the
    // registered type here, so its pointer is passed as it is.
    aim->invoke(linked, {"Target"}, &context);
    EXPECT_EQ(linked->one.get(), target);
    EXPECT_THROW(aim->invoke(linked, {"Target"}, nullptr), engine::ContentError) << "no context, no references";

    const engine::MethodInfo* add = TypeRegistry::Find("TestCounter")->FindMethod("Add");
    ASSERT_TRUE(add && add->isStatic);
    raised = 0;
    add->invoke(nullptr, {5}, nullptr);
    EXPECT_EQ(raised, 5);
    // A string is not read as a number: the call must fail instead of adding zero.
    EXPECT_THROW(add->invoke(nullptr, {"five"}, nullptr), std::exception);
}

}  // namespace
