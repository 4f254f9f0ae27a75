#include "support/Gamepad.h"

#include <allegro.h>
#include <chrono>

#include "support/PadDevice.h"
#include "support/PadReading.h"

namespace {

const std::chrono::seconds LOOK_INTERVAL(1);

bool looking = false;        // installGamepad was called: pads come and go
bool driverRunning = false;
unsigned long openedDevice = 0;  // padDeviceNumber() when the pad was opened
std::chrono::steady_clock::time_point nextLook;
bool held[KEY_MAX];
PadSetup setup;

void openPad()
{
    openedDevice = padDeviceNumber();
    driverRunning = install_joystick(JOY_TYPE_AUTODETECT) == 0;
    if (driverRunning && num_joysticks > 0) {
        // The library has read the pad's state once already: its rest.
        setup = padSetupAtRest(joy[0], padLayoutNamed(padDeviceName()));
    }
}

// Once a second, whether the pad's device is still the one opened. The
// library keeps the last state of a pad that is unplugged (a stick held as
// it went would walk on): it is closed, and a pad plugged in is opened.
void lookForPad()
{
    auto now = std::chrono::steady_clock::now();
    if (now < nextLook) {
        return;
    }
    nextLook = now + LOOK_INTERVAL;
    if (padDeviceNumber() == openedDevice) {
        return;
    }
    if (driverRunning) {
        remove_joystick();
        driverRunning = false;
    }
    openPad();
}

} // namespace

void installGamepad()
{
    looking = true;
    nextLook = std::chrono::steady_clock::now() + LOOK_INTERVAL;
    openPad();
}

PadState readPad()
{
    if (looking) {
        lookForPad();
    }
    if (driverRunning) {
        poll_joystick();
    }
    return num_joysticks < 1 ? PadState() : padStateOf(joy[0], setup);
}

void applyPad(const PadState& pad)
{
    const struct {
        int key;
        bool wanted;
    } keys[] = {
        {KEY_LEFT, pad.x < 0},
        {KEY_RIGHT, pad.x > 0},
        {KEY_UP, pad.y < 0},
        {KEY_DOWN, pad.y > 0},
        {KEY_SPACE, (pad.buttons & PAD_ACTION) != 0},
        {KEY_ENTER, (pad.buttons & PAD_START) != 0},
        {KEY_ESC, (pad.buttons & PAD_BACK) != 0},
    };
    for (const auto& entry : keys) {
        int k = entry.key;
        if (entry.wanted && (held[k] || !key[k])) {
            key[k] = 1;
            held[k] = true;
        } else if (!entry.wanted && held[k]) {
            key[k] = 0;
            held[k] = false;
        }
    }
}

bool padHolds(int k)
{
    return k > 0 && k < KEY_MAX && held[k];
}

void forgetPad()
{
    for (int k = 0; k < KEY_MAX; k++) {
        if (held[k]) {
            key[k] = 0;
            held[k] = false;
        }
    }
}
