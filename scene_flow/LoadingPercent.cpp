/*
 * Turns progress reports into text while the component is enabled; OnDisable removes the same
 * object and method pair that OnEnable added. Without a text component the reports have no effect.
 */
#include "scene_flow/LoadingPercent.hpp"

#include <cstdio>

#include "engine/Text.hpp"
#include "scene_flow/SceneLoaderBase.hpp"

namespace ZUV::SceneManagement {

void LoadingPercent::Awake() { percent_field = GetComponent<engine::Text>(); }

void LoadingPercent::OnEnable() {
    SceneLoaderBase::add_OnLoadProgressChange({this, &LoadingPercent::UpdatePercent});
    Show({});
}

void LoadingPercent::OnDisable() {
    SceneLoaderBase::remove_OnLoadProgressChange({this, &LoadingPercent::UpdatePercent});
}

void LoadingPercent::UpdatePercent(float percent) {
    char text[32];
    // A fraction of 0.5 prints as "50.0%"; the doubled sign gives the literal one.
    std::snprintf(text, sizeof text, "%.1f%%", percent * 100.0);
    Show(text);
}

void LoadingPercent::Show(std::string text) {
    if (engine::Text* field = percent_field.get()) field->text = std::move(text);
}

}  // namespace ZUV::SceneManagement
