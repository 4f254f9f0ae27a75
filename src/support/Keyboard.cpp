#include "support/Keyboard.h"

#include <allegro.h>
#include <cstring>

#include "support/ScreenSwitch.h"

namespace {

// How often each key changed, counted by the input seam at every pass.
unsigned changes[KEY_MAX];
bool downAtPass[KEY_MAX];

// What keyHit knew of a key at its last look.
struct Look {
    unsigned changes = 0;
    bool down = false;
    bool armed = false;  // down by a press that began since keyHit was asked
};
Look looks[KEY_MAX];

bool isEnter(int k)
{
    return k == KEY_ENTER || k == KEY_ENTER_PAD;
}

// The changes of key k since the last look; the key's state now counts as
// one when no pass saw it change (a test or a tool sets key[] itself).
unsigned changesSince(int k, bool down)
{
    unsigned count = changes[k] - looks[k].changes;
    if ((count % 2 == 1) != (down != looks[k].down)) {
        count++;
    }
    return count;
}

} // namespace

void noteKeyChanges()
{
    for (int k = 0; k < KEY_MAX; k++) {
        bool down = key[k] != 0;
        if (down != downAtPass[k]) {
            downAtPass[k] = down;
            changes[k]++;
        }
    }
}

bool keyHit(int k)
{
    Look& look = looks[k];
    bool down = key[k] != 0;
    unsigned count = changesSince(k, down);
    // The changes alternate from the state at the last look.
    unsigned presses = look.down ? count / 2 : (count + 1) / 2;
    unsigned releases = look.down ? (count + 1) / 2 : count / 2;
    bool result;
    if (isEnter(k)) {
        result = down || presses > 0;
    } else {
        // A release ends a press that counts, except the first when the key
        // was held from before (down at the last look but not armed).
        unsigned ended = releases - (look.down && !look.armed && releases > 0 ? 1 : 0);
        result = ended > 0;
    }
    look.armed = down && (look.armed || count > 0);
    look.down = down;
    look.changes = changes[k];
    clear_keybuf();
    return result;
}

void forgetKeyHits()
{
    for (int k = 0; k < KEY_MAX; k++) {
        looks[k].down = key[k] != 0;
        looks[k].armed = false;
        looks[k].changes = changes[k];
    }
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
