#include "engine/SystemInfo.hpp"

#include "engine/ClassState.hpp"

namespace engine {
namespace {

struct Device {
    DeviceInfo info;
};

DeviceInfo& State() {
    return ClassState::Of<Device>().info;
}

}  // namespace

const DeviceInfo& SystemInfo::Info() { return State(); }
void SystemInfo::Configure(DeviceInfo info) { State() = std::move(info); }

}  // namespace engine
