/*
 * Builds a session script in memory from window input and frame ticks, and writes it to disk at
 * the end. Frames are counted until something worth a line happens; the count then goes out as a
 * run line ahead of the input, or is replaced by a wait when the scene has changed. Input has to
 * be reported before the frame that uses it, and AfterFrame once per frame, or the recorded order
 * would not match the play.
 */
#include "app/SessionRecorder.hpp"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/EnumTable.hpp"
#include "engine/Prefs.hpp"
#include "engine/SceneManager.hpp"
#include "engine/render/Window.hpp"
#include "gameplay/race/RaceCoinsSystem.hpp"

namespace app {
namespace {

using Kind = engine::render::WindowInput::Kind;

// Pixels to two decimals, as the session language reads them back.
std::string Coordinate(float value) {
    const long hundredths = std::lround(value * 100);
    // The sign is kept apart because the whole part may be 0: -0.5 gives -50 hundredths and
    // "-0.50". It is taken after rounding, so -0.001 becomes "0.00".
    const std::string sign = hundredths < 0 ? "-" : "";
    const long whole = std::labs(hundredths) / 100, rest = std::labs(hundredths) % 100;
    // The rest is padded to two digits: 1205 hundredths give "12.05", not "12.5".
    return sign + std::to_string(whole) + "." + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string FpsText(double value) {
    std::ostringstream text;
    // A stream drops trailing zeros, so 30 is written as "30", where std::to_string would give
    // "30.000000".
    text << value;
    return text.str();
}

std::string PointerName(int id) { return id < 0 ? "mouse" : "finger " + std::to_string(id); }

std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

}  // namespace

SessionRecorder::SessionRecorder(std::filesystem::path file, int width, int height, bool landscape, double fps,
                                 std::optional<std::uint32_t> seed)
    : file_(std::move(file)), fps_(fps) {
    // What playback must be given to step as the recording did.
    std::string options;
    // Each option starts with a space, which also parts it from "play it with". At 30 frames a
    // second and seed 7 the line ends in "play it with --fps 30 --seed 7."
    if (fps != 60) options += " --fps " + FpsText(fps);
    if (seed) options += " --seed " + std::to_string(*seed);
    lines_.push_back("# Recorded in the window" + (options.empty() ? "" : "; play it with" + options) + ".");
    if (landscape) lines_.push_back("device orientation=landscape");
    lines_.push_back("device width=" + std::to_string(width) + " height=" + std::to_string(height));
    lines_.push_back("start");
}

void SessionRecorder::FlushFrames() {
    // Two inputs with no frame between them thus stay on adjacent lines.
    if (frames_ == 0) return;
    lines_.push_back("run " + std::to_string(frames_) + (frames_ == 1 ? " frame" : " frames"));
    frames_ = 0;
}

void SessionRecorder::Heard(const engine::render::WindowInput& input) {
    // Returning before the flush keeps a hover from splitting the frame count into two run lines.
    if (input.kind == Kind::PointerMove && !down_.contains(input.pointerId)) return;  // a hover only
    FlushFrames();
    const std::string where = Coordinate(input.at.x) + " " + Coordinate(input.at.y) + " " + PointerName(input.pointerId);
    switch (input.kind) {
        case Kind::KeyDown: lines_.push_back("keydown " + std::string(engine::EnumName(input.key))); break;
        case Kind::KeyUp: lines_.push_back("keyup " + std::string(engine::EnumName(input.key))); break;
        case Kind::PointerDown:
            // From here until its release, this pointer's moves are written as drags.
            down_.insert(input.pointerId);
            lines_.push_back("pointer down " + where);
            break;
        case Kind::PointerMove: lines_.push_back("pointer move " + where); break;
        case Kind::PointerUp:
            down_.erase(input.pointerId);
            lines_.push_back("pointer up " + where);
            break;
    }
}

void SessionRecorder::AfterFrame() {
    ++frames_;
    const std::string scene = ActiveScene();
    // scene_ starts empty, so the first frame in a named scene also writes a wait.
    if (scene == scene_) return;
    // Waited for rather than counted, so that the script reads as the player's steps.
    const auto seconds = static_cast<long>(std::ceil(static_cast<double>(frames_) / fps_)) + 10;
    lines_.push_back("run until scene " + scene + " timeout " + std::to_string(seconds) + "s");
    // The wait covers these frames; leaving them counted would play them twice.
    frames_ = 0;
    scene_ = scene;
}

bool SessionRecorder::Finish() {
    // The closing checks are added once; a later call returns without touching the file.
    if (finished_) return true;
    finished_ = true;
    FlushFrames();
    lines_.push_back("expect scene " + ActiveScene());
    // A missing key is recorded as absent, so playback can tell it from a stored balance.
    if (engine::Prefs::HasKey(Race::RaceCoinsSystem::RACE_COINS_PATH))
        lines_.push_back("expect prefs " + std::string(Race::RaceCoinsSystem::RACE_COINS_PATH) + " " +
                         std::to_string(Race::RaceCoinsSystem::GetCoins()));
    else
        lines_.push_back("expect prefs " + std::string(Race::RaceCoinsSystem::RACE_COINS_PATH) + " absent");
    std::ofstream out(file_);
    for (const std::string& line : lines_) out << line << "\n";
    // Closing flushes the buffer, so a failed write shows in the stream's state before it is
    // tested. A failed open shows there too.
    out.close();
    if (out) return true;
    std::cerr << "zuv-game: cannot write the recorded session " << file_ << "\n";
    return false;
}

}  // namespace app
