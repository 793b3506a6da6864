/*
 * Turns the CPU-built draw lists of a frame into OpenGL calls and reads the finished framebuffer
 * back as pixels or PNG. One program shades meshes and line ribbons, a second one fills UI
 * triangles, both for the screen's UI and for canvases in the world. Meshes and pictures are
 * uploaded on first use and kept, the glyph atlas is uploaded again when its revision moves, and
 * instance placements, ribbons and UI vertices are streamed for each draw. The methods share
 * OpenGL's global state, so each relies on the program, depth and blend settings its caller left
 * and puts back what would disturb the next step.
 */
#include "engine/render/GlRenderer.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/TextAsset.hpp"
#include "engine/Texture.hpp"
#include "engine/render/GlApi.hpp"
#include "engine/render/GltfMesh.hpp"
#include "engine/render/GlyphAtlas.hpp"
#include "engine/render/MeshData.hpp"

namespace engine::render {
namespace {

// The mat4 at location 3 takes up locations 3 to 6, one per column, which Upload fills. The
// inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1) the
// normal (1, 1, 0) becomes (0.5, 1, 0), and the fragment shader makes it unit length again.
constexpr const char* kMeshVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
})";

// The absolute value lights both sides of a surface alike. Unlit surfaces return before the fog,
// so fog never tints them. Fog grows linearly with distance from the eye: with a range of 10 to
// 30, a point at 15 gets (15 - 10) / 20 = 0.25 of the fog colour. The 1e-3 floor avoids dividing
// by zero when both ends are equal.
constexpr const char* kMeshFragment = R"(in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform bool uTextured;
uniform vec4 uColor;
uniform bool uUnlit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform bool uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragment;
void main() {
    // The software rasteriser pays for every sample: a plain colour takes none.
    vec4 base = uTextured ? uColor * texture(uTexture, vUv) : uColor;
    if (uUnlit) { fragment = base; return; }
    float facing = abs(dot(normalize(vNormal), -uLightDirection));
    vec3 lit = base.rgb * (uAmbient + uLightColor * facing);
    if (uFog) {
        float f = clamp((distance(vWorld, uEye) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
        lit = mix(lit, uFogColor, f);
    }
    fragment = vec4(lit, base.a);
})";

// Positions are flat and uTransform alone decides where they land, so the same shader serves
// screen pixels and canvases placed in the world.
constexpr const char* kUiVertex = R"(layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uTransform * vec4(aPosition, 0.0, 1.0);
})";

// Glyph coordinates come in texels and are divided by the atlas size here: texel 128 of a 512 wide
// atlas samples at 0.25. Picture coordinates are already normalised. The atlas has one channel,
// read as coverage that scales only the alpha. The uFill numbers must match those DrawUiMesh
// sends.
constexpr const char* kUiFragment = R"(in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uFill;  // 0 plain, 1 picture, 2 glyphs
out vec4 fragment;
void main() {
    if (uFill == 2) {
        float coverage = texture(uTexture, vUv / vec2(textureSize(uTexture, 0))).r;
        fragment = vec4(vColor.rgb, vColor.a * coverage);
    } else if (uFill == 1) {
        fragment = vColor * texture(uTexture, vUv);
    } else {
        fragment = vColor;
    }
})";

// Throws with the driver's log, cut to the buffer's size, when the source is rejected.
unsigned Compile(GLenum kind, const char* source) {
    const unsigned shader = glCreateShader(kind);
    // OpenGL joins the two strings into one source. The prelude has to come first, since GLSL
    // wants #version before anything else.
    const char* parts[] = {kGlslPrelude, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}

unsigned Link(const char* vertex, const char* fragment) {
    const unsigned program = glCreateProgram(), vs = Compile(GL_VERTEX_SHADER, vertex),
                   fs = Compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; it goes away together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) throw std::runtime_error("shaders do not link");
    return program;
}

// Gives -1 for a name the program does not use, and the glUniform calls silently ignore that
// location. The sampler uniforms are never set, so they keep GLSL's default of 0 and read texture
// unit 0.
int Uniform(unsigned program, const char* name) { return glGetUniformLocation(program, name); }

// Leaves the new texture bound on the active unit. `format` is GL_RED for one byte per pixel;
// other values are stored as RGBA8.
unsigned MakeTexture(int width, int height, GLenum format, const void* pixels, bool smooth) {
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are packed tightly. With the default alignment of 4, a one-channel row of 5 pixels
    // would be read as 8 bytes and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, width, height, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
    // No mipmaps are made, so the minifying filter must be one that needs none; OpenGL's default
    // would leave the texture incomplete.
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Records the layout in the bound vertex array, together with the buffer bound to GL_ARRAY_BUFFER
// at this moment, so both must be bound beforehand. A divisor of 1 steps the attribute once per
// instance instead of once per vertex.
void Attribute(unsigned index, int size, std::size_t stride, std::size_t offset, unsigned divisor = 0) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(index, divisor);
}

// A model that cannot be read is said once and draws nothing.
MeshData ReadModel(const std::string& path) {
    const auto file = Resources::Load<TextAsset>(path);
    std::string error = file ? "" : "no such resource";
    MeshData mesh = file ? ReadGltf(file->bytes(), error) : MeshData{};
    // MeshFor keeps the empty mesh under its key, so the file is not read again on later frames
    // and the message is not repeated.
    if (mesh.indices.empty()) Log::Error("MeshFilter: cannot read the model \"" + path + "\": " + error);
    return mesh;
}

}  // namespace

// Owns its OpenGL names, so it must be destroyed while the context is current. Names still 0, as
// in a line mesh never filled, are ignored by the delete calls.
struct GlRenderer::Mesh {
    unsigned array = 0, vertices = 0, indices = 0;
    int count = 0;
    ~Mesh() {
        glDeleteBuffers(1, &vertices);
        glDeleteBuffers(1, &indices);
        glDeleteVertexArrays(1, &array);
    }
};

// A picture's upload, kept while the picture lives (a freed address may be reused).
struct GlRenderer::Picture {
    // Weak, so the cache does not keep the picture alive. Once the picture is gone, lock() gives
    // null and can no longer equal the picture TextureFor is asked about, even at the same
    // address.
    std::weak_ptr<const Texture> source;
    unsigned texture = 0;
    ~Picture() { glDeleteTextures(1, &texture); }
};

GlRenderer::GlRenderer() : meshProgram_(Link(kMeshVertex, kMeshFragment)), uiProgram_(Link(kUiVertex, kUiFragment)) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    // Stands in wherever no picture is given, so there is always a complete texture bound.
    white_ = MakeTexture(1, 1, GL_RGBA, white, false);
    glGenBuffers(1, &instanceBuffer_);
    glGenBuffers(1, &identityBuffer_);
    // Line ribbons go through the mesh shader, which expects a model matrix per instance; this
    // buffer supplies one that changes nothing.
    const glm::mat4 identity(1);
    glBindBuffer(GL_ARRAY_BUFFER, identityBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof identity, glm::value_ptr(identity), GL_STATIC_DRAW);
    lineMesh_ = std::make_unique<Mesh>();
    // A bound sampler object overrides the filtering stored in the textures. DrawCanvases uses it
    // to smooth the atlas, which is uploaded with nearest filtering for the screen's UI.
    glGenSamplers(1, &smoothSampler_);
    glSamplerParameteri(smoothSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(smoothSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(smoothSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(smoothSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenVertexArrays(1, &uiArray_);
    glGenBuffers(1, &uiBuffer_);
    // The vertex array remembers the buffer's name, not its contents, so this layout stays valid
    // however often DrawUiMesh refills the buffer.
    glBindVertexArray(uiArray_);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
    Attribute(0, 2, sizeof(UiVertex), offsetof(UiVertex, position));
    Attribute(1, 2, sizeof(UiVertex), offsetof(UiVertex, uv));
    Attribute(2, 4, sizeof(UiVertex), offsetof(UiVertex, color));
    glBindVertexArray(0);
}

// Needs the context still current. atlasTexture_ may still be 0 when no UI or canvas was ever
// drawn, which the delete call ignores.
GlRenderer::~GlRenderer() {
    meshes_.clear();
    lineMesh_.reset();
    pictures_.clear();
    glDeleteSamplers(1, &smoothSampler_);
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &atlasTexture_);
    glDeleteBuffers(1, &uiBuffer_);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &identityBuffer_);
    glDeleteVertexArrays(1, &uiArray_);
    glDeleteProgram(meshProgram_);
    glDeleteProgram(uiProgram_);
}

int GlRenderer::Draw(const SceneDraws& scene, const UiMesh& ui, GlyphAtlas& atlas, int width, int height) {
    glViewport(0, 0, width, height);
    const Color clear = scene.views.empty() ? Color{0, 0, 0, 1} : scene.views.front().clear;
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Skipped when nothing could sample glyphs. The stored revision then stays behind, so the next
    // frame with UI or canvases still picks up the change.
    if (!ui.batches.empty() || !scene.canvases.empty()) UploadAtlas(atlas);
    return DrawScene(scene) + DrawUi(ui, width, height);
}

// Fills `mesh` with `data`; its instances' placements come from `instances`.
void GlRenderer::Upload(Mesh& mesh, const MeshData& data, unsigned instances, unsigned usage) {
    // The names are made once and reused, which lets DrawLines refill a single mesh for every
    // ribbon.
    if (!mesh.array) {
        glGenVertexArrays(1, &mesh.array);
        glGenBuffers(1, &mesh.vertices);
        glGenBuffers(1, &mesh.indices);
    }
    // The element buffer binding belongs to the vertex array, so the array is bound before it and
    // released at the end, keeping later bindings out of this mesh.
    glBindVertexArray(mesh.array);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), usage);
    Attribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    Attribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    Attribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), usage);
    // Must come before the matrix attributes, which capture the buffer bound now. The four columns
    // start at bytes 0, 16, 32 and 48 of a 64 byte matrix.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (unsigned column = 0; column < 4; ++column)
        Attribute(3 + column, 4, sizeof(glm::mat4), column * sizeof(glm::vec4), 1);
    glBindVertexArray(0);
    mesh.count = static_cast<int>(data.indices.size());
}

// meshKeys_ and meshes_ run in parallel: entry i of one belongs to entry i of the other, so they
// must grow together. The returned reference survives later growth because each mesh sits behind
// its own pointer.
GlRenderer::Mesh& GlRenderer::MeshFor(const MeshKey& key) {
    for (std::size_t i = 0; i < meshKeys_.size(); ++i)
        if (meshKeys_[i] == key) return *meshes_[i];
    auto mesh = std::make_unique<Mesh>();
    Upload(*mesh, key.model.empty() ? BuildPrimitive(key.primitive, key.size) : ReadModel(key.model), instanceBuffer_,
           GL_STATIC_DRAW);
    meshKeys_.push_back(key);
    meshes_.push_back(std::move(mesh));
    return *meshes_.back();
}

// Pixels and filter mode are read at the first use only; afterwards the same upload is answered
// for as long as the picture lives.
unsigned GlRenderer::TextureFor(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return white_;
    auto& picture = pictures_[texture.get()];
    if (picture && picture->source.lock() == texture) return picture->texture;
    const auto pixels = texture->GetPixels32();
    // Replacing the slot also deletes the upload of a dead picture that had the same address.
    picture = std::make_unique<Picture>();
    picture->source = texture;
    picture->texture = MakeTexture(texture->width(), texture->height(), GL_RGBA, pixels.data(),
                                   texture->filterMode() != FilterMode::Point);
    return picture->texture;
}

void GlRenderer::UploadAtlas(const GlyphAtlas& atlas) {
    // atlasRevision_ starts at the largest 64-bit value, so an atlas at revision 0 is still
    // uploaded the first time.
    if (atlas.revision() == atlasRevision_) return;
    glDeleteTextures(1, &atlasTexture_);
    atlasTexture_ = MakeTexture(GlyphAtlas::kWidth, atlas.height(), GL_RED, atlas.pixels().data(), false);
    atlasRevision_ = atlas.revision();
}

// Expects meshProgram_ in use and texture unit 0 active, as DrawScene arranges. The blend and
// depth mask settings stay in force after the draw.
void GlRenderer::SetMaterial(const Color& color, bool unlit, const std::shared_ptr<const Texture>& texture) {
    glUniform4f(Uniform(meshProgram_, "uColor"), color.r, color.g, color.b, color.a);
    glUniform1i(Uniform(meshProgram_, "uUnlit"), unlit);
    glUniform1i(Uniform(meshProgram_, "uTextured"), texture != nullptr);
    glBindTexture(GL_TEXTURE_2D, TextureFor(texture));
    // See-through surfaces blend over what is behind and hide nothing.
    const bool clear = color.a < 1;
    (clear ? glEnable : glDisable)(GL_BLEND);
    glDepthMask(clear ? GL_FALSE : GL_TRUE);
}

// Each entry costs one call however many models it holds: 30 placements are 30 * 64 = 1920 bytes
// and a single instanced draw. An alpha below 1 makes an entry see-through.
int GlRenderer::DrawObjects(const SceneDraws& scene, bool seeThrough) {
    int calls = 0;
    for (const InstancedDraw& draw : scene.draws) {
        if ((draw.material.color.a < 1) != seeThrough) continue;
        Mesh& mesh = MeshFor(draw.mesh);
        // Also passes over models that could not be read, which are cached without indices.
        if (mesh.count == 0) continue;
        SetMaterial(draw.material.color, draw.material.unlit, draw.material.texture);
        // All cached meshes point at this one buffer, so its contents must be replaced just before
        // each draw.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(draw.models.size() * sizeof(glm::mat4)),
                     draw.models.data(), GL_STREAM_DRAW);
        glBindVertexArray(mesh.array);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(draw.models.size()));
        ++calls;
    }
    return calls;
}

// Ribbon vertices are taken as world positions, since their only instance has the identity matrix.
// Lines are drawn unlit and so get no fog either.
int GlRenderer::DrawLines(const SceneDraws& scene) {
    for (const LineDraw& line : scene.lines) {
        Upload(*lineMesh_, line.ribbon, identityBuffer_, GL_STREAM_DRAW);
        SetMaterial(line.color, true, nullptr);
        glBindVertexArray(lineMesh_->array);
        glDrawElementsInstanced(GL_TRIANGLES, lineMesh_->count, GL_UNSIGNED_INT, nullptr, 1);
    }
    return static_cast<int>(scene.lines.size());
}

// Opaque objects first, then lines, see-through objects and canvases over them.
int GlRenderer::DrawScene(const SceneDraws& scene) {
    if (scene.draws.empty() && scene.lines.empty() && scene.canvases.empty()) return 0;
    glUseProgram(meshProgram_);
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Uniform values stay with their program, so the lighting is set once and holds for all views,
    // even though DrawCanvases switches programs in between.
    glUniform3fv(Uniform(meshProgram_, "uLightDirection"), 1, glm::value_ptr(scene.lighting.direction));
    glUniform3fv(Uniform(meshProgram_, "uLightColor"), 1, glm::value_ptr(scene.lighting.color));
    glUniform3fv(Uniform(meshProgram_, "uAmbient"), 1, glm::value_ptr(scene.lighting.ambient));
    glActiveTexture(GL_TEXTURE0);
    int calls = 0;
    for (const View& view : scene.views) {
        // The previous view's canvases may have left uiProgram_ in use, and the glUniform calls
        // below act on the program in use.
        glUseProgram(meshProgram_);
        // glClear obeys the depth mask, which see-through surfaces and canvases turn off; without
        // this line the depth of the view before would remain. Colour is not cleared, so a later
        // view draws over the earlier ones.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glUniformMatrix4fv(Uniform(meshProgram_, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
        glUniform3fv(Uniform(meshProgram_, "uEye"), 1, glm::value_ptr(view.eye));
        glUniform1i(Uniform(meshProgram_, "uFog"), view.fog);
        glUniform3f(Uniform(meshProgram_, "uFogColor"), view.fogColor.r, view.fogColor.g, view.fogColor.b);
        glUniform2f(Uniform(meshProgram_, "uFogRange"), view.fogStart, view.fogEnd);
        calls += DrawObjects(scene, false) + DrawLines(scene) + DrawObjects(scene, true);
        calls += DrawCanvases(scene, view);
    }
    glBindVertexArray(0);
    // The mask must be on again for the depth clear at the start of the next Draw.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    return calls;
}

// Farthest first, so nearer canvases blend over farther ones; like see-through objects they
// are hidden by what stands in front and hide nothing.
int GlRenderer::DrawCanvases(const SceneDraws& scene, const View& view) {
    if (scene.canvases.empty()) return 0;
    std::vector<const CanvasDraw*> order;
    for (const CanvasDraw& canvas : scene.canvases) order.push_back(&canvas);
    // Squared distance gives the same order without a square root: centres 2 and 5 away compare as
    // 4 and 25, so the second is drawn first. Canvases equally far keep their order in the scene,
    // thanks to the stable sort.
    const auto far = [&](const CanvasDraw* c) { return glm::dot(c->centre - view.eye, c->centre - view.eye); };
    std::stable_sort(order.begin(), order.end(),
                     [&](const CanvasDraw* a, const CanvasDraw* b) { return far(a) > far(b); });
    glUseProgram(uiProgram_);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBindSampler(0, smoothSampler_);  // texts and pictures shrink and turn with the view
    int calls = 0;
    for (const CanvasDraw* canvas : order) calls += DrawUiMesh(canvas->mesh, view.viewProjection * canvas->model);
    // Unit 0 goes back to each texture's own filtering, which meshes and the screen's UI rely on.
    glBindSampler(0, 0);
    return calls;
}

int GlRenderer::DrawUi(const UiMesh& ui, int width, int height) {
    if (ui.batches.empty()) return 0;
    glUseProgram(uiProgram_);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Maps pixels to clip space with the origin at the bottom left: at a width of 800, x = 200
    // lands at -0.5. glScissor counts from the same corner.
    const int calls = DrawUiMesh(ui, glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height)));
    glDisable(GL_BLEND);
    return calls;
}

// Expects uiProgram_ in use and blending set up by the caller. Batches are drawn in list order,
// one call each, so later ones blend over earlier ones.
int GlRenderer::DrawUiMesh(const UiMesh& ui, const glm::mat4& transform) {
    if (ui.batches.empty()) return 0;
    glUniformMatrix4fv(Uniform(uiProgram_, "uTransform"), 1, GL_FALSE, glm::value_ptr(transform));
    glBindVertexArray(uiArray_);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui.vertices.size() * sizeof(UiVertex)), ui.vertices.data(),
                 GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (const UiBatch& batch : ui.batches) {
        if (batch.clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(batch.clip->x), static_cast<GLint>(batch.clip->y),
                      static_cast<GLsizei>(batch.clip->width), static_cast<GLsizei>(batch.clip->height));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glUniform1i(Uniform(uiProgram_, "uFill"), batch.fill == UiFill::Glyphs ? 2 : batch.fill == UiFill::Picture ? 1 : 0);
        // TextureFor may upload and bind a texture of its own, but it runs before this call, so
        // the batch's texture is the one left bound.
        glBindTexture(GL_TEXTURE_2D, batch.fill == UiFill::Glyphs    ? atlasTexture_
                                     : batch.fill == UiFill::Picture ? TextureFor(batch.picture)
                                                                     : white_);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    // A scissor left on would also limit the next frame's clear and whatever is drawn after this.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return static_cast<int>(ui.batches.size());
}

std::vector<std::uint8_t> GlRenderer::ReadPixels(int width, int height) const {
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    std::vector<std::uint8_t> flipped(rows.size());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    // OpenGL delivers the bottom row first, so the rows are turned over: at a height of 3, row 0
    // goes to row 2 and row 1 stays.
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(y * stride), stride,
                    flipped.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * stride));
    return flipped;
}

bool GlRenderer::WritePng(int width, int height, const std::filesystem::path& file) const {
    const auto rgba = ReadPixels(width, height);
    Texture picture(width, height, TextureFormat::RGB24);
    auto rgb = picture.data();
    // Alpha is dropped: pixel 2 is read from bytes 8 to 10 and written to bytes 6 to 8.
    for (std::size_t i = 0, n = rgba.size() / 4; i < n; ++i)
        for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = rgba[i * 4 + c];
    const auto png = picture.EncodeToPNG();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A file that could not be opened leaves the stream failed, so that case answers false here as
    // well.
    return !png.empty() && out.good();
}

}  // namespace engine::render
