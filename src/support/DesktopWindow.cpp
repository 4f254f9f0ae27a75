/*
 * Talks to the window manager through Xlib, using the display and window in the library's global
 * _xwin. The window's title, icon, process and machine are written as properties on it. Full
 * screen takes two steps around a mode change: askFullScreenOnMap() leaves the wanted state as a
 * property before it, and settleFullScreen() afterwards compares the actual state, sends a request
 * if it differs and waits. Builds without X get versions that do nothing or answer false.
 */
#include "support/DesktopWindow.h"

#include <allegro.h>

#include <cstring>
#include <unistd.h>

#ifdef ALLEGRO_WITH_XWINDOWS

#include "support/XDesktop.h"

namespace {

// Where the window is on the screen, and its size.
bool coversScreen()
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(_xwin.display, _xwin.wm_window, &attributes)) {
        return false;
    }
    int x = 0;
    int y = 0;
    Window child = None;
    // A window manager may put the window inside a frame of its own, which makes the attributes' x
    // and y relative to that frame; translating the window's corner gives its place on the root.
    XTranslateCoordinates(_xwin.display, _xwin.wm_window, rootWindow(), 0, 0, &x, &y, &child);
    return x == 0 && y == 0 && attributes.width == DisplayWidth(_xwin.display, _xwin.screen) &&
           attributes.height == DisplayHeight(_xwin.display, _xwin.screen);
}

const std::chrono::milliseconds FULL_SCREEN_WAIT(1000);

} // namespace

bool windowManagerPresent()
{
    if (_xwin.display == nullptr) {
        return false;
    }
    XCalls calls;
    std::vector<long> check = longsOf(rootWindow(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.size() != 1) {
        return false;
    }
    // The window the root names names itself: a manager that ended leaves
    // a stale name on the root, whose window is gone.
    std::vector<long> self = longsOf(static_cast<Window>(check[0]), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    // With a live manager both reads give the same single window id. An X error, an empty answer
    // or a different id all count as no manager.
    if (calls.failed() || self.size() != 1 || self[0] != check[0]) {
        return false;
    }
    Atom fullScreen = atomNamed("_NET_WM_STATE_FULLSCREEN");
    for (long supported : longsOf(rootWindow(), "_NET_SUPPORTED", XA_ATOM)) {
        if (static_cast<Atom>(supported) == fullScreen) {
            return true;
        }
    }
    return false;
}

void describeWindow(const char* utf8Title, const std::vector<uint32_t>& icons)
{
    if (!haveDisplay()) {
        return;
    }
    XCalls calls;
    Window window = _xwin.wm_window;
    // Format 8 counts bytes, so the length is that of the UTF-8 text without its '\0'.
    XChangeProperty(_xwin.display, window, atomNamed("_NET_WM_NAME"), atomNamed("UTF8_STRING"), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8Title), static_cast<int>(strlen(utf8Title)));
    // Format 32 items go to Xlib as longs, whatever a long's size.
    std::vector<long> items(icons.begin(), icons.end());
    if (!items.empty()) {
        XChangeProperty(_xwin.display, window, atomNamed("_NET_WM_ICON"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(items.data()), static_cast<int>(items.size()));
    }
    long pid = static_cast<long>(getpid());
    XChangeProperty(_xwin.display, window, atomNamed("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    // Zero-filled, with the last byte held back, so the name stays terminated even if
    // gethostname() cuts it short.
    char machine[256] = {};
    if (gethostname(machine, sizeof machine - 1) == 0 && machine[0] != '\0') {
        XTextProperty text;
        char* list[] = {machine};
        if (XStringListToTextProperty(list, 1, &text)) {
            XSetWMClientMachine(_xwin.display, window, &text);
            // Xlib allocated the text's value, so it is released with XFree() once the property is
            // set.
            XFree(text.value);
        }
    }
}

void askFullScreenOnMap(bool fullScreen)
{
    if (!haveDisplay()) {
        return;
    }
    XCalls calls;
    Atom state = atomNamed("_NET_WM_STATE");
    if (fullScreen) {
        long wanted = static_cast<long>(atomNamed("_NET_WM_STATE_FULLSCREEN"));
        // Replaces the whole list of states, so any other state set on the window before is
        // dropped too.
        XChangeProperty(_xwin.display, _xwin.wm_window, state, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&wanted), 1);
    } else {
        XDeleteProperty(_xwin.display, _xwin.wm_window, state);
    }
}

bool settleFullScreen(bool fullScreen)
{
    if (!haveDisplay()) {
        return false;
    }
    {
        XCalls calls;
        // Leaving full screen only needs the state gone; entering it also needs the window at 0, 0
        // with the screen's size, since the state alone does not show that the window was resized.
        if (holdsFullScreenState() == fullScreen && (!fullScreen || coversScreen())) {
            return true;
        }
        // The action codes the EWMH defines for a _NET_WM_STATE request. A mapped window has to
        // ask by message; writing the property itself is meant for a window not yet mapped.
        const long ADD = 1;
        const long REMOVE = 0;
        sendToWindowManager("_NET_WM_STATE", fullScreen ? ADD : REMOVE,
                            static_cast<long>(atomNamed("_NET_WM_STATE_FULLSCREEN")));
    }
    // Sending the request does not mean it was carried out, so the same test is repeated until it
    // holds or the wait runs out.
    return waitFor([fullScreen] { return holdsFullScreenState() == fullScreen && (!fullScreen || coversScreen()); },
                   FULL_SCREEN_WAIT);
}

#else

// Without X there is no manager to ask, so this and settleFullScreen() answer false, and the other
// two ignore their arguments.
bool windowManagerPresent()
{
    return false;
}

void describeWindow(const char*, const std::vector<uint32_t>&)
{
}

void askFullScreenOnMap(bool)
{
}

bool settleFullScreen(bool)
{
    return false;
}

#endif
