/*
 * Keeps a single list of marked offer classes in order of first marking; a type already in it is
 * not added again, so its place and its `create` function stay as they were.
 */
#include "scene_flow/InitializeSceneOfferAttribute.hpp"

#include <algorithm>

namespace ZUV::SceneManagement {

std::vector<InitializeSceneOfferAttribute::Marked>& InitializeSceneOfferAttribute::types() {
    static std::vector<Marked> marked;
    return marked;
}

void InitializeSceneOfferAttribute::Add(Marked marked) {
    auto& list = types();
    if (std::none_of(list.begin(), list.end(), [&](const Marked& m) { return m.type == marked.type; }))
        list.push_back(std::move(marked));
}

}  // namespace ZUV::SceneManagement
