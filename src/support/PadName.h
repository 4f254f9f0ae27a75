// The name the first pad's driver gives it, read from the same joystick
// device the library opened.
#pragma once

#include <string>

// The name ("Microsoft X-Box 360 pad"), or empty when the device cannot
// tell.
std::string padDeviceName();
