#pragma once

// The parsed form of a session script (docs/sessions.md): one ScriptCommand per command
// line, its action one of the commands below.

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "app/Comparison.hpp"
#include "app/DeviceProfile.hpp"
#include "app/Duration.hpp"
#include "app/FieldPath.hpp"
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
struct PrefsSave {};
struct Start {};
/// Waits on the wall clock for every download in flight, which the game then sees ended.
struct AwaitDownloads {};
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
/// A keyboard key going down and staying held (`keydown`), or coming up (`keyup`).
struct KeyHold {
    engine::KeyCode key = engine::KeyCode::None;
    bool down = true;
};
/// A pointer going down, moving or coming up at a point of the screen (pixels from the
/// lower-left), on what the hit test finds there: what a recorded session replays.
struct Pointer {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    glm::vec2 at{0, 0};
    int id = -1;  ///< the mouse, or a finger from 0
};
struct ExpectField {
    ObjectPath path;
    FieldPath field;
    std::string value;
    Comparison comparison;
};
/// A click on PATH; with `until`, clicks two frames apart until the field check holds (a check).
struct Click {
    ObjectPath path;
    std::optional<ExpectField> until;
};
/// A finger going down on PATH (`press`) or lifting from it (`release`), through the hit test.
struct Press {
    ObjectPath path;
    bool down = true;
};
/// `count` taps on PATH, one frame apart: down and up in one frame, a finger at a UI object's
/// centre or the mouse where the main camera shows a world object.
struct Tap {
    ObjectPath path;
    int count = 1;
};
/// An operation of PATH's component, or a class-level one (`call static`) without a path.
struct Call {
    std::optional<ObjectPath> path;
    std::string type, method;
    std::vector<nlohmann::json> args;
};
struct SetField {
    ObjectPath path;
    FieldPath field;
    std::string value;
};
struct Watch {
    ObjectPath path;
    std::string type, event;
};
/// A named value read from a field, from the preferences, or summed from numbers.
struct Let {
    struct FromField {
        ObjectPath path;
        FieldPath field;
    };
    struct FromPrefs {
        std::string key;
    };
    struct Sum {
        double left = 0, right = 0;  ///< right is subtracted when negative
    };
    std::string name;
    std::variant<Sum, FromField, FromPrefs> source;
};
/// A command whose words use values (${NAME}): read again with them when it plays.
struct WithValues {};
/// The tester's console commands of the scene loader.
struct SceneChange {
    enum class Kind { Switch, SwitchViaEmpty, Simulate };
    Kind kind = Kind::Switch;
    std::string scene;
    float duration = -1;  ///< below 0: the settings' transition duration
};
/// Programs the ad-mediation stand-in.
struct Ads {
    enum class Setting { Ready, Next, Fill, Debug };
    Setting setting = Setting::Ready;
    std::string kind;      ///< Banner, Interstitial or Rewarded (none for Debug)
    std::string value;     ///< true/false, completed/closed/failed, or the network's name
    std::string creative;  ///< Fill: the creative identifier, may be empty
};
/// Programs the stand-ins of the phone's review and update plug-ins.
struct Bridge {
    enum class Answer { ReviewShown, ReviewFailed, UpdateSkip, UpdateDownload, UpdateInstalled };
    Answer answer = Answer::ReviewShown;
    int bytes = 0;  ///< the update's size for UpdateDownload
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
    bool after = false;  ///< only after the line the last `expect log` matched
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
    Comparison comparison;
};
struct ExpectActive {
    ObjectPath path;
    bool active = true;
};
struct ExpectText {
    ObjectPath path;
    std::string text;
};
struct ExpectAbsent {
    ObjectPath path;
};
struct ExpectEnabled {
    ObjectPath path;
    std::string type;
    bool enabled = true;
};
struct ExpectSaves {
    int count = 0;
};
struct ExpectRaised {
    ObjectPath path;
    std::string type, event;
    int count = 0;
    /// For each of the last raises, oldest first: whether each argument was none.
    std::vector<std::vector<bool>> args;
};
struct ExpectTimescale {
    float scale = 1;
};
struct Dump {
    std::optional<ObjectPath> path;
};
/// The player's car driven as by its pedals and wheel (each -1..1) for a while.
struct Drive {
    float throttle = 0, steer = 0, brake = 0;
    Duration duration;
};
/// The autopilot: the player's car along the roads to PATH, stopping there (a check).
struct DriveTo {
    ObjectPath target;
    Duration timeout{30, Duration::Unit::Seconds};
};
/// PATH moved, at rest, to DISTANCE behind PATH2 (along PATH2's forward axis), facing as it does.
struct Place {
    ObjectPath path, target;
    float distance = 0;
};
struct ExpectNear {
    ObjectPath path, target;
    float distance = 0;
};
/// The player's car moves slower (or, `above`, faster) than `kmh` km/h.
struct ExpectSpeed {
    float kmh = 0;
    bool above = false;
};
/// The mouse over a world object as the main camera shows it (none: over nothing); with `tap`
/// it also goes down and up there (one tap of `Tap` on a world object).
struct Point {
    std::optional<ObjectPath> path;
    bool tap = false;
};
/// The sound `name` plays (or, `playing` false, does not), in `group` or in any group.
struct ExpectSound {
    std::string name;
    bool playing = true;
    std::optional<std::string> group;
};
/// The audio group's user volume is `volume`.
struct ExpectVolume {
    std::string group;
    float volume = 1;
};
/// The vibration plug-in was asked to vibrate `times` times so far.
struct ExpectVibrated {
    int times = 0;
};
/// The last mixed frame's level (root mean square, 0..1) is above (or below) `level`.
struct ExpectAudioLevel {
    float level = 0;
    bool above = true;
};
/// The race ghost at `path` drives (at its stored run's pose of the step it shows), or there is none.
struct ExpectGhost {
    ObjectPath path;
    bool driving = true;
};
/// The race replay at `path` plays, the player's car at the run's pose of the step it shows
/// (with `step`, that step; -1: the last), or it does not play.
struct ExpectReplay {
    ObjectPath path;
    bool playing = true;
    std::optional<int> step;
};
/// The race's stored best run, fit for `car` on this version, has fewer than `below` steps (none:
/// there is no such run).
struct ExpectBestRun {
    std::string race, car;
    std::optional<int> below;
};
/// The window's picture as a PNG file (a windowed session only).
struct Screenshot {
    std::string file;
};

using Action =
    std::variant<Device, Settings, PrefsSet, PrefsDelete, PrefsSave, Start, AwaitDownloads, Run, RunUntil, Key, KeyHold, Pointer, Click, Press, Tap, Call,
                 SetField, Watch, Let, WithValues, SceneChange, Ads, Bridge, AnalyticsLog, RemoteSet, AppEvent, ExpectScene,
                 ExpectLoading, ExpectLog, ExpectNoLog, ExpectAnalytics, ExpectNoAnalytics, ExpectPrefs, ExpectActive,
                 ExpectAbsent, ExpectEnabled, ExpectText, ExpectField, ExpectSaves, ExpectRaised, ExpectTimescale, Dump,
                 Screenshot, Drive, DriveTo, Place, ExpectNear, ExpectSpeed, Point, ExpectSound, ExpectVolume,
                 ExpectVibrated, ExpectAudioLevel, ExpectGhost, ExpectReplay, ExpectBestRun>;

}  // namespace app::cmd

namespace app {

/// One command of a script, with the line it came from.
struct ScriptCommand {
    int line = 0;
    std::string text;  ///< the command as written, without its comment
    cmd::Action action;
};

}  // namespace app
