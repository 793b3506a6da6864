#pragma once

#include <memory>
#include <string>

#include "engine/FieldCodec.hpp"
#include "engine/RecordCodec.hpp"
#include "engine/Resources.hpp"

namespace Gameplay {

/// One entry of the car catalogue.
struct VehileContainerData {
    /// Open without being bought.
    bool openOnStart = true;
    /// Coins that open it; 0 or less: it cannot be bought with coins.
    int price = 0;
    /// Stable identifier, part of the car's preferences keys.
    std::string id;
    /// The car's template, carrying the vehicle package's car controller.
    std::shared_ptr<engine::ObjectTemplate> vehicle;
};

}  // namespace Gameplay

template <>
struct engine::FieldCodec<Gameplay::VehileContainerData> : engine::RecordCodec<Gameplay::VehileContainerData> {};
