/*
 * Reads the audio checks of a session script and plays them. Each Parse function turns the words
 * of a script line into a command and hands malformed words to line.Fail; the matching Do compares
 * that command with the audio groups, the Java bridge's call counts or the audio device when the
 * session reaches it. A check that holds gives an empty Verdict, otherwise one with the expected
 * and found texts. Group names are resolved while playing, so an unknown group is a failed check,
 * not a parse error.
 */
#include <cmath>

#include "app/FieldText.hpp"
#include "app/ScriptLine.hpp"
#include "app/ScriptParserAudio.hpp"
#include "app/ScriptSession.hpp"
#include "engine/AudioDevice.hpp"
#include "game/AudioController.hpp"
#include "platform/java/JavaBridge.hpp"
#include "platform/java/VibrationPlugin.hpp"

// The game's sound: what plays, the groups' volumes, the vibrations and the mixed level.

namespace app {

namespace {

// Both ends are allowed: "0" and "1" are taken, "1.5" goes to Fail. The return dereferences the
// number unchecked, so it relies on Fail not returning.
double TakeAudioLevel(ScriptLine& line, std::string_view what) {
    const std::string word = line.Take(what);
    const auto number = ScriptLine::Number(word);
    if (!number || *number < 0 || *number > 1) line.Fail("expected " + std::string(what) + " (0 to 1), got " + ScriptLine::Quoted(word));
    return *number;
}

// A group by its name ("FX", "VOICE", "MUSIC", "Id 3") or its index.
ZUV::Audio::AudioStreamContainer* FindAudioGroup(const std::string& name) {
    // Names win over indexes: a group whose name is itself a number is found here first.
    for (const auto& group : ZUV::AudioController::GetGroups())
        if (group->name() == name) return group.get();
    // Only a whole number serves as an index: "2" asks for group 2, while "2.5" ends as nullptr.
    if (const auto index = ScriptLine::Number(name); index && *index == std::floor(*index))
        return ZUV::AudioController::GetGroup(static_cast<int>(*index));
    return nullptr;
}

}  // namespace

cmd::Action ParseExpectSound(ScriptLine& line) {
    cmd::ExpectSound expect{line.Take("a sound name"), true, std::nullopt};
    expect.playing = line.TakeIf("playing");
    // One of the two words is required, so a false `playing` means that "stopped" was read.
    if (!expect.playing && !line.TakeIf("stopped")) line.Fail("expected sound NAME playing or sound NAME stopped");
    if (line.TakeIf("group")) expect.group = line.Take("an audio group (FX, VOICE, MUSIC)");
    return expect;
}

cmd::Action ParseExpectVolume(ScriptLine& line) {
    std::string group = line.Take("an audio group (FX, VOICE, MUSIC)");
    return cmd::ExpectVolume{std::move(group), static_cast<float>(TakeAudioLevel(line, "a volume"))};
}

cmd::Action ParseExpectVibrated(ScriptLine& line) {
    const std::string word = line.Take("a number of vibrations");
    const auto times = ScriptLine::Number(word);
    // "3" and "0" pass; "-1" and "2.5" are refused, so the cast below drops no fraction.
    if (!times || *times < 0 || *times != std::floor(*times))
        line.Fail("expected a whole number of vibrations, got " + ScriptLine::Quoted(word));
    return cmd::ExpectVibrated{static_cast<int>(*times)};
}

cmd::Action ParseExpectAudioLevel(ScriptLine& line) {
    const bool above = line.TakeIf("above");
    if (!above && !line.TakeIf("below")) line.Fail("expected audio-level above L or audio-level below L");
    return cmd::ExpectAudioLevel{static_cast<float>(TakeAudioLevel(line, "a level")), above};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectSound& command) {
    bool playing = false;
    if (command.group) {
        ZUV::Audio::AudioStreamContainer* group = FindAudioGroup(*command.group);
        if (!group) return Verdict{false, "an audio group " + *command.group, "none"};
        playing = group->IsSoundPlaying(command.name, true);
    } else {
        playing = ZUV::AudioController::IsSoundPlaying(command.name, true);
    }
    const auto state = [](bool on) { return std::string(on ? "playing" : "stopped"); };
    if (playing == command.playing) return Verdict{};
    return Verdict{false, "sound " + command.name + " " + state(command.playing), state(playing)};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectVolume& command) {
    const ZUV::Audio::AudioStreamContainer* group = FindAudioGroup(command.group);
    if (!group) return Verdict{false, "an audio group " + command.group, "none"};
    // The tolerance absorbs float rounding: an expected 0.5 matches 0.5004 but not 0.502.
    if (std::fabs(group->Volume() - command.volume) <= 1e-3f) return Verdict{};
    return Verdict{false, "volume " + FieldText::Number(command.volume), FieldText::Number(group->Volume())};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectVibrated& command) {
    using platform::java::JavaBridge;
    using platform::java::VibrationPlugin;
    // Both kinds of vibration call count towards one total. Nothing is reset or subtracted here,
    // so a later check compares against the running total, not the calls since the last check.
    const auto times = JavaBridge::CountCalls(VibrationPlugin::kClassName, "Vibrate") +
                       JavaBridge::CountCalls(VibrationPlugin::kClassName, "VibratePattern");
    if (static_cast<int>(times) == command.times) return Verdict{};
    return Verdict{false, std::to_string(command.times) + " vibrations", std::to_string(times)};
}

ScriptSession::Outcome ScriptSession::Do(const cmd::ExpectAudioLevel& command) {
    // Without an audio device the level is 0, so "below 0.1" holds and "above 0" fails.
    const float level = engine::AudioDevice::Exists() ? engine::AudioDevice::Get().lastLevel() : 0.0f;
    // Both comparisons are strict: a level equal to the bound fails either way.
    if (command.above ? level > command.level : level < command.level) return Verdict{};
    return Verdict{false, std::string("a mixed level ") + (command.above ? "above " : "below ") + FieldText::Number(command.level),
                   FieldText::Number(level)};
}

}  // namespace app
