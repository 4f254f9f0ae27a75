/*
 * Asks Linux about the first pad afresh at each call, choosing the path again and keeping nothing
 * between calls; other systems get an empty name and the number 0.
 */
#include "support/PadDevice.h"

#include <allegro.h>

#ifdef __linux__
#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef __linux__

namespace {

// The device as the library's Linux driver picks it for the first pad: the
// configuration's joystick_device_0 or joystick_device, else
// /dev/input/js0, else /dev/js0.
const char* firstPadPath()
{
    const char* configured = get_config_string("joystick", "joystick_device_0", nullptr);
    if (!configured) {
        configured = get_config_string("joystick", "joystick_device", nullptr);
    }
    if (configured) {
        return configured;
    }
    struct stat node;
    return stat("/dev/input/js0", &node) == 0 ? "/dev/input/js0" : "/dev/js0";
}

} // namespace

std::string padDeviceName()
{
    int fd = open(firstPadPath(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return "";
    }
    // Zeroed and offered to the driver one byte short, so at most 127 of the 128 bytes are filled
    // and the name stays terminated.
    char cName[128] = {};
    int iLength = ioctl(fd, JSIOCGNAME(sizeof cName - 1), cName);
    close(fd);
    return iLength > 0 ? std::string(cName) : std::string();
}

unsigned long padDeviceNumber()
{
    struct stat node;
    if (stat(firstPadPath(), &node) != 0) {
        return 0;
    }
    // One is added to keep 0 for no device: inode 0 would give 1.
    return static_cast<unsigned long>(node.st_ino) + 1;
}

#else

std::string padDeviceName()
{
    return "";
}

unsigned long padDeviceNumber()
{
    return 0;
}

#endif
