/*
 * Writes out the instances in scene and object content: an object with an "instance" key is
 * replaced by a copy of its source with its own changes laid over it. Object copies plain objects
 * and hands instances to Instance, which finds the source, sends it through Object one level
 * deeper, then applies Patch and Overrides. Ids get their scope as a prefix on the way, and a
 * non-empty scope is stored on the object; Candidates lists the ids that a reference made within a
 * scope may mean. Errors found here are logged with file and object path, and the work goes on.
 */
#include "engine/ContentInstance.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "engine/ContentPath.hpp"
#include "engine/ContentReader.hpp"
#include "engine/JsonText.hpp"
#include "engine/Log.hpp"
#include "engine/ObjectTemplate.hpp"
#include "engine/Resources.hpp"

namespace engine {
namespace {

using nlohmann::json;

constexpr int kMaxNesting = 16;             // instances within instances
constexpr std::size_t kMaxObjects = 20000;  // written-out objects of one file: bounds a fan-out

constexpr std::string_view kInstanceKeys[] = {"instance",  "name", "id",         "active",   "tag",
                                              "transform", "rect", "components", "children", "overrides"};
// What may be changed on an object inside an instance: its id and its source are not among these.
constexpr std::string_view kPatchKeys[] = {"name", "active", "tag", "transform", "rect", "components", "children"};

// What an instance copies: a template's root or an object of a scene file.
struct Source {
    std::string key;  // names it in a cycle's message
    // Not owned: it points into a template held in templates_ or a document held in scenes_.
    const json* root = nullptr;
};

std::string Join(const std::string& path, const std::string& name) { return path.empty() ? name : path + "/" + name; }

std::string NameOf(const json& o, const std::string& fallback) {
    return o.is_object() && o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : fallback;
}

// The object `path` names below `root`, one child name a step (the first child of that name), or
// null; `parentList` and `index` tell where it sits among its siblings.
json* FindObject(json& root, std::string_view path, json** parentList = nullptr, std::size_t* index = nullptr) {
    json* at = &root;
    // An empty path is the root itself, and `parentList` then stays null. For "Body/Wheel0" the
    // first round looks for "Body" and leaves "Wheel0" for the second.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (!at->contains("children") || !(*at)["children"].is_array()) return nullptr;
        json& children = (*at)["children"];
        auto it = std::find_if(children.begin(), children.end(), [&](const json& c) { return NameOf(c, "") == name; });
        if (it == children.end()) return nullptr;
        if (parentList) *parentList = &children;
        if (index) *index = static_cast<std::size_t>(it - children.begin());
        at = &*it;
    }
    return at;
}

class Expander {
public:
    explicit Expander(std::string file) : file_(std::move(file)) {}

    // `o` written out with its ids in `scope`; none when it is left out after an error.
    std::optional<json> Object(const json& o, const std::string& scope, const std::string& path, int nesting) {
        if (!o.is_object()) return o;  // the builder names what is wrong with it
        // The count runs over the whole file, and an instance counts once for itself and once for
        // the root it copies. The message comes only with the first object over the limit; later
        // ones are dropped silently.
        if (++objects_ > kMaxObjects) {
            if (objects_ == kMaxObjects + 1)
                Fail(path, "the instances write out more than " + std::to_string(kMaxObjects) + " objects");
            return std::nullopt;
        }
        if (o.contains("instance")) return Instance(o, scope, path, nesting);
        json out = json::object();
        for (const auto& [key, value] : o.items()) {
            // The scope key is written by this class alone, so content that brings its own is
            // reported and the key dropped.
            if (key == ContentInstance::kScopeKey) Fail(path, "unknown key " + JsonText::Quoted(key));
            else if (key != "children") out[key] = value;
        }
        // Patch reads the scope back from here when it adds parts to the finished object.
        if (!scope.empty()) out[std::string(ContentInstance::kScopeKey)] = scope;
        QualifyId(out, scope, path);
        if (out.contains("components")) QualifyComponents(out["components"], scope, path);
        if (o.contains("children")) {
            out["children"] = o["children"].is_array() ? json::array() : o["children"];
            AppendChildren(out, o["children"], scope, path, nesting);
        }
        return out;
    }

private:
    // The order matters: the source is copied in the instance's own scope first, then patched,
    // then overridden, so overrides can also reach the components and children the patch added.
    std::optional<json> Instance(const json& o, const std::string& scope, std::string path, int nesting) {
        CheckKeys(o, kInstanceKeys, path);
        if (nesting >= kMaxNesting) return Fail(path, "instances are nested too deeply"), std::nullopt;
        const std::optional<Source> source = Find(o["instance"], path);
        if (!source) return std::nullopt;
        // An unnamed instance goes by its source's name in messages: "Garage/#0" with a source
        // root "Car" becomes "Garage/Car".
        if (!o.contains("name")) path = path.substr(0, path.rfind('/') + 1) + NameOf(*source->root, "GameObject");
        // Only sources still being written out are on the stack, so two sibling instances of one
        // template are no cycle.
        if (std::find(stack_.begin(), stack_.end(), source->key) != stack_.end())
            return Fail(path, "instances itself: " + Chain(source->key)), std::nullopt;
        // A refused id comes back empty, and the instance goes on as an anonymous one.
        std::string id = o.contains("id") ? PlainId(o["id"], path) : std::string();
        const bool named = !id.empty();
        // PlainId refuses a leading "#", so these scopes cannot clash with an authored id.
        if (!named) id = "#" + std::to_string(++anonymous_);  // a scope no reference outside names
        // Instance "car" in scope "yard/" opens the scope "yard/car/", which keeps the ids of two
        // copies of one source apart.
        const std::string inner = scope + id + "/";
        stack_.push_back(source->key);
        // Only instances within instances add to the nesting; plain children pass it on unchanged.
        std::optional<json> root = Object(*source->root, inner, path, nesting + 1);
        stack_.pop_back();
        if (!root) return std::nullopt;
        if (!root->is_object())
            return Fail(path, source->key + ": the root is not an object description"), std::nullopt;
        // Seen from outside, the root goes by the instance's id and not by the one its source gave
        // it. In an anonymous instance the source's id stays, under the "#" scope.
        if (named) (*root)["id"] = scope + id;
        Patch(*root, o, path, nesting);
        if (o.contains("overrides")) Overrides(*root, o["overrides"], path, nesting);
        return root;
    }

    std::optional<Source> Find(const json& instance, const std::string& path) {
        if (instance.is_string()) {
            const std::string name = instance.get<std::string>();
            auto found = Resources::Load<ObjectTemplate>(name);
            if (!found) return Fail(path, "no template " + JsonText::Quoted(name)), std::nullopt;
            // Source holds a bare pointer into the template, so the template must live as long as
            // this expander.
            templates_.push_back(found);
            return Source{"template " + name, &found->root()};
        }
        if (!instance.is_object() || !instance.contains("scene") || !instance["scene"].is_string() ||
            !instance.contains("path") || !instance["path"].is_string())
            return Fail(path, "an instance names a template or {\"scene\": NAME, \"path\": OBJECT PATH}"), std::nullopt;
        const std::string scene = instance["scene"].get<std::string>(), at = instance["path"].get<std::string>();
        json* document = Scene(scene, path);
        if (!document) return std::nullopt;
        const std::size_t slash = at.find('/');
        const std::string rootName = at.substr(0, slash);
        // For "Yard/Car/Body" each root named "Yard" is tried until one holds "Car/Body"; below
        // the root, only the first child of a name is followed.
        for (json& root : (*document)["objects"]) {
            if (NameOf(root, "") != rootName) continue;
            if (json* object =
                    FindObject(root, slash == std::string::npos ? "" : std::string_view(at).substr(slash + 1)))
                return Source{"scene " + scene + " " + at, object};
        }
        return Fail(path, "no object " + JsonText::Quoted(at) + " in scene " + JsonText::Quoted(scene)), std::nullopt;
    }

    json* Scene(const std::string& name, const std::string& path) {
        if (auto it = scenes_.find(name); it != scenes_.end()) {
            if (!it->second) Fail(path, "no scene " + JsonText::Quoted(name));
            return it->second ? &*it->second : nullptr;
        }
        // The entry is made before the checks, so a scene that fails stays as an empty one: later
        // instances of it log the error again but do not parse the file again.
        std::optional<json>& document = scenes_[name];
        // Scenes lie beside the resources folder; without one set there are none to read.
        if (!ContentPath::IsFileName(name) || Resources::root().empty())
            return Fail(path, "no scene " + JsonText::Quoted(name)), nullptr;
        // The document is kept as written; instances inside it are written out when an object
        // holding them is copied.
        document = ContentReader::ParseContentFile(Resources::root().parent_path(), "scenes/" + name + ".json");
        // A document without a list of objects counts as no scene, so Find can walk "objects"
        // unchecked.
        if (document && !(document->is_object() && document->contains("objects") && (*document)["objects"].is_array()))
            document.reset();
        if (!document) Fail(path, "no scene " + JsonText::Quoted(name));
        return document ? &*document : nullptr;
    }

    // The name, flags, placement and added parts of `patch` laid over the object `target`.
    void Patch(json& target, const json& patch, const std::string& path, int nesting) {
        // Added parts join the scope of the object they are laid on: a child with id "flag" added
        // to instance "car" gets the id "car/flag".
        const std::string scope = ScopeOf(target);
        for (const auto& [key, value] : patch.items()) {
            if (key == "name" || key == "active" || key == "tag") {
                target[key] = value;
            } else if (key == "transform" || key == "rect") {
                // Merged key by key, so a patch that gives one placement value keeps the others of
                // the source. Anything that is not an object replaces the whole value.
                if (value.is_object() && target.value(key, json::object()).is_object()) {
                    if (!target.contains(key)) target[key] = json::object();
                    target[key].update(value);
                } else {
                    target[key] = value;
                }
            } else if (key == "components") {
                if (!value.is_array()) return Fail(path + ":components", "expected a list of components");
                // Copied because the ids are changed in place. The new components go after the
                // existing ones and replace none.
                json added = value;
                QualifyComponents(added, scope, path);
                if (!target.contains("components")) target["components"] = json::array();
                for (auto& c : added) target["components"].push_back(std::move(c));
            } else if (key == "children") {
                if (!target.contains("children")) target["children"] = json::array();
                AppendChildren(target, value, scope, path, nesting);
            }
        }
    }

    // "Body/Wheel0" changes an object, "Body:MeshRenderer" (or "Body:MeshFilter[1]") a
    // component's fields, ":CarController" one of the root's; an object set to null is left out.
    void Overrides(json& root, const json& overrides, const std::string& path, int nesting) {
        if (!overrides.is_object()) return Fail(path, "\"overrides\" is an object of changes by object path");
        // The JSON object holds its keys sorted, so "Body" is applied before "Body/Wheel0", and
        // each path is looked up in the tree as the earlier overrides left it.
        for (const auto& [key, value] : overrides.items()) {
            const std::size_t colon = key.find(':');
            // ":CarController" gives an empty object path, which is the root.
            const std::string objectPath = key.substr(0, colon);
            json* parentList = nullptr;
            std::size_t index = 0;
            json* target = FindObject(root, objectPath, &parentList, &index);
            const std::string at = Join(path, objectPath);
            if (!target) {
                Fail(path, "override " + JsonText::Quoted(key) + ": no object " + JsonText::Quoted(objectPath));
            } else if (colon != std::string::npos) {
                Fields(*target, key.substr(colon + 1), value, at, key);
            } else if (value.is_null()) {
                // Only the root has no parent list; it cannot be erased from within itself.
                if (!parentList) Fail(path, "override " + JsonText::Quoted(key) + ": the root cannot be left out");
                else parentList->erase(index);
            } else if (!value.is_object()) {
                Fail(at, "override " + JsonText::Quoted(key) + ": expected an object of changes");
            } else {
                CheckKeys(value, kPatchKeys, at);
                Patch(*target, value, at, nesting);
            }
        }
    }

    void Fields(json& object, const std::string& component, const json& values, const std::string& path,
                const std::string& key) {
        std::string type = component;
        std::size_t wanted = 0;
        // The index counts components of the same type from 0: "MeshFilter[1]" is the second
        // MeshFilter, and a name without brackets is the first.
        if (const std::size_t bracket = type.find('['); bracket != std::string::npos && type.back() == ']') {
            const std::string number = type.substr(bracket + 1, type.size() - bracket - 2);
            // Digits only and six at most, so that stoul below can neither throw nor overflow.
            if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 6)
                return Fail(path, "override " + JsonText::Quoted(key) + ": a component index is a number");
            wanted = std::stoul(number);
            type.resize(bracket);
        }
        if (!values.is_object()) return Fail(path, "override " + JsonText::Quoted(key) + ": expected field values");
        if (object.contains("components") && object["components"].is_array())
            for (json& c : object["components"]) {
                // `wanted` goes down only on components of the right type, since the tests before
                // it stop the others. With 1, the first match is passed over and the second is
                // taken.
                if (!c.is_object() || c.value("type", json()) != type || wanted-- != 0) continue;
                if (!c.contains("fields") || !c["fields"].is_object()) c["fields"] = json::object();
                // A field given here replaces the old value whole; fields not named keep theirs.
                c["fields"].update(values);
                return;
            }
        Fail(path, "override " + JsonText::Quoted(key) + ": no component " + JsonText::Quoted(component));
    }

    void AppendChildren(json& target, const json& children, const std::string& scope, const std::string& path,
                        int nesting) {
        if (!children.is_array()) {
            target["children"] = children;  // the builder names what is wrong with it
            return;
        }
        for (std::size_t i = 0; i < children.size(); ++i) {
            const std::string at = Join(path, NameOf(children[i], "#" + std::to_string(i)));
            // A child that is left out leaves no gap, and the ones after it are still added.
            if (auto child = Object(children[i], scope, at, nesting)) target["children"].push_back(std::move(*child));
        }
    }

    void QualifyComponents(json& components, const std::string& scope, const std::string& path) {
        if (!components.is_array()) return;
        for (json& c : components)
            if (c.is_object()) QualifyId(c, scope, path);
    }

    // An authored id joins its scope; a "/" would reach into an instance's scope.
    void QualifyId(json& holder, const std::string& scope, const std::string& path) {
        if (!holder.contains("id") || !holder["id"].is_string()) return;
        const std::string id = PlainId(holder["id"], path);
        // A refused id is removed, so the object is still built but nothing can refer to it by id.
        if (id.empty()) holder.erase("id");
        else holder["id"] = scope + id;
    }

    // Empty means refused, with the error already logged; an accepted id has at least one
    // character.
    std::string PlainId(const json& id, const std::string& path) {
        if (!id.is_string()) return Fail(path, "an id is a text"), std::string();
        const std::string text = id.get<std::string>();
        if (text.empty() || text.find('/') != std::string::npos || text[0] == '#')
            return Fail(path, "the id " + JsonText::Excerpt(id) + " may not be empty, hold \"/\" or start with \"#\""),
                   std::string();
        return text;
    }

    static std::string ScopeOf(const json& object) {
        // Object writes no scope key in the outermost scope, so a missing key means the empty
        // scope.
        const auto it = object.find(ContentInstance::kScopeKey);
        return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
    }

    std::string Chain(const std::string& last) const {
        std::string chain;
        // The stack runs from the outermost source inwards, so the message reads "template A →
        // template B → template A".
        for (const std::string& key : stack_) chain += key + " → ";
        return chain + last;
    }

    void CheckKeys(const json& j, std::span<const std::string_view> known, const std::string& path) {
        // This only reports; the caller carries on with the keys it knows.
        for (const auto& [key, value] : j.items())
            if (std::find(known.begin(), known.end(), key) == known.end())
                Fail(path, "unknown key " + JsonText::Quoted(key));
    }

    void Fail(const std::string& path, const std::string& message) {
        Log::Error(file_ + ": " + (path.empty() ? "/" : path) + ": " + message);
    }

    std::string file_;
    std::vector<std::string> stack_;                          // the sources being written out
    std::vector<std::shared_ptr<ObjectTemplate>> templates_;  // kept while their roots are read
    // Nested instances may add scenes while pointers into earlier ones are in use; a map does not
    // move its entries when it grows.
    std::map<std::string, std::optional<json>> scenes_;
    std::size_t objects_ = 0;
    int anonymous_ = 0;
};

}  // namespace

json ContentInstance::ExpandScene(const json& document, const std::string& file) {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) return document;
    // One expander serves all roots, so they share the parsed scenes, the object limit and the
    // anonymous numbering, which keeps "#" scopes distinct across the scene.
    Expander expander(file);
    json out = document;
    out["objects"] = json::array();
    for (const json& o : document["objects"])
        if (auto expanded = expander.Object(o, "", NameOf(o, "GameObject"), 0)) out["objects"].push_back(*expanded);
    return out;
}

std::optional<json> ContentInstance::ExpandObject(const json& object, const std::string& file) {
    // The expander is new for each call, so anonymous scopes start again at "#1".
    return Expander(file).Object(object, "", NameOf(object, "GameObject"), 0);
}

// The ids come innermost first: "door" in scope "yard/car/" gives "yard/car/door", "yard/door" and
// "door".
std::vector<std::string> ContentInstance::Candidates(std::string_view scope, const std::string& reference) {
    std::vector<std::string> ids{std::string(scope) + reference};
    // A reference that names an instance's inside is tried in its own scope only, not in the outer
    // ones.
    if (reference.find('/') != std::string::npos) return ids;
    while (!scope.empty()) {
        // The closing "/" must go first, or rfind would find it again and the scope would not get
        // shorter.
        scope.remove_suffix(1);
        const std::size_t slash = scope.rfind('/');
        scope = slash == std::string_view::npos ? std::string_view() : scope.substr(0, slash + 1);
        ids.push_back(std::string(scope) + reference);
    }
    return ids;
}

// Walks every value at any depth and collects the templates named by text. Those templates are not
// opened, so the names they use in turn are not added.
void ContentInstance::AddInstancedTemplates(const json& content, std::set<std::string>& names) {
    if (content.is_object()) {
        if (const auto it = content.find("instance"); it != content.end() && it->is_string())
            names.insert(it->get<std::string>());
        for (const auto& [key, value] : content.items()) AddInstancedTemplates(value, names);
    } else if (content.is_array()) {
        for (const auto& value : content) AddInstancedTemplates(value, names);
    }
}

}  // namespace engine
