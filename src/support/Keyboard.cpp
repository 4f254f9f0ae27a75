#include "support/Keyboard.h"

#include <allegro.h>
#include <cstring>

#include "support/ScreenSwitch.h"

namespace {

// Keys found down at their last keyHit, whose release is still to come.
bool pressed[KEY_MAX];

bool isEnter(int k)
{
    return k == KEY_ENTER || k == KEY_ENTER_PAD;
}

} // namespace

bool keyHit(int k)
{
    bool result = false;
    if (isEnter(k)) {
        result = key[k] != 0;
    } else if (key[k]) {
        pressed[k] = true;
    } else if (pressed[k]) {
        pressed[k] = false;
        result = true;
    }
    clear_keybuf();
    return result;
}

void forgetKeyHits()
{
    memset(pressed, 0, sizeof pressed);
}

int digitKey()
{
    static const int mainRow[9] = {KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9};
    static const int keypad[9] = {KEY_1_PAD, KEY_2_PAD, KEY_3_PAD, KEY_4_PAD, KEY_5_PAD,
                                  KEY_6_PAD, KEY_7_PAD, KEY_8_PAD, KEY_9_PAD};
    int result = 0;
    for (int d = 1; d <= 9; d++) {
        // Both are polled, so each sees its own release.
        bool mainHit = keyHit(mainRow[d - 1]);
        bool keypadHit = keyHit(keypad[d - 1]);
        if (mainHit || keypadHit) {
            result = d;
        }
    }
    return result;
}

bool enterKey()
{
    // Both are polled, so each empties the typed-key buffer as before; the
    // Enter of an Alt+Enter switches the screen instead.
    bool hit = keyHit(KEY_ENTER);
    hit = keyHit(KEY_ENTER_PAD) || hit;
    return hit && !enterSwitchesScreen();
}
