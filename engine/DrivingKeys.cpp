#include "engine/DrivingKeys.hpp"

#include "engine/Input.hpp"

namespace engine {
namespace {

float Axis(KeyCode less, KeyCode lessToo, KeyCode more, KeyCode moreToo) {
    const bool down = Input::GetKey(less) || Input::GetKey(lessToo), up = Input::GetKey(more) || Input::GetKey(moreToo);
    return static_cast<float>(up) - static_cast<float>(down);
}

}  // namespace

DrivingKeys DrivingKeys::Read() {
    return {Axis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D),
            Axis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W), Input::GetKey(KeyCode::Space)};
}

}  // namespace engine
