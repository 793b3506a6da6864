/*
 * Plays scripts against a live session, many with lines meant to fail, to pin down the script
 * checks and their messages. A test component, Meter, is registered under its script names and
 * placed in the lobby scene that SetUp writes; scripts call its methods, then look at fields,
 * events and preferences. Check takes cases of a script, an exit code and pieces of output. The
 * code is 0 when the checks pass, 1 when a check fails, and 2 when a line is faulty or cannot be
 * played. Numbers such as "FAIL 6" are script lines, so inserting a line shifts those below it.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Prefs.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/TypeRegistry.hpp"
#include "foundation/events/SafeEvent.hpp"
#include "foundation/scheduling/NextFrameCall.hpp"
#include "tests/app/SessionFixture.hpp"

namespace {

// A component with what the checks below read: numbers, a record-like map, references and
// an event with an object argument.
struct Meter : engine::Component {
    int level = 0;
    float ratio = 0;
    // The map is ordered by key, so a failed check prints blue before red whatever order the scene
    // has.
    std::map<std::string, int> prices;
    engine::Ref<engine::SceneObject> target;
    std::vector<engine::Ref<engine::SceneObject>> targets;
    engine::Ref<engine::Text> caption;
    // Its two arguments fix the size of an args group in a script: a number with a null object
    // reads as set,none.
    ZUV::SafeEvent<void(int, engine::SceneObject*)> changed;

    // A script gives the object by path, or null for none; listeners then get a plain pointer,
    // which is null for an empty reference.
    void Raise(int value, engine::Ref<engine::SceneObject> at) { changed.Invoke(value, at.get()); }
    void Aim(engine::Ref<engine::SceneObject> at) { target = at; }
    // The object outlives this call and can still be found until a frame has run, which the absent
    // check relies on.
    void Vanish() { engine::SceneObject::Destroy(&gameObject()); }
    void Switch(bool on) { set_enabled(on); }
    void Save(int writes) {
        // Asks for several saves within one frame, to show that they end up as a single one.
        for (int i = 0; i < writes; ++i) ZUV::NextFrameCall::SavePrefs();
    }
    // Reads the stored amount and writes back the difference: 500 coins less a price of 300 leaves
    // 200.
    void Spend(int coins) { engine::Prefs::SetInt("Coins", engine::Prefs::GetInt("Coins") - coins); }
};

// The tests lean on these values: level 5, ratio 0.5, prices 300 and 500, Hidden inactive, and
// targets in the order Menu, Hidden. References are written here by id, whereas scripts use object
// paths and failed checks print object names. Buy has the Button for the click that the watch test
// counts.
constexpr const char* kChecksLobby = R"({ "objects": [
  { "name": "Menu", "id": "menu", "components": [ { "type": "Probe" } ], "children": [
    { "name": "Play", "components": [ { "type": "Probe", "fields": { "label": "Play now" } } ] },
    { "name": "Hidden", "id": "hidden", "active": false } ] },
  { "name": "Gauge", "components": [ { "type": "Meter", "fields": {
      "level": 5, "ratio": 0.5, "prices": { "red": 300, "blue": 500 },
      "target": "menu", "targets": ["menu", "hidden"], "caption": "title" } } ] },
  { "name": "Title", "id": "title", "rect": {}, "components": [ { "type": "Text", "fields": { "text": "Car Driving" } } ] },
  { "name": "Buy", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ] } ] })";

class ScriptChecksTest : public zuv::test::SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        // Queued before a test starts its session, because the lobby scene names the Meter type.
        // The strings are what scripts and scenes say, so renaming one breaks them even if the
        // member keeps its name.
        options.registrations.push_back([] {
            engine::TypeRegistry::RegisterComponent<Meter>("Meter")
                .Field("level", &Meter::level)
                .Field("ratio", &Meter::ratio)
                .Field("prices", &Meter::prices)
                .Field("target", &Meter::target)
                .Field("targets", &Meter::targets)
                .Field("caption", &Meter::caption)
                .Event("changed", &Meter::changed)
                .Method("Raise", &Meter::Raise)
                .Method("Aim", &Meter::Aim)
                .Method("Vanish", &Meter::Vanish)
                .Method("Switch", &Meter::Switch)
                .Method("Save", &Meter::Save)
                .Method("Spend", &Meter::Spend);
        });
        Write("scenes/Lobby.json", kChecksLobby);
    }
};

TEST_F(ScriptChecksTest, AbsentSeesADestructionOnlyOnceItIsDone) {
    Check({
        {"start\ncall Gauge Meter.Vanish\nexpect absent Gauge\nrun 1 frame\nexpect absent Gauge\n"
         "expect absent Menu\nexpect absent Menu/Hidden\nexpect absent Menu/Nothing",
         1,
         {"FAIL 3: expected no object at Gauge, got an active object",
          "ok 5:", "FAIL 6: expected no object at Menu, got an active object",
          "FAIL 7: expected no object at Menu/Hidden, got an inactive object", "ok 8:"}},
    });
}

TEST_F(ScriptChecksTest, EnabledReadsTheComponentsOwnFlag) {
    // A missing object or component is a failed check with code 1, and the message lists the
    // components the object does have. A type that was never registered is an error with code 2. A
    // word other than true or false is refused before anything plays, so that script needs no
    // start.
    Check({
        {"start\nexpect enabled Gauge Meter true\ncall Gauge Meter.Switch false\nexpect enabled Gauge Meter false\n"
         "expect enabled Gauge Meter true\nexpect enabled Menu Meter true\nexpect enabled Nowhere Meter true",
         1,
         {"ok 2:", "ok 4:", "FAIL 5: expected the Meter of Gauge enabled, got disabled",
          "FAIL 6: expected Menu to have a Meter, got Transform, Probe",
          "FAIL 7: expected an object at Nowhere, got none"}},
        {"start\nexpect enabled Gauge Nobody true", 2, {"error 2: no component type \"Nobody\" is registered"}},
        {"expect enabled Gauge Meter maybe", 2, {"error 1: expected true or false for enabled"}},
    });
}

// Writes in one frame fold into one save at the next; quitting saves after the quit hooks.
TEST_F(ScriptChecksTest, SavesCountsTheStoresSavesSinceTheLastCheck) {
    Check({
        {"start\ncall Gauge Meter.Save 5\nexpect saves 0\nrun 1 frame\nexpect saves 1\nexpect saves 1\n"
         "call Gauge Meter.Save 1\nrun 3 frames\ncall Gauge Meter.Save 2\nrun 1 frame\nexpect saves 2\n"
         "app quit\nexpect saves 1",
         1,
         {"ok 3:", "ok 5:", "FAIL 6: expected 1 saves of the preferences since the last check, got 0",
          "ok 11:", "ok 13:"}},
        {"expect saves -1", 2, {"error 1: a number of saves is 0 or more"}},
    });
}

TEST_F(ScriptChecksTest, NoLogAfterLooksOnlyPastTheLastExpectedLine) {
    Check({
        {"start\ncall Menu Probe.Say first\nexpect log first\nexpect no-log first after\n"
         "call Menu Probe.Say first\nexpect no-log first after\nexpect no-log first\nexpect no-log never after",
         1,
         {"ok 4:", "FAIL 6: expected no line containing \"first\" after the last expected one, got \"first\"",
          "FAIL 7: expected no line containing \"first\", got \"first\"", "ok 8:"}},
        {"expect no-log first later", 2, {"error 1: unexpected \"later\""}},
    });
}

TEST_F(ScriptChecksTest, ComparesFieldsAndPreferencesAsNumbers) {
    // above and below are strict, so 5 is not above 5, while at-least and at-most accept equal
    // values, as with ratio 0.5. An int field may be compared with a fraction: 5 against 4.5. A
    // preference that is text or absent fails the check, since its type is known only from the
    // store, but comparing a field registered as text is an error.
    Check({
        {"start\nexpect field Gauge Meter.level above 4\nexpect field Gauge Meter.level above 5\n"
         "expect field Gauge Meter.level below 6\nexpect field Gauge Meter.level at-least 5\n"
         "expect field Gauge Meter.level at-most 4.5\nexpect field Gauge Meter.ratio at-most 0.5\n"
         "expect field Gauge Meter.prices.blue above 300\nexpect field Gauge Meter.prices.red below 300",
         1,
         {"ok 2:", "FAIL 3: expected Meter.level of Gauge above 5, got 5",
          "ok 4:", "ok 5:", "FAIL 6: expected Meter.level of Gauge at most 4.5, got 5",
          "ok 7:", "ok 8:", "FAIL 9: expected Meter.prices.red of Gauge below 300, got 300"}},
        {"prefs set Coins int 500\nprefs set Volume float 0.8\nprefs set Name text car\n"
         "expect prefs Coins at-least 500\nexpect prefs Coins below 500\nexpect prefs Volume above 0.5\n"
         "expect prefs Name above 1\nexpect prefs Gone at-most 1",
         1,
         {"ok 4:", "FAIL 5: expected prefs Coins below 500, got 500 (int)",
          "ok 6:", "FAIL 7: expected prefs Name above 1, got \"car\" (text)",
          "FAIL 8: expected prefs Gone at most 1, got absent"}},
        {"expect field Gauge Meter.level above many", 2, {"error 1: expected a number to compare with, got \"many\""}},
        {"start\nexpect field Title Text.text above 1", 2, {"error 2: Text.text is not a number"}},
        // A comparison word alone is a value like any other.
        {"start\nexpect field Menu/Play Probe.label above",
         1,
         {"FAIL 2: expected Probe.label of Menu/Play = \"above\", got \"Play now\""}},
    });
}

TEST_F(ScriptChecksTest, FieldPathsReachIntoRecordsAndLists) {
    // A negative index counts from the end, so with two targets [-1] and [1] are both Hidden. A
    // key or index that does not exist fails the check and prints the whole value, which shows
    // what could have been asked for. An empty part, as in prices..red, is a fault of the line
    // itself.
    Check({
        {"start\nexpect field Gauge Meter.prices.red 300\nexpect field Gauge Meter.targets[1] Hidden\n"
         "expect field Gauge Meter.targets[-1] Hidden\nexpect field Gauge Meter.prices.green 1\n"
         "expect field Gauge Meter.targets[2] Menu",
         1,
         {"ok 2:", "ok 3:", "ok 4:",
          "FAIL 5: expected Meter.prices.green of Gauge, got no such part of {\"blue\":500,\"red\":300}",
          "FAIL 6: expected Meter.targets[2] of Gauge, got no such part of [\"Menu\",\"Hidden\"]"}},
        {"start\nexpect field Gauge Meter.prices..red 1", 2, {"error 2: expected Type.field (with .member or [index]"}},
    });
}

TEST_F(ScriptChecksTest, ValuesComeFromFieldsPreferencesAndSums) {
    // In the first script BEFORE is 500 and ID is red, so PRICE reads prices.red, 300. Spend
    // leaves 200 coins, and LEFT is 500 - 300 = 200. MORE is 200.5, which level 5 is below. A
    // value may also be part of a word: bought${ID} becomes boughtred. BEFORE has to be taken
    // ahead of the Spend call, or LEFT would come out as -100.
    Check({
        {"prefs set Coins int 500\nprefs set Id text red\nstart\nlet BEFORE prefs Coins\nlet ID prefs Id\n"
         "let PRICE Gauge Meter.prices.${ID}\ncall Gauge Meter.Spend ${PRICE}\nlet LEFT ${BEFORE} - ${PRICE}\n"
         "expect prefs Coins ${LEFT}\nexpect prefs Coins 200\nlet MORE ${LEFT} + 0.5\n"
         "expect field Gauge Meter.level below ${MORE}\nprefs set bought${ID} int 1\nexpect prefs boughtred 1\n"
         "let NAME Menu/Play Probe.label\ncall Menu Probe.Say \"said ${NAME}\"\nexpect log \"said Play now\"",
         0,
         {"ok 9: expect prefs Coins ${LEFT}", "ok 12:", "ok 14:", "ok 17:"}},
        // A value that cannot be read fails there; using it later ends the session.
        {"start\nlet GONE Nowhere Meter.level\nlet NONE prefs Missing\nexpect field Gauge Meter.level ${GONE}",
         2,
         {"FAIL 2: expected an object at Nowhere, got none", "FAIL 3: expected prefs Missing, got absent",
          "error 4: the value GONE is not set: its let failed"}},
        {"expect prefs Coins ${NEVER}\nlet X 1 + 2\nlet ${X} 3 + 4\nexpect prefs ${X Coins\n"
         "let Y 1 * 2\nlet Z one + 2\nlet 9lives prefs A",
         2,
         {"error 1: no let before this line gives the value NEVER", "error 3: a value's name is letters",
          "error 4: a value is written ${NAME}", "error 5: expected + or -, got \"*\"",
          "error 6: expected a number to add to, got \"one\"", "error 7: a value's name is letters"}},
        {"start\nlet T Title Text.text\nlet N ${T} + 1",
         2,
         {"error 3: expected a number to add to, got \"Car Driving\""}},
        // A line with values keeps its command's place around the start.
        {"let X 1 + 2\ncall Menu Probe.Say ${X}\nstart\ndevice width=${X}", 2,
         {"error 2: needs the running game", "error 4: device, settings and remote set come before start"}},
    });
}

TEST_F(ScriptChecksTest, PathsFollowReferenceFields) {
    // A part such as @Meter.target steps to the object that the field refers to, and the path goes
    // on from there, so Gauge/@Meter.target/Play is Menu/Play. An index past the end or an object
    // without a Meter gives no object, and the check fails. A field that is no reference, a list
    // without an index or an index on a single reference is an error with code 2. Aim changes the
    // field during play, and the next check sees the new object.
    Check({
        {"start\nexpect text Gauge/@Meter.caption \"Car Driving\"\nexpect active Gauge/@Meter.target/Play true\n"
         "expect active Gauge/@Meter.targets[-1] false\nexpect active Gauge/@Meter.targets[0]/Play true\n"
         "expect active Gauge/@Meter.targets[2] true\nexpect text Menu/@Meter.caption x",
         1,
         {"ok 2:", "ok 3:", "ok 4:", "ok 5:", "FAIL 6: expected Gauge/@Meter.targets[2] active, got no object there",
          "FAIL 7: expected an object at Menu/@Meter.caption, got none"}},
        // An object argument is given by its path.
        {"start\ncall Gauge Meter.Aim Menu/Play\nexpect field Gauge Meter.target Play\n"
         "call Gauge Meter.Aim Gauge/@Meter.caption\nexpect field Gauge Meter.target Title\n"
         "call Gauge Meter.Aim Nowhere",
         2,
         {"ok 3:", "ok 5:", "error 6: bad argument for Meter.Aim: no object at Nowhere"}},
        {"start\nexpect active Gauge/@Meter.level true",
         2,
         {"error 2: cannot play this line: Meter.level is not a registered reference field"}},
        {"start\nexpect active Gauge/@Meter.targets true",
         2,
         {"error 2: cannot play this line: Meter.targets is a list of references: give an index, Meter.targets[0]"}},
        {"start\nexpect active Gauge/@Meter.target[0] true",
         2,
         {"error 2: cannot play this line: Meter.target is one reference, not a list"}},
    });
}

TEST_F(ScriptChecksTest, WatchCountsRaisesAndTellsNoneArguments) {
    Check({
        {"start\nwatch Gauge Meter.changed\ncall Gauge Meter.Raise 1 Menu\ncall Gauge Meter.Raise 2 null\n"
         "expect raised Gauge Meter.changed 2\nexpect raised Gauge Meter.changed 2 args set,none\n"
         "expect raised Gauge Meter.changed 2 args set,set set,none\nexpect raised Gauge Meter.changed 2 args set,set\n"
         "expect raised Gauge Meter.changed 3\nwatch Gauge Meter.changed\nexpect raised Gauge Meter.changed 0",
         1,
         {"ok 5:", "ok 6:", "ok 7:",
          "FAIL 8: expected Meter.changed of Gauge raised 2 times, the last with args set,set, got 2 times, the last "
          "with args set,none",
          "FAIL 9: expected Meter.changed of Gauge raised 3 times, got 2 times", "ok 11:"}},
        // A content call list is an event too: a click on the button raises it.
        {"start\nwatch Buy Button.onClick\nclick Buy\nexpect raised Buy Button.onClick 0\nrun 1 frame\n"
         "expect raised Buy Button.onClick 1",
         0,
         {"ok 4:", "ok 6:"}},
        {"start\nwatch Nowhere Meter.changed", 1, {"FAIL 2: expected an object at Nowhere, got none"}},
        {"start\nwatch Gauge Meter.level", 2, {"error 2: Meter has no registered event \"level\""}},
        {"start\nexpect raised Gauge Meter.changed 0",
         2,
         {"error 2: not watched: put watch Gauge Meter.changed before it"}},
        {"start\nwatch Gauge Meter.changed\nexpect raised Gauge Meter.changed 0 args set",
         2,
         {"error 3: more raises' arguments than raises"}},
        {"start\nwatch Gauge Meter.changed\ncall Gauge Meter.Raise 1 Menu\nexpect raised Gauge Meter.changed 1 args "
         "set",
         2,
         {"error 4: Meter.changed has 2 arguments, got 1"}},
        {"expect raised Gauge Meter.changed 1 args maybe", 2, {"error 1: expected an argument none|set"}},
    });
}

TEST_F(ScriptChecksTest, SetFieldChangesAuthoredValues) {
    Check({
        {"start\nset field Gauge Meter.level 7\nexpect field Gauge Meter.level 7\nset field Gauge Meter.prices.red 1\n"
         "expect field Gauge Meter.prices.red 1\nexpect field Gauge Meter.prices.blue 500\n"
         "set field Gauge Meter.target Menu/Play\nexpect active Gauge/@Meter.target true\n"
         "set field Gauge Meter.target none\nexpect active Gauge/@Meter.target true\n"
         "set field Gauge Meter.targets \"[\\\"Title\\\"]\"\nexpect text Gauge/@Meter.targets[0] \"Car Driving\"\n"
         "set field Nowhere Meter.level 1",
         1,
         {"ok 3:", "ok 5:", "ok 6:", "ok 8:", "FAIL 10: expected Gauge/@Meter.target active, got no object there",
          "ok 12:", "FAIL 13: expected an object at Nowhere, got none"}},
        {"start\nset field Gauge Meter.level high", 2, {"error 2: not a value of Meter.level: \"high\""}},
        {"start\nset field Gauge Meter.level 1e12", 2, {"error 2: Meter.level: not a whole number"}},
        {"start\nset field Gauge Meter.target Nowhere", 2, {"error 2: Meter.target: no object at Nowhere"}},
        {"start\nset field Gauge Meter.targets[0] Title", 2, {"error 2: a reference field is set whole"}},
        {"set field Gauge Meter.level 1", 2, {"error 1: needs the running game"}},
    });
}

TEST_F(ScriptChecksTest, CallStaticReachesClassLevelOperations) {
    // SetPause true brings the time scale to 0, and TogglePause then brings it back to 1.
    // Class-level operations have a registration of their own: Probe.Say works through an object
    // in other tests but is unknown to call static. A wrong number or type of arguments is an
    // error with code 2, not a failed check.
    Check({
        {"settings scene_loader_debug=true\nstart\ncall static PauseManager.SetPause true\nexpect timescale 0\n"
         "call static PauseManager.TogglePause\nexpect timescale 1\nexpect log \"App pause unlocked\"",
         0,
         {"ok 4:", "ok 6:", "ok 7:"}},
        {"start\ncall static Probe.Say hello", 2, {"error 2: no class-level operation \"Probe.Say\" is registered"}},
        {"start\ncall static PauseManager.SetPause", 2, {"error 2: PauseManager.SetPause takes 1 arguments, got 0"}},
        {"start\ncall static PauseManager.SetPause maybe", 2, {"error 2: bad argument for PauseManager.SetPause"}},
    });
}

}  // namespace
