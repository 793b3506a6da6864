/*
 * Turns key and pointer lines of a script into commands and carries them out on the engine's
 * input. The parsers check each word, so the Do overloads pass key, position and pointer id on as
 * they are. Those overloads give no verdict and run no frame themselves, so several inputs can
 * fall between the same two frames.
 */
#include <cmath>

#include "app/ScriptLine.hpp"
#include "app/ScriptParserInput.hpp"
#include "app/ScriptSession.hpp"
#include "engine/Input.hpp"
#include "engine/PointerRaycaster.hpp"

// Input as a device gives it, which a recorded session replays: keys held and let go, and
// pointers at points of the screen.

namespace app {

namespace {

engine::KeyCode TakeHeldKey(ScriptLine& line) {
    const std::string name = line.Take("a key name (Escape, Space, A, ...)");
    const auto key = engine::EnumParse<engine::KeyCode>(name, true);
    // None is a real enumerator and would parse, so it is refused apart from unknown names.
    if (!key || *key == engine::KeyCode::None) line.Fail("no key " + ScriptLine::Quoted(name));
    return *key;
}

float TakeCoordinate(ScriptLine& line, std::string_view what) {
    const std::string word = line.Take(what);
    const auto number = ScriptLine::Number(word);
    // The finite test is separate because a word may parse to infinity or NaN, which is no place
    // on the screen.
    if (!number || !std::isfinite(*number)) line.Fail("expected " + std::string(what) + ", got " + ScriptLine::Quoted(word));
    return static_cast<float>(*number);
}

}  // namespace

cmd::Action ParseKeyDown(ScriptLine& line) { return cmd::KeyHold{TakeHeldKey(line), true}; }
cmd::Action ParseKeyUp(ScriptLine& line) { return cmd::KeyHold{TakeHeldKey(line), false}; }

cmd::Action ParsePointer(ScriptLine& line) {
    cmd::Pointer pointer;
    const std::string kind = line.Take("down, move or up");
    if (kind == "down") pointer.kind = cmd::Pointer::Kind::Down;
    else if (kind == "move") pointer.kind = cmd::Pointer::Kind::Move;
    else if (kind == "up") pointer.kind = cmd::Pointer::Kind::Up;
    else line.Fail("expected down, move or up, got " + ScriptLine::Quoted(kind));
    pointer.at.x = TakeCoordinate(line, "the x pixel");
    pointer.at.y = TakeCoordinate(line, "the y pixel");
    // The pointer's name is optional and comes last. Without a finger, id keeps the default that
    // cmd::Pointer gives it.
    if (line.TakeIf("finger")) {
        const float finger = TakeCoordinate(line, "the finger's number");
        // The number was read as a float, so fractions must be refused here: 2.5 differs from its
        // floor, 2, and fails, while 3 passes.
        if (finger < 0 || finger > 9 || finger != std::floor(finger)) line.Fail("expected a finger from 0 to 9");
        pointer.id = static_cast<int>(finger);
    } else {
        // The result is dropped on purpose: "mouse" and no word at all mean the same pointer.
        line.TakeIf("mouse");
    }
    return pointer;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::KeyHold& command) {
    // A key pressed here has no release of its own; that takes a separate command with down false.
    if (command.down) engine::Input::KeyPressed(command.key);
    else engine::Input::KeyReleased(command.key);
    return std::nullopt;
}

ScriptSession::Outcome ScriptSession::Do(const cmd::Pointer& command) {
    switch (command.kind) {
        case cmd::Pointer::Kind::Down: engine::PointerRaycaster::PointerDown(command.at, command.id); break;
        case cmd::Pointer::Kind::Move: engine::PointerRaycaster::PointerMove(command.at, command.id); break;
        case cmd::Pointer::Kind::Up: engine::PointerRaycaster::PointerUp(command.at, command.id); break;
    }
    return std::nullopt;
}

}  // namespace app
