#pragma once

// The parsed form of a session script (docs/sessions.md): one ScriptCommand per command
// line, its action one of the commands below.

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/DeviceProfile.hpp"
#include "app/Duration.hpp"
#include "app/ObjectPath.hpp"
#include "engine/KeyCode.hpp"

namespace app::cmd {

struct Device {
    DeviceProfile profile;
};
/// Fields of the settings record, as written.
struct Settings {
    std::vector<std::pair<std::string, std::string>> fields;
};
struct PrefsSet {
    std::string key;
    std::variant<int, float, std::string> value;
};
struct PrefsDelete {
    std::string key;
};
struct Start {};
struct Run {
    Duration duration;
};
struct RunUntil {
    enum class Condition { Scene, Log };
    Condition condition = Condition::Scene;
    std::string text;  ///< the scene's name, or the text a logged line contains
    Duration timeout{10, Duration::Unit::Seconds};
};
struct Key {
    engine::KeyCode key = engine::KeyCode::None;
};
struct Click {
    ObjectPath path;
};
struct Call {
    ObjectPath path;
    std::string type, method;
    std::vector<nlohmann::json> args;
};
/// The tester's console commands of the scene loader.
struct SceneChange {
    enum class Kind { Switch, SwitchViaEmpty, Simulate };
    Kind kind = Kind::Switch;
    std::string scene;
    float duration = -1;  ///< below 0: the settings' transition duration
};
struct Ads {
    enum class Setting { Ready, Next };
    Setting setting = Setting::Ready;
    std::string kind;   ///< Banner, Interstitial or Rewarded
    std::string value;  ///< true/false, or completed/closed/failed
};
/// `name=value` pairs as written.
using FieldList = std::vector<std::pair<std::string, std::string>>;
/// The tester's console: an analytics event as the game would log it.
struct AnalyticsLog {
    std::string event;
    FieldList fields;
};
/// A value of the remote-configuration service.
struct RemoteSet {
    std::string key, value;
};
struct AppEvent {
    enum class Kind { Pause, Focus, Quit };
    Kind kind = Kind::Pause;
    bool value = true;
};
struct ExpectScene {
    std::string scene;
};
struct ExpectLoading {
    bool loading = false;
};
struct ExpectLog {
    std::string text;
};
struct ExpectNoLog {
    std::string text;
};
/// An event the analytics services were sent, with these parameters among its own.
struct ExpectAnalytics {
    std::string event;
    FieldList fields;
};
struct ExpectNoAnalytics {
    std::string event;
    bool after = false;  ///< only after the event the last `expect analytics` matched
};
struct ExpectPrefs {
    std::string key;
    std::optional<std::string> value;  ///< none: the key is absent
};
struct ExpectActive {
    ObjectPath path;
    bool active = true;
};
struct ExpectText {
    ObjectPath path;
    std::string text;
};
struct ExpectField {
    ObjectPath path;
    std::string type, field, value;
};
struct ExpectTimescale {
    float scale = 1;
};
struct Dump {
    std::optional<ObjectPath> path;
};

using Action =
    std::variant<Device, Settings, PrefsSet, PrefsDelete, Start, Run, RunUntil, Key, Click, Call, SceneChange, Ads,
                 AnalyticsLog, RemoteSet, AppEvent, ExpectScene, ExpectLoading, ExpectLog, ExpectNoLog, ExpectAnalytics,
                 ExpectNoAnalytics, ExpectPrefs, ExpectActive, ExpectText, ExpectField, ExpectTimescale, Dump>;

}  // namespace app::cmd

namespace app {

/// One command of a script, with the line it came from.
struct ScriptCommand {
    int line = 0;
    std::string text;  ///< the command as written, without its comment
    cmd::Action action;
};

}  // namespace app
