#pragma once

namespace Game {

/// Registers the framework, then the game's own component types and scene offers, and starts
/// the services the game uses after the framework's start-up hooks: localization, the ads
/// manager, the small banner, then analytics and attribution.
void RegisterGame();

}  // namespace Game
