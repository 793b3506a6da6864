#pragma once

namespace ZUV {

/// Registers the localized widgets and the language choice components with the type registry.
void RegisterLocalizationTypes();

}  // namespace ZUV
