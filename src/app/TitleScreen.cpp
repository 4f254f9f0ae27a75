// The title screen: the title picture and its song until Enter, Escape or a
// click on one of its two buttons. The right-hand button switches to 16-bit
// colour; Escape leaves the program.
#include "app/TitleScreen.h"

#include <allegro.h>

#include "app/TitleChoice.h"
#include "support/DepthColour.h"
#include "support/CloseButton.h"
#include "support/DataPath.h"
#include "support/Display.h"
#include "support/Fatal.h"
#include "support/InputSeam.h"
#include "support/Timing.h"
#include "support/Music.h"
#include "support/NamedColour.h"
#include "support/Pictures.h"
#include "support/ScreenSwitch.h"

namespace {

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

int waitForTitleChoice(BITMAP* shown)
{
    // Nothing moves here: each pass looks at the input and then rests until
    // the clock moves on.
    int choice = TITLE_ENTER;
    PointerWatch watch;
    restTimerOnMonotonicClock();
    startLoop();
    inputPass();
    // The title ends on Enter, Escape or a button, and also once the input
    // has ended (a replay's end, a quit signal), whose Escape then ends the
    // program. The close button leaves here too.
    while (!(key[KEY_ENTER] && !enterSwitchesScreen()) && choice == TITLE_ENTER && !closeRequested() &&
           !inputEnded()) {
        if (key[KEY_ESC]) {
            choice = TITLE_LEAVE;
            break;
        }
        // The picture only changes where the pointer is drawn into it, or
        // on a new screen after Alt+Enter.
        bool newScreen = switchScreenIfAsked();
        if ((watch.presentNow() || newScreen) && shown != nullptr) {
            presentPicture(shown);
        }
        if (pointerButtons() & 1) {
            choice = titleButtonAt(pointerX(), pointerY());
        }
        finishPass();
        inputPass();
    }
    endLoop();
    return choice;
}

void switchToSixteenBitColour()
{
    screenWidth = 640;
    screenHeight = 480;
    set_color_depth(16);
    if (setDisplayMode(screenWidth, screenHeight) < 0) {
        failVideoMode();
    }
    // Text backgrounds must stay the transparent colour of the new depth, or
    // every glyph would carry an opaque box into the menu and message box.
    text_mode(depthColour(MAGENTA));
}

bool runTitleScreen()
{
    // The title is composed as a picture like every other screen, so it can
    // be shown larger; the pointer is drawn over it.
    BITMAP* shown = create_bitmap(screenWidth, screenHeight);
    clear_bitmap(shown);
    showPointerOn(shown);
    // A missing picture, or one that is not a whole title, leaves the screen
    // dark; Enter and the buttons still work.
    BITMAP* picture = loadTitlePicture();
    if (picture != nullptr) {
        draw_sprite(shown, picture, 0, 0);
    }
    presentPicture(shown);
    MIDI* song = loadSong(dataPath(TITLE_SONG_PATH).c_str());
    playSongLooped(song);

    int choice = waitForTitleChoice(shown);

    stopSong();
    destroy_midi(song);
    showPointerOn(NULL);
    clearScreen();
    destroy_bitmap(shown);
    if (picture != nullptr) {
        destroy_bitmap(picture);
    }
    if (choice == TITLE_SIXTEEN_BIT) {
        switchToSixteenBitColour();
    }
    return choice == TITLE_LEAVE;
}
