/*
 * Holds one `DeviceInfo` in the context; `Configure` overwrites it in place, so references from
 * `Info` see the new values.
 */
#include "engine/SystemInfo.hpp"

#include "engine/Context.hpp"

namespace engine {
namespace {

struct Device {
    DeviceInfo info;
};

DeviceInfo& CurrentSystemInfo() {
    return Context::Of<Device>().info;
}

}  // namespace

const DeviceInfo& SystemInfo::Info() { return CurrentSystemInfo(); }
void SystemInfo::Configure(DeviceInfo info) { CurrentSystemInfo() = std::move(info); }

}  // namespace engine
