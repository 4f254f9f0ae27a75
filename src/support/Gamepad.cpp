#include "support/Gamepad.h"

#include <allegro.h>

namespace {

bool driverRunning = false;
bool held[KEY_MAX];

bool buttonDown(const JOYSTICK_INFO& pad, int button)
{
    return button < pad.num_buttons && pad.button[button].b;
}

} // namespace

void installGamepad()
{
    driverRunning = install_joystick(JOY_TYPE_AUTODETECT) == 0;
}

PadState readPad()
{
    PadState state;
    if (driverRunning) {
        poll_joystick();
    }
    if (num_joysticks < 1) {
        return state;
    }
    const JOYSTICK_INFO& pad = joy[0];
    for (int s = 0; s < pad.num_sticks && s < MAX_JOYSTICK_STICKS; s++) {
        const JOYSTICK_STICK_INFO& stick = pad.stick[s];
        if (stick.num_axis >= 1) {
            state.x = stick.axis[0].d1 ? -1 : stick.axis[0].d2 ? 1 : state.x;
        }
        if (stick.num_axis >= 2) {
            state.y = stick.axis[1].d1 ? -1 : stick.axis[1].d2 ? 1 : state.y;
        }
    }
    state.buttons = (buttonDown(pad, PAD_ACTION_BUTTON) ? PAD_ACTION : 0) |
                    (buttonDown(pad, PAD_START_BUTTON) ? PAD_START : 0) |
                    (buttonDown(pad, PAD_BACK_BUTTON) ? PAD_BACK : 0);
    return state;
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
