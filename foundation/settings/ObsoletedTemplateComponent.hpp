#pragma once

#include <string>

#include "engine/Component.hpp"

namespace ZUV {

/// Marks an object of old content: on start it reports itself and switches its object off.
class ObsoletedTemplateComponent : public engine::Component {
public:
    /// Why the object is obsolete (authored).
    std::string comment;

    void Start() override;
};

}  // namespace ZUV
