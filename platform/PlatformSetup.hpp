#pragma once

namespace platform {

/// Registers the engine's types, then those of the platform stand-ins content may name (the
/// ad-mediation SDK's and the vehicle-physics package's), and puts the review and update
/// plug-ins on the Java side.
void RegisterPlatform();

}  // namespace platform
