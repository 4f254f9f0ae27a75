#include "support/Keyboard.h"

#include <allegro.h>

bool keyHit(int k)
{
    bool result = false;
    if (key[k]) {
        result = true;
        if (k != KEY_ENTER && k != KEY_ENTER_PAD) {
            // key[] is volatile: every pass reads the handler's latest state.
            while (key[k]) {
            }
        }
    }
    clear_keybuf();
    return result;
}

int digitKey()
{
    static const int mainRow[9] = {KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9};
    static const int keypad[9] = {KEY_1_PAD, KEY_2_PAD, KEY_3_PAD, KEY_4_PAD, KEY_5_PAD,
                                  KEY_6_PAD, KEY_7_PAD, KEY_8_PAD, KEY_9_PAD};
    int result = 0;
    for (int d = 1; d <= 9; d++) {
        if (keyHit(mainRow[d - 1]) || keyHit(keypad[d - 1])) {
            result = d;
        }
    }
    return result;
}

bool enterKey()
{
    return keyHit(KEY_ENTER) || keyHit(KEY_ENTER_PAD);
}
