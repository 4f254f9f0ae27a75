#include "support/SoundDevice.h"

namespace {

bool devicePresent = false;
bool absenceSaid = false;

} // namespace

bool soundDevicePresent()
{
    return devicePresent;
}

void setSoundDevicePresent(bool present)
{
    devicePresent = present;
}

bool soundAbsenceSaid()
{
    return absenceSaid;
}

void setSoundAbsenceSaid(bool said)
{
    absenceSaid = said;
}
