#include "support/PadName.h"

#include <allegro.h>

#ifdef __linux__
#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

#ifdef __linux__
// The device as the library's Linux driver picks it for the first pad: the
// configuration's joystick_device_0 or joystick_device, else
// /dev/input/js0, else /dev/js0.
int openFirstPad()
{
    const char* configured = get_config_string("joystick", "joystick_device_0", nullptr);
    if (!configured) {
        configured = get_config_string("joystick", "joystick_device", nullptr);
    }
    if (configured) {
        return open(configured, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    int fd = open("/dev/input/js0", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    return fd >= 0 ? fd : open("/dev/js0", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}
#endif

} // namespace

std::string padDeviceName()
{
#ifdef __linux__
    int fd = openFirstPad();
    if (fd < 0) {
        return "";
    }
    char cName[128] = {};
    int iLength = ioctl(fd, JSIOCGNAME(sizeof cName - 1), cName);
    close(fd);
    return iLength > 0 ? std::string(cName) : std::string();
#else
    return "";
#endif
}
