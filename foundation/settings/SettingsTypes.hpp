#pragma once

#include <nlohmann/json.hpp>

#include "engine/RecordCodec.hpp"

namespace ZUV {

/// Registers the settings records (ZUVSettingsData, PathInfo, AudioGroupSettings,
/// EditorZUVSettingsData) and the components ObsoletedTemplateComponent and DestroyWithDelay.
void RegisterSettingsTypes();

/// Field codec of a record nested in another record (see engine::RecordCodec).
template <typename T>
using RecordCodec = engine::RecordCodec<T>;

}  // namespace ZUV
