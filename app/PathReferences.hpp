#pragma once

#include <nlohmann/json.hpp>

#include "engine/FieldCodec.hpp"

namespace app {

/// Reads reference values a script gives as object paths (ObjectPath): an operation's object
/// argument, a reference field set at run time.
class PathReferences : public engine::ReadContext {
public:
    /// The object at the path the text names; ContentError when there is none.
    engine::Object* ResolveObject(const nlohmann::json& reference) override;
};

}  // namespace app
