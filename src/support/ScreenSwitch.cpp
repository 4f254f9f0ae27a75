/*
 * Turns Alt+Enter into one request to change the screen mode, and hides that Enter from the
 * screens. The key watch runs once a pass and sets the flags; the switch takes the request later,
 * sets the mode and then stores the setting.
 */
#include "support/ScreenSwitch.h"

#include <allegro.h>

#include "support/CloseButton.h"
#include "support/Display.h"
#include "support/Fatal.h"
#include "support/Settings.h"

namespace {

// Alt and Enter were both down at the last pass.
bool comboHeld = false;
// The Enter of an Alt+Enter, from its press until it is let go.
bool enterTaken = false;
// An Alt+Enter not yet acted on.
bool asked = false;

bool eitherEnter()
{
    return key[KEY_ENTER] || key[KEY_ENTER_PAD];
}

} // namespace

void watchScreenSwitchKeys()
{
    bool enter = eitherEnter();
    bool combo = enter && (key[KEY_ALT] || key[KEY_ALTGR]);
    // Holding both keys asks once, since comboHeld still tells of the pass before. Letting go of
    // Alt first leaves enterTaken set until Enter is up too.
    if (combo && !comboHeld) {
        asked = true;
        enterTaken = true;
    }
    if (!enter) {
        enterTaken = false;
    }
    comboHeld = combo;
}

bool enterSwitchesScreen()
{
    return enterTaken;
}

bool enterDown()
{
    return eitherEnter() && !enterTaken;
}

void forgetScreenSwitchKeys()
{
    comboHeld = enterTaken = asked = false;
}

bool setModeForSettings(const Settings& settings)
{
    bool wasFullscreen = displayFullscreen();
    int wasScale = displayScale();
    setDisplayOptions(settings.fullscreen, displayScaleOf(settings));
    if (setDisplayMode(screenWidth, screenHeight) >= 0) {
        installCloseButton();
        return true;
    }
    setDisplayOptions(wasFullscreen, wasScale);
    if (setDisplayMode(screenWidth, screenHeight) < 0) {
        failVideoMode();
    }
    installCloseButton();
    return false;
}

bool switchScreenIfAsked()
{
    if (!asked) {
        return false;
    }
    asked = false;
    if (gfx_driver == nullptr) {
        return false;
    }
    Settings chosen = runSettings();
    // Flips what the display shows now, not the stored setting.
    chosen.fullscreen = !displayFullscreen();
    if (!setModeForSettings(chosen)) {
        // The old mode was set anew, so the picture must still be shown again, but the setting
        // stays.
        return true;
    }
    changeSettings(chosen);
    return true;
}
