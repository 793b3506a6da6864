#pragma once

namespace ZUV {

/// Registers the screen adaptation's records and components: the aspect-ratio scalers, the
/// safe area and the alignments.
void RegisterScreenTypes();

}  // namespace ZUV
