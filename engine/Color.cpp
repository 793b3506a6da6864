/*
 * Stores a colour through the four-number vector codec, in r, g, b, a order; the target is
 * assigned only once the read has returned.
 */
#include "engine/Color.hpp"

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/FieldCodec.hpp"

namespace engine {

nlohmann::json FieldCodec<Color>::Write(const Color& c) {
    return VectorCodec<4, glm::vec4>::Write({c.r, c.g, c.b, c.a});
}

void FieldCodec<Color>::Read(Color& c, const nlohmann::json& json, ReadContext* context) {
    glm::vec4 v;
    VectorCodec<4, glm::vec4>::Read(v, json, context);
    c = {v.r, v.g, v.b, v.a};
}

}  // namespace engine
