/*
 * Notes which axes lean when a pad is opened, then reduces each later reading to one x, one y and
 * a set of button bits. Nothing is kept here between calls: the setup made at rest is handed back
 * in with every reading, so it has to be made first and from the same pad.
 */
#include "support/PadReading.h"

namespace {

bool leans(const JOYSTICK_AXIS_INFO& axis)
{
    return axis.d1 || axis.d2;
}

// -1, 1, or 0 when the axis is in its dead zone or leaned at rest.
int direction(const JOYSTICK_AXIS_INFO& axis, bool leaningAtRest)
{
    if (leaningAtRest) {
        return 0;
    }
    return axis.d1 ? -1 : axis.d2 ? 1 : 0;
}

int sticksOf(const JOYSTICK_INFO& pad)
{
    return pad.num_sticks < MAX_JOYSTICK_STICKS ? pad.num_sticks : MAX_JOYSTICK_STICKS;
}

// The cross: the last stick of two axes after the first, or -1.
int crossOf(const JOYSTICK_INFO& pad)
{
    // Stops before stick 0, which is already read as the left stick, so a lone cross is not read
    // twice.
    for (int s = sticksOf(pad) - 1; s > 0; s--) {
        if (pad.stick[s].num_axis == 2) {
            return s;
        }
    }
    return -1;
}

bool buttonDown(const JOYSTICK_INFO& pad, int button)
{
    // A button number from the layout that is negative or beyond what the pad has reads as not
    // pressed.
    return button >= 0 && button < pad.num_buttons && button < MAX_JOYSTICK_BUTTONS && pad.button[button].b;
}

} // namespace

PadSetup padSetupAtRest(const JOYSTICK_INFO& pad, const PadLayout& layout)
{
    PadSetup setup;
    setup.layout = layout;
    for (int s = 0; s < sticksOf(pad); s++) {
        for (int a = 0; a < pad.stick[s].num_axis && a < MAX_JOYSTICK_AXIS; a++) {
            setup.leaning[s][a] = leans(pad.stick[s].axis[a]);
        }
    }
    return setup;
}

PadState padStateOf(const JOYSTICK_INFO& pad, const PadSetup& setup)
{
    PadState state;
    // The left stick, then the cross, which wins where both point.
    const int walking[] = {sticksOf(pad) > 0 ? 0 : -1, crossOf(pad)};
    for (int s : walking) {
        if (s < 0) {
            continue;
        }
        const JOYSTICK_STICK_INFO& stick = pad.stick[s];
        int x = stick.num_axis >= 1 ? direction(stick.axis[0], setup.leaning[s][0]) : 0;
        int y = stick.num_axis >= 2 ? direction(stick.axis[1], setup.leaning[s][1]) : 0;
        // A centred cross keeps the stick's value: stick -1 with cross 0 stays -1, with cross 1 it
        // becomes 1.
        state.x = x != 0 ? x : state.x;
        state.y = y != 0 ? y : state.y;
    }
    const PadLayout& layout = setup.layout;
    state.buttons = (buttonDown(pad, layout.action) ? PAD_ACTION : 0) |
                    (buttonDown(pad, layout.start) ? PAD_START : 0) |
                    (buttonDown(pad, layout.back) ? PAD_BACK : 0);
    return state;
}
