#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "scene_flow/ISceneOffer.hpp"

namespace ZUV::SceneManagement {

/// Marks offer classes for automatic creation: on its first offer operation the scene loader
/// makes one instance of each marked class, in the order they were marked. The game marks
/// its offers at start-up. Main thread only.
class InitializeSceneOfferAttribute {
public:
    struct Marked {
        std::type_index type;
        std::function<std::shared_ptr<ISceneOffer>()> create;
    };

    /// Marks T (once, however often asked).
    template <typename T>
    static void Mark() {
        static_assert(std::is_base_of_v<ISceneOffer, T> && std::is_default_constructible_v<T>,
                      "a marked offer is an ISceneOffer with a parameterless constructor");
        Add({typeid(T), [] { return std::shared_ptr<ISceneOffer>(std::make_shared<T>()); }});
    }
    /// The marked classes in marking order.
    static const std::vector<Marked>& Types() { return types(); }

private:
    static std::vector<Marked>& types();
    static void Add(Marked marked);
};

}  // namespace ZUV::SceneManagement
