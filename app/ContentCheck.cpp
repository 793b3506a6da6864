/*
 * Runs a content folder through the engine's and the game's own readers and turns what they log
 * into a count of problems. The constructor hooks a listener into the log; Run then sets up the
 * resources, the game's registrations and the world, and goes through scenes, resources and text
 * tables in that order. Each read is wrapped so that the current file's name is held in shared
 * state while it runs, and the listener puts that name on the errors. The readers' results
 * therefore matter little here: a problem counts because it was logged.
 */
#include "app/ContentCheck.hpp"

#include <algorithm>
#include <ostream>
#include <set>

#include "analytics/TenjinSettings.hpp"
#include "engine/Clock.hpp"
#include "engine/ContentInstance.hpp"
#include "engine/ContentPath.hpp"
#include "engine/ContentReader.hpp"
#include "engine/DataAsset.hpp"
#include "engine/EnumTable.hpp"
#include "engine/Log.hpp"
#include "engine/ObjectTemplate.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneRegistry.hpp"
#include "engine/TextAsset.hpp"
#include "engine/World.hpp"
#include "foundation/settings/ZUVSettings.hpp"
#include "game/GameSetup.hpp"
#include "gameplay/car_shop/VehicleCatalog.hpp"
#include "localization/LocalizationText.hpp"
#include "platform/ads/AdMediation.hpp"

namespace app {
namespace fs = std::filesystem;
namespace {

// Whole endings, since both kinds end in ".json"; cutting one off "cars/a.template.json" leaves
// "cars/a", the form the loads and the set of instanced templates use.
constexpr std::string_view kTemplate = ".template.json", kAsset = ".asset.json";

// The records the game reads, each through the reader the game uses, so that a problem
// reads as the game reports it.
struct Record {
    // Compared with an asset's path without its suffix, so it has to be spelled exactly that way.
    const char* path;
    void (*read)();
};
const Record kRecords[] = {
    {ZUV::ZUVSettings::kResourceName, [] { ZUV::ZUVSettings::settings(); }},
    {Gameplay::VehicleCatalog::kResourcePath, [] { Gameplay::VehicleCatalog::Instance(); }},
    {platform::ads::AdMediation::kResource, [] { platform::ads::AdMediation::settings(); }},
    {ZUV::Analytics::TenjinSettings::kResourceName, [] { ZUV::Analytics::TenjinSettings::Load(); }},
};

// The resource paths (relative, without `suffix`) of the files under `root` ending in it, sorted.
std::vector<std::string> ResourcesEndingIn(const fs::path& root, std::string_view suffix) {
    std::vector<std::string> paths;
    // With an error code the walk does not throw: a missing folder gives an empty list, and a
    // failed step ends the walk with what was found so far.
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const std::string path = it->path().lexically_relative(root).generic_string();
        if (it->is_regular_file(error) && path.ends_with(suffix))
            paths.push_back(path.substr(0, path.size() - suffix.size()));
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The templates some scene or template instances: parts, whose references to the file around
// them resolve only there, so they are checked where they are instanced.
std::set<std::string> InstancedTemplates(const fs::path& content) {
    std::set<std::string> instanced;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(content, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        // Only the last extension counts, so scenes, templates and assets all pass.
        if (it->path().extension() != ".json") continue;
        // Quietly: the files' own checks report what cannot be read.
        if (const auto text = engine::ContentPath::ReadRegularFile(it->path()))
            engine::ContentInstance::AddInstancedTemplates(nlohmann::json::parse(*text, nullptr, false), instanced);
    }
    return instanced;
}

}  // namespace

ContentCheck::ContentCheck(fs::path content) : content_(std::move(content)) {
    engine::Log::AddListener({this, &ContentCheck::Print});
}

ContentCheck::~ContentCheck() {
    // The world goes while the listener is still in place, so errors logged during shutdown are
    // still printed. They go to the stream given to Run, which must therefore outlive this object.
    if (engine::World::Exists()) engine::World::Shutdown();
    engine::Log::RemoveListener({this, &ContentCheck::Print});
}

int ContentCheck::Run(std::ostream& out) {
    const engine::Context::Scope scope(context_);
    // Set before anything is read: without a stream, Print counts a problem but shows nothing.
    out_ = &out;
    engine::Resources::SetRoot(content_ / "resources");
    Game::RegisterGame();
    // The world comes before CheckScenes, which takes the scene list from it; errors logged while
    // it is made are put down to the scene list's file.
    Checking("scenes.json", [&] {
        engine::World::Create({content_.string(), std::make_unique<engine::SimulatedClock>()});
    });
    CheckScenes();
    CheckResources();
    CheckTextTables();
    out << files_ << " files checked in " << content_.string() << ": " << problems_
        << (problems_ == 1 ? " problem" : " problems") << std::endl;
    return problems_;
}

// Warnings and plain messages are neither counted nor printed.
void ContentCheck::Print(const engine::LogEntry& entry) {
    if (entry.type != engine::LogType::Error && entry.type != engine::LogType::Exception) return;
    ++problems_;
    engine::LogEntry named = entry;
    // While "scenes/Main.json" is read, "bad value" becomes "scenes/Main.json: bad value", and a
    // message already starting with that name stays as it is.
    if (!file_.empty() && !entry.message.starts_with(file_)) named.message = file_ + ": " + entry.message;
    if (out_) *out_ << engine::FormatLogEntry(named) << std::endl;
}

// Calls must not nest: the inner one would clear the name the outer one still needs.
template <typename F>
void ContentCheck::Checking(const std::string& file, F&& read) {
    ++files_;
    file_ = file;
    read();
    file_.clear();
}

// The listed scenes in their order, then the files no list names.
void ContentCheck::CheckScenes() {
    std::vector<std::string> names = engine::World::Get().scenes().sceneList();
    if (names.empty()) Checking("scenes.json", [] { engine::Log::Error("lists no scenes; nothing to load"); });
    std::error_code error;
    // A set, so that listed names are easily erased and the rest come out sorted: with Race and
    // Menu listed and Menu, Race, Test and Arena on disk, the order is Race, Menu, Arena, Test.
    std::set<std::string> others;
    for (const auto& entry : fs::directory_iterator(content_ / "scenes", error))
        if (entry.is_regular_file(error) && entry.path().extension() == ".json")
            others.insert(entry.path().stem().string());
    // Erasing touches only the extra files. A listed scene without a file stays in `names`, so
    // reading it is still tried.
    for (const std::string& name : names) others.erase(name);
    names.insert(names.end(), others.begin(), others.end());
    for (const std::string& name : names) {
        const std::string file = "scenes/" + name + ".json";
        Checking(file, [&] {
            if (const auto document = engine::ContentReader::ParseFile(content_ / file, file))
                engine::ContentReader::CheckScene(*document, file);
        });
    }
}

void ContentCheck::CheckResources() {
    const fs::path root = content_ / "resources";
    // Gathered from the whole content folder rather than `root`, because scenes instance templates
    // too.
    const std::set<std::string> parts = InstancedTemplates(content_);
    for (const std::string& path : ResourcesEndingIn(root, kTemplate))
        if (!parts.contains(path))
            Checking("resources/" + path + std::string(kTemplate), [&] {
                if (const auto loaded = engine::Resources::Load<engine::ObjectTemplate>(path))
                    engine::ContentReader::CheckObject(loaded->root(), file_);
            });
    for (const std::string& path : ResourcesEndingIn(root, kAsset))
        Checking("resources/" + path + std::string(kAsset), [&] {
            // An asset that does not load ends here, so its record's reader is not run on it.
            if (!engine::Resources::Load<engine::DataAsset>(path)) return;
            for (const Record& record : kRecords)
                if (path == record.path) record.read();
        });
}

// The table of each offered language, read as the game reads it (the settings were read
// with the records).
void ContentCheck::CheckTextTables() {
    const ZUV::ZUVSettingsData& settings = ZUV::ZUVSettings::settings();
    for (const ZUV::Language language : settings.available_languages) {
        const std::string path = settings.localized_text_path.PathResource(language, true, false);
        Checking("resources/" + path, [&] {
            const auto table = engine::Resources::Load<engine::TextAsset>(path);
            // Taken after the load, so it tells whether TryParse itself logged anything. If the
            // count goes from 3 to 4 during the parse, the reader has already said what is wrong
            // and the general line below is left out; if it stays at 3, that line is the only
            // report.
            const int before = problems_;
            if (!table) engine::Log::Error("no text table for " + std::string(engine::EnumName(language)));
            else if (!ZUV::LocalizationText::TryParse(table->text(), settings.locale_text_format,
                                                      engine::EnumName(language)) &&
                     problems_ == before)
                engine::Log::Error("cannot be read: the settings' locale_text_format is " +
                                   engine::EnumToString(settings.locale_text_format));
        });
    }
}

}  // namespace app
