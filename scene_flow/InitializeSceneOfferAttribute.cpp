/*
 * Keeps the marked offer classes in marking order, one list per engine context.
 */
#include "scene_flow/InitializeSceneOfferAttribute.hpp"

#include <algorithm>

#include "engine/Context.hpp"

namespace ZUV::SceneManagement {

std::vector<InitializeSceneOfferAttribute::Marked>& InitializeSceneOfferAttribute::types() {
    struct Types {
        std::vector<Marked> marked;
    };
    return engine::Context::Of<Types>().marked;
}

void InitializeSceneOfferAttribute::Add(Marked marked) {
    auto& list = types();
    // Compares the type alone, so a repeated mark keeps the first entry and its position.
    if (std::none_of(list.begin(), list.end(), [&](const Marked& m) { return m.type == marked.type; }))
        list.push_back(std::move(marked));
}

}  // namespace ZUV::SceneManagement
