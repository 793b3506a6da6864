#pragma once

#include <cstdint>

#include "engine/EnumTable.hpp"

namespace ZUV::SceneManagement {

/// A scene offer's answer: nothing shown, its own scene replaces the target, or an advert is on screen.
ENGINE_ENUM(OfferReply, std::uint8_t, Skipped = 0, ShownNoAds = 1, ShowWithAds = 2)

}  // namespace ZUV::SceneManagement
