#include "support/Gamepad.h"

#include <allegro.h>

#include "support/PadName.h"
#include "support/PadReading.h"

namespace {

bool driverRunning = false;
bool held[KEY_MAX];
PadSetup setup;

} // namespace

void installGamepad()
{
    driverRunning = install_joystick(JOY_TYPE_AUTODETECT) == 0;
    if (driverRunning && num_joysticks > 0) {
        // The library has read the pad's state once already: its rest.
        setup = padSetupAtRest(joy[0], padLayoutNamed(padDeviceName()));
    }
}

PadState readPad()
{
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
