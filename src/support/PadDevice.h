// The first pad's joystick device, the one the library's Linux driver
// opens: its name, and whether it is plugged in.
#pragma once

#include <string>

// The name its driver gives the pad ("Microsoft X-Box 360 pad"), or empty
// when no device tells.
std::string padDeviceName();

// Which device is there now: 0 when none. A pad unplugged and plugged in
// again is a new device with another number.
unsigned long padDeviceNumber();
