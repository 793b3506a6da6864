#pragma once

#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/Object.hpp"
#include "foundation/settings/Language.hpp"

namespace ZUV {

/// A toggle that switches to its language when turned on. A language the product does not
/// offer switches the toggle's object off. Toggles of the other languages turn off as one
/// is loaded, so that the list always marks the current language; `mark` shows which one.
class LangToggle final : public engine::Component {
public:
    Language lang = Language::None;
    /// Shown while `lang` is the current language, hidden otherwise.
    engine::Ref<engine::SceneObject> mark;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Turned on: switches to `lang`; turned off: nothing.
    void OnValueChanged(bool enabled);

private:
    void ShowCurrent(Language current);
};

}  // namespace ZUV
