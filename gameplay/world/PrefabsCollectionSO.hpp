#pragma once

#include <string>
#include <vector>

namespace Gameplay {

/// A data asset of the mini-games: the resource paths of the customers' templates to load.
struct PrefabsCollectionSO {
    std::vector<std::string> CustomersPathToLoad;
};

}  // namespace Gameplay
