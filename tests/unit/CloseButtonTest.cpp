// The close button and Alt+F4 hold Escape from the next pass on, so every
// loop of the game ends as it does for Escape; F4 or Alt alone do nothing.
#include <allegro.h>
#include <cstring>
#include <gtest/gtest.h>

#include "support/CloseButton.h"
#include "support/InputSeam.h"

namespace {

void releaseKeys()
{
    memset(const_cast<char*>(key), 0, KEY_MAX);
}

} // namespace

TEST(CloseButton, TheButtonOrAltF4HoldEscapeFromTheNextPassOn)
{
    struct Case {
        const char* what;
        bool button;
        std::initializer_list<int> keys;
        bool leaves;
    };
    const Case cases[] = {
        {"nothing", false, {}, false},
        {"close button", true, {}, true},
        {"Alt+F4", false, {KEY_ALT, KEY_F4}, true},
        {"AltGr+F4", false, {KEY_ALTGR, KEY_F4}, true},
        {"F4 alone", false, {KEY_F4}, false},
        {"Alt alone", false, {KEY_ALT}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        releaseKeys();
        requestClose(c.button);
        for (int k : c.keys) {
            key[k] = 1;
        }
        inputPass();
        EXPECT_EQ(key[KEY_ESC] != 0, c.leaves);
        EXPECT_EQ(closeRequested(), c.leaves);
        // Held, not pressed once: the keys let go, Escape stays down.
        releaseKeys();
        inputPass();
        EXPECT_EQ(key[KEY_ESC] != 0, c.leaves);
    }
    requestClose(false);
    releaseKeys();
}
