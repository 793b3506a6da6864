#pragma once

// Names of the scene flow's types, for headers that only point at them.

namespace ZUV::SceneManagement {
class ILoadable;
class ISceneOffer;
class LoadResources;
class TransitionHandler;
}  // namespace ZUV::SceneManagement
