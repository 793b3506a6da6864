/*
 * Turns JSON content into live objects, or checks it by building it and throwing the result away.
 * A document is first written out by ContentInstance, then Build runs one Builder over it inside a
 * World batch. The Builder's first pass creates objects and components, collects their ids and
 * notes the fields still to be read; its second pass fills those fields, when the ids are known.
 * The noted fields are pointers into the written-out document, which must therefore outlive the
 * Build call. Problems become error lines and the rest goes on, except that a repeated id discards
 * what was built.
 */
#include "engine/ContentReader.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <string_view>
#include <unordered_set>

#include "engine/ContentInstance.hpp"
#include "engine/ContentPath.hpp"
#include "engine/JsonText.hpp"
#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/Transform.hpp"
#include "engine/TypeRegistry.hpp"
#include "engine/UiRect.hpp"
#include "engine/World.hpp"

namespace engine {
namespace {

using nlohmann::json;

// `list` must be an array, since get_ref throws on another type. The span looks into the array's
// own storage, so the document has to stay alive and unchanged while it is used.
std::span<const json> Items(const json& list) { return list.get_ref<const json::array_t&>(); }

// The place of each description in `list` (an object list): its path from the file's top, a
// name; `[i]`, its position in the list, follows a name an earlier entry has, or stands
// for a missing one.
std::vector<std::string> PathsOf(std::span<const json> list, const std::string& parent) {
    // Under parent "A", entries named "x", "x" and one without a name give "A/x", "A/x[1]" and
    // "A/[2]".
    std::vector<std::string> paths;
    paths.reserve(list.size());
    std::unordered_set<std::string_view> seen;  // views of names in `list`
    const std::string prefix = parent.empty() ? "" : parent + "/";
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& o = list[i];
        const auto at = o.is_object() ? o.find("name") : o.end();
        const std::string_view name =
            at != o.end() && at->is_string() ? std::string_view(at->get_ref<const std::string&>()) : "";
        const bool fresh = !name.empty() && seen.insert(name).second;
        paths.push_back(prefix + std::string(name) + (fresh ? "" : "[" + std::to_string(i) + "]"));
    }
    return paths;
}

// Builds the objects of one file in two passes: objects and components first, then the
// authored fields, so that references between objects of the file resolve. Error lines
// name the place as "Path/To/Object: Component.field".
class Builder final : public ReadContext {
public:
    static constexpr int kMaxDepth = 200;  // far beyond any authored tree; keeps the stack bounded

    explicit Builder(std::string file) : file_(std::move(file)) {}

    /// An id was given twice: nothing of the file may be kept.
    bool repeatedId() const { return repeatedId_; }

    // Creates the object described by `o`, then its components and children, depth first. Gives
    // null, after an error line, when `o` is not an object or lies too deep; a bad part further in
    // costs that part and the object is still returned.
    SceneObject* Object(const json& o, const std::string& path, Transform* parent, int sceneHandle, int depth = 0) {
        if (!o.is_object()) return Fail(path, "expected an object description"), nullptr;
        // Depth starts at 0 and 200 still passes, so a chain of 201 objects is built and the next
        // one is refused.
        if (depth > kMaxDepth) return Fail(path, "objects are nested too deeply"), nullptr;
        CheckKeys(o, kObjectKeys, path);
        const bool ui = o.contains("rect");
        std::string name = "GameObject";
        // A name of the wrong type leaves `name` as it was, so the object is still made, under the
        // default name.
        Guard(path + ": name", [&] {
            if (o.contains("name")) name = o.at("name").get<std::string>();
        });
        // `sceneHandle` matters only for an object without a parent; one with a parent is created
        // directly beneath it.
        SceneObject* object = parent ? (ui ? SceneObject::CreateUI(name, parent) : SceneObject::Create(name, parent))
                                     : CreateRoot(std::move(name), ui, sceneHandle);
        Guard(path, [&] {
            if (o.contains("tag")) object->set_tag(o.at("tag").get<std::string>());
            if (o.contains("active")) object->SetActive(o.at("active").get<bool>());
            if (o.contains("id")) AddId(o.at("id"), object, path);
        });
        // The scope serves this object's own components only. It is not handed down: a child is
        // read in the scope its own description carries, or in "" when it has none.
        const auto scope = o.find(ContentInstance::kScopeKey);
        const std::string inScope = scope != o.end() && scope->is_string() ? scope->get<std::string>() : "";
        // The contains test has to come first: operator[] on a const json must not be given a
        // missing key.
        if (o.contains("transform")) Placement(object->transform(), o["transform"], path + ": transform");
        if (ui) Rect(*object->rect(), o["rect"], path + ": rect");
        // References, not copies: pending fields point into the document until ReadFields.
        static const json kNone = json::array();
        Components(*object, o.contains("components") ? o["components"] : kNone, path, inScope);
        const json& children = o.contains("children") ? o["children"] : kNone;
        if (!children.is_array()) return Fail(path + ": children", "expected a list of objects"), object;
        const std::vector<std::string> paths = PathsOf(Items(children), path);
        for (std::size_t i = 0; i < children.size(); ++i)
            Object(children[i], paths[i], &object->transform(), sceneHandle, depth + 1);
        return object;
    }

    // Second pass, to be run once after the last Object call and while the document is still
    // alive. Run earlier, it would refuse references to objects that come later in the file.
    void ReadFields() {
        for (const PendingFields& pending : fields_) {
            Component* c = pending.component.get();
            // A component whose Ref yields null has nothing left to fill, so its fields are passed
            // over.
            if (!c) continue;
            // Reading a field may call back into ResolveObject, which takes the scope from this
            // member, so it must be set before the component's fields are read.
            scope_ = pending.scope;
            c->type()->ReadFields(c->type()->fromComponent(c), *pending.fields, this,
                                  [&](const std::string& field, const std::string& message) {
                                      Fail(pending.place + "." + field, message);
                                  });
        }
    }

    // Looks the reference up under the ids Candidates offers, in that order, so an id of the
    // instance's own hides the same plain id further out. Throws ContentError when the reference
    // is not a string or no candidate is known.
    engine::Object* ResolveObject(const json& reference) override {
        if (!reference.is_string()) throw ContentError("a reference is the id of an object or component");
        for (const std::string& id : ContentInstance::Candidates(scope_, reference.get<std::string>()))
            if (auto it = ids_.find(id); it != ids_.end()) return it->second.object.get();
        throw ContentError("no object or component with id " + JsonText::Excerpt(reference));
    }

private:
    SceneObject* CreateRoot(std::string name, bool ui, int sceneHandle) {
        SceneObject* object = ui ? SceneObject::CreateUI(std::move(name)) : SceneObject::Create(std::move(name));
        // Handle 0 means no move: the root stays where its creation put it.
        if (sceneHandle != 0) World::Get().scenes().MoveRoot(*object, sceneHandle);
        return object;
    }

    // A place far off, or a scale near zero or huge, breaks the physics world: each component's
    // size must lie within [least, most], or the value is refused and the transform keeps its own.
    void Placement(Transform& t, const json& j, const std::string& place) {
        CheckKeys(j, kTransformKeys, place);
        // Reads one key under its own Guard, so a refused rotation does not keep the scale from
        // being set. A missing key leaves the transform's value alone.
        auto read = [&](const char* key, float least, float most, void (Transform::*set)(glm::vec3)) {
            if (!j.contains(key)) return;
            Guard(place, [&] {
                glm::vec3 v;
                FieldCodec<glm::vec3>::Read(v, j[key], this);
                // The test is written as a negated "within" so that NaN, for which both
                // comparisons are false, is refused as well. Sizes are compared, so a scale of
                // (-2, 1, 1) passes, while (1, 0, 1) is refused whole because 0 lies below 1e-4.
                for (int i = 0; i < 3; ++i)
                    if (!(least <= std::abs(v[i]) && std::abs(v[i]) <= most))
                        throw ContentError(std::string(key) + " " + JsonText::Excerpt(j[key]) +
                                           ": each component's size must lie within " +
                                           FieldCodec<float>::Write(least).dump() + ".." +
                                           FieldCodec<float>::Write(most).dump());
                (t.*set)(v);
            });
        };
        read("position", 0, 1e6f, &Transform::set_localPosition);
        read("rotation", 0, 1e5f, &Transform::set_localEulerAngles);
        read("scale", 1e-4f, 1e4f, &Transform::set_localScale);
    }

    void Rect(UiRect& r, const json& j, const std::string& place) {
        CheckKeys(j, kRectKeys, place);
        Guard(place, [&] {
            // Values go straight into the rect under one shared Guard: when a key fails, those
            // read before it stay set and those after it are not read.
            auto read = [&](const char* key, glm::vec2& into) {
                if (j.contains(key)) FieldCodec<glm::vec2>::Read(into, j[key], this);
            };
            read("anchorMin", r.anchorMin);
            read("anchorMax", r.anchorMax);
            read("pivot", r.pivot);
            read("anchoredPosition", r.anchoredPosition);
            read("sizeDelta", r.sizeDelta);
        });
    }

    // A component's place is its type, `[i]` (its position) after a type the object already
    // carries; one without a usable type is "components[i]".
    void Components(SceneObject& object, const json& list, const std::string& path, const std::string& scope) {
        if (!list.is_array()) return Fail(path + ": components", "expected a list of components");
        // The types met so far, including ones refused further down. Types A, B, A get the places
        // "A", "B" and "A[2]": the number is the position in the list, not a count of repeats.
        std::vector<std::string> types;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string position = "[" + std::to_string(i) + "]";
            const json& c = list[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                Fail(path + ": components" + position, "a component needs a \"type\"");
                continue;
            }
            const std::string type = c["type"].get<std::string>();
            const bool repeated = std::find(types.begin(), types.end(), type) != types.end();
            types.push_back(type);
            const std::string at = path + ": " + type + (repeated ? position : "");
            CheckKeys(c, kComponentKeys, at);
            const TypeInfo* info = TypeRegistry::Find(type);
            if (!info || !info->create) {
                Fail(path + ": components" + position, "unknown component type " + JsonText::Quoted(type));
                continue;
            }
            if (info->IsA(TypeRegistry::Of<Transform>())) {
                Fail(at, "an object has one transform, placed by its \"transform\" or \"rect\"");
                continue;
            }
            Component* component = nullptr;
            // When this throws, `component` stays null and the entry ends at the next line, with
            // its error already logged.
            Guard(at, [&] { component = object.AddComponent(type); });
            if (!component) continue;
            // Kept apart from the creation above and the fields below: a bad "enabled" or "id" is
            // logged, and the component's fields are still queued.
            Guard(at, [&] {
                if (c.contains("enabled")) component->set_enabled(c.at("enabled").get<bool>());
                if (c.contains("id")) AddId(c.at("id"), component, at);
            });
            if (c.contains("fields")) {
                // Only the address of the fields is stored. The reading waits for ReadFields
                // because an id used here may belong to an object not yet created.
                if (c["fields"].is_object()) fields_.push_back({component, &c["fields"], at, scope});
                else Fail(at, "\"fields\" is not an object of field values");
            }
        }
    }

    // A misspelt key would silently drop what it holds (children, components).
    void CheckKeys(const json& j, std::span<const std::string_view> known, const std::string& place) {
        if (!j.is_object()) return;
        for (const auto& [key, value] : j.items())
            if (std::find(known.begin(), known.end(), key) == known.end())
                Fail(place, "unknown key " + JsonText::Quoted(key));
    }

    // An id names one holder in its file: which of two a reference meant cannot be told, so
    // a repeated one keeps the file from being built at all.
    void AddId(const json& id, engine::Object* holder, const std::string& place) {
        // Objects and components share this one map, so an id may not be used by one of each.
        // try_emplace keeps the first holder, whose place the message then names. An id that is
        // not a string throws, and the caller's Guard logs it.
        const auto [it, added] = ids_.try_emplace(id.get<std::string>(), Named{holder, place});
        if (added) return;
        repeatedId_ = true;
        Fail(place, "the id " + JsonText::Excerpt(id) + " is already used by " + it->second.place +
                        "; nothing of the file is built");
    }

    // Runs `f` and turns an exception into an error line at `place`. What `f` had still to do is
    // skipped, so steps that must survive each other's failure need separate Guards.
    template <typename F>
    void Guard(const std::string& place, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            Fail(place, e.what());
        }
    }

    void Fail(const std::string& place, const std::string& message) {
        Log::Error(file_ + ": " + place + ": " + message);
    }

    // A component's fields, set aside in the first pass for ReadFields.
    struct PendingFields {
        Ref<Component> component;
        // Points into the document given to Build; not owned.
        const json* fields;
        std::string place;  ///< the component's place
        std::string scope;  ///< where its references are read (an instance's ids)
    };

    std::string file_;
    struct Named {
        Ref<engine::Object> object;
        std::string place;
    };

    // These lists must keep step with the code that reads the keys: a key read above but not
    // listed here would still be reported as unknown.
    static constexpr std::string_view kObjectKeys[] = {
        "name", "id", "active", "tag", "transform", "rect", "components", "children", ContentInstance::kScopeKey};
    static constexpr std::string_view kComponentKeys[] = {"type", "id", "enabled", "fields"};
    static constexpr std::string_view kTransformKeys[] = {"position", "rotation", "scale"};
    static constexpr std::string_view kRectKeys[] = {"anchorMin", "anchorMax", "pivot", "anchoredPosition",
                                                     "sizeDelta"};

    // Filled in the first pass and searched by ResolveObject; holds the ids of a single Build
    // call.
    std::map<std::string, Named, std::less<>> ids_;
    std::vector<PendingFields> fields_;
    bool repeatedId_ = false;
    // The scope of the component whose fields are being read; empty until ReadFields sets it.
    std::string scope_;
};

// The scene's object list, or none after an error line.
const json* SceneObjects(const json& document, const std::string& file) {
    if (document.is_object() && document.contains("objects") && document["objects"].is_array())
        return &document["objects"];
    Log::Error(file + ": expected {\"objects\": [...]}, a list of objects");
    return nullptr;
}

}  // namespace

std::optional<json> ContentReader::ParseFile(const std::filesystem::path& file, const std::string& displayName) {
    std::string problem;
    const std::optional<std::string> text = ContentPath::ReadRegularFile(file, &problem);
    if (!text) {
        Log::Error(displayName + ": " + problem);
        return std::nullopt;
    }
    return Parse(*text, displayName);
}

// `name` serves both as the path below `folder` and as the name shown in error lines.
std::optional<json> ContentReader::ParseContentFile(const std::filesystem::path& folder, const std::string& name) {
    const std::optional<std::filesystem::path> file = ContentPath::Within(folder, name);
    if (!file) {
        Log::Error(name + ": leads out of the content folder (a \"..\" or a symbolic link), not read");
        return std::nullopt;
    }
    return ParseFile(*file, name);
}

std::optional<json> ContentReader::Parse(std::string_view text, const std::string& displayName) {
    try {
        // Only ContentError is turned into an error line and an empty result; another exception
        // would pass to the caller.
        return JsonText::Parse(text, [&](const std::string& warning) { Log::Warning(displayName + ":" + warning); });
    } catch (const ContentError& e) {
        Log::Error(displayName + ":" + e.what());
        return std::nullopt;
    }
}

std::vector<SceneObject*> ContentReader::Build(std::span<const json> objects, const std::string& file, int sceneHandle,
                                               Transform* parent) {
    World& world = World::Get();
    // The batch stays open over both passes and is closed on either outcome, with an empty list
    // after a repeated id. Closing it before ReadFields would let hooks meet components whose
    // fields are not yet filled.
    world.BeginBatch();
    Builder builder(file);
    std::vector<SceneObject*> built;
    const std::vector<std::string> paths = PathsOf(objects, "");
    // `built` gathers top-level objects only; children are reached through them. A description
    // that gave null is left out, so positions in `built` need not match those in `objects`.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (SceneObject* o = builder.Object(objects[i], paths[i], parent, sceneHandle)) built.push_back(o);
    // Released before any hook has run: none of them ever saw the objects.
    if (builder.repeatedId()) {
        for (SceneObject* o : built) world.DestroyNow(*o, false);
        built.clear();
    } else {
        builder.ReadFields();
    }
    world.EndBatch(built);
    return built;
}

void ContentReader::BuildScene(const json& document, const std::string& file, int sceneHandle) {
    // Checked before anything is written out, because Items throws when "objects" is not an array.
    if (!SceneObjects(document, file)) return;
    // Held in a local until Build returns, since the Builder keeps pointers into it.
    const json composed = ContentInstance::ExpandScene(document, file);
    Build(Items(composed["objects"]), file, sceneHandle, nullptr);
}

// Gives null when the description could not be written out, when no object came of it, or when an
// id in it was repeated. The object is built with handle 0, so without a parent it is not moved to
// another scene.
SceneObject* ContentReader::BuildObject(const json& object, const std::string& file, Transform* parent) {
    const std::optional<json> composed = ContentInstance::ExpandObject(object, file);
    if (!composed) return nullptr;
    const std::vector<SceneObject*> built = Build({&*composed, 1}, file, 0, parent);
    return built.empty() ? nullptr : built.front();
}

void ContentReader::CheckScene(const json& document, const std::string& file) {
    if (!SceneObjects(document, file)) return;
    const json composed = ContentInstance::ExpandScene(document, file);
    Check(Items(composed["objects"]), file);
}

void ContentReader::CheckObject(const json& object, const std::string& file) {
    if (const std::optional<json> composed = ContentInstance::ExpandObject(object, file)) Check({&*composed, 1}, file);
}

// Under an inactive holder no creation hook runs, so reading content has no effects.
void ContentReader::Check(std::span<const json> objects, const std::string& file) {
    // The holder must be inactive before Build puts anything under it. The list Build returns is
    // dropped: the outcome of a check is the lines it logs.
    SceneObject* holder = SceneObject::Create("ContentCheck");
    holder->SetActive(false);
    Build(objects, file, 0, &holder->transform());
    World::Get().DestroyNow(*holder, false);
}

}  // namespace engine
