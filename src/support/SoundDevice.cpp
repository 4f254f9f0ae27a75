#include "support/SoundDevice.h"

namespace {

bool devicePresent = false;

} // namespace

bool soundDevicePresent()
{
    return devicePresent;
}

void setSoundDevicePresent(bool present)
{
    devicePresent = present;
}
