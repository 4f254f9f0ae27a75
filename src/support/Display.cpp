#include "support/Display.h"

#include <allegro.h>
#include <cstdio>
#include <string>

#include "support/DesktopWindow.h"
#include "support/InputSeam.h"
#include "support/PictureRects.h"

int screenWidth = 0;
int screenHeight = 0;

namespace {

bool wholeScreen = false;
int requested = 0;
int scale = 1;
int offsetX = 0;
int offsetY = 0;
bool loweringTold = false;
ScaleSource scaleSource = ScaleSource::COMMAND_LINE;
bool pointerOverPictures = false;

// A copy of the presented picture with the pointer drawn on it, so the
// pointer is scaled with the picture and reaches the screen in one piece.
BITMAP* pointerCanvas = nullptr;

// Makes kept a picture of picture's size and depth (made again only when it
// is not one already); false when there is no room for it.
bool keepShapeOf(BITMAP*& kept, BITMAP* picture)
{
    if (kept != nullptr && kept->w == picture->w && kept->h == picture->h &&
        bitmap_color_depth(kept) == bitmap_color_depth(picture)) {
        return true;
    }
    if (kept != nullptr) {
        destroy_bitmap(kept);
    }
    kept = create_bitmap_ex(bitmap_color_depth(picture), picture->w, picture->h);
    return kept != nullptr;
}

BITMAP* withPointer(BITMAP* picture)
{
    if (mouse_sprite != nullptr && bitmap_color_depth(mouse_sprite) != bitmap_color_depth(picture)) {
        // The depth changed (the title's 16-bit choice): the library's
        // own pointer is made again at the current depth.
        set_mouse_sprite(NULL);
    }
    if (mouse_sprite == nullptr || bitmap_color_depth(mouse_sprite) != bitmap_color_depth(picture)) {
        return picture;
    }
    if (!keepShapeOf(pointerCanvas, picture)) {
        return picture;
    }
    blit(picture, pointerCanvas, 0, 0, 0, 0, picture->w, picture->h);
    draw_sprite(pointerCanvas, mouse_sprite, screenToPicture(mouse_x, offsetX, scale) - mouse_x_focus,
                screenToPicture(mouse_y, offsetY, scale) - mouse_y_focus);
    return pointerCanvas;
}

// At a larger scale, the picture is stretched into this picture of the
// window's size and goes to the screen in one copy; stretching straight onto
// the screen sends it line by line. It also keeps what the screen shows, so
// a masked picture leaves its MAGENTA pixels as they were.
BITMAP* scaledCanvas = nullptr;
BITMAP* canvasScreen = nullptr;  // the screen the canvas was made for

BITMAP* scaledCanvasFor(BITMAP* picture)
{
    int width = picture->w * scale;
    int height = picture->h * scale;
    int depth = bitmap_color_depth(screen);
    if (scaledCanvas == nullptr || canvasScreen != screen || scaledCanvas->w != width ||
        scaledCanvas->h != height || bitmap_color_depth(scaledCanvas) != depth) {
        if (scaledCanvas != nullptr) {
            destroy_bitmap(scaledCanvas);
        }
        scaledCanvas = create_bitmap_ex(depth, width, height);
        canvasScreen = screen;
        if (scaledCanvas != nullptr) {
            // A new mode or screen: the canvas starts as what the screen shows.
            clear_bitmap(scaledCanvas);
            blit(screen, scaledCanvas, 0, 0, 0, 0, width, height);
        }
    }
    return scaledCanvas;
}

// One scaled picture to the screen: stretched (masked or not) into the
// canvas, then one copy.
void presentScaled(BITMAP* picture, bool masked)
{
    BITMAP* canvas = bitmap_color_depth(picture) == bitmap_color_depth(screen) ? scaledCanvasFor(picture) : nullptr;
    int width = picture->w * scale;
    int height = picture->h * scale;
    if (canvas == nullptr) {
        // No room for the canvas: stretched straight onto the screen.
        if (masked) {
            stretch_sprite(screen, picture, offsetX, offsetY, width, height);
        } else {
            stretch_blit(picture, screen, 0, 0, picture->w, picture->h, offsetX, offsetY, width, height);
        }
        return;
    }
    if (masked) {
        stretch_sprite(canvas, picture, 0, 0, width, height);
    } else {
        stretch_blit(picture, canvas, 0, 0, picture->w, picture->h, 0, 0, width, height);
    }
    blit(canvas, screen, 0, 0, offsetX, offsetY, width, height);
}

// Goes up with every presentation, clear and new mode.
unsigned long screenChangeCount = 0;

// Rows presented together: a walking character's changes then go over in
// a few rectangles, not one a row.
const int CHANGE_BAND_ROWS = 16;

void countScreenChange()
{
    screenChangeCount++;
}

// One rectangle of the picture to the screen, as the whole picture's
// presentation would put it there.
void presentRect(BITMAP* picture, const PictureRect& r)
{
    if (scale == 1) {
        blit(picture, screen, r.x, r.y, offsetX + r.x, offsetY + r.y, r.w, r.h);
        return;
    }
    BITMAP* canvas = bitmap_color_depth(picture) == bitmap_color_depth(screen) ? scaledCanvasFor(picture) : nullptr;
    int x = r.x * scale;
    int y = r.y * scale;
    int w = r.w * scale;
    int h = r.h * scale;
    if (canvas == nullptr) {
        stretch_blit(picture, screen, r.x, r.y, r.w, r.h, offsetX + x, offsetY + y, w, h);
        return;
    }
    stretch_blit(picture, canvas, r.x, r.y, r.w, r.h, x, y, w, h);
    blit(canvas, screen, x, y, offsetX + x, offsetY + y, w, h);
}

} // namespace

void setDisplayOptions(bool fullscreen, int newScale)
{
    wholeScreen = fullscreen;
    requested = newScale < 0 ? 0 : newScale;
    scale = requested < 1 ? 1 : requested;
    offsetX = 0;
    offsetY = 0;
    loweringTold = false;
    countScreenChange();
}

int displayScale()
{
    return scale;
}

DisplayLayout chooseDisplayLayout(bool fullscreen, int requestedScale, int pictureWidth, int pictureHeight,
                                  int screenWidth, int screenHeight)
{
    DisplayLayout layout;
    bool screenKnown = screenWidth > 0 && screenHeight > 0 && pictureWidth > 0 && pictureHeight > 0;
    int fits = 0;
    if (screenKnown) {
        int acrossFits = screenWidth / pictureWidth;
        int downFits = screenHeight / pictureHeight;
        fits = acrossFits < downFits ? acrossFits : downFits;
        fits = fits < 1 ? 1 : fits;
    }
    if (fullscreen && requestedScale < 1) {
        layout.scale = screenKnown ? fits : 1;
    } else {
        layout.scale = requestedScale < 1 ? 1 : requestedScale;
    }
    if (screenKnown && layout.scale > fits) {
        layout.scale = fits;
        layout.lowered = true;
    }
    layout.modeWidth = pictureWidth * layout.scale;
    layout.modeHeight = pictureHeight * layout.scale;
    if (fullscreen && screenKnown && screenWidth >= layout.modeWidth && screenHeight >= layout.modeHeight) {
        layout.offsetX = (screenWidth - layout.modeWidth) / 2;
        layout.offsetY = (screenHeight - layout.modeHeight) / 2;
        layout.modeWidth = screenWidth;
        layout.modeHeight = screenHeight;
    }
    return layout;
}

int screenToPicture(int screenCoordinate, int offset, int scale)
{
    int shifted = screenCoordinate - offset;
    int s = scale < 1 ? 1 : scale;
    return shifted >= 0 ? shifted / s : -((-shifted + s - 1) / s);
}

bool displayFullscreen()
{
    return wholeScreen;
}

int gamePictureDepth()
{
    return desktop_color_depth() == 32 ? 32 : 24;
}

int largestScaleThatFits(bool fullscreen)
{
    const int MOST = 8;
    int width = 0;
    int height = 0;
    if (get_desktop_resolution(&width, &height) != 0) {
        width = height = 0;
    }
    if (!fullscreen) {
        windowRoom(width, height);
    }
    DisplayLayout layout = chooseDisplayLayout(true, 0, PICTURE_WIDTH, PICTURE_HEIGHT, width, height);
    return width > 0 && layout.scale < MOST ? layout.scale : MOST;
}

void setScaleSource(ScaleSource source)
{
    scaleSource = source;
}

std::string loweredScaleLine(ScaleSource source, int asked, const char* place, int width, int height, int shown)
{
    std::string what = source == ScaleSource::COMMAND_LINE ? "--scale " + std::to_string(asked)
                                                           : "the scale " + std::to_string(asked) + " of the settings";
    std::string showing = shown > 1 ? "showing the picture " + std::to_string(shown) + " times larger"
                                    : "showing the picture at its own size";
    return "holly-hollow: " + what + " does not fit the " + std::to_string(width) + " x " + std::to_string(height) +
           " " + place + "; " + showing;
}

namespace {

// The mode set for a layout: on the whole screen under a window manager a
// managed window of the screen's size, which the manager is asked to show
// in its full-screen state; without one the library's own full screen.
int setModeOf(const DisplayLayout& layout, bool managedFullScreen)
{
    int card = wholeScreen && !managedFullScreen ? GFX_AUTODETECT_FULLSCREEN : GFX_AUTODETECT_WINDOWED;
    askFullScreenOnMap(managedFullScreen);
    return set_gfx_mode(card, layout.modeWidth, layout.modeHeight, 0, 0);
}

} // namespace

int setDisplayMode(int width, int height)
{
    int screenW = 0;
    int screenH = 0;
    if (get_desktop_resolution(&screenW, &screenH) != 0) {
        screenW = screenH = 0;
    }
    // A window fits the room the desktop leaves it (its work area less the
    // title bar), when the desktop says; the whole screen fits the screen.
    int roomW = screenW;
    int roomH = screenH;
    bool workArea = !wholeScreen && windowRoom(roomW, roomH);
    bool managed = wholeScreen && windowManagerPresent();
    DisplayLayout layout = chooseDisplayLayout(wholeScreen, requested, width, height, roomW, roomH);
    if (layout.lowered && !loweringTold) {
        fprintf(stderr, "%s\n",
                loweredScaleLine(scaleSource, requested, workArea ? "work area" : "screen", roomW, roomH, layout.scale)
                    .c_str());
        loweringTold = true;
    }
    countScreenChange();
    // The focus the window loses and gets back meanwhile is not the player's.
    modeChangeBegins();
    int result = setModeOf(layout, managed);
    if (result < 0 && (layout.offsetX != 0 || layout.offsetY != 0)) {
        // No mode of the screen's own size: the scaled picture's size then.
        layout.offsetX = layout.offsetY = 0;
        layout.modeWidth = width * layout.scale;
        layout.modeHeight = height * layout.scale;
        result = setModeOf(layout, managed);
    }
    if (result >= 0 && (managed || !wholeScreen)) {
        settleFullScreen(managed);
    }
    modeChangeEnds();
    scale = layout.scale;
    offsetX = layout.offsetX;
    offsetY = layout.offsetY;
    return result;
}

void showPointerOn(BITMAP* picture)
{
    // The library would draw the pointer into the picture itself, from its
    // own thread, and put back what it saved under it when it moves on: a
    // picture presented between the two, or redrawn meanwhile, keeps bits of
    // an old pointer or of old colours; and at a larger scale it would draw
    // it scale times too far right and down. The pointer is drawn here
    // instead, on a copy of each presented picture, in the picture's
    // coordinates.
    show_mouse(NULL);
    pointerOverPictures = picture != nullptr;
}

void presentPicture(BITMAP* picture)
{
    countScreenChange();
    BITMAP* shown = pointerOverPictures ? withPointer(picture) : picture;
    if (scale == 1) {
        draw_sprite(screen, shown, offsetX, offsetY);
        return;
    }
    // Masked like draw_sprite, each picture pixel a scale x scale square.
    presentScaled(shown, true);
}

void clearScreen()
{
    countScreenChange();
    clear_bitmap(screen);
    if (scaledCanvas != nullptr && canvasScreen == screen) {
        clear_bitmap(scaledCanvas);
    }
}

void presentOpaquePicture(BITMAP* picture)
{
    countScreenChange();
    if (scale == 1) {
        blit(picture, screen, 0, 0, offsetX, offsetY, picture->w, picture->h);
        return;
    }
    presentScaled(picture, false);
}

void presentOpaquePictureRects(BITMAP* picture, const std::vector<PictureRect>& rects)
{
    countScreenChange();
    for (const PictureRect& r : bandsOf(rects, picture->w, picture->h, CHANGE_BAND_ROWS)) {
        presentRect(picture, r);
    }
}

unsigned long screenChanges()
{
    return screenChangeCount;
}

int pointerX()
{
    if (inputMode() == InputMode::REPLAYING) {
        return replayPointerX();
    }
    return screenToPicture(mouse_x, offsetX, scale);
}

int pointerY()
{
    if (inputMode() == InputMode::REPLAYING) {
        return replayPointerY();
    }
    return screenToPicture(mouse_y, offsetY, scale);
}

int pointerButtons()
{
    if (inputMode() == InputMode::REPLAYING) {
        return replayPointerButtons();
    }
    return mouse_b;
}

bool PointerWatch::presentNow()
{
    if (pointerX() != lastX || pointerY() != lastY || pointerButtons() != lastButtons) {
        changed = true;
        lastX = pointerX();
        lastY = pointerY();
        lastButtons = pointerButtons();
    }
    bool present = changed && pictureDue();
    changed = changed && !present;
    return present;
}
