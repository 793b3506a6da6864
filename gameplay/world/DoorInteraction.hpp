#pragma once

#include <memory>

#include "engine/Animator.hpp"
#include "engine/Color.hpp"
#include "engine/Component.hpp"
#include "engine/EngineFwd.hpp"
#include "engine/EnumTable.hpp"
#include "engine/Input.hpp"
#include "engine/MeshRenderer.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace Gameplay {

/// Where a door is: open, closed, or moving between the two.
ENGINE_ENUM(DoorState, int, open = 0, close = 1, inProcess = 2)

/// A door the player opens and closes with a tap. The pointer over it tints it green; a tap
/// plays "DoorOpen" or "DoorClose" with `doorSound` and ignores further taps until the animation's length has
/// passed. Its collider (on the same object) is what the pointer hits.
class DoorInteraction : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerDownHandler {
public:
    /// The tint under the pointer.
    static constexpr engine::Color kHoverColor{0, 1, 0, 1};

    DoorState state = DoorState::close;
    /// The door's renderer, whose colour is its material's; none: the one on its object.
    engine::Ref<engine::MeshRenderer> doorRenderer;
    /// The door's animations; none: the animator on its object.
    engine::Ref<engine::Animator> animation;
    /// Played once as the door starts to move; none: silent.
    std::shared_ptr<engine::SoundClip> doorSound;
    /// The material's colour as the first frame found it.
    engine::Color defaultColor{1, 1, 1, 1};

    void Start() override;
    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;
    void OnPointerDown(const engine::PointerEventData& event) override;

    /// Plays "DoorOpen" and `doorSound`, then the door is open.
    engine::Coroutine OpenDoor();
    /// Plays "DoorClose" and `doorSound`, then the door is closed.
    engine::Coroutine CloseDoor();

private:
    engine::Coroutine Move(const char* clip, DoorState end);
};

}  // namespace Gameplay
