#!/bin/bash
# The game's window says who it is: the title "Holly Hollow", a class of its
# own that the desktop entry's StartupWMClass names (not the library's
# "allegro", shared by every program made with it), and the elf as its icon
# (not the library's alligator). Read from the real window with xprop, and
# the icon's pixels through Xlib.
. "$(dirname "$0")/lib.sh" "$@"

# Prints the icon pixmap's size and how many of its pixels have the elf's
# red coat (#D6242C) and its skin (#FAD4B2).
cat >"$WORK/icon-colours.c" <<'C'
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv)
{
    Display *display = XOpenDisplay(NULL);
    if (display == NULL || argc != 2) return 2;
    Window window = (Window)strtoul(argv[1], NULL, 0);
    XWMHints *hints = XGetWMHints(display, window);
    if (hints == NULL || !(hints->flags & IconPixmapHint)) { printf("no icon\n"); return 1; }
    Window root; int x, y; unsigned w, h, border, depth;
    XGetGeometry(display, hints->icon_pixmap, &root, &x, &y, &w, &h, &border, &depth);
    XImage *image = XGetImage(display, hints->icon_pixmap, 0, 0, w, h, AllPlanes, ZPixmap);
    int red = 0, skin = 0;
    for (unsigned j = 0; j < h; j++)
        for (unsigned i = 0; i < w; i++) {
            unsigned long p = XGetPixel(image, i, j) & 0xFFFFFF;
            red += p == 0xD6242C;
            skin += p == 0xFAD4B2;
        }
    printf("%ux%u %d %d\n", w, h, red, skin);
    return 0;
}
C
cc -o "$WORK/icon-colours" "$WORK/icon-colours.c" -lX11 || fail "could not build the icon reader"

start_xvfb
start_game
wait_for_window holly-hollow 30 || fail "the game window did not open"
sleep 1
window=$(xdotool search --classname '^holly-hollow$' | head -n 1)
[ -n "$window" ] || fail "no window of class instance holly-hollow"

name=$(xprop -id "$window" WM_NAME)
[ "$name" = 'WM_NAME(STRING) = "Holly Hollow"' ] || fail "title: $name"
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "holly-hollow", "HollyHollow"' ] || fail "class: $class"
wanted=$(sed -n 's/^StartupWMClass=//p' "$SOURCE_DIR/packaging/org.hollyhollow.HollyHollow.desktop")
[ "$wanted" = HollyHollow ] || fail "the desktop entry names StartupWMClass '$wanted'"
echo "$name; $class; desktop entry: StartupWMClass=$wanted"

read -r size red skin < <("$WORK/icon-colours" "$window") || fail "the window has no icon"
echo "icon $size: $red coat and $skin skin pixels"
[ "$size" = 48x48 ] || fail "icon is $size, wanted 48x48"
[ "$red" -gt 40 ] && [ "$skin" -gt 40 ] || fail "the icon is not the elf"

hold_key Return 0.3
sleep 1
hold_key Escape 0.5
status=$(wait_exit 10)
[ "$status" = "0" ] || fail "exit status $status, wanted 0"
echo "PASS"
