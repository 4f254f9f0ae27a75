// The game's window as the desktop sees it, through the window manager's
// own conventions (the EWMH): its name, icon, process and machine; the full
// screen as a state of a managed window; the room the desktop leaves a
// window. Every call does nothing (or answers "unknown") without an X
// display, as in a headless replay or a unit test.
#pragma once

#include <cstdint>
#include <vector>

// Whether a window manager that knows the full-screen state runs on the
// display (it names itself on the root window and lists
// _NET_WM_STATE_FULLSCREEN among what it supports).
bool windowManagerPresent();

// Names the window for the desktop: _NET_WM_NAME (the title in UTF-8),
// _NET_WM_ICON (icons as the property holds them: width, height, then that
// many ARGB pixels, for each size in turn), _NET_WM_PID and
// WM_CLIENT_MACHINE. Once, after the library has started: the window is
// kept through every mode change.
void describeWindow(const char* utf8Title, const std::vector<uint32_t>& icons);

// Before a mode is set: the state the window's next mapping asks the window
// manager for (full screen or not).
void askFullScreenOnMap(bool fullScreen);
// After the mode is set: asks the window manager for that state again (it
// may have forgotten the window while it was unmapped) and waits until the
// window is in it, at most a second. False when it did not get there.
bool settleFullScreen(bool fullScreen);

// The room a window's picture has: the desktop's work area (the screen less
// its panels) less the window manager's frame (the title bar and borders).
// False when the desktop does not say (no window manager, or none that
// names its work area).
bool windowRoom(int& width, int& height);

// What windowRoom works out, from the properties as read: _NET_WORKAREA
// (x, y, width, height for each desktop), _NET_CURRENT_DESKTOP, and
// _NET_FRAME_EXTENTS (left, right, top, bottom; empty when unknown).
struct WindowRoom {
    bool known = false;
    int width = 0;
    int height = 0;
};
WindowRoom roomOfWorkArea(const std::vector<long>& workArea, long desktop, const std::vector<long>& frame);
