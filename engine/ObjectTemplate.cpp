/*
 * Each instantiation hands the stored JSON and its file to ContentReader.
 */
#include "engine/ObjectTemplate.hpp"

#include "engine/ContentReader.hpp"

namespace engine {

SceneObject* ObjectTemplate::Instantiate(Transform* parent) const {
    return ContentReader::BuildObject(root_, file_, parent);
}

}  // namespace engine
