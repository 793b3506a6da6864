#include "engine/ContentReader.hpp"

#include <algorithm>
#include <map>
#include <span>
#include <string_view>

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

// Builds the objects of one file in two passes: objects and components first, then the
// authored fields, so that references between objects of the file resolve.
class Builder final : public ReadContext {
public:
    static constexpr int kMaxDepth = 200;  // far beyond any authored tree; keeps the stack bounded

    explicit Builder(std::string file) : file_(std::move(file)) {}

    SceneObject* Object(const json& o, const std::string& place, Transform* parent, int sceneHandle, int depth = 0) {
        if (!o.is_object()) return Fail(place, "expected an object description"), nullptr;
        if (depth > kMaxDepth) return Fail(place, "objects are nested too deeply"), nullptr;
        CheckKeys(o, kObjectKeys, place);
        const bool ui = o.contains("rect");
        std::string name = "GameObject";
        Guard(place + "/name", [&] {
            if (o.contains("name")) name = o.at("name").get<std::string>();
        });
        SceneObject* object = parent ? (ui ? SceneObject::CreateUI(name, parent) : SceneObject::Create(name, parent))
                                     : CreateRoot(std::move(name), ui, sceneHandle);
        Guard(place, [&] {
            if (o.contains("tag")) object->set_tag(o.at("tag").get<std::string>());
            if (o.contains("active")) object->SetActive(o.at("active").get<bool>());
            if (o.contains("id")) AddId(o.at("id"), object, place);
        });
        const auto scope = o.find(ContentInstance::kScopeKey);
        const std::string inScope = scope != o.end() && scope->is_string() ? scope->get<std::string>() : "";
        if (o.contains("transform")) Placement(object->transform(), o["transform"], place + "/transform");
        if (ui) Rect(*object->rect(), o["rect"], place + "/rect");
        // References, not copies: pending fields point into the document until ReadFields.
        static const json kNone = json::array();
        Components(*object, o.contains("components") ? o["components"] : kNone, place + "/components", inScope);
        const json& children = o.contains("children") ? o["children"] : kNone;
        if (!children.is_array()) return Fail(place + "/children", "expected a list of objects"), object;
        for (std::size_t i = 0; i < children.size(); ++i)
            Object(children[i], place + "/children/" + std::to_string(i), &object->transform(), sceneHandle, depth + 1);
        return object;
    }

    void ReadFields() {
        for (const PendingFields& pending : fields_) {
            Component* c = pending.component.get();
            if (!c) continue;
            scope_ = pending.scope;
            c->type()->ReadFields(c->type()->fromComponent(c), *pending.fields, this,
                                  [&](const std::string& field, const std::string& message) {
                                      Fail(pending.place + "/" + field, message);
                                  });
        }
    }

    engine::Object* ResolveObject(const json& reference) override {
        if (!reference.is_string()) throw ContentError("a reference is the id of an object or component");
        for (const std::string& id : ContentInstance::Candidates(scope_, reference.get<std::string>()))
            if (auto it = ids_.find(id); it != ids_.end()) return it->second.object.get();
        throw ContentError("no object or component with id " + JsonText::Excerpt(reference));
    }

private:
    SceneObject* CreateRoot(std::string name, bool ui, int sceneHandle) {
        SceneObject* object = ui ? SceneObject::CreateUI(std::move(name)) : SceneObject::Create(std::move(name));
        if (sceneHandle != 0) World::Get().scenes().MoveRoot(*object, sceneHandle);
        return object;
    }

    void Placement(Transform& t, const json& j, const std::string& place) {
        CheckKeys(j, kTransformKeys, place);
        Guard(place, [&] {
            glm::vec3 v;
            if (j.contains("position")) FieldCodec<glm::vec3>::Read(v, j["position"], this), t.set_localPosition(v);
            if (j.contains("rotation")) FieldCodec<glm::vec3>::Read(v, j["rotation"], this), t.set_localEulerAngles(v);
            if (j.contains("scale")) FieldCodec<glm::vec3>::Read(v, j["scale"], this), t.set_localScale(v);
        });
    }

    void Rect(UiRect& r, const json& j, const std::string& place) {
        CheckKeys(j, kRectKeys, place);
        Guard(place, [&] {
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

    void Components(SceneObject& object, const json& list, const std::string& place, const std::string& scope) {
        if (!list.is_array()) return Fail(place, "expected a list of components");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = place + "/" + std::to_string(i);
            const json& c = list[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                Fail(at, "a component needs a \"type\"");
                continue;
            }
            CheckKeys(c, kComponentKeys, at);
            const std::string type = c["type"].get<std::string>();
            const TypeInfo* info = TypeRegistry::Find(type);
            if (!info || !info->create) {
                Fail(at + "/type", "unknown component type " + JsonText::Quoted(type));
                continue;
            }
            if (info->IsA(TypeRegistry::Of<Transform>())) {
                Fail(at + "/type", "an object has one transform, placed by its \"transform\" or \"rect\"");
                continue;
            }
            Component* component = nullptr;
            Guard(at, [&] { component = object.AddComponent(type); });
            if (!component) continue;
            Guard(at, [&] {
                if (c.contains("enabled")) component->set_enabled(c.at("enabled").get<bool>());
                if (c.contains("id")) AddId(c.at("id"), component, at);
            });
            if (c.contains("fields")) {
                if (c["fields"].is_object()) fields_.push_back({component, &c["fields"], at + "/fields", scope});
                else Fail(at + "/fields", "expected an object of field values");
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

    // The first holder of an id keeps it: a reference must not depend on which came last.
    void AddId(const json& id, engine::Object* holder, const std::string& place) {
        const auto [it, added] = ids_.try_emplace(id.get<std::string>(), Named{holder, place});
        if (!added) Fail(place + "/id", "the id " + JsonText::Excerpt(id) + " is already used by " + it->second.place);
    }

    template <typename F>
    void Guard(const std::string& place, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            Fail(place, e.what());
        }
    }

    void Fail(const std::string& place, const std::string& message) {
        Log::Error(file_ + ": " + (place.empty() ? "/" : place) + ": " + message);
    }

    struct PendingFields {
        Ref<Component> component;
        const json* fields;
        std::string place;
        std::string scope;  // where its references are read (an instance's ids)
    };

    std::string file_;
    struct Named {
        Ref<engine::Object> object;
        std::string place;
    };

    static constexpr std::string_view kObjectKeys[] = {
        "name", "id", "active", "tag", "transform", "rect", "components", "children", ContentInstance::kScopeKey};
    static constexpr std::string_view kComponentKeys[] = {"type", "id", "enabled", "fields"};
    static constexpr std::string_view kTransformKeys[] = {"position", "rotation", "scale"};
    static constexpr std::string_view kRectKeys[] = {"anchorMin", "anchorMax", "pivot", "anchoredPosition",
                                                     "sizeDelta"};

    std::map<std::string, Named, std::less<>> ids_;
    std::vector<PendingFields> fields_;
    std::string scope_;
};

}  // namespace

std::optional<json> ContentReader::ParseFile(const std::filesystem::path& file, const std::string& displayName) {
    const std::optional<std::string> text = ContentPath::ReadRegularFile(file);
    if (!text) {
        Log::Error(displayName + ": cannot open " + JsonText::Quoted(file.string()) + " as a regular file");
        return std::nullopt;
    }
    return Parse(*text, displayName);
}

std::optional<json> ContentReader::Parse(std::string_view text, const std::string& displayName) {
    try {
        return JsonText::Parse(text, [&](const std::string& warning) { Log::Warning(displayName + ":" + warning); });
    } catch (const ContentError& e) {
        Log::Error(displayName + ":" + e.what());
        return std::nullopt;
    }
}

void ContentReader::BuildScene(const json& document, const std::string& file, int sceneHandle) {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        Log::Error(file + ": /objects: expected a list of objects");
        return;
    }
    const json composed = ContentInstance::ExpandScene(document, file);
    World& world = World::Get();
    world.BeginBatch();
    Builder builder(file);
    std::vector<SceneObject*> roots;
    const json& objects = composed["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (SceneObject* o = builder.Object(objects[i], "/objects/" + std::to_string(i), nullptr, sceneHandle))
            roots.push_back(o);
    builder.ReadFields();
    world.EndBatch(roots);
}

SceneObject* ContentReader::BuildObject(const json& object, const std::string& file, const std::string& place,
                                        Transform* parent) {
    const std::optional<json> composed = ContentInstance::ExpandObject(object, file);
    if (!composed) return nullptr;
    World& world = World::Get();
    world.BeginBatch();
    Builder builder(file);
    SceneObject* built = builder.Object(*composed, place, parent, 0);
    builder.ReadFields();
    world.EndBatch(built ? std::vector<SceneObject*>{built} : std::vector<SceneObject*>{});
    return built;
}

}  // namespace engine
