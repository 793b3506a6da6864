#pragma once

#include "tests/support/EngineFixture.hpp"

namespace zuv::test {

/// The engine fixture with the platform stand-ins' types (`platform::RegisterPlatform`).
class PlatformFixture : public EngineFixture {
protected:
    void Register() override;
};

}  // namespace zuv::test
