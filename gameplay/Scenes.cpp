/*
 * Translates between scene numbers and scene names. The table starts with the scenes the code
 * names and is extended from "values" in the content folder's scenes.json; it is built on first
 * use and again when the content root changes. SceneName, FindScene and the field codec all go
 * through Table(), so they agree on which scenes exist. Bad entries are logged and skipped, while
 * a bad scene field throws.
 */
#include "gameplay/Scenes.hpp"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/ContentPath.hpp"
#include "engine/Context.hpp"
#include "engine/JsonText.hpp"
#include "engine/Log.hpp"
#include "engine/World.hpp"

namespace Game {
namespace {

// One name and number pair; the name is a string_view for the code's constant list and a string
// for entries read from content, which must own their text.
template <typename Name>
struct SceneValue {
    Name name;
    Scenes value;
};

// Expanded from the same macro list as the enum, so a scene added there gets its name here as
// well.
constexpr SceneValue<std::string_view> kCodeScenes[] = {
#define GAME_SCENE_ENTRY_(name, number) {#name, Scenes::name},
    GAME_CODE_SCENES(GAME_SCENE_ENTRY_)
#undef GAME_SCENE_ENTRY_
};

// Returns a pointer into `values`, or null. For the table's vector it holds only until the next
// push_back or rebuild.
template <typename List>
const auto* Named(const List& values, std::string_view name) {
    const auto found = std::ranges::find(values, name, &std::ranges::range_value_t<List>::name);
    return found == std::ranges::end(values) ? nullptr : &*found;
}

template <typename List>
const auto* Numbered(const List& values, Scenes value) {
    const auto found = std::ranges::find(values, value, &std::ranges::range_value_t<List>::value);
    return found == std::ranges::end(values) ? nullptr : &*found;
}

using Values = std::vector<SceneValue<std::string>>;

/// The scene table of the content folder it was read from ("" without an engine).
struct SceneTable {
    // Unset until the first build, so even an empty root differs from it and the table gets filled
    // once.
    std::optional<std::string> root;
    Values values;
};

/// Why `name` = `number` cannot join `values`, or empty when it can.
std::string Conflict(const Values& values, const std::string& name, Scenes number) {
    const auto shown = [](Scenes s) { return std::to_string(static_cast<std::int32_t>(s)); };
    // With level1 fixed at 16, an entry "level1": 17 is refused here, while "level1": 16 passes
    // every check.
    if (const auto* code = Named(kCodeScenes, name); code && code->value != number)
        return "the game's code numbers \"" + name + "\" " + shown(code->value) + ", not " + shown(number);
    // The reverse case: a new name such as "Garage" with 16 is refused because 16 belongs to
    // level1.
    if (const auto* code = Numbered(kCodeScenes, number); code && code->name != name)
        return shown(number) + " is \"" + std::string(code->name) + "\" in the game's code";
    // Catches two added scenes that claim one number; the one read first keeps it.
    if (const auto* taken = Numbered(values, number); taken && taken->name != name)
        return shown(number) + " is already \"" + taken->name + "\"";
    return {};
}

// The engine reads the same file for the scene list and reports a file that is not JSON; this
// reads its "values" only.
void ReadValues(const std::string& root, Values& values) {
    const auto text = engine::ContentPath::ReadRegularFile(std::filesystem::path(root) / "scenes.json");
    // With no file the table holds just the code's scenes.
    if (!text) return;
    nlohmann::json document;
    try {
        document = engine::JsonText::Parse(*text);
    } catch (const engine::ContentError&) {
        return;
    }
    // "values" is optional, so a document without it is no error.
    if (!document.is_object() || !document.contains("values")) return;
    const nlohmann::json& table = document["values"];
    if (!table.is_object()) {
        engine::Log::Error("scenes.json: /values: expected an object of scene names and numbers");
        return;
    }
    for (const auto& [name, number] : table.items()) {
        const std::string place = "scenes.json: /values/" + name + ": ";
        if (!engine::ContentPath::IsFileName(name)) {
            engine::Log::Error("scenes.json: /values: not a scene name: " + engine::JsonText::Quoted(name));
            // One bad entry doesn't stop the rest from being read.
            continue;
        }
        std::int32_t read = 0;
        try {
            // Read into a plain integer first, so that a value the codec rejects is reported with
            // its place and never becomes a scene.
            engine::FieldCodec<std::int32_t>::Read(read, number, nullptr);
        } catch (const engine::ContentError& e) {
            engine::Log::Error(place + e.what());
            continue;
        }
        const auto value = static_cast<Scenes>(read);
        if (const std::string conflict = Conflict(values, name, value); !conflict.empty())
            engine::Log::Error(place + conflict);
        else if (!Named(values, name)) values.push_back({name, value});
    }
}

const Values& Table() {
    // Kept in the engine context rather than in a static variable.
    auto& table = engine::Context::Of<SceneTable>();
    const std::string root = engine::World::Exists() ? engine::World::Get().contentRoot() : std::string();
    if (table.root != root) {
        // The root is stored before reading, so a file that fails to parse isn't read again on
        // every call.
        table.root = root;
        table.values.clear();
        // The code's scenes go in first, so entries from the file are checked against them and
        // can't displace them.
        for (const auto& [name, value] : kCodeScenes) table.values.push_back({std::string(name), value});
        if (!root.empty()) ReadValues(root, table.values);
    }
    return table.values;
}

}  // namespace

std::string SceneName(Scenes scene) {
    const auto* entry = Numbered(Table(), scene);
    return entry ? entry->name : std::to_string(static_cast<std::int32_t>(scene));
}

std::optional<Scenes> FindScene(std::string_view name, bool ignoreCase) {
    // When ignoring case, names that differ only in case both match, and the earlier entry wins,
    // so the code's scenes come before added ones.
    for (const auto& entry : Table())
        if (ignoreCase ? engine::detail::EqualsIgnoreCase(entry.name, name) : entry.name == name) return entry.value;
    return std::nullopt;
}

}  // namespace Game

nlohmann::json engine::FieldCodec<Game::Scenes>::Write(Game::Scenes scene) { return Game::SceneName(scene); }

void engine::FieldCodec<Game::Scenes>::Read(Game::Scenes& scene, const nlohmann::json& json, ReadContext*) {
    std::optional<Game::Scenes> found;
    if (json.is_string()) {
        found = Game::FindScene(json.get<std::string>());
    } else if (json.is_number_integer()) {
        std::int32_t number = 0;
        FieldCodec<std::int32_t>::Read(number, json, nullptr);
        // A cast accepts any number, so the table decides: 3 is not among the code's scenes and is
        // accepted only if scenes.json lists it.
        if (Game::Numbered(Game::Table(), static_cast<Game::Scenes>(number))) found = static_cast<Game::Scenes>(number);
    }
    // Thrown before the assignment, so `scene` keeps its old value on failure.
    if (!found) throw ContentError("not a scene of the scene values in scenes.json: " + JsonText::Excerpt(json));
    scene = *found;
}
