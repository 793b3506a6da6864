#pragma once

// The OpenGL the renderer draws with: OpenGL 3.3 core on the desktop (through libepoxy),
// WebGL 2 (OpenGL ES 3.0) in the browser. One set of shaders serves both: each source starts
// with the platform's prelude and is GLSL 3.30 / GLSL ES 3.00 alike after it.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace engine::render {

#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslPrelude = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
inline constexpr const char* kGlslPrelude = "#version 330 core\n";
#endif

}  // namespace engine::render
