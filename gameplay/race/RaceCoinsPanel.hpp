#pragma once

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"

namespace Race {

/// The on-screen coins counter. The panel enabled last is the one balance changes refresh.
/// Coins picked up show "+N" on `_gainLabel` beside it for `_gainSeconds` of game time.
class RaceCoinsPanel : public engine::Component {
public:
    engine::Ref<engine::Text> _coinsText;
    engine::Ref<engine::SceneObject> _gainLabel;
    engine::Ref<engine::Text> _gainText;
    float _gainSeconds = 1.5f;

    /// The panel enabled last, or null once it is gone.
    static RaceCoinsPanel* instance();

    /// Reads the balance (loading the cache) and shows it in plain decimal digits.
    void ResetCoins();
    /// Same as ResetCoins; bound to controls.
    void ShowCoins() { ResetCoins(); }
    /// Shows "+`coins`" on the gain label, from now (a panel without one shows nothing).
    void ShowGain(int coins);

    void OnEnable() override;
    void Start() override { ResetCoins(); }
    void Update() override;

private:
    float gainLeft_ = 0;
};

}  // namespace Race
