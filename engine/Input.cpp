#include "engine/Input.hpp"

#include <algorithm>
#include <vector>

#include "engine/ClassState.hpp"
#include "engine/Component.hpp"
#include "engine/SceneObject.hpp"

namespace engine {
namespace {

struct InputState {
    std::vector<KeyCode> queued, down, held;
    std::vector<KeyCode> keyboard;  ///< keys a keyboard holds down
    std::vector<PointerEventData> clicks, pendingClicks;
    bool clicksEnabled = true;
};

InputState& State() {
    return ClassState::Of<InputState>();
}

bool Contains(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::vector<Ref<Component>> HandlersOn(const SceneObject& object) {
    std::vector<Ref<Component>> handlers;
    for (const auto& c : object.components())
        if (dynamic_cast<IPointerClickHandler*>(c.get()) && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
    return handlers;
}

// Every active handler on the first object, from `object` up its parents, that has one (a
// button and a click relay on one object both hear the click).
std::vector<Ref<Component>> HandlersFor(SceneObject* object) {
    for (SceneObject* o = object; o && o->activeInHierarchy(); o = o->parent())
        if (auto handlers = HandlersOn(*o); !handlers.empty()) return handlers;
    return {};
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return Contains(State().down, key); }
bool Input::GetKey(KeyCode key) { return Contains(State().held, key); }
bool Input::anyKeyDown() { return !State().down.empty(); }

void Input::PressKey(KeyCode key) { State().queued.push_back(key); }

void Input::KeyPressed(KeyCode key) {
    PressKey(key);
    if (!Contains(State().keyboard, key)) State().keyboard.push_back(key);
}

void Input::KeyReleased(KeyCode key) { std::erase(State().keyboard, key); }

bool Input::Click(SceneObject* target, glm::vec2 position) {
    if (!target || HandlersFor(target).empty()) return false;
    State().pendingClicks.push_back({target, position});
    return true;
}

bool Input::clicksEnabled() { return State().clicksEnabled; }
void Input::set_clicksEnabled(bool enabled) { State().clicksEnabled = enabled; }

void Input::BeginFrame() {
    auto& s = State();
    s.down = std::move(s.queued);
    s.queued.clear();
    s.held = s.down;
    for (KeyCode key : s.keyboard)
        if (!Contains(s.held, key)) s.held.push_back(key);
    s.clicks = std::move(s.pendingClicks);
    s.pendingClicks.clear();
}

void Input::DispatchClicks() {
    auto& s = State();
    const auto clicks = std::move(s.clicks);
    s.clicks.clear();
    if (!s.clicksEnabled) return;
    for (const auto& click : clicks)
        if (SceneObject* target = click.target.get())
            for (const Ref<Component>& handler : HandlersFor(target))
                // An earlier handler may have switched this one off or destroyed it.
                if (Component* live = handler.get(); live && live->isActiveAndEnabled())
                    dynamic_cast<IPointerClickHandler*>(live)->OnPointerClick(click);
}

}  // namespace engine
