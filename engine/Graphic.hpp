#pragma once

#include "engine/Color.hpp"
#include "engine/Component.hpp"

namespace engine {

/// Base of the widgets that draw on a canvas (images, texts). Disabling the component hides
/// what it draws.
class Graphic : public Component {
public:
    /// Tint of what is drawn; its alpha is multiplied by the opacity groups above.
    Color color{1, 1, 1, 1};
    /// The graphic catches pointer rays.
    bool raycastTarget = true;

protected:
    Graphic() = default;
};

}  // namespace engine
