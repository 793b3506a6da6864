#include "engine/Input.hpp"

#include <algorithm>
#include <vector>

#include "engine/Component.hpp"
#include "engine/SceneObject.hpp"

namespace engine {
namespace {

struct InputState {
    std::vector<KeyCode> queued, down, held;
    std::vector<PointerEventData> clicks, pendingClicks;
    bool clicksEnabled = true;
};

InputState& State() {
    static InputState state;
    return state;
}

bool Contains(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

IPointerClickHandler* HandlerFor(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->parent()) {
        if (!o->activeInHierarchy()) return nullptr;
        for (const auto& c : o->components())
            if (auto* handler = dynamic_cast<IPointerClickHandler*>(c.get()); handler && c->isActiveAndEnabled())
                return handler;
    }
    return nullptr;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return Contains(State().down, key); }
bool Input::GetKey(KeyCode key) { return Contains(State().held, key); }
bool Input::anyKeyDown() { return !State().down.empty(); }

void Input::PressKey(KeyCode key) { State().queued.push_back(key); }

bool Input::Click(SceneObject* target, glm::vec2 position) {
    if (!target || !HandlerFor(target)) return false;
    State().pendingClicks.push_back({target, position});
    return true;
}

bool Input::clicksEnabled() { return State().clicksEnabled; }
void Input::set_clicksEnabled(bool enabled) { State().clicksEnabled = enabled; }

void Input::Reset() { State() = {}; }

void Input::BeginFrame() {
    auto& s = State();
    s.down = std::move(s.queued);
    s.queued.clear();
    s.held = s.down;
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
            if (IPointerClickHandler* handler = HandlerFor(target)) handler->OnPointerClick(click);
}

}  // namespace engine
