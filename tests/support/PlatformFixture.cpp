/*
 * Registers the platform types in place of the engine fixture's own registration.
 */
#include "tests/support/PlatformFixture.hpp"

#include "platform/PlatformSetup.hpp"

namespace zuv::test {

void PlatformFixture::Register() { platform::RegisterPlatform(); }

}  // namespace zuv::test
