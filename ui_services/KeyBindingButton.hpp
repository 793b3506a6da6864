#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/KeyBindings.hpp"
#include "engine/Object.hpp"

namespace engine {
class Text;
}

namespace ZUV {

/// A row of the controls screen: `keyLabel` shows the key chosen for `action`. Listen (its
/// button's click) makes it wait for the next key: that key is chosen and stored at once
/// (`engine::KeyBindings`), and while it waits the label reads the text `waitingTextKey` names.
/// Listen again, Escape (unless the row is the back key's) or switching the row off stops the
/// wait with the choice kept.
class KeyBindingButton : public engine::Component {
public:
    engine::KeyAction action = engine::KeyAction::Gas;
    engine::Ref<engine::Text> keyLabel;
    std::string waitingTextKey = "input_press_key";

    /// Waits for the next key; stops waiting when it already does.
    void Listen();
    /// Forgets every chosen key: every action takes its default keys again.
    void ResetAll();
    bool listening() const { return listening_; }

    void Update() override;
    void OnDisable() override;

private:
    bool listening_ = false;
};

}  // namespace ZUV
