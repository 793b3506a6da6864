/*
 * Checks that the names written in the content files lead to registered code, and that the
 * start-up hooks come in a fixed order. Collect walks the parsed JSON of each file into one Named,
 * whose sets keep a name used in many files just once. Types are then looked up directly and calls
 * through CallResolves.
 */
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Startup.hpp"
#include "engine/TypeRegistry.hpp"
#include "tests/support/GameFixture.hpp"

namespace {

namespace fs = std::filesystem;
using engine::Startup;
using engine::StartupStage;
using engine::TypeRegistry;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameSetupTest : public zuv::test::GameFixture {};

// What shipped content names: its components' types and its authored calls ("Type.Method").
struct Named {
    std::set<std::string> types;
    std::set<std::string> calls;
};

// Works on any depth of nesting: each node is searched for the two keys and then its children are
// walked, so calls inside a component's own data are found too.
void Collect(const nlohmann::json& node, Named& named) {
    if (node.is_object()) {
        // A component without a string "type" makes at() or get() throw, which fails the test
        // instead of skipping the entry.
        if (const auto components = node.find("components"); components != node.end() && components->is_array())
            for (const auto& component : *components) named.types.insert(component.at("type").get<std::string>());
        if (const auto method = node.find("method"); method != node.end() && method->is_string())
            named.calls.insert(method->get<std::string>());
    }
    if (node.is_structured())
        for (const auto& child : node) Collect(child, named);
}

// Every scene and every object template of the shipped content.
std::vector<fs::path> ShippedContentFiles(const fs::path& content) {
    // The scenes folder is read flat and without a filter, so whatever lies in it gets parsed as
    // JSON; resources are walked in depth, by file ending.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(content / "scenes")) files.push_back(entry.path());
    for (const auto& entry : fs::recursive_directory_iterator(content / "resources"))
        if (entry.path().string().ends_with(".template.json")) files.push_back(entry.path());
    return files;
}

// Splits at the last dot, so "A.B.Run" means method "Run" of type "A.B". A name without a dot
// counts as unresolved.
bool CallResolves(const std::string& call) {
    const auto dot = call.rfind('.');
    if (dot == std::string::npos) return false;
    const engine::TypeInfo* type = TypeRegistry::Find(call.substr(0, dot));
    return type && type->FindMethod(call.substr(dot + 1));
}

TEST_F(GameSetupTest, EveryTypeAndCallTheShippedContentNamesIsRegistered) {
    Named named;
    const auto files = ShippedContentFiles(contentDir().parent_path().parent_path() / "content");
    for (const auto& file : files) Collect(nlohmann::json::parse(ReadFile(file)), named);
    // A walk that read nothing would pass; these stand for the engine, the platform, each
    // framework layer and the game.
    for (const char* type :
         {"Canvas", "CarController", "WarningPanel", "LoadingIndicator", "LanguageText", "BannerPannelCollider",
          "RaceLoop", "ButtonInCarShop", "CarSelectionState", "MissionManager", "GoToSceneButton", "ScreenSwitch"})
        ASSERT_TRUE(named.types.count(type)) << type << " in none of " << files.size() << " files";

    // Misses are gathered before the check, so one run lists all the unknown names.
    std::vector<std::string> unknown;
    for (const auto& type : named.types)
        if (!TypeRegistry::Find(type)) unknown.push_back(type);
    for (const auto& call : named.calls)
        if (!CallResolves(call)) unknown.push_back(call);
    EXPECT_THAT(unknown, IsEmpty());
}

TEST_F(GameSetupTest, StartupHooksRunTheFrameworksFirstThenTheGames) {
    EXPECT_THAT(Startup::Names(StartupStage::BeforeSceneLoad), ElementsAre("SplashMovie.Play", "InAppUpdate.Init"));
    // The framework's two hooks must come before those of the game; the match is exact, so a new
    // hook has to be added here in its place.
    EXPECT_THAT(Startup::Names(StartupStage::AfterSceneLoad),
                ElementsAre("SceneLoaderBase.StaticAwake", "PauseManager.StaticAwake", "InitLocalization.Init",
                            "AdsManager.AwakeManager", "SmallBannerLifecycle.StaticAwake",
                            "AnalyticsFirebase.Subscribe", "TenjinProvider.Init", "GameMusic.StaticAwake"));
}

}  // namespace
