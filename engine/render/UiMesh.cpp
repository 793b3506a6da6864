/*
 * Gathers UI triangles into one vertex list and cuts it into batches wherever the fill, picture or
 * clip changes.
 */
#include "engine/render/UiMesh.hpp"

namespace engine::render {

void UiMesh::Triangle(const UiBatch& style, const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    const bool continues = !batches.empty() && batches.back().fill == style.fill &&
                           batches.back().picture == style.picture && batches.back().clip == style.clip;
    if (!continues) {
        batches.push_back(style);
        // Any first and count in the style are overridden: the batch starts at the current end of
        // the vertices.
        batches.back().first = static_cast<int>(vertices.size());
        batches.back().count = 0;
    }
    vertices.insert(vertices.end(), {a, b, c});
    batches.back().count += 3;
}

void UiMesh::Clear() {
    vertices.clear();
    batches.clear();
}

}  // namespace engine::render
