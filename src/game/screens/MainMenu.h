// The main menu's pieces, kept apart from its loop so each pass can be
// driven on its own.
#pragma once

struct BITMAP;
class Game;

// What one visit to the menu has seen so far.
struct MenuState {
    bool chosen = false;    // "New Game" or "Load Game" was clicked
    bool leave = false;     // Escape was held or "Exit" was clicked
    bool hovering = false;  // a label is drawn RED for the pointer's row
    int lastHoverY = 0;     // the mouse_y it was drawn RED at
    bool openOptions = false;  // "Options" was picked: the loop shows them
    // The highlighted label (RED), moved by Up and Down and following the
    // pointer; -1: none. The first pass puts it on the first label, or on
    // "Load Game" when there is a save to load, so Enter alone goes on.
    int highlight = -1;
    bool opened = false;    // that first pass has run
    int lastPointerX = -1;  // the pointer at the last pass
    int lastPointerY = -1;
    // Keys seen down at the last pass. A key held when the menu opens (the
    // title's Enter) must be let go before it counts.
    bool upHeld = true;
    bool downHeld = true;
    bool pickHeld = true;
    // The left button was down at the last pass: a click is a press. Back
    // from Options, the click on "Back" (in the row of "Options") must be
    // let go first.
    bool buttonHeld = false;
    bool dirty = false;     // drawn anew since the last present
};
// The picture behind the menu: the top rows of the given picture (the
// title's sky, name and village) over the menu's dark fill; the rows of the
// labels stay dark, so their colours and black boxes read clearly. No
// picture leaves the menu plain.
void paintMenuPicture(BITMAP* menu, BITMAP* picture);

// The labels in one colour (a packed named colour).
void drawMenuLabels(BITMAP* menu, int colour);

// One pass of the menu loop: Escape, hover and click tests, the keys, the
// redraw and the present of the menu bitmap on the screen: when present is
// true (the pointer moved), when the labels were drawn anew (a key, the
// pad or the pointer moved the highlight) and a picture is due, and on the
// pass that ends the menu.
void menuPass(Game& game, BITMAP* menu, MenuState& state, bool present = true);

// Back from the Options screen: the labels drawn again where the options
// were, the keys held now to be let go first.
void backFromOptions(BITMAP* menu, MenuState& state);

// The lines waiting for the player (see PlayerNotice.h), centred above the
// labels, once.
void drawPlayerNotice(BITMAP* menu);
