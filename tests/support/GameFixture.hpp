#pragma once

#include "tests/support/FrameworkFixture.hpp"

namespace zuv::test {

/// The framework fixture with everything the game registers (`Game::RegisterGame`); the scene
/// loader's start-up switch to the first scene is held back alike.
class GameFixture : public FrameworkFixture {
protected:
    void Register() override;
};

}  // namespace zuv::test
