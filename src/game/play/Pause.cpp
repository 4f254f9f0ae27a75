// Pausing the game: P, or the window losing the focus. The world and the
// game's clock stand still, a "Paused" box shows over the last picture, and
// P or a click goes on (Escape leaves, as always).
#include <allegro.h>

#include "game/Game.h"
#include "support/Bitmaps.h"
#include "support/DepthColour.h"
#include "support/Display.h"
#include "support/InputSeam.h"
#include "support/Music.h"
#include "support/NamedColour.h"
#include "support/ScreenSwitch.h"

namespace {

const int BOX_WIDTH = 240;
const int BOX_HEIGHT = 64;
const char* const TITLE = "Paused";
const char* const HINT = "P or a click goes on";

// The last picture with the box over the middle of the world view.
void showPausedBox(BITMAP* frame)
{
    if (frame == nullptr || screen == nullptr) {
        return;
    }
    BITMAP* shown = create_bitmap(frame->w, frame->h);
    if (shown == nullptr) {
        return;
    }
    blit(frame, shown, 0, 0, 0, 0, frame->w, frame->h);
    int left = (shown->w - BOX_WIDTH) / 2;
    int top = (PANEL_Y - BOX_HEIGHT) / 2;
    rectfill(shown, left, top, left + BOX_WIDTH - 1, top + BOX_HEIGHT - 1, depthColour(DARK_SLATE_BLUE, shown));
    rect(shown, left, top, left + BOX_WIDTH - 1, top + BOX_HEIGHT - 1, depthColour(WHITE, shown));
    rect(shown, left + 2, top + 2, left + BOX_WIDTH - 3, top + BOX_HEIGHT - 3, depthColour(CORNFLOWER_BLUE, shown));
    int centre = shown->w / 2;
    // The title twice as large as the hint.
    BITMAP* word = create_bitmap(text_length(font, TITLE), text_height(font));
    if (word != nullptr) {
        clear_to_color(word, bitmap_mask_color(word));
        textout_ex(word, font, TITLE, 0, 0, depthColour(WHITE, word), -1);
        stretch_sprite(shown, word, centre - word->w, top + 14, word->w * 2, word->h * 2);
        destroy_bitmap(word);
    }
    textout_centre_ex(shown, font, HINT, centre, top + 42, depthColour(WHITE, shown), -1);
    presentOpaquePicture(shown);
    destroy_bitmap(shown);
}

} // namespace

void Game::pauseIfAsked()
{
    bool lost = takeFocusLost();
    bool held = key[KEY_P] != 0;
    bool pressed = held && !pauseKeyHeld;
    pauseKeyHeld = held;
    if (pressed || lost) {
        runPause();
    }
}

void Game::runPause()
{
    notePause();
    pauseSong();
    showPausedBox(lastPicture());
    bool keyHeld = key[KEY_P] != 0;
    bool buttonHeld = (pointerButtons() & 1) != 0;
    while (!key[KEY_ESC]) {
        pausePass();
        // Losing the focus again changes nothing; Alt+Enter shows the box
        // again on the new screen.
        takeFocusLost();
        if (switchScreenIfAsked()) {
            showPausedBox(lastPicture());
        }
        bool keyNow = key[KEY_P] != 0;
        bool buttonNow = (pointerButtons() & 1) != 0;
        if ((keyNow && !keyHeld) || (buttonNow && !buttonHeld)) {
            break;
        }
        keyHeld = keyNow;
        buttonHeld = buttonNow;
    }
    pauseKeyHeld = key[KEY_P] != 0;
    resumeSong();
    resumeAfterPause();
}
