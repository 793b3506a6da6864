/*
 * Keeps one DeviceInfo for the process, created with its defaults on first use.
 */
#include "engine/SystemInfo.hpp"

namespace engine {
namespace {

DeviceInfo& State() {
    static DeviceInfo info;
    return info;
}

}  // namespace

const DeviceInfo& SystemInfo::Info() { return State(); }
void SystemInfo::Configure(DeviceInfo info) { State() = std::move(info); }

}  // namespace engine
