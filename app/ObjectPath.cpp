/*
 * Turns a path text into steps and walks the live object tree along them. Parse checks only the
 * syntax; Find first checks every typed step against the type registry, then tries the roots in
 * order. From a root, Walk recurses one step at a time, through children by name or through Follow
 * for a reference field. A step with a type but no field is a carrier and can only come first,
 * where EachCarrier looks for its candidates.
 */
#include "app/ObjectPath.hpp"

#include <functional>
#include <stdexcept>

#include "app/FieldPath.hpp"
#include "engine/Component.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/TypeRegistry.hpp"
#include "engine/World.hpp"

namespace app {
namespace {

using Step = ObjectPath::Step;

// "@Type.field" or "@Type.field[i]", read with the field path's syntax.
std::optional<Step> ReferenceStep(std::string_view text) {
    const auto path = FieldPath::Parse(text);
    // At most one step may follow the field, and it must be an index: "Race.points[0]" gives type
    // Race, field points, index 0.
    if (!path || path->steps().size() > 1) return std::nullopt;
    Step step{{}, path->type(), path->field(), std::nullopt};
    if (!path->steps().empty()) {
        const int* index = std::get_if<int>(&path->steps().front());
        if (!index) return std::nullopt;
        step.index = *index;
    }
    return step;
}

const engine::TypeInfo& ComponentType(const std::string& name) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find(name);
    // A type can be registered without being a component; it then has no fromComponent and is
    // refused as well.
    if (!type || !type->fromComponent) throw std::invalid_argument("no component type \"" + name + "\" is registered");
    return *type;
}

const engine::FieldInfo& ReferenceField(const Step& step) {
    const engine::FieldInfo* field = ComponentType(step.type).FindField(step.field);
    const std::string name = step.type + "." + step.field;
    if (!field || !field->references) throw std::invalid_argument(name + " is not a registered reference field");
    // Whether an index is given must match the field's kind, so a list never silently means its
    // first entry.
    if (field->referenceList && !step.index)
        throw std::invalid_argument(name + " is a list of references: give an index, " + name + "[0]");
    if (!field->referenceList && step.index) throw std::invalid_argument(name + " is one reference, not a list");
    return *field;
}

engine::SceneObject* Follow(const engine::SceneObject& at, const Step& step) {
    // Dereferenced unchecked because Find has already passed each reference step through
    // ReferenceField, which throws for an unknown type.
    const engine::TypeInfo& type = *engine::TypeRegistry::Find(step.type);
    engine::Component* component = at.GetComponent(type);
    if (!component) return nullptr;
    const auto objects = ReferenceField(step).references(type.fromComponent(component));
    const auto size = static_cast<long long>(objects.size());
    // With 3 references, -1 becomes position 2, while -4 becomes -1 and is rejected below. The
    // signed type keeps that negative result from wrapping.
    const long long position = step.index.value_or(0) < 0 ? size + *step.index : step.index.value_or(0);
    if (position < 0 || position >= size) return nullptr;
    engine::Object* object = objects[static_cast<std::size_t>(position)];
    return object ? engine::AsSceneObject(object) : nullptr;
}

// Siblings may share a name, so a step that leads nowhere goes back and tries the next one.
engine::SceneObject* Walk(engine::SceneObject& at, const std::vector<Step>& steps, std::size_t next) {
    if (next == steps.size()) return &at;
    const Step& step = steps[next];
    if (!step.type.empty()) {
        engine::SceneObject* target = Follow(at, step);
        // A reference has a single target, so there is nothing else to try here. Each call uses up
        // one step, so references that form a circle cannot recurse endlessly.
        return target ? Walk(*target, steps, next + 1) : nullptr;
    }
    for (const auto& child : at.children())
        if (child->name() == step.name)
            if (auto* found = Walk(*child, steps, next + 1)) return found;
    return nullptr;
}

// Depth-first from `at`: each active object carrying `type` in turn, until `visit` answers true.
bool EachCarrier(engine::SceneObject& at, const engine::TypeInfo& type,
                 const std::function<bool(engine::SceneObject&)>& visit) {
    // An inactive object hides its whole subtree from the search.
    if (!at.activeInHierarchy()) return false;
    // A carrier whose remaining path leads nowhere makes `visit` false, and the search goes on
    // below it.
    if (at.GetComponent(type) && visit(at)) return true;
    for (const auto& child : at.children())
        if (EachCarrier(*child, type, visit)) return true;
    return false;
}

bool IsCarrier(const Step& step) { return !step.type.empty() && step.field.empty(); }

}  // namespace

std::optional<ObjectPath> ObjectPath::Parse(std::string_view text) {
    std::vector<Step> steps;
    std::size_t begin = 0;
    while (true) {
        const std::size_t slash = text.find('/', begin);
        const std::string_view name = text.substr(begin, slash == std::string_view::npos ? slash : slash - begin);
        // Catches the empty text as well as "/A", "A//B" and "A/", whose last name is empty.
        if (name.empty()) return std::nullopt;
        if (name.front() != '@') {
            steps.push_back({std::string(name), {}, {}, std::nullopt});
        } else if (steps.empty()) {
            const std::string_view type = name.substr(1);
            // The first step has no object to follow a reference from, so "@Timer" is accepted and
            // "@Timer.label" is not.
            if (type.empty() || type.find_first_of(".[]") != std::string_view::npos) return std::nullopt;
            steps.push_back({{}, std::string(type), {}, std::nullopt});
        } else {
            auto step = ReferenceStep(name.substr(1));
            if (!step) return std::nullopt;
            steps.push_back(std::move(*step));
        }
        if (slash == std::string_view::npos) break;
        begin = slash + 1;
    }
    return ObjectPath(std::string(text), std::move(steps));
}

engine::SceneObject* ObjectPath::Find() const {
    // Checking all steps up front makes a wrong type or field throw even when no engine exists or
    // the walk would never get that far.
    for (const Step& step : steps_)
        if (IsCarrier(step)) ComponentType(step.type);
        else if (!step.type.empty()) ReferenceField(step);
    if (!engine::World::Exists()) return nullptr;
    engine::SceneObject* found = nullptr;
    const Step& first = steps_.front();
    // Starts at step 1, since the root or carrier passed in has already matched step 0.
    const auto walkOn = [&](engine::SceneObject& start) { return (found = Walk(start, steps_, 1)) != nullptr; };
    engine::World::Get().scenes().ForEachRoot([&](engine::SceneObject& root) {
        // The callback cannot stop the iteration, so later roots are skipped here to keep the
        // first match.
        if (found) return;
        if (IsCarrier(first)) EachCarrier(root, ComponentType(first.type), walkOn);
        else if (root.name() == first.name) walkOn(root);
    });
    return found;
}

}  // namespace app
