#include "game/screens/OptionsScreen.h"

#include <allegro.h>

#include "support/DepthColour.h"
#include "support/Display.h"
#include "support/InputSeam.h"
#include "support/NamedColour.h"
#include "support/ScreenSwitch.h"

namespace {

const int TEXT_X = 250;
const int FIRST_Y = 380;
const int LINE_SPACING = 20;
const int BAND_HALF_HEIGHT = 10;
const int AREA_TOP = 310;
const int MUSIC_STEP = 10;

int lineY(int line)
{
    return FIRST_Y + line * LINE_SPACING;
}

int lineUnder(int y)
{
    for (int line = 0; line < OPTION_COUNT; line++) {
        if (y > lineY(line) - BAND_HALF_HEIGHT && y < lineY(line) + BAND_HALF_HEIGHT) {
            return line;
        }
    }
    return -1;
}

int wrap(int value, int low, int high)
{
    return value < low ? high : value > high ? low : value;
}

int clamp(int value, int low, int high)
{
    return value < low ? low : value > high ? high : value;
}

// The largest scale the menu offers: the largest that fits (a window the
// desktop's room for it, the whole screen the screen), at most 4.
int largestScaleOffered(bool fullscreen)
{
    int fits = largestScaleThatFits(fullscreen);
    return fits < MENU_SCALE_LIMIT ? fits : MENU_SCALE_LIMIT;
}

// A change of screen or scale sets the mode again; when the new one cannot
// be had the old one comes back. The scale shown is then the one in effect.
bool setModeFor(Settings& settings)
{
    if (!setModeForSettings(settings)) {
        return false;
    }
    settings.scale = displayScale();
    return true;
}

void change(OptionsState& state, int line, int step, DisplayApply applyDisplay)
{
    if (line == OPTION_BACK) {
        state.back = step > 0 || state.back;
        return;
    }
    Settings was = state.chosen;
    state.chosen = stepOption(state.chosen, line, step, state.scaleLimit);
    if (line == OPTION_SCREEN || line == OPTION_SCALE) {
        if (!applyDisplay(state.chosen)) {
            state.chosen = was;
        } else if (line == OPTION_SCALE) {
            state.scaleStepped = true;
        } else {
            state.scaleLimit = largestScaleOffered(state.chosen.fullscreen);
        }
        // A new mode starts with a blank screen, and the pointer's place in
        // the picture changes with the scale: that is no move of the player's.
        state.dirty = true;
        state.lastPointerX = pointerX();
        state.lastPointerY = pointerY();
    } else {
        applySoundSettings(state.chosen);
    }
}

// A press counts when the key was up at the last pass.
bool pressed(bool now, bool& held)
{
    bool press = now && !held;
    held = now;
    return press;
}

} // namespace

std::string optionText(const Settings& settings, int line)
{
    switch (line) {
    case OPTION_SCREEN:
        return std::string("Screen:  ") + (settings.fullscreen ? "full screen" : "window");
    case OPTION_SCALE:
        return "Scale:  " + std::to_string(settings.scale) + "x";
    case OPTION_MUSIC:
        return "Music volume:  " + (settings.musicVolume == 0 ? std::string("off")
                                                               : std::to_string(settings.musicVolume) + "%");
    case OPTION_EFFECTS:
        return std::string("Sound effects:  ") + (settings.soundEffects ? "on" : "off");
    default:
        return "Back";
    }
}

Settings stepOption(const Settings& settings, int line, int step, int scaleLimit)
{
    int limit = scaleLimit < 1 ? 1 : scaleLimit;
    Settings next = settings;
    switch (line) {
    case OPTION_SCREEN:
        next.fullscreen = !settings.fullscreen;
        break;
    case OPTION_SCALE:
        // A larger scale from the file or the command line counts as just
        // past the last.
        next.scale = wrap((settings.scale > limit ? limit + 1 : settings.scale) + step, 1, limit);
        next.scaleChosen = true;
        break;
    case OPTION_MUSIC:
        // Between two steps (a value from the file) the next step is the
        // nearest ten that way.
        next.musicVolume = step > 0 ? (settings.musicVolume / MUSIC_STEP + 1) * MUSIC_STEP
                                    : (settings.musicVolume + MUSIC_STEP - 1) / MUSIC_STEP * MUSIC_STEP - MUSIC_STEP;
        next.musicVolume = clamp(next.musicVolume, 0, 100);
        break;
    case OPTION_EFFECTS:
        next.soundEffects = !settings.soundEffects;
        break;
    default:
        break;
    }
    return next;
}

void drawOptions(BITMAP* menu, const OptionsState& state)
{
    rectfill(menu, 0, AREA_TOP, menu->w - 1, menu->h - 1, depthColour(BLACK, menu));
    for (int line = 0; line < OPTION_COUNT; line++) {
        int colour = line == state.highlight ? RED : BLUE;
        textout(menu, font, optionText(state.chosen, line).c_str(), TEXT_X, lineY(line), depthColour(colour, menu));
    }
}

void optionsPass(BITMAP* menu, OptionsState& state, DisplayApply applyDisplay, bool present)
{
    int wasHighlight = state.highlight;
    Settings was = state.chosen;
    if (key[KEY_ESC]) {
        state.back = true;
    }
    bool moved = pointerX() != state.lastPointerX || pointerY() != state.lastPointerY;
    state.lastPointerX = pointerX();
    state.lastPointerY = pointerY();
    int under = lineUnder(pointerY());
    if (moved) {
        state.highlight = under;
    }
    if (pressed((pointerButtons() & 1) != 0, state.buttonHeld) && under >= 0) {
        state.highlight = under;
        change(state, under, 1, applyDisplay);
    }
    int step = (pressed(key[KEY_DOWN] != 0, state.downHeld) ? 1 : 0) - (pressed(key[KEY_UP] != 0, state.upHeld) ? 1 : 0);
    if (step != 0) {
        state.highlight = state.highlight < 0 ? (step > 0 ? 0 : OPTION_COUNT - 1)
                                              : (state.highlight + step + OPTION_COUNT) % OPTION_COUNT;
    }
    bool pick = pressed(key[KEY_ENTER] || key[KEY_ENTER_PAD] || key[KEY_SPACE], state.pickHeld);
    bool right = pressed(key[KEY_RIGHT] != 0, state.rightHeld);
    bool left = pressed(key[KEY_LEFT] != 0, state.leftHeld);
    if (state.highlight >= 0 && (pick || right || left)) {
        // Left never goes "Back": only a deliberate pick does.
        if (!(left && state.highlight == OPTION_BACK)) {
            change(state, state.highlight, left ? -1 : 1, applyDisplay);
        }
    }
    bool looksNew = state.highlight != wasHighlight || state.chosen.fullscreen != was.fullscreen ||
                    state.chosen.scale != was.scale || state.chosen.musicVolume != was.musicVolume ||
                    state.chosen.soundEffects != was.soundEffects;
    state.dirty = state.dirty || looksNew;
    if (state.dirty) {
        drawOptions(menu, state);
    }
    if (present || state.back || (state.dirty && pictureDue())) {
        presentPicture(menu);
        state.dirty = false;
    }
}

void runOptionsScreen(BITMAP* menu)
{
    OptionsState state;
    state.chosen = runSettings();
    state.chosen.scale = displayScale();
    state.scaleLimit = largestScaleOffered(state.chosen.fullscreen);
    PointerWatch watch;
    startLoop();
    while (!state.back) {
        inputPass();
        if (switchScreenIfAsked()) {
            // Alt+Enter: the screen line and the scale as they now are.
            state.chosen.fullscreen = runSettings().fullscreen;
            state.chosen.scale = displayScale();
            state.scaleLimit = largestScaleOffered(state.chosen.fullscreen);
            state.dirty = true;
            state.lastPointerX = pointerX();
            state.lastPointerY = pointerY();
        }
        optionsPass(menu, state, setModeFor, watch.presentNow());
        finishPass();
    }
    endLoop();
    // The scale is kept as the player set it here; one they did not touch
    // stays as it was (a larger one from the file, lowered to fit this
    // screen, is not written over).
    Settings kept = state.chosen;
    if (!state.scaleStepped) {
        kept.scale = runSettings().scale;
        kept.scaleChosen = runSettings().scaleChosen;
    }
    if (kept.fullscreen != runSettings().fullscreen || kept.scale != runSettings().scale ||
        kept.scaleChosen != runSettings().scaleChosen || kept.musicVolume != runSettings().musicVolume ||
        kept.soundEffects != runSettings().soundEffects) {
        changeSettings(kept);
    }
}
