#pragma once

namespace ZUV {

/// Registers OrderedSceneObject as a component type.
void RegisterOrderedViewsTypes();

}  // namespace ZUV
