#pragma once

namespace Gameplay {

/// Registers the small world interactions and screens: the door, the far trigger, the scene
/// jump, the device-class switch, the options and quality menus, the share menu and the data
/// holders.
void RegisterWorldTypes();

}  // namespace Gameplay
