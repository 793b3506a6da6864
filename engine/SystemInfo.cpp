#include "engine/SystemInfo.hpp"

#include "engine/Context.hpp"

namespace engine {
namespace {

struct Device {
    DeviceInfo info;
};

DeviceInfo& State() {
    return Context::Of<Device>().info;
}

}  // namespace

const DeviceInfo& SystemInfo::Info() { return State(); }
void SystemInfo::Configure(DeviceInfo info) { State() = std::move(info); }

}  // namespace engine
