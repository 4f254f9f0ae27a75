// The one way pictures reach the display and the pointer's position comes
// back from it. Everything the game shows is composed as a 640 x 480 picture
// first; how that picture is put on the real screen, and how the pointer's
// position maps back into it, is decided here only.
//
// The picture can be shown N times larger (--scale N): the graphics mode is
// then N times the picture's size, every presented picture is stretched to
// fill it, and the pointer's position is divided by N on the way back. On
// the whole screen the mode is the screen's own size and the picture is
// shown at the largest whole scale that fits, centred on black.
#pragma once

#include <string>
#include <vector>

#include "support/PictureRects.h"

struct BITMAP;

// The size of the graphics mode, set just before each mode change and read
// instead of asking the library.
extern int screenWidth;
extern int screenHeight;

// The picture every screen is composed as, whatever the mode's scale.
const int PICTURE_WIDTH = 640;
const int PICTURE_HEIGHT = 480;

// How pictures are shown: in a window the desktop manages (or on the whole
// screen), scale times larger; scale 0 when none was asked for (1 in a
// window, as large as fits on the whole screen). Set once before the first
// mode is set.
void setDisplayOptions(bool fullscreen, int scale);
int displayScale();
bool displayFullscreen();

// Where a picture goes on the screen: its scale, the top-left corner of the
// scaled picture, and the size of the graphics mode to ask for.
struct DisplayLayout {
    int scale = 1;
    int offsetX = 0;
    int offsetY = 0;
    int modeWidth = 0;
    int modeHeight = 0;
    bool lowered = false;  // the scale asked for did not fit the screen
};

// The layout for a picture of pictureWidth x pictureHeight on a screen of
// screenWidth x screenHeight (0 when unknown: then anything fits). A window
// is the scaled picture; a scale larger than the screen is lowered to the
// largest whole scale that fits (never below 1). The whole screen takes
// the screen's size and the largest scale that fits, or the one asked for
// when smaller, and centres the picture.
DisplayLayout chooseDisplayLayout(bool fullscreen, int requestedScale, int pictureWidth, int pictureHeight,
                                  int screenWidth, int screenHeight);

// A screen coordinate in the picture's coordinates: (screen - offset) /
// scale, rounded down, so points left of or above the picture stay outside.
int screenToPicture(int screenCoordinate, int offset, int scale);

// The colour depth the game draws in: the display's own where it keeps 32
// bits a pixel (the usual X server), so no picture is converted on its way
// to the screen; 24 otherwise. Both pack colours alike (red in bits 16-23),
// so every colour is the same at either depth. Ask once the library is up.
int gamePictureDepth();

// Sets the graphics mode for a picture of width x height at the current
// colour depth: a window (or the whole screen) of scale times that size.
// A window's scale fits the room the desktop leaves a window (its work area
// less the window manager's title bar and borders), the whole screen's the
// screen. On the whole screen under a window manager the mode is a managed
// window of the screen's size in the manager's full-screen state; without
// one, the library's own full screen. Returns what set_gfx_mode returns
// (negative on failure).
int setDisplayMode(int width, int height);

// The largest whole scale at which the picture fits: on the whole screen
// the screen, in a window the room the desktop leaves it (the screen when
// it does not say); 1 at least, 8 at most.
int largestScaleThatFits(bool fullscreen);

// Where the scale asked for came from, for the line said on standard error
// when it does not fit and is lowered.
enum class ScaleSource { COMMAND_LINE, SETTINGS };
void setScaleSource(ScaleSource source);
// That line: e.g. "holly-hollow: the scale 3 of the settings does not fit
// the 1280 x 935 work area; showing the picture 2 times larger" (place is
// "screen" or "work area").
std::string loweredScaleLine(ScaleSource source, int asked, const char* place, int width, int height, int shown);

// Shows the mouse pointer over a picture that will be presented, or over
// none (NULL). The pointer is never drawn into the picture itself: each
// presentation draws it on a copy, where it is at that moment.
void showPointerOn(BITMAP* picture);

// Puts a composed 640 x 480 picture on the screen (its MAGENTA pixels leave
// what the screen showed there).
void presentPicture(BITMAP* picture);

// The same for a picture known to hold no MAGENTA pixel, such as a game
// frame (everything in it is drawn with masked copies onto an opaque ground):
// masking cannot change a pixel there, so it goes over in one plain copy,
// which costs the X server far less.
void presentOpaquePicture(BITMAP* picture);

// The same for a picture that differs from the one on the screen only
// inside the rectangles (picture pixels): only those parts go, a band of
// rows at a time. screenChanges tells whether the screen still shows a
// picture presented before.
void presentOpaquePictureRects(BITMAP* picture, const std::vector<PictureRect>& rects);

// A count that goes up with every presentation, clear and new mode: while it
// stands where it stood after a picture was presented, the screen shows that
// picture.
unsigned long screenChanges();

// Makes the screen black (and what a later masked picture leaves showing).
void clearScreen();

// The pointer in the coordinates of the 640 x 480 picture, and its buttons
// (bit 0: left).
int pointerX();
int pointerY();
int pointerButtons();

// Whether a screen that only changes with the pointer (the title, the menu)
// should be presented this pass: the pointer moved or its buttons changed
// since the last presentation (or nothing was presented yet), and a
// picture is due. Screens that wait for a choice call it once a pass.
class PointerWatch {
public:
    bool presentNow();

private:
    int lastX = -1;
    int lastY = -1;
    int lastButtons = -1;
    bool changed = true;
};
