#pragma once

#include "app/ScriptCommand.hpp"

namespace app {

class ScriptLine;

/// `expect sound NAME playing|stopped [group G]`
cmd::Action ParseExpectSound(ScriptLine& line);
/// `expect volume GROUP V`
cmd::Action ParseExpectVolume(ScriptLine& line);
/// `expect vibrated N`
cmd::Action ParseExpectVibrated(ScriptLine& line);
/// `expect audio-level above|below L`
cmd::Action ParseExpectAudioLevel(ScriptLine& line);

}  // namespace app
