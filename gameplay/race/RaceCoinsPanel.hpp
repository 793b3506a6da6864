#pragma once

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Text.hpp"

namespace Race {

/// The on-screen coins counter. The panel enabled last is the one balance changes refresh.
class RaceCoinsPanel : public engine::Component {
public:
    engine::Ref<engine::Text> _coinsText;

    /// The panel enabled last, or null once it is gone.
    static RaceCoinsPanel* instance();

    /// Reads the balance (loading the cache) and shows it in plain decimal digits.
    void ResetCoins();
    /// Same as ResetCoins; bound to controls.
    void ShowCoins() { ResetCoins(); }

    void OnEnable() override;
    void Start() override { ResetCoins(); }
};

}  // namespace Race
