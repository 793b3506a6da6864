#include "engine/Input.hpp"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/Context.hpp"
#include "engine/Component.hpp"
#include "engine/Gamepad.hpp"
#include "engine/KeyBindings.hpp"
#include "engine/SceneObject.hpp"

namespace engine {
namespace {

struct PointerEvent {
    enum class Kind { Down, Up, Click, Move };
    Kind kind = Kind::Down;
    PointerEventData data;
};

// A pointer that is down: what it went down on and the object it pressed.
struct Press {
    Ref<SceneObject> target, pressed;
};

struct InputState {
    std::vector<KeyCode> queued, down, held;
    std::vector<KeyCode> keyboard;  ///< keys a keyboard holds down
    std::vector<PointerEvent> events, pendingEvents;
    std::map<int, Press> presses;  ///< by pointer id
    std::map<int, Ref<SceneObject>> hovers;  ///< what each pointer is over, by pointer id
    std::map<int, glm::vec2> positions;      ///< where each pointer was last seen, by pointer id
    bool clicksEnabled = true;
};

InputState& CurrentInput() {
    return Context::Of<InputState>();
}

bool Contains(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

template <typename Handler>
std::vector<Ref<Component>> HandlersOn(const SceneObject& object) {
    std::vector<Ref<Component>> handlers;
    for (const auto& c : object.components())
        if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) handlers.emplace_back(c.get());
    return handlers;
}

// Every active handler on the first object, from `object` up its parents, that has one (a
// button and a click relay on one object both hear the click).
template <typename Handler>
std::vector<Ref<Component>> HandlersFor(SceneObject* object) {
    for (SceneObject* o = object; o && o->activeInHierarchy(); o = o->parent())
        if (auto handlers = HandlersOn<Handler>(*o); !handlers.empty()) return handlers;
    return {};
}

// The object a pointer going down on `object` presses.
SceneObject* PressedBy(SceneObject* object) {
    for (SceneObject* o = object; o && o->activeInHierarchy(); o = o->parent())
        if (!HandlersOn<IPointerDownHandler>(*o).empty() || !HandlersOn<IPointerUpHandler>(*o).empty()) return o;
    return nullptr;
}

// The object a pointer over `object` hovers: the first, up its parents, that hears enters or exits.
SceneObject* HoveredBy(SceneObject* object) {
    for (SceneObject* o = object; o && o->activeInHierarchy(); o = o->parent())
        if (!HandlersOn<IPointerEnterHandler>(*o).empty() || !HandlersOn<IPointerExitHandler>(*o).empty()) return o;
    return nullptr;
}

// Runs `call` on each handler that is still live: an earlier one may have switched it off or
// destroyed it.
template <typename Handler, typename Call>
void Deliver(const std::vector<Ref<Component>>& handlers, Call call) {
    for (const Ref<Component>& handler : handlers)
        if (Component* live = handler.get(); live && live->isActiveAndEnabled()) call(*dynamic_cast<Handler*>(live));
}

Press Down(const PointerEventData& event) {
    const Press press{event.target, PressedBy(event.target.get())};
    if (SceneObject* pressed = press.pressed.get())
        Deliver<IPointerDownHandler>(HandlersOn<IPointerDownHandler>(*pressed),
                                     [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
    return press;
}

void Up(const Press& press, const PointerEventData& event, bool clicks) {
    PointerEventData up = event;
    up.target = press.target;
    if (SceneObject* pressed = press.pressed.get())
        Deliver<IPointerUpHandler>(HandlersOn<IPointerUpHandler>(*pressed),
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(up); });
    if (clicks && event.target && event.target.get() == press.target.get())
        Deliver<IPointerClickHandler>(HandlersFor<IPointerClickHandler>(event.target.get()),
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
}

// Pointer `event.pointerId` over `event.target` now: an exit for what it hovered, an enter for
// what it comes to hover. Moving within one hovered object says nothing.
void Hover(const PointerEventData& event) {
    auto& hovers = CurrentInput().hovers;
    const auto it = hovers.find(event.pointerId);
    SceneObject* before = it == hovers.end() ? nullptr : it->second.get();
    SceneObject* after = HoveredBy(event.target.get());
    if (before == after) return;
    if (after) {
        hovers[event.pointerId] = after;
    } else {
        hovers.erase(event.pointerId);
    }
    if (before)
        Deliver<IPointerExitHandler>(HandlersOn<IPointerExitHandler>(*before),
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(event); });
    if (after)
        Deliver<IPointerEnterHandler>(HandlersOn<IPointerEnterHandler>(*after),
                                      [&](IPointerEnterHandler& h) { h.OnPointerEnter(event); });
}

// A pointer that is down and moves drags the object it pressed.
void DeliverDrag(const PointerEventData& event) {
    const auto& presses = CurrentInput().presses;
    const auto it = presses.find(event.pointerId);
    if (it == presses.end() || !it->second.pressed) return;
    Deliver<IDragHandler>(HandlersOn<IDragHandler>(*it->second.pressed.get()),
                          [&](IDragHandler& h) { h.OnDrag(event); });
}

// The up of pointer `event.pointerId`; a pointer that is not down comes up without a word.
void Release(const PointerEventData& event, bool clicks) {
    auto& presses = CurrentInput().presses;
    const auto it = presses.find(event.pointerId);
    if (it == presses.end()) return;
    const Press press = it->second;
    presses.erase(it);
    Up(press, event, clicks);
}

// The keys chosen for back and a pad's B press Escape too, the back key the game listens for.
void AddBackKey(std::vector<KeyCode>& keys) {
    if (Contains(keys, KeyCode::Escape)) return;
    std::vector<KeyCode> back = KeyBindings::Keys(KeyAction::Back);
    back.push_back(Gamepad::KeyFor(GamepadButton::B));
    if (std::ranges::any_of(back, [&](KeyCode key) { return Contains(keys, key); })) keys.push_back(KeyCode::Escape);
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return Contains(CurrentInput().down, key); }
bool Input::GetKey(KeyCode key) { return Contains(CurrentInput().held, key); }
bool Input::anyKeyDown() { return !CurrentInput().down.empty(); }

void Input::PressKey(KeyCode key) { CurrentInput().queued.push_back(key); }

void Input::KeyPressed(KeyCode key) {
    PressKey(key);
    if (!Contains(CurrentInput().keyboard, key)) CurrentInput().keyboard.push_back(key);
}

void Input::KeyReleased(KeyCode key) { std::erase(CurrentInput().keyboard, key); }

bool Input::Click(SceneObject* target, glm::vec2 position) {
    if (!target || HandlersFor<IPointerClickHandler>(target).empty()) return false;
    CurrentInput().pendingEvents.push_back({PointerEvent::Kind::Click, {target, position}});
    return true;
}

bool Input::PointerDown(SceneObject* target, glm::vec2 position, int pointerId) {
    CurrentInput().pendingEvents.push_back({PointerEvent::Kind::Down, {target, position, pointerId}});
    return PressedBy(target) != nullptr;
}

void Input::PointerUp(SceneObject* target, glm::vec2 position, int pointerId) {
    CurrentInput().pendingEvents.push_back({PointerEvent::Kind::Up, {target, position, pointerId}});
}

void Input::PointerMove(SceneObject* target, glm::vec2 position, int pointerId) {
    CurrentInput().pendingEvents.push_back({PointerEvent::Kind::Move, {target, position, pointerId}});
}

SceneObject* Input::hovered(int pointerId) {
    const auto& hovers = CurrentInput().hovers;
    const auto it = hovers.find(pointerId);
    return it == hovers.end() ? nullptr : it->second.get();
}

glm::vec2 Input::pointerPosition(int pointerId) {
    const auto& positions = CurrentInput().positions;
    const auto it = positions.find(pointerId);
    return it == positions.end() ? glm::vec2{0, 0} : it->second;
}

bool Input::clicksEnabled() { return CurrentInput().clicksEnabled; }
void Input::set_clicksEnabled(bool enabled) { CurrentInput().clicksEnabled = enabled; }

void Input::BeginFrame() {
    auto& s = CurrentInput();
    s.down = std::move(s.queued);
    s.queued.clear();
    s.held = s.down;
    for (KeyCode key : s.keyboard)
        if (!Contains(s.held, key)) s.held.push_back(key);
    AddBackKey(s.down);
    AddBackKey(s.held);
    s.events = std::move(s.pendingEvents);
    s.pendingEvents.clear();
}

void Input::DispatchPointerEvents() {
    auto& s = CurrentInput();
    const auto events = std::move(s.events);
    s.events.clear();
    for (const PointerEvent& event : events) {
        const bool enabled = s.clicksEnabled;
        s.positions[event.data.pointerId] = event.data.position;
        switch (event.kind) {
            case PointerEvent::Kind::Down:
                Release(event.data, false);  // a pointer whose up was lost lets go of what it pressed first
                Hover(event.data);
                if (enabled) s.presses[event.data.pointerId] = Down(event.data);
                break;
            case PointerEvent::Kind::Up:
                Release(event.data, enabled);
                // A lifted finger is over nothing; the mouse stays where it is.
                if (event.data.pointerId != kMousePointer) Hover({nullptr, event.data.position, event.data.pointerId});
                break;
            case PointerEvent::Kind::Move:
                Hover(event.data);
                DeliverDrag(event.data);
                break;
            case PointerEvent::Kind::Click:
                // A tap of its own: it leaves the pointers that are down alone.
                if (enabled) Up(Down(event.data), event.data, true);
                break;
        }
    }
}

}  // namespace engine
