/*
 * Holds one flag, false until setSoundAbsenceSaid sets it.
 */
#include "support/SoundDevice.h"

namespace {

bool absenceSaid = false;

} // namespace

bool soundAbsenceSaid()
{
    return absenceSaid;
}

void setSoundAbsenceSaid(bool said)
{
    absenceSaid = said;
}
