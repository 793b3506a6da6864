/*
 * Replays prepared scene and UI lists through bare OpenGL and counts the draw calls. The
 * constructor makes the window, context, programs and shared buffers; Frame then sends each view
 * through Objects, Line and Triangles and ends with the screen's UI. Meshes are built on first use
 * and cached by key, while instance matrices, line ribbons and UI vertices are uploaded again for
 * each draw. The helpers rely on the program and the blend and depth state that Frame has set, so
 * their order matters. The GL context must be current on the calling thread.
 */
#pragma once
// The least a program can do to draw a frame's lists: its own SDL window and OpenGL 3.3
// context, two small shaders whose uniforms are looked up once, and the engine renderer's
// passes and draw calls (per view: opaque instanced draws, lines, see-through draws, then the
// screen's UI, one call per batch). The renderer's peer in RenderBench.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlyphAtlas.hpp"
#include "engine/render/MeshData.hpp"
#include "engine/render/SceneDraws.hpp"
#include "engine/render/UiMesh.hpp"

namespace bench {

class MinimalGl {
public:
    /// A window of `width`×`height` without vsync; throws when there is none.
    MinimalGl(int width, int height) : width_(width), height_(height) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        // SDL reads these attributes when the window and context are made, so they must be set
        // first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("peer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL);
        // A failed window leaves the context null as well, so the one check below reports either
        // failure.
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (!context_) throw std::runtime_error(SDL_GetError());
        // With vsync on, the swap would wait for the display and a timed frame would measure that
        // wait.
        SDL_GL_SetSwapInterval(0);
        mesh_ = Link(kMeshVertex, kMeshFragment);
        ui_ = Link(kUiVertex, kUiFragment);
        viewProjection_ = glGetUniformLocation(mesh_, "uViewProjection");
        color_ = glGetUniformLocation(mesh_, "uColor");
        light_ = glGetUniformLocation(mesh_, "uLight");
        transform_ = glGetUniformLocation(ui_, "uTransform");
        glGenBuffers(1, &instances_);
        glGenVertexArrays(1, &uiArray_);
        glGenBuffers(1, &uiBuffer_);
        glBindVertexArray(uiArray_);
        // An attribute pointer records the buffer bound at that moment, so the bind comes first.
        // Later uploads refill the same buffer and the vertex array stays valid.
        glBindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
        Attribute(0, 2, sizeof(engine::render::UiVertex), offsetof(engine::render::UiVertex, position));
        // The last argument puts the colour at location 2, where the UI shader reads it; index 1
        // is then ignored.
        Attribute(1, 4, sizeof(engine::render::UiVertex), offsetof(engine::render::UiVertex, color), 0, 2);
        glBindVertexArray(0);
    }
    ~MinimalGl() {
        // These deletes need a live context, so the context and its window go after them.
        for (const Shape& s : shapes_) {
            glDeleteBuffers(1, &s.vertices);
            glDeleteBuffers(1, &s.indices);
            glDeleteVertexArrays(1, &s.array);
        }
        glDeleteBuffers(1, &instances_);
        glDeleteBuffers(1, &uiBuffer_);
        glDeleteVertexArrays(1, &uiArray_);
        glDeleteProgram(mesh_);
        glDeleteProgram(ui_);
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // The window, context and GL names have one owner; a copy would release them twice.
    MinimalGl(const MinimalGl&) = delete;
    MinimalGl& operator=(const MinimalGl&) = delete;

    /// Draws the lists and shows them: the draw calls made.
    int Frame(const engine::render::SceneDraws& scene, const engine::render::UiMesh& ui) {
        glViewport(0, 0, width_, height_);
        // The first view's colour clears the whole window, or black when there are no views.
        const engine::Color clear = scene.views.empty() ? engine::Color{0, 0, 0, 1} : scene.views.front().clear;
        glClearColor(clear.r, clear.g, clear.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        int calls = 0;
        glUseProgram(mesh_);
        glEnable(GL_DEPTH_TEST);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUniform3fv(light_, 1, glm::value_ptr(scene.lighting.direction));
        for (const engine::render::View& view : scene.views) {
            // A depth clear does nothing while depth writes are off, and the see-through and
            // canvas draws of the view before may have left them off.
            glDepthMask(GL_TRUE);
            // Each view starts with fresh depth but keeps the colours so far, so it draws over the
            // views before it.
            glClear(GL_DEPTH_BUFFER_BIT);
            glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
            calls += Objects(scene, false);
            for (const engine::render::LineDraw& line : scene.lines) calls += Line(line);
            calls += Objects(scene, true);
            // The UI program has not been selected yet, so the next view still finds the mesh
            // program in use.
            if (scene.canvases.empty()) continue;
            glUseProgram(ui_);
            glEnable(GL_BLEND);
            // Canvases are tested against the scene's depth but do not write it. Triangles of one
            // canvas share a plane, and under the default less-than test written depth would
            // reject those drawn later.
            glDepthMask(GL_FALSE);
            for (const engine::render::CanvasDraw& canvas : scene.canvases)
                calls += Triangles(canvas.mesh, view.viewProjection * canvas.model);
            glUseProgram(mesh_);
        }
        // Without the depth test the screen's UI lands on top of every view.
        glDisable(GL_DEPTH_TEST);
        // The clear at the start of the next frame needs depth writes on.
        glDepthMask(GL_TRUE);
        glUseProgram(ui_);
        glEnable(GL_BLEND);
        // Maps pixels to the window with the origin at the bottom left: in 800×600, the point
        // (400, 300) lands in the centre.
        calls += Triangles(ui, glm::ortho(0.0f, float(width_), 0.0f, float(height_)));
        glDisable(GL_BLEND);
        glBindVertexArray(0);
        SDL_GL_SwapWindow(window_);
        return calls;
    }

private:
    // One mesh on the GPU. A zero array means nothing has been uploaded yet; count is the number
    // of indices, not triangles.
    struct Shape {
        engine::render::MeshKey key;
        unsigned array = 0, vertices = 0, indices = 0;
        int count = 0;
    };

    // A mat4 attribute takes four locations, one per column, so aModel fills 3 to 6.
    static constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
out vec3 vNormal;
void main() {
    vNormal = mat3(aModel) * aNormal;
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
})";
    // Brightness runs from 0.3 edge-on to 1.0 face-on. The abs lights both sides alike: a dot
    // product of -0.5 gives 0.3 + 0.7 × 0.5 = 0.65.
    static constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uLight;
out vec4 fragment;
void main() { fragment = vec4(uColor.rgb * (0.3 + 0.7 * abs(dot(normalize(vNormal), uLight))), uColor.a); })";
    static constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec4 vColor;
void main() { vColor = aColor; gl_Position = uTransform * vec4(aPosition, 0.0, 1.0); })";
    // The vertex colour goes out as it is; no texture is sampled.
    static constexpr const char* kUiFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragment;
void main() { fragment = vColor; })";

    static unsigned Link(const char* vertex, const char* fragment) {
        const unsigned program = glCreateProgram();
        for (auto [kind, source] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
            const unsigned shader = glCreateShader(kind);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
            // Only marks the shader for deletion: it lives on while attached and goes with the
            // program.
            glDeleteShader(shader);
        }
        glLinkProgram(program);
        // A shader that failed to compile also fails the link, so this one check covers both
        // stages.
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) throw std::runtime_error("the peer's shaders do not link");
        return program;
    }
    // Describes one float attribute of the bound buffer. Divisor 0 advances it per vertex and 1
    // per instance; a location of ~0u means that the index is used.
    static void Attribute(unsigned index, int size, std::size_t stride, std::size_t offset, unsigned divisor = 0,
                          unsigned location = ~0u) {
        const unsigned at = location == ~0u ? index : location;
        glEnableVertexAttribArray(at);
        glVertexAttribPointer(at, size, GL_FLOAT, GL_FALSE, GLsizei(stride), reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(at, divisor);
    }
    // Fills a shape, making its GL names on the first call and reusing them later, which lets one
    // shape serve line after line.
    void Upload(Shape& shape, const engine::render::MeshData& data, unsigned usage) {
        if (!shape.array) {
            glGenVertexArrays(1, &shape.array);
            glGenBuffers(1, &shape.vertices);
            glGenBuffers(1, &shape.indices);
        }
        glBindVertexArray(shape.array);
        glBindBuffer(GL_ARRAY_BUFFER, shape.vertices);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(engine::render::MeshVertex)),
                     data.vertices.data(), usage);
        Attribute(0, 3, sizeof(engine::render::MeshVertex), offsetof(engine::render::MeshVertex, position));
        Attribute(1, 3, sizeof(engine::render::MeshVertex), offsetof(engine::render::MeshVertex, normal));
        // The vertex array remembers its index buffer, so this bind must happen while the array is
        // bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shape.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), usage);
        // Every shape reads its matrices from this one buffer, so a draw must fill it first. The
        // four columns start at bytes 0, 16, 32 and 48.
        glBindBuffer(GL_ARRAY_BUFFER, instances_);
        for (unsigned column = 0; column < 4; ++column)
            Attribute(3 + column, 4, sizeof(glm::mat4), column * sizeof(glm::vec4), 1);
        glBindVertexArray(0);
        shape.count = static_cast<int>(data.indices.size());
    }
    // Models stand in as boxes: the peer draws the same calls, not the same triangles.
    Shape& ShapeFor(const engine::render::MeshKey& key) {
        for (Shape& s : shapes_)
            if (s.key == key) return s;
        // Adding a shape can move the others, so a returned reference holds only until the next
        // call; Objects is done with it by then.
        Shape& shape = shapes_.emplace_back();
        shape.key = key;
        const auto primitive = key.model.empty() ? key.primitive : engine::PrimitiveType::Box;
        Upload(shape, engine::render::BuildPrimitive(primitive, key.size), GL_STATIC_DRAW);
        return shape;
    }
    // Draws one half of the list, split by alpha: a colour with alpha 0.5 is skipped in the opaque
    // pass and drawn in the see-through one.
    int Objects(const engine::render::SceneDraws& scene, bool seeThrough) {
        int calls = 0;
        for (const engine::render::InstancedDraw& draw : scene.draws) {
            const bool clear = draw.material.color.a < 1;
            if (clear != seeThrough) continue;
            Shape& shape = ShapeFor(draw.mesh);
            if (shape.count == 0) continue;
            (clear ? glEnable : glDisable)(GL_BLEND);
            // See-through surfaces leave depth alone, so they do not hide others drawn after them.
            glDepthMask(clear ? GL_FALSE : GL_TRUE);
            // GL reads four floats from this address, so r, g, b and a must lie side by side in
            // the colour.
            glUniform4fv(color_, 1, &draw.material.color.r);
            glBindBuffer(GL_ARRAY_BUFFER, instances_);
            // Giving the buffer new storage for each draw spares the driver from waiting on
            // earlier draws that still read the old matrices.
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(draw.models.size() * sizeof(glm::mat4)), draw.models.data(),
                         GL_STREAM_DRAW);
            glBindVertexArray(shape.array);
            // With an index buffer bound, the null pointer means byte offset 0.
            glDrawElementsInstanced(GL_TRIANGLES, shape.count, GL_UNSIGNED_INT, nullptr, GLsizei(draw.models.size()));
            ++calls;
        }
        return calls;
    }
    // Uploads the vertices once for all batches, then draws the batches in list order. The caller
    // must have selected the UI program and set blending and depth.
    int Triangles(const engine::render::UiMesh& ui, const glm::mat4& transform) {
        if (ui.batches.empty()) return 0;
        glUniformMatrix4fv(transform_, 1, GL_FALSE, glm::value_ptr(transform));
        glBindVertexArray(uiArray_);
        glBindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(ui.vertices.size() * sizeof(engine::render::UiVertex)),
                     ui.vertices.data(), GL_STREAM_DRAW);
        for (const engine::render::UiBatch& batch : ui.batches) glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        return static_cast<int>(ui.batches.size());
    }
    int Line(const engine::render::LineDraw& line) {
        // One shape is kept for lines, apart from the keyed cache, and refilled for each ribbon.
        if (!lines_) lines_ = std::make_unique<Shape>();
        const glm::mat4 identity(1);
        Upload(*lines_, line.ribbon, GL_STREAM_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, instances_);
        // The mesh shader always expects a model matrix; the identity leaves the ribbon's points
        // as they are, with only the view's matrix applied.
        glBufferData(GL_ARRAY_BUFFER, sizeof identity, glm::value_ptr(identity), GL_STREAM_DRAW);
        glUniform4fv(color_, 1, &line.color.r);
        glBindVertexArray(lines_->array);
        glDrawElementsInstanced(GL_TRIANGLES, lines_->count, GL_UNSIGNED_INT, nullptr, 1);
        return 1;
    }

    int width_, height_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    unsigned mesh_ = 0, ui_ = 0, instances_ = 0, uiArray_ = 0, uiBuffer_ = 0;
    // GL ignores a uniform set at location -1, which is also what a look-up returns for a name the
    // program does not use.
    int viewProjection_ = -1, color_ = -1, light_ = -1, transform_ = -1;
    std::vector<Shape> shapes_;
    std::unique_ptr<Shape> lines_;
};

}  // namespace bench
