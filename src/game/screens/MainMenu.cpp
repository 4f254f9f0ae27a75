// The main menu: "New Game", "Load Game" and "Exit" near the bottom of the
// screen, the label under the pointer in red, a click choosing it.
#include "game/screens/MainMenu.h"

#include <allegro.h>
#include <string>

#include "game/Game.h"
#include "game/screens/OptionsScreen.h"
#include "support/Sound.h"
#include "support/DepthColour.h"
#include "support/Display.h"
#include "support/InputSeam.h"
#include "support/Timing.h"
#include "support/NamedColour.h"
#include "support/Pictures.h"
#include "support/PlayerNotice.h"
#include "support/ScreenSwitch.h"

namespace {

enum MenuAction { START_NEW_GAME, START_LOADED_GAME, LEAVE, OPEN_OPTIONS };

struct MenuLabel {
    const char* text;
    int y;          // top of the text; its hover band lies 10 pixels either side
    MenuAction action;
};

const int LABEL_X = 315;
const int BAND_HALF_HEIGHT = 10;
// The pointer hovers over the labels only between these columns.
const int COLUMN_LEFT = 310;
const int COLUMN_RIGHT = 400;

// The menu shows this many top rows of its picture; the labels lie below.
const int PICTURE_ROWS = 300;

const MenuLabel LABELS[] = {
    {"New Game", 400, START_NEW_GAME},
    {"Load Game", 420, START_LOADED_GAME},
    {"Exit", 440, LEAVE},
    // Below the three of old, so they keep their places.
    {"Options", 460, OPEN_OPTIONS},
};
const int LABEL_COUNT = sizeof LABELS / sizeof LABELS[0];

// What the game cannot keep is said above the labels, the last line here.
const int NOTICE_BOTTOM_Y = 375;
const int NOTICE_LINE_PITCH = 10;

void drawLabel(BITMAP* menu, const MenuLabel& label, int colour)
{
    // The label is its own format: none holds a conversion.
    textprintf(menu, font, LABEL_X, label.y, depthColour(colour, menu), "%s", label.text);
}

bool inBand(const MenuLabel& label, int y)
{
    return y > label.y - BAND_HALF_HEIGHT && y < label.y + BAND_HALF_HEIGHT;
}

void runAction(Game& game, MenuAction action, MenuState& state)
{
    switch (action) {
    case START_NEW_GAME:
        playEffect(Effect::MENU_PICK);
        game.newGame();
        state.chosen = true;
        break;
    case START_LOADED_GAME:
        playEffect(Effect::MENU_PICK);
        game.loadGame();
        state.chosen = true;
        break;
    case LEAVE:
        state.leave = true;
        break;
    case OPEN_OPTIONS:
        state.openOptions = true;
        break;
    }
}

void drawHighlight(BITMAP* menu, const MenuState& state)
{
    drawMenuLabels(menu, BLUE);
    if (state.highlight >= 0) {
        drawLabel(menu, LABELS[state.highlight], RED);
    }
}

// The first pass: the highlight on the label Enter should pick, the
// pointer where it rests (no move of the player's).
void openMenu(Game& game, BITMAP* menu, MenuState& state)
{
    state.opened = true;
    state.highlight = game.saveToLoad() ? 1 : 0;
    state.lastPointerX = pointerX();
    state.lastPointerY = pointerY();
    drawHighlight(menu, state);
    state.dirty = true;
}

// The highlight follows the pointer: onto the label whose band holds it,
// off all labels when it moved elsewhere (a pointer at rest leaves a
// highlight the keys moved).
void redrawMenu(Game& game, BITMAP* menu, MenuState& state, bool moved)
{
    int under = -1;
    for (int i = 0; i < LABEL_COUNT; i++) {
        if (inBand(LABELS[i], pointerY())) {
            under = i;
        }
    }
    if (under >= 0 || moved) {
        state.highlight = under;
    }
    drawHighlight(menu, state);
    if (under < 0) {
        return;
    }
    state.hovering = true;
    state.lastHoverY = pointerY();
    if ((pointerButtons() & 1) && !state.buttonHeld) {
        drawLabel(menu, LABELS[under], DARK_RED);
        runAction(game, LABELS[under].action, state);
    }
}

// Up and Down move the highlight (round at the ends; the first press
// starts at the top or the bottom), Enter or Space picks the highlighted
// label. A gamepad's stick, first button and Start come in as these keys.
void menuKeys(Game& game, BITMAP* menu, MenuState& state)
{
    bool up = key[KEY_UP] != 0;
    bool down = key[KEY_DOWN] != 0;
    bool pick = enterDown() || key[KEY_SPACE];
    int step = (up && !state.upHeld ? -1 : 0) + (down && !state.downHeld ? 1 : 0);
    if (step != 0) {
        state.highlight = state.highlight < 0 ? (step > 0 ? 0 : LABEL_COUNT - 1)
                                              : (state.highlight + step + LABEL_COUNT) % LABEL_COUNT;
        drawHighlight(menu, state);
        state.dirty = true;
    }
    if (pick && !state.pickHeld && state.highlight >= 0) {
        drawLabel(menu, LABELS[state.highlight], DARK_RED);
        runAction(game, LABELS[state.highlight].action, state);
    }
    state.upHeld = up;
    state.downHeld = down;
    state.pickHeld = pick;
}

} // namespace

void paintMenuPicture(BITMAP* menu, BITMAP* picture)
{
    if (picture == nullptr) {
        return;
    }
    int rows = picture->h < PICTURE_ROWS ? picture->h : PICTURE_ROWS;
    int width = picture->w < menu->w ? picture->w : menu->w;
    blit(picture, menu, 0, 0, 0, 0, width, rows);
    // A dark line closes the picture off above the labels' dark ground.
    hline(menu, 0, rows, menu->w - 1, depthColour(DARK_SLATE_BLUE, menu));
}

void drawMenuLabels(BITMAP* menu, int colour)
{
    for (const MenuLabel& label : LABELS) {
        drawLabel(menu, label, colour);
    }
}

void drawPlayerNotice(BITMAP* menu)
{
    std::string lines = takePlayerNotice();
    int count = lines.empty() ? 0 : 1;
    for (char c : lines) {
        count += c == '\n';
    }
    int y = NOTICE_BOTTOM_Y - NOTICE_LINE_PITCH * (count - 1);
    for (size_t start = 0; start < lines.size(); y += NOTICE_LINE_PITCH) {
        size_t end = lines.find('\n', start);
        std::string line = lines.substr(start, end == std::string::npos ? std::string::npos : end - start);
        textprintf_centre(menu, font, menu->w / 2, y, depthColour(LIGHT_YELLOW, menu), "%s", line.c_str());
        start = end == std::string::npos ? lines.size() : end + 1;
    }
}

void backFromOptions(BITMAP* menu, MenuState& state)
{
    rectfill(menu, 0, PICTURE_ROWS + 1, menu->w - 1, menu->h - 1, depthColour(BLACK, menu));
    drawPlayerNotice(menu);
    state.openOptions = false;
    state.upHeld = state.downHeld = state.pickHeld = true;
    state.buttonHeld = true;
    state.hovering = false;
    drawHighlight(menu, state);
    presentPicture(menu);
}

void menuPass(Game& game, BITMAP* menu, MenuState& state, bool present)
{
    if (key[KEY_ESC]) {
        state.leave = true;
    }
    if (!state.opened) {
        openMenu(game, menu, state);
    }
    if (pointerX() < COLUMN_LEFT || pointerX() > COLUMN_RIGHT || pointerY() != state.lastHoverY) {
        state.hovering = false;
    }
    bool moved = pointerX() != state.lastPointerX || pointerY() != state.lastPointerY;
    state.lastPointerX = pointerX();
    state.lastPointerY = pointerY();
    bool inColumn = pointerX() > COLUMN_LEFT && pointerX() < COLUMN_RIGHT;
    bool button = (pointerButtons() & 1) != 0;
    if ((inColumn && !state.hovering) || button) {
        redrawMenu(game, menu, state, moved);
    }
    state.buttonHeld = button;
    if (!state.chosen && !state.leave && !state.openOptions) {
        menuKeys(game, menu, state);
    }
    // The pass that ends the menu always shows its last look; a highlight
    // the keys moved shows with the next picture.
    if (present || (state.dirty && pictureDue()) || state.chosen || state.leave || state.openOptions) {
        presentPicture(menu);
        state.dirty = false;
    }
}

bool Game::mainMenu()
{
    BITMAP* menu = create_bitmap(screenWidth, screenHeight);
    // A dark screen with the title's picture over its top part. The picture
    // is loaded as the title screen loads it: checked first, from the data
    // in use, and left out when it is not a whole title.
    clear_to_color(menu, depthColour(BLACK, menu));
    BITMAP* picture = loadTitlePicture();
    paintMenuPicture(menu, picture);
    if (picture != nullptr) {
        destroy_bitmap(picture);
    }
    // The labels stand on black boxes, as dark as the rest of the menu, not
    // on the transparent text background the game uses elsewhere: a box that
    // is skipped when the menu is presented would keep whatever the screen
    // showed there before, such as bits of the pointer that passed over it.
    int gameTextMode = text_mode(depthColour(BLACK, menu));
    drawMenuLabels(menu, BLUE);
    drawPlayerNotice(menu);
    showPointerOn(menu);

    // The menu is put on the screen at the picture rate, and only when the
    // pointer (which the library draws into it) or its buttons have changed.
    MenuState state;
    PointerWatch watch;
    restTimerOnMonotonicClock();
    startLoop();
    while (!state.chosen && !state.leave) {
        inputPass();
        // Alt+Enter: the menu on the new screen at once.
        bool newScreen = switchScreenIfAsked();
        menuPass(*this, menu, state, watch.presentNow() || newScreen);
        finishPass();
        if (state.openOptions) {
            endLoop();
            runOptionsScreen(menu);
            backFromOptions(menu, state);
        }
    }
    endLoop();
    text_mode(gameTextMode);

    // The pointer must stop being drawn into the menu bitmap before it goes;
    // the mouse driver stays for the next visit to the menu.
    showPointerOn(NULL);
    destroy_bitmap(menu);
    return state.leave;
}
