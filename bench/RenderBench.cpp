// The renderer's cost on two cities under a sun and fog. The shipped `City` scene, loaded from
// content and driving off from its garage: its roads, buildings, pick-ups, traffic and HUD. A
// synthetic city of 1,200 objects on 15 (shape, material) pairs (ground, blocks of buildings in
// five colours, lamp posts, cars in eight colours) with a driving HUD of images and texts, to
// show how the cost grows with the objects. Measured: a headless frame, the renderer's own CPU
// work per frame (scene walk and draw lists), and a whole drawn frame at 540×960 in a window
// (Mesa's software renderer under Xvfb: scripts/with-display.sh), beside the same frame drawn by
// a minimal GL program making the same draw calls (bench/MinimalGl.hpp). Goal: the drawn frame
// within 1.5 times the peer's. The counters set the draw calls after instancing beside the
// objects and their (shape, material) pairs.
#include <exception>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/MinimalGl.hpp"
#include "engine/Context.hpp"
#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Fog.hpp"
#include "engine/Image.hpp"
#include "engine/Input.hpp"
#include "engine/Light.hpp"
#include "engine/MeshFilter.hpp"
#include "engine/MeshRenderer.hpp"
#include "engine/Resources.hpp"
#include "engine/SceneManager.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Text.hpp"
#include "engine/Transform.hpp"
#include "engine/UiRect.hpp"
#include "engine/World.hpp"
#include "engine/render/FrameBuilder.hpp"
#include "engine/render/Window.hpp"
#include "game/GameSetup.hpp"

namespace {

using engine::PrimitiveType;
using engine::SceneObject;

void Shape(PrimitiveType type, glm::vec3 at, glm::vec3 size, engine::Color color) {
    SceneObject* object = SceneObject::Create("Shape");
    object->transform().set_position(at);
    auto* filter = object->AddComponent<engine::MeshFilter>();
    filter->primitive = type;
    filter->size = size;
    object->AddComponent<engine::MeshRenderer>()->color = color;
}

void Hud() {
    SceneObject* canvas = SceneObject::CreateUI("Hud");
    canvas->AddComponent<engine::Canvas>();
    for (int i = 0; i < 6; ++i) {
        SceneObject* panel = SceneObject::CreateUI("Panel", &canvas->transform());
        panel->rect()->anchoredPosition = {0, 400.0f - i * 120};
        panel->rect()->sizeDelta = {400, 80};
        panel->AddComponent<engine::Image>()->color = {0, 0, 0, 0.5f};
        SceneObject* label = SceneObject::CreateUI("Label", &panel->transform());
        auto* text = label->AddComponent<engine::Text>();
        text->text = "Coins " + std::to_string(1000 + i) + " · Монеты";
        text->fontSize = 28;
    }
}

// The synthetic city: returns the object count.
int SyntheticCity() {
    engine::World::Create({});
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->set_tag("MainCamera");
    eye->AddComponent<engine::Camera>();
    eye->AddComponent<engine::Fog>();
    eye->transform().set_position({0, 30, -120});
    eye->transform().set_localEulerAngles({15, 0, 0});
    SceneObject* sun = SceneObject::Create("Sun");
    sun->AddComponent<engine::Light>();
    sun->transform().set_localEulerAngles({50, 30, 0});
    int objects = 0;
    Shape(PrimitiveType::Plane, {0, 0, 0}, {600, 1, 600}, {0.3f, 0.5f, 0.3f, 1}), ++objects;
    const engine::Color walls[] = {{0.8f, 0.8f, 0.75f, 1},
                                   {0.6f, 0.6f, 0.65f, 1},
                                   {0.7f, 0.5f, 0.4f, 1},
                                   {0.5f, 0.55f, 0.6f, 1},
                                   {0.9f, 0.85f, 0.7f, 1}};
    for (int x = 0; x < 25; ++x)
        for (int z = 0; z < 28; ++z, ++objects)
            Shape(PrimitiveType::Box, {x * 20.0f - 240, 10, z * 20.0f - 200}, {12, 10.0f + (x * z) % 30, 12},
                  walls[(x + z) % 5]);
    for (int i = 0; i < 400; ++i, ++objects)
        Shape(PrimitiveType::Cylinder, {i % 20 * 20.0f - 230, 3, i / 20 * 20.0f - 190}, {0.3f, 6, 0.3f},
              {0.2f, 0.2f, 0.2f, 1});
    const engine::Color paints[] = {{0.9f, 0.1f, 0.1f, 1}, {0.1f, 0.3f, 0.9f, 1}, {0.95f, 0.95f, 0.95f, 1},
                                    {0.1f, 0.1f, 0.1f, 1}, {0.9f, 0.8f, 0.1f, 1}, {0.2f, 0.7f, 0.3f, 1},
                                    {0.6f, 0.6f, 0.6f, 1}, {0.5f, 0.2f, 0.6f, 1}};
    for (int i = 0; i < 99; ++i, ++objects)
        Shape(PrimitiveType::Box, {i % 11 * 20.0f - 230, 0.75f, i / 11 * 20.0f - 210}, {1.8f, 1.5f, 4.2f},
              paints[i % 8]);
    Hud();
    engine::World::Get().Frame();
    return objects;
}

// The shipped city from the content, its garage's first car driven off for two seconds so
// that the camera follows it down the road: returns the objects drawn.
int ShippedCity() {
    engine::World& world = engine::World::Create({ZUV_CONTENT_DIR, nullptr});
    engine::Resources::SetRoot(ZUV_CONTENT_DIR "/resources");
    Game::RegisterGame();
    engine::SceneManager::LoadScene("City");
    for (int i = 0; i < 30; ++i) world.Frame();
    engine::Input::Click(SceneObject::Find("ShopButton"));
    engine::Input::KeyPressed(engine::KeyCode::UpArrow);
    for (int i = 0; i < 120; ++i) world.Frame();
    engine::Input::KeyReleased(engine::KeyCode::UpArrow);
    engine::render::SceneDraws scene;
    scene.Collect();
    return scene.objects;
}

// A city's world for the length of one benchmark.
struct CityWorld {
    explicit CityWorld(int (*build)()) : objects(build()) {}
    ~CityWorld() { engine::World::Shutdown(); }
    int objects = 0;
};

void BM_HeadlessFrame(benchmark::State& state, int (*city)()) {
    engine::Context run;  // a fresh run's state
    const engine::Context::Scope scope(run);
    CityWorld world(city);
    for (auto _ : state) engine::World::Get().Frame();
    state.counters["objects"] = world.objects;
}
BENCHMARK_CAPTURE(BM_HeadlessFrame, shipped, ShippedCity)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HeadlessFrame, synthetic, SyntheticCity)->Unit(benchmark::kMicrosecond);

void BM_RendererBuild(benchmark::State& state, int (*city)()) {
    engine::Context run;  // a fresh run's state
    const engine::Context::Scope scope(run);
    CityWorld world(city);
    engine::render::FrameBuilder builder;
    for (auto _ : state) builder.Build();
    const engine::render::SceneDraws& scene = builder.scene();
    state.counters["objects"] = scene.objects;
    state.counters["mesh_material_pairs"] = static_cast<double>(scene.draws.size());  // one instanced draw each
    state.counters["lines"] = static_cast<double>(scene.lines.size());
    state.counters["ui_batches"] = static_cast<double>(builder.ui().batches.size());
}
BENCHMARK_CAPTURE(BM_RendererBuild, shipped, ShippedCity)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RendererBuild, synthetic, SyntheticCity)->Unit(benchmark::kMicrosecond);

void BM_WindowFrame(benchmark::State& state, int (*city)()) {
    engine::Context run;  // a fresh run's state
    const engine::Context::Scope scope(run);
    std::string why;
    engine::render::WindowOptions options;
    options.vsync = false;
    auto window = engine::render::Window::Open(options, why);
    if (!window) {
        state.SkipWithError(("no window: " + why).c_str());
        return;
    }
    CityWorld world(city);
    for (auto _ : state) {
        engine::World::Get().Frame();
        window->Invalidate();  // drawn whether or not the picture moved
        window->Present();
    }
    state.counters["objects"] = world.objects;
    state.counters["draw_calls"] = window->drawCalls();
}
BENCHMARK_CAPTURE(BM_WindowFrame, shipped, ShippedCity)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowFrame, synthetic, SyntheticCity)->Unit(benchmark::kMillisecond);

// The peer: the same frame and draw lists, drawn by the least GL program making the same calls.
void BM_PeerWindowFrame(benchmark::State& state, int (*city)()) {
    engine::Context run;  // a fresh run's state
    const engine::Context::Scope scope(run);
    std::unique_ptr<bench::MinimalGl> peer;
    try {
        peer = std::make_unique<bench::MinimalGl>(540, 960);
    } catch (const std::exception& e) {
        state.SkipWithError((std::string("no window: ") + e.what()).c_str());
        return;
    }
    engine::Screen::SetResolution(540, 960);
    CityWorld world(city);
    engine::render::FrameBuilder builder;
    int calls = 0;
    for (auto _ : state) {
        engine::World::Get().Frame();
        builder.Build();
        calls = peer->Frame(builder.scene(), builder.ui());
    }
    state.counters["objects"] = world.objects;
    state.counters["draw_calls"] = calls;
}
BENCHMARK_CAPTURE(BM_PeerWindowFrame, shipped, ShippedCity)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PeerWindowFrame, synthetic, SyntheticCity)->Unit(benchmark::kMillisecond);

}  // namespace

