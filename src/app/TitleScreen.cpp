// The title screen: the title picture and its song until Enter or a click on
// one of its two buttons. The right-hand button switches to 16-bit colour.
#include "app/TitleScreen.h"

#include <allegro.h>

#include "app/Globals.h"
#include "app/TitleChoice.h"
#include "support/DepthColour.h"
#include "support/Display.h"
#include "support/Fatal.h"
#include "support/InputSeam.h"
#include "support/Music.h"
#include "support/NamedColour.h"

namespace {

const char* const TITLE_PICTURE_PATH = ".//Data//GFX//title.pcx";
const char* const TITLE_SONG_PATH = "./Data/Music/sleighrd.mid";

// Both buttons share one band of rows.
const int BUTTON_TOP = 310;
const int BUTTON_BOTTOM = 375;
const int LEFT_BUTTON_LEFT = 100;
const int LEFT_BUTTON_RIGHT = 250;
const int RIGHT_BUTTON_LEFT = 360;
const int RIGHT_BUTTON_RIGHT = 500;

bool strictlyBetween(int value, int low, int high)
{
    return value > low && value < high;
}

} // namespace

int titleButtonAt(int mouseX, int mouseY)
{
    if (!strictlyBetween(mouseY, BUTTON_TOP, BUTTON_BOTTOM)) {
        return TITLE_ENTER;
    }
    if (strictlyBetween(mouseX, LEFT_BUTTON_LEFT, LEFT_BUTTON_RIGHT)) {
        return TITLE_LEFT_BUTTON;
    }
    if (strictlyBetween(mouseX, RIGHT_BUTTON_LEFT, RIGHT_BUTTON_RIGHT)) {
        return TITLE_SIXTEEN_BIT;
    }
    return TITLE_ENTER;
}

int waitForTitleChoice()
{
    // Nothing moves here: each pass looks at the input and then rests until
    // the clock moves on.
    int choice = TITLE_ENTER;
    startLoop();
    inputPass();
    while (!key[KEY_ENTER] && choice == TITLE_ENTER) {
        if (pointerButtons() & 1) {
            choice = titleButtonAt(pointerX(), pointerY());
        }
        finishPass();
        inputPass();
    }
    return choice;
}

void switchToSixteenBitColour()
{
    screenWidth = 640;
    screenHeight = 480;
    set_color_depth(16);
    if (set_gfx_mode(GFX_AUTODETECT, screenWidth, screenHeight, 0, 0) < 0) {
        failVideoMode();
    }
    // Text backgrounds must stay the transparent colour of the new depth, or
    // every glyph would carry an opaque box into the menu and message box.
    text_mode(depthColour(MAGENTA));
}

void runTitleScreen()
{
    show_mouse(screen);
    // A missing picture leaves the screen dark; the buttons still work.
    BITMAP* picture = load_bitmap(TITLE_PICTURE_PATH, NULL);
    if (picture != nullptr) {
        draw_sprite(screen, picture, 0, 0);
    }
    MIDI* song = load_midi(TITLE_SONG_PATH);
    if (song == nullptr) {
        allegro_message("Failed to load midi song: sleighrd.mid");
    }
    playSongLooped(song);

    int choice = waitForTitleChoice();

    stopSong();
    destroy_midi(song);
    clear_bitmap(screen);
    if (picture != nullptr) {
        destroy_bitmap(picture);
    }
    if (choice == TITLE_SIXTEEN_BIT) {
        switchToSixteenBitColour();
    }
}
